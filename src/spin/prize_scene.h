#pragma once

#include "eggs/deliveries/delivery.h"
#include "eggs/egg_game.h"
#include "eggs/openers/opener.h"
#include "spin/prize.h"

namespace fennel {

// The prize of the daily spin: six eggs of the kind that was won, each brought by a delivery of its own.
class EggGames : public EggGame {
 public:
  EggGames(const SceneEntry& entry, App& app);

  void show(Phase phase) override;

 private:
  static Setup setup(App& app);

  Script startEgg(int egg) override;
  void goHome() override;
  void playAgain() override;

  Prize drawPrize(int egg);
  Ref<CapsuleOpener> makeOpener(const Prize& prize, const CapsuleOpener::Egg& egg);

  const std::array<Delivery::Kind, eggsPerGame> deliveryOrder_;
  const std::array<int, 8> openerOrder_ = random_.shuffled(std::array{1, 2, 3, 4, 1, 2, 3, 4});
};

}  // namespace fennel
