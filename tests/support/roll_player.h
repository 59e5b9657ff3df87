#pragma once

#include "support/playtest.h"

namespace fennel {

// Plays the egg roll by eye. Lanes count from 0, at the top.
class RollPlayer {
 public:
  explicit RollPlayer(Playtest& game) : game_(game) {}

  // Steers round obstacles and into stars until that comes true. Answers whether it did in time.
  [[nodiscard]] bool steerUntil(const std::function<bool()>& condition, Time patience = 120s);
  [[nodiscard]] bool reachTurbo();
  // Plays until the replay button shows.
  [[nodiscard]] bool finish();

  Vec2 egg() { return game_.centreOf("egg"); }
  int lane() { return laneAt(egg().y); }

 private:
  int laneAt(double y) const;
  void steer();

  Playtest& game_;
};

}  // namespace fennel
