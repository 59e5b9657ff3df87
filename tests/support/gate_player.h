#pragma once

#include "support/playtest.h"

namespace fennel {

// The sum that the parental gate on the screen asks for; 0 when it shows none.
inline int sumAskedBy(Playtest& game) {
  for (const Sight& sight : game.all()) {
    if (sight.text.size() == 4 && sight.text[1] == '+') return sight.text[0] - '0' + sight.text[2] - '0';
  }
  return 0;
}

// Waits for the gate to settle, and presses the right key.
inline void passGate(Playtest& game) {
  game.wait(1200ms);
  game.tapOn(std::to_string(sumAskedBy(game)));
}

}  // namespace fennel
