/*
 * Holds one egg game as a scene, and stops it when the home button or the back key is used.
 */
#pragma once

#include "minigames/basket/egg_game.h"
#include "minigames/mini_game_scene.h"

namespace fennel {

class EggBasketScene : public MiniGameScene {
 public:
  EggBasketScene(const SceneEntry& entry, App& app);

 private:
  void onHomeReleased() override;
  void onBackKey() override;
  Script finish(int stars);

  Ref<basket::EggGame> game_;
};

}  // namespace fennel
