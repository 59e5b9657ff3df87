#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace fennel {

struct CollisionFilter {
  int categoryBits = 1;
  int maskBits = 65535;
  int groupIndex = 0;

  friend bool operator==(const CollisionFilter&, const CollisionFilter&) = default;
};

// One piece of a body: a convex polygon or a circle, measured from the centre of the node's picture and heedless of
// the node's scale. With neither, it is the node's rectangle.
struct Fixture {
  std::vector<Vec2> shape;
  double radius = 0;
  double density = 0;
  double friction = 0.3;
  double bounce = 0.2;
  bool isSensor = false;
  CollisionFilter filter;
  std::string pe_fixture_id;

  friend bool operator==(const Fixture&, const Fixture&) = default;
};

}  // namespace fennel
