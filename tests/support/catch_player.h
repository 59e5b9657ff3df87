#pragma once

#include "support/playtest.h"

namespace fennel {

// Plays the egg catch: keeps the rabbit under the lowest egg.
class CatchPlayer {
 public:
  explicit CatchPlayer(Playtest& game) : game_(game) {}

  // Both answer whether it happened in time.
  [[nodiscard]] bool catchEggs(int count);
  [[nodiscard]] bool playToEndPanel();

  std::vector<Sight> eggsInTheAir();
  std::vector<Sight> eggsInTheBasket();

 private:
  bool playUntil(const std::function<bool()>& done);
  std::vector<Sight> eggs(bool inBasket);

  Playtest& game_;
};

}  // namespace fennel
