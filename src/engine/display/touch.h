/*
 * Describes touch input as plain values, with queries for a touch's phase.
 */
#pragma once

#include "engine/core/geometry.h"

namespace fennel {

struct Touch {
  enum class Phase { began, moved, ended, cancelled };

  int finger = 0;
  Phase phase = Phase::began;
  Vec2 at;
  Vec2 start;  // Where this finger came down.

  bool began() const { return phase == Phase::began; }
  bool moved() const { return phase == Phase::moved; }
  bool ended() const { return phase == Phase::ended; }
  bool cancelled() const { return phase == Phase::cancelled; }
  // True for a cancelled touch too, so acting on a release needs ended().
  bool over() const { return ended() || cancelled(); }
};

struct Tap {
  Vec2 at;
};

}  // namespace fennel
