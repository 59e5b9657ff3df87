#pragma once

#include <map>

#include "engine/physics/fixture.h"

namespace fennel {

// Named bodies, each a list of fixtures.
struct ShapeTable {
  std::map<std::string, std::vector<Fixture>, std::less<>> data;

  // Both throw Error for a body or fixture that the table lacks. Fixtures are numbered from 1.
  const std::vector<Fixture>& get(std::string_view name) const;
  const std::string& getFixtureId(std::string_view name, int number) const;
};

// The outlines of a sheet's pictures, in pixels of its "-hd" twin: a picture shown at its base size takes scale 0.5.
struct PhysicsShapeModule {
  ShapeTable stored;

  ShapeTable physicsData(double scale = 1) const;
};

}  // namespace fennel
