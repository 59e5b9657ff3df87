#pragma once

#include "support/playtest.h"

namespace fennel {

// From the home scene, plays each game to its end and comes home again, by touches alone. Throws when it gets stuck.
void playEveryGame(Playtest& game);

}  // namespace fennel
