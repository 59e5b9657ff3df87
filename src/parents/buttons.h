#pragma once

#include "services/actor.h"

namespace fennel {

// How a button of the parents' pages looks while it is pressed.
struct PressedLook {
  Color tint{128 / 255.0, 1, 1};
};

// Makes `button` keep each touch that is pressed on it until the finger is lifted, and act on a release less than 15
// units sideways from the press, at any height. `face` is tinted exactly while the finger is down that near.
Task onPress(Node& button, Leaf& face, App& app, std::function<void()> action, const PressedLook& look = {});

// Acts on a release less than 10 units sideways from where the touch began. The touch is not taken, so a drag that
// starts on the node still moves the slides beneath it.
Task onSteadyRelease(Node& node, std::function<void()> action);

}  // namespace fennel
