/*
 * Sets up physics, sounds and the game as a scene, and starts the laying once the scene has
 * appeared. When the game reports its stars, physics is paused and the end panel is shown. Going
 * home or destroying the scene stops the game's eggs.
 */
#include "minigames/catch/egg_catch_scene.h"

#include "toolkit/background.h"

namespace fennel {
namespace {

const SoundKeys sounds{
    {"chicken-pock", "Assets/Sounds/miniGames/chicken-pock.mp3"},
    {"rabbit-flip1", "Assets/Sounds/Games/EggCatch/rabbit-flip1.mp3"},
    {"rabbit-flip2", "Assets/Sounds/Games/EggCatch/rabbit-flip2.mp3"},
    {"egg-miss", "Assets/Sounds/Games/EggCatch/egg-miss.mp3"},
    {"egg-catch", "Assets/Sounds/Games/EggCatch/egg-catch.mp3"},
    {"button", "Assets/Sounds/Button.mp3"},
    {"button-appearing", "Assets/Sounds/button-appearing.mp3"},
    {"endPanel", "Assets/Sounds/endPanel.mp3"},
    {"star", "Assets/Sounds/star.mp3"},
};

}  // namespace

EggCatchScene::EggCatchScene(const SceneEntry& entry, App& app)
    : MiniGameScene(entry, app, {.immersive = false, .backKeyRearms = false, .haltsAt = Phase::will}) {
  // The hen and her roof add bodies while the game is being built, so the physics world has to be
  // running first.
  app_.physics.start();
  app_.sound_controls.prepare_effect(sounds);
  preloadEndPanel();
  add<Background>("Assets/Images/Games/EggCatch/background.jpg");
  game_ = add<eggcatch::EggCatch>(app_);
  listen(game_->onGameOver, [this](int stars) {
    game_->pause();
    showEndPanel(stars);
  });
  addHomeButton();
}

void EggCatchScene::show(Phase phase) {
  MiniGameScene::show(phase);
  // Only this phase starts the laying; a second start would set another laying script going.
  if (phase == Phase::did) game_->show();
}

void EggCatchScene::destroy() {
  game_->destroy();
  app_.sound_controls.dispose_sounds(sounds);
}

void EggCatchScene::onHomeReleased() {
  game_->destroy();
  leaveWithClick();
}

}  // namespace fennel
