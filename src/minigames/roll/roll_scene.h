#pragma once

#include "minigames/mini_game_scene.h"
#include "minigames/roll/egg_roll.h"

namespace fennel {

// The scene of the egg roll. It cannot be left during a turbo.
class RollScene : public MiniGameScene {
 public:
  RollScene(const SceneEntry& entry, App& app);

 private:
  void onHomeReleased() override;
  void onBackKey() override;

  Ref<roll::EggRoll> game_;
};

}  // namespace fennel
