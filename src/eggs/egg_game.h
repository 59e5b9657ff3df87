#pragma once

#include "eggs/balloon_fly_by.h"
#include "eggs/collection.h"
#include "eggs/egg_part.h"
#include "eggs/end_buttons.h"

namespace fennel {

// A game of six eggs: one after the other gives up its toy to the collection, and a show closes the game. The scenes
// built on it say how an egg arrives and how it is opened.
class EggGame : public AppScene {
 public:
  void show(Phase phase) override;
  void hide(Phase phase) override;
  void destroy() override;

 protected:
  // What sets one game apart from the others. All but the balloons is measured on the screen, lowered view or not.
  struct Setup {
    std::string background;
    SoundKeys ownSounds;   // These are released with the scene,
    SoundKeys keptSounds;  // and these outlive it.
    Transition backKey = slideRight;
    int eggsInWrapName = eggsPerGame;  // How many eggs, from the first, wear the wrapper that the scene is given.
    double lowered = 0;
    double panelY = 0;
    double panelXScale = 1;
    double rowGap = 140;
    Place home, next;
    std::optional<BalloonFlyBy::Course> balloons;  // Without one, they stop well below the banner band.
    bool raisesBandAtCheer = false;
    bool hidesAdWhenLeft = false;
  };

  static constexpr Vec2 panelSize{341, 430};
  // The toy panel at a height, or raised until it ends at the bottom of a squat screen.
  static double panelYOn(const Screen& screen, double y) { return std::min(y, screen.height - panelSize.y / 2); }

  EggGame(const SceneEntry& entry, App& app, Setup setup);

  // Brings an egg, counted from 0, and has it opened. Finishes when its toy is in the collection.
  virtual Script startEgg(int egg) = 0;
  virtual void goHome();
  virtual void playAgain();

  // Shows a part, and destroys it when it is done or the scene is left.
  Script perform(Ref<EggPart> part);

  Ref<Collection> collection_;
  Ref<Group> playLayer_;  // Above the collection, below the closing show.

 private:
  std::vector<EggEntry> drawEggs();
  std::vector<std::string> drawToys();
  void addLayers();
  void leaveFor(const std::string& scene, Transition transition, SceneParams params = {});

  Script playEggs();
  bool checkFinishGame();
  Script endShow();

  const Setup setup_;
  Script game_;
  Ref<EggPart> part_;
  Ref<Image> panel_;
  Ref<BalloonFlyBy> balloons_;
  Ref<EndButtons> buttons_;
};

}  // namespace fennel
