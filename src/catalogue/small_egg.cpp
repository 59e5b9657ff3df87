/*
 * Describes the small egg as three pieces that share the top point (0, -29): one for each side,
 * and a wedge that fills the middle down to the bottom.
 */
#include "catalogue/small_egg.h"

namespace fennel {

std::vector<Fixture> smallEggFixtures() {
  const auto piece = [](std::vector<Vec2> outline) { return Fixture{.shape = std::move(outline), .density = 1}; };
  return {
      piece({{0, -29}, {9, -24}, {14, -20}, {15, -15}, {22, -5}, {22, 5}, {18, 15}, {15, 20}, {10, 25}}),
      piece({{0, -29}, {-9, -24}, {-14, -20}, {-15, -15}, {-20, -5}, {-21, 5}, {-19, 15}, {-16, 20}, {-10, 25}}),
      piece({{0, -29}, {15, 20}, {10, 24}, {5, 27}, {0, 28}, {-6, 27}, {-11, 24}, {-16, 20}}),
  };
}

}  // namespace fennel
