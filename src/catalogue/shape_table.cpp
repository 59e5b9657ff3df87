/*
 * Looks up fixtures by body name and hands out scaled copies of a module's table. getFixtureId
 * goes through get, so an unknown body fails the same way in both.
 */
#include "catalogue/shape_table.h"

#include <fmt/core.h>

#include "engine/core/error.h"

namespace fennel {

const std::vector<Fixture>& ShapeTable::get(std::string_view name) const {
  const auto body = data.find(name);
  if (body == data.end()) throw Error(fmt::format("there is no physics shape named \"{}\"", name));
  return body->second;
}

const std::string& ShapeTable::getFixtureId(std::string_view name, int number) const {
  const std::vector<Fixture>& fixtures = get(name);
  if (number < 1 || number > std::ssize(fixtures)) throw Error(fmt::format("\"{}\" has no fixture {}", name, number));
  return fixtures[number - 1].pe_fixture_id;
}

ShapeTable PhysicsShapeModule::physicsData(double scale) const {
  // Scaling works on a copy, so `stored` keeps its size and repeated calls do not add up.
  ShapeTable table = stored;
  for (auto& [name, fixtures] : table.data) {
    for (Fixture& fixture : fixtures) {
      fixture.radius *= scale;
      for (Vec2& point : fixture.shape) point = point * scale;
    }
  }
  return table;
}

}  // namespace fennel
