/*
 * Builds the collision shapes of the bird game and the egg roll as tables from a body's name to
 * its fixtures. The eggs are given as right halves that slicesOf mirrors and cuts, while the
 * basket is listed piece by piece; piecesOf then gives all pieces of a body one material.
 * Coordinates are measured from the body's origin, and y grows downwards.
 */
#include "catalogue/egg_physics.h"

#include "catalogue/outlines.h"

namespace fennel {
namespace {

// clang-format off
std::vector<Fixture> jumpingEgg() {
  // These 11 points become a closed outline of 21, whose 20 edges make 5 slices of 4 edges. Each
  // slice has 5 outline points and the centre.
  const Polygon rightHalf{{0, -65}, {13, -62.5}, {26.5, -53.5}, {39.5, -37}, {49.5, -15.5}, {54, 7.5}, {52.5, 27.5},
                          {45.5, 43}, {34, 55.5}, {18.5, 63}, {0, 66}};
  return piecesOf({.density = 0.1, .friction = 0.1, .bounce = 0.4, .filter = {.groupIndex = 2}}, slicesOf(rightHalf, 5));
}

std::vector<Fixture> basket() {
  // The bowl is a fan of wedges that meet in these two corners. Neighbours share their corner
  // points, so a point that moves has to move in both pieces or a gap opens.
  constexpr Vec2 leftFoot{-44.5, 30}, rightFoot{45.5, 31};
  return piecesOf({.density = 2, .friction = 0.1, .bounce = 0, .filter = {.groupIndex = 1}}, {
      // The rims.
      {{100.5, -26}, {75.5, -16}, {80.5, -25}, {86.5, -30}, {93.5, -32}, {98.5, -32}},
      {{-94.5, -32}, {-87.5, -30}, {-82.5, -25}, {-75.5, -14}, {-73.5, 26}, {-86.5, 20}, {-100.5, -27}, {-98.5, -31.2}},
      // The bowl, from left to right.
      {{-75.5, -14}, {-59.5, 2}, leftFoot, {-73.5, 26}},
      {{-59.5, 2}, {-49.5, 8}, leftFoot},
      {{-49.5, 8}, {-41.9, 12.4}, leftFoot},
      {{-41.9, 12.4}, {-33.5, 16}, leftFoot},
      {{-33.5, 16}, {-22.5, 20}, leftFoot},
      {{-22.5, 20}, {-13.5, 23}, leftFoot},
      {{-13.5, 23}, {-1.5, 25}, leftFoot},
      {{-1.5, 25}, rightFoot, leftFoot},
      {{-1.5, 25}, {10.5, 23}, rightFoot},
      {{10.5, 23}, {29.5, 16}, rightFoot},
      {{29.5, 16}, {41.5, 11}, rightFoot},
      {{41.5, 11}, {52.5, 5}, rightFoot},
      {{52.5, 5}, {69.5, -8}, rightFoot},
      {{69.5, -8}, {75.5, -16}, rightFoot},
      {{75.5, -16}, {100.5, -26}, {86.5, 20}, {73.5, 27}, rightFoot},
  });
}

std::vector<Fixture> rollingEgg() {
  // Here 15 points become 29, and the 28 edges again give 4 to each of the 7 slices.
  const Polygon rightHalf{{0, -97.5}, {14, -95.5}, {28, -89}, {42.5, -77.5}, {56.5, -60}, {68, -38}, {76, -14},
                          {80, 10.5}, {79.5, 32}, {74.5, 50.5}, {66, 66.5}, {53.5, 79.5}, {38, 89}, {20, 95.5},
                          {0, 97.5}};
  return piecesOf({.density = 2, .friction = 0.5, .bounce = 0.1}, slicesOf(rightHalf, 7));
}
// clang-format on

std::vector<Fixture> laneFloors() {
  // `top` is the upper surface of a floor 464 wide and 14 thick: bar(6.5) reaches down to 20.5.
  const auto bar = [](double top) { return Polygon{{-232, top}, {232, top}, {232, top + 14}, {-232, top + 14}}; };
  return piecesOf({.density = 2, .friction = 0.5, .bounce = 0}, {bar(173.5), bar(6.5), bar(-158.5)});
}

std::vector<Fixture> obstacle(double friction, const Polygon& outline) {
  return {{.shape = outline, .density = 2, .friction = friction, .bounce = 0.5}};
}

}  // namespace

const PhysicsShapeModule EggPhysics{{{
    {"egg-player", jumpingEgg()},
    {"basket", basket()},
}}};

// The star has a radius in place of an outline. physicsData scales both, so at scale 0.5 its
// 87.316 becomes 43.658.
const PhysicsShapeModule EggRollPhysics{{{
    {"wood-pattern", laneFloors()},
    {"egg", rollingEgg()},
    {"obs1", obstacle(0.5, {{-83.5, 67}, {-79.5, -15}, {22.5, -58}, {37.5, -20}, {37.5, 67}})},
    {"obs2", obstacle(0.5, {{-80, 72.5}, {-80, -7.5}, {22, -68.5}, {35, -11.5}, {35, 72.5}})},
    {"obs3", obstacle(0.4, {{-100, 70}, {-96, -4}, {14, -57}, {45, -13}, {45, 70}})},
    {"star", {{.radius = 87.316, .density = 2, .friction = 0, .bounce = 0, .isSensor = true}}},
}}};

}  // namespace fennel
