#pragma once

#include "minigames/mini_game_scene.h"

namespace fennel {

// The stage of the pipe game, with its lights and its own music.
class PipeScene : public MiniGameScene {
 public:
  PipeScene(const SceneEntry& entry, App& app);

  void show(Phase phase) override;
  void destroy() override;

 private:
  void onHomeReleased() override;
  void replay() override;

  bool gameOver_ = false;
};

}  // namespace fennel
