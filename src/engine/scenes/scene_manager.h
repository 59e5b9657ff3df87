#pragma once

#include <map>

#include "engine/audio/audio.h"
#include "engine/core/journal.h"
#include "engine/input/input.h"
#include "engine/scenes/scene.h"

namespace fennel {

enum class Effect { none, fade, crossFade, slideLeft, slideRight, slideUp, slideDown };

struct Transition {
  Effect effect = Effect::none;
  Time time = 400ms;
};

// Enters scenes by name. Leaving A for B runs: A's hide (will), B's creation, B's show (will), the effect, A's hide
// (did), B's show (did), A's destruction. Whenever a scene or an overlay comes or goes, the touches that are down are
// cancelled, and input is locked while an effect runs. What a scene that leaves plays in answer to the cancel is not
// heard.
class SceneManager {
 public:
  using Factory = std::function<Ref<Scene>(const SceneEntry&)>;
  enum class Removal { entirely, recycleOnly };

  SceneManager(Display& display, Input& input, Audio& audio, Journal& journal);

  void define(const std::string& name, Factory factory);
  bool knows(std::string_view name) const { return modules_.contains(name); }

  // A change asked for during another starts when that one has finished; of several, the last counts. An unknown name
  // is reported, and nothing changes.
  void gotoScene(const std::string& name, Transition transition = {}, std::any params = {});

  // Shows a scene above the current one, which then gets no touches or taps.
  void showOverlay(const std::string& name, const std::any& params = {});
  void hideOverlay(Removal removal = Removal::recycleOnly);

  void removeScene(std::string_view name, Removal removal = Removal::entirely);
  void removeHidden(Removal removal = Removal::entirely);
  // Whether the view of a scene is destroyed when the scene is left.
  bool recycleOnSceneChange = false;

  const std::string& currentName() const { return current_; }
  const std::string& previousName() const { return previous_; }
  const std::string& overlayName() const { return overlay_; }
  Ref<Scene> currentScene() const;
  bool changing() const { return change_.has_value(); }

  // Moves the running effect on. Effects have this clock of their own, which cancelling tweens does not touch.
  void update();

 private:
  struct Module {
    Factory factory;
    std::any state;
    Ref<Container> frame;  // Clips the view to the screen, and is what effects move.
    Ref<Scene> view;
  };
  struct Request {
    std::string name;
    Transition transition;
    std::any params;
  };
  struct Change {
    Transition transition;
    Time start;
    Ref<Scene> leaving, entering;
  };

  bool report(const std::string& name) const;
  Ref<Scene> open(const std::string& name, const std::any& params);
  void begin(const Request& request);
  void showEffect(double progress);
  void end();

  Display& display_;
  Input& input_;
  Audio& audio_;
  Journal& journal_;
  Ref<Group> layer_;
  Ref<Shape> veil_;
  std::map<std::string, Module, std::less<>> modules_;
  std::string current_, previous_, overlay_;
  std::optional<Change> change_;
  std::optional<Request> waiting_;
};

}  // namespace fennel
