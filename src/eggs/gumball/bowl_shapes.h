#pragma once

#include "engine/physics/fixture.h"

// The bodies of the two machines that keep their eggs in a bowl.
namespace fennel::bowl {

std::vector<Fixture> egg();
// The lower half. Its floor passes through (90, `shoulder`) on its way up to the side wall.
std::vector<Fixture> floor(double shoulder);
std::vector<Fixture> dome();

}  // namespace fennel::bowl
