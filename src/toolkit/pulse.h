#pragma once

#include "engine/display/node.h"

namespace fennel {

// Makes a button breathe around the scale that it has now, growing first, one second each way. Cancelling the script
// lets the running breath finish. `beforeShrinking` runs at the start of every other breath.
Script pulse(Node& button, double amount = 0.1, std::function<void()> beforeShrinking = {});

}  // namespace fennel
