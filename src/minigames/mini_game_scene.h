#pragma once

#include "services/actor.h"

namespace fennel {

// The frame round every mini-game: its home button and back key, its end panel, and the ways out of it.
//
// A scene's constructor builds its backdrop and its game, and then calls addHomeButton. A scene that overrides `show`
// passes the call on.
class MiniGameScene : public AppScene {
 public:
  void show(Phase phase) override;
  void hide(Phase phase) override;

 protected:
  enum class HomeSpot { topLeft, middleLeft };

  struct Frame {
    double homeX = 35;
    HomeSpot homeSpot = HomeSpot::topLeft;
    bool immersive = true;  // Asks again for the full screen when shown.
    bool backKeyRearms = true;
    std::optional<Phase> haltsAt = Phase::did;  // When hiding ends every timer and tween, and the physics world.
    Transition toHome = slideRight;
    Transition toAdvert = crossFade;  // On the way home.
  };

  MiniGameScene(const SceneEntry& entry, App& app, const Frame& frame) : AppScene(entry, app), frame_(frame) {}

  virtual void onHomePressed() {}
  virtual void onHomeReleased() { leave(); }
  virtual void onBackKey() { leave(); }

  void addHomeButton();
  void preloadEndPanel();
  // Lays the end panel over everything. Its buttons leave and replay.
  void showEndPanel(int stars);

  // To the home scene: `leave` by way of an advert if one is due, `goHome` straight.
  void leave();
  void goHome() { app_.gotoScene("mainMenu", frame_.toHome); }
  // Leaves with a click, gives up the back key and tells the analytics.
  void leaveWithClick();
  // To a fresh game: `replay` by way of an advert if one is due, `restart` straight.
  virtual void replay();
  void restart() { app_.gotoScene("scene-redirect", atOnce, {.screen = name}); }

 private:
  const Frame frame_;
};

}  // namespace fennel
