#pragma once

#include "catalogue/shape_table.h"

namespace fennel::shapes {

// The bodies of the pipe game: "pipe", and "egg1", which serves for eggs of every colour.
extern const PhysicsShapeModule pipe;

}  // namespace fennel::shapes
