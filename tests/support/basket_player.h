#pragma once

#include "support/playtest.h"

namespace fennel {

// Plays the egg basket: taps the eggs that look out of their baskets.
class BasketPlayer {
 public:
  explicit BasketPlayer(Playtest& game) : game_(game) {}

  // Opens eggs until it has opened that many or the end panel is up, and answers how many it opened.
  int openEggs(int count);
  // Opens at most that many, and lets the time run out. Answers whether the end panel came.
  [[nodiscard]] bool playToEndPanel(int eggs = 100);

  // Where to tap the picture of that name, if one stands well out of its basket.
  std::optional<Vec2> poppedUp(std::string_view frame);

 private:
  Playtest& game_;
};

}  // namespace fennel
