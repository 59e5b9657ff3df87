#pragma once

#include "engine/physics/fixture.h"

namespace fennel {

// Polygons run clockwise as seen on the screen.
using Polygon = std::vector<Vec2>;

// One fixture of this material for each polygon.
std::vector<Fixture> piecesOf(const Fixture& material, const std::vector<Polygon>& polygons);

// Cuts a symmetrical convex outline into slices, as one cuts a cake. `rightHalf` runs from its top to its bottom.
std::vector<Polygon> slicesOf(const Polygon& rightHalf, int count);

}  // namespace fennel
