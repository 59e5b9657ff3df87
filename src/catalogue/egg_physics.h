#pragma once

#include "catalogue/shape_table.h"

namespace fennel {

// The bird game's "egg-player" and "basket".
extern const PhysicsShapeModule EggPhysics;

// The egg roll's "wood-pattern", "egg", "obs1", "obs2", "obs3" and "star".
extern const PhysicsShapeModule EggRollPhysics;

}  // namespace fennel
