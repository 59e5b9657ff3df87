/*
 * Checks that the physics shapes scale without touching the stored table, and that the stored pipe
 * pieces have the form the test's name promises.
 */
#include "catalogue/egg_physics.h"
#include "catalogue/pipe_shapes.h"
#include "engine/core/error.h"
#include "support/playtest.h"

namespace fennel {
namespace {

TEST(ShapeTable, EachCallScalesItsOwnCopy) {
  EXPECT_THAT(shapes::pipe.physicsData(0.5).get("pipe")[0].shape[0], IsAt({114.25, -20.5}));
  EXPECT_DOUBLE_EQ(EggRollPhysics.physicsData(0.5).get("star")[0].radius, 43.658);

  // Taken after the half-size call: 228.5 and not 114.25 shows that the stored corners were not
  // changed.
  const ShapeTable table = shapes::pipe.physicsData();
  EXPECT_THAT(table.get("pipe")[0].shape[0], IsAt({228.5, -41}));
  // Fixtures count from 1, so 0 is an error.
  EXPECT_EQ(table.getFixtureId("egg1", 1), "");
  EXPECT_THROW(table.getFixtureId("egg1", 0), Error);
  EXPECT_THROW(table.get("egg2"), Error);
}

TEST(ShapeTable, ThePipeGamesPiecesAreConvexClockwisePolygonsOfThreeToEightCorners) {
  for (const auto& [name, fixtures] : shapes::pipe.stored.data) {
    for (const Fixture& fixture : fixtures) {
      const std::vector<Vec2>& p = fixture.shape;
      SCOPED_TRACE(name + testing::PrintToString(p));
      const std::size_t n = p.size();
      ASSERT_TRUE(n >= 3 && n <= 8);
      // With y pointing down, a cross product of at least 0 is a clockwise turn or a straight run.
      // The remainders close the ring: in a square, corner 3 is tested with corners 0 and 1.
      for (std::size_t i = 0; i < n; ++i) EXPECT_GE(cross(p[(i + 1) % n] - p[i], p[(i + 2) % n] - p[i]), 0);
    }
  }
}

}  // namespace
}  // namespace fennel
