#pragma once

#include "support/playtest.h"

namespace fennel {

// Plays the bird game by eye.
class BirdPlayer {
 public:
  explicit BirdPlayer(Playtest& game) : game_(game) {}

  enum class Outcome { landed, fell, hung };

  // Waits until the next basket will be about this far from the egg, jumps, and waits for the outcome.
  Outcome jump(double missBy = 0);
  Outcome jumpNow();
  // Each answers whether the end board came up as it should.
  [[nodiscard]] bool win();
  [[nodiscard]] bool lose();

  Vec2 egg() { return game_.centreOf("egg-player"); }
  // The lowest basket above the egg.
  Vec2 nextBasket();

 private:
  bool waitForBoard();

  Playtest& game_;
};

}  // namespace fennel
