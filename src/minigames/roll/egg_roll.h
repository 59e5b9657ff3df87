#pragma once

#include "minigames/roll/stage.h"

namespace fennel::roll {

// The egg rolls to the frying pan, and two buttons steer it from lane to lane. Nobody can lose.
class EggRoll : public Actor {
 public:
  EggRoll(Group& parent, App& app);

  // Answers false, and goes on, during a turbo.
  bool stopGame();

  Signal<> onGameRestart;

 private:
  void addButtons();
  Script celebrate();

  Ref<Stage> stage_;
  Ref<Player> player_;
  Ref<Image> up_, down_, replay_;
};

}  // namespace fennel::roll
