#pragma once

#include <typeindex>

#include "catalogue/sheets.h"
#include "services/ads.h"
#include "services/backbutton.h"
#include "services/scene_params.h"
#include "services/settings.h"
#include "services/sound_control.h"
#include "services/utils.h"

namespace fennel {

inline constexpr const char* homeMusic = "Assets/Sounds/music-1.mp3";

inline constexpr Transition atOnce{};
inline constexpr Transition fade{Effect::fade}, crossFade{Effect::crossFade};
inline constexpr Transition slideLeft{Effect::slideLeft}, slideRight{Effect::slideRight};
inline constexpr Transition slideUp{Effect::slideUp}, slideDown{Effect::slideDown};

// Everything that lives for the whole run, handed down by reference.
class App {
 public:
  App(Engine& platform, Config configuration);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  Engine& engine;
  Random& random = engine.random;
  Physics& physics = engine.physics;
  Device& device = engine.device;
  Preferences& preference = engine.preferences;
  const Screen& screen = engine.display.screen;

  const Config config;
  Settings settings;
  Sheets sheets{engine.media};
  Utils utils{engine};
  Backbutton backbutton{engine};

  Switch sound = Switch::on;
  SoundControl sound_controls{engine, sound};
  std::string backgroundMusic;

  Ref<Shape> grayRect;  // The banner band.
  std::unique_ptr<AdFacade> ads;
  Analytics analytics;
  void null_ads() { ads = std::make_unique<AdFacade>(grayRect); }

  Preferences::Flags played_objects;  // Every toy ever found, by file name.
  int RunCount = 0;

  // What is added to the stage lies above every scene, and outlives them unless it is removed.
  Group& stage() const { return engine.display.stage(); }
  void print(std::string_view line) const { engine.journal.print(line); }
  void reseedFromTheTime() { random.reseed(device.secondsSince1970()); }
  void gotoScene(const std::string& name, Transition transition = atOnce, SceneParams params = {}) {
    engine.scenes.gotoScene(name, transition, std::move(params));
  }
  // The scene that `asker` was told to lead to, or the home scene when that is no other scene.
  std::string sceneOrHome(const std::optional<std::string>& name, const std::string& asker) const;

  // The run's one T, for state of a higher layer that outlives scenes. It is made when first asked for, from this App
  // if it wants one.
  template <class T>
  T& module() {
    std::shared_ptr<void>& made = modules_[typeid(T)];
    if (!made) {
      if constexpr (!std::is_aggregate_v<T> && std::is_constructible_v<T, App&>) {
        made = std::make_shared<T>(*this);
      } else {
        made = std::make_shared<T>();
      }
    }
    return *static_cast<T*>(made.get());
  }

 private:
  std::map<std::type_index, std::shared_ptr<void>> modules_;
};

}  // namespace fennel
