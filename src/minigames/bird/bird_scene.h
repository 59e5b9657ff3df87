/*
 * Hosts the bird game, restarts half a second after a replay is asked for, and freezes play when
 * the player leaves by the home button or the back key.
 */
#pragma once

#include "minigames/bird/bird_game.h"
#include "minigames/mini_game_scene.h"

namespace fennel {

// The scene of the bird-basket game.
class BirdScene : public MiniGameScene {
 public:
  BirdScene(const SceneEntry& entry, App& app);

  void hide(Phase phase) override;

 private:
  void onHomePressed() override { freeze(); }
  void onBackKey() override;
  void freeze();

  Ref<bird::BirdGame> game_;
  Task restarting_;
};

}  // namespace fennel
