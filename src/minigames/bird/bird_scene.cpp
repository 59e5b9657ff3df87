#include "minigames/bird/bird_scene.h"

namespace fennel {

BirdScene::BirdScene(const SceneEntry& entry, App& app) : MiniGameScene(entry, app, {.homeX = 33}) {
  addImage("Assets/Images/Games/BirdGame/Background.jpg", {.size = Vec2{W, H}, .anchor = Anchor::topLeft});
  game_ = add<bird::BirdGame>(app_);
  addHomeButton();
  app_.ads->loadInterstitial();

  listen(game_->onGameGoHome, [this] { leave(); });
  listen(game_->onGameRestart, [this] {
    if (!restarting_.running()) restarting_ = after(500ms, [this] { restart(); });
  });
}

// A replay that is still waiting must not fetch back a child who has left.
void BirdScene::hide(Phase phase) {
  restarting_.cancel();
  MiniGameScene::hide(phase);
}

void BirdScene::onBackKey() {
  freeze();
  leave();
}

void BirdScene::freeze() {
  app_.utils.cancelAllTweens();
  game_->egg().closeAll();
  game_->reset();
}

}  // namespace fennel
