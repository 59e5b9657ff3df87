#pragma once

#include "eggs/egg_game.h"
#include "eggs/gumball/machine.h"
#include "eggs/openers/opener.h"

namespace fennel {

// Six eggs from three gumball machines. Each is opened in the way that belongs to its look.
class GumballScene : public EggGame {
 public:
  GumballScene(const SceneEntry& entry, App& app);

 private:
  static Setup setup(const Screen& screen);

  Script startEgg(int egg) override;
  Ref<GumballMachine> startMachine(int number);
  Ref<CapsuleOpener> openCapsule(std::string_view wrapper, const CapsuleOpener::Egg& egg);

  const std::array<int, eggsPerGame> machineOrder_ = random_.shuffled(std::array{1, 2, 3, 1, 2, 3});
};

}  // namespace fennel
