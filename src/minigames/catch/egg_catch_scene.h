/*
 * Declares the scene that hosts the egg-catching game, starts its laying, and answers the home
 * button and the back key.
 */
#pragma once

#include "minigames/catch/egg_catch.h"
#include "minigames/mini_game_scene.h"

namespace fennel {

class EggCatchScene : public MiniGameScene {
 public:
  EggCatchScene(const SceneEntry& entry, App& app);

  void show(Phase phase) override;
  void destroy() override;

 private:
  void onHomeReleased() override;
  void onBackKey() override { goHome(); }

  Ref<eggcatch::EggCatch> game_;
};

}  // namespace fennel
