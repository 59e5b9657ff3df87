#pragma once

#include "engine/display/node.h"

namespace fennel {

// How much a breath adds to a button's scale, and takes from it.
inline constexpr double breath = 0.1;

// Makes a button breathe around the scale that it has now, growing first, one second each way. Cancelling the script
// lets the running breath finish. `beforeShrinking` runs at the start of every other breath.
Script pulse(Node& button, double amount = breath, std::function<void()> beforeShrinking = {});

}  // namespace fennel
