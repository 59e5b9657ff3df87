#pragma once

#include "support/playtest.h"

namespace fennel {

// Waits for the end panel's buttons, by when the stars have settled, and counts them.
inline int starsOnEndPanel(Playtest& game) {
  EXPECT_TRUE(game.waitToSee("btn-replay", 4s));
  return static_cast<int>(game.all("star").size());
}

}  // namespace fennel
