/*
 * Loads the sounds and pictures of the egg game, runs it, and goes from its end to the end panel.
 * Leaving by the home button or the back key stops the game first.
 */
#include "minigames/basket/egg_basket_scene.h"

#include "toolkit/background.h"

namespace fennel {
namespace {

SoundKeys sounds() {
  SoundKeys keys{{"star", "Assets/Sounds/star.mp3"}, {"endPanel", "Assets/Sounds/endPanel.mp3"}};
  for (const std::string key : {"floor", "hit", "flower", "slide", "bird", "egg-open", "appear"}) {
    keys.push_back({key, "Assets/Sounds/Games/EggGame/" + key + ".mp3"});
  }
  return keys;
}

}  // namespace

EggBasketScene::EggBasketScene(const SceneEntry& entry, App& app)
    : MiniGameScene(entry, app, {.haltsAt = std::nullopt}) {
  app_.sound_controls.prepare_effect(sounds());
  preloadEndPanel();
  preload(sheet::gamesFx.image);
  add<Background>("Assets/Images/Games/EggGame/background.jpg");
  game_ = add<basket::EggGame>(app_);
  listen(game_->onGameOver, [this](int stars) { finish(stars); });
  addHomeButton();
}

void EggBasketScene::onHomeReleased() {
  game_->stop();
  leaveWithClick();
}

void EggBasketScene::onBackKey() {
  game_->stop();
  leave();
}

// The wait is a tween, so a child who leaves during it stops it with the game.
Script EggBasketScene::finish(int stars) {
  co_await hold(2s);
  // stop() cancels every tween of the app, so it has to come before the panel, or it would cut off
  // any tween that the panel starts.
  game_->stop();
  showEndPanel(stars);
}

}  // namespace fennel
