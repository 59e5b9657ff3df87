#pragma once

#include "engine/physics/fixture.h"

namespace fennel {

// The body of a whole egg whose picture is shown at this scale: its right side, its left side and its base.
inline constexpr double smallEggScale = 0.18;
std::vector<Fixture> smallEggFixtures();

}  // namespace fennel
