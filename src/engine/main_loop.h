#pragma once

#include "engine/engine.h"

namespace fennel {

// Plays in real time, with the desktop's pointer, fingers and keys, until the game quits or its window is closed.
void runMainLoop(Engine& engine);

}  // namespace fennel
