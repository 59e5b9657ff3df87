/*
 * Places the game between a background and a home button, and makes both ways out ask it first:
 * the scene is left only if `stopGame` answers true.
 */
#include "minigames/roll/roll_scene.h"

namespace fennel {

RollScene::RollScene(const SceneEntry& entry, App& app)
    : MiniGameScene(entry, app, {.homeX = 33, .immersive = false, .toHome = slideLeft, .toAdvert = atOnce}) {
  addImage("Assets/Images/Games/EggRoll/background.jpg", {.size = Vec2{W, 0.8 * H}, .anchor = Anchor::topLeft});
  game_ = add<roll::EggRoll>(app_);
  addHomeButton();
  app_.ads->loadInterstitial();
  listen(game_->onGameRestart, [this] { restart(); });
}

void RollScene::onHomeReleased() {
  if (game_->stopGame()) leave();
}

void RollScene::onBackKey() {
  if (game_->stopGame()) goHome();
}

}  // namespace fennel
