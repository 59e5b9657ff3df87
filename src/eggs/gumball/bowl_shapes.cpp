/*
 * Builds the outlines of eggs and bowl halves as polygon fixtures around their own origin, with y
 * growing downwards. Six pieces describe the right side of the lower half; mirroring gives the
 * left side, and flipping gives the dome, so each half has twelve.
 */
#include "eggs/gumball/bowl_shapes.h"

namespace fennel::bowl {
namespace {

using Outline = std::vector<Vec2>;

std::vector<Fixture> half(double shoulder, double downwards) {
  const Outline rightSide[] = {
      {{0, 50}, {37, 45}, {37, 100}, {0, 100}},         {{37, 45}, {60, 35}, {60, 100}, {37, 100}},
      {{60, 35}, {90, shoulder}, {90, 100}, {60, 100}}, {{90, shoulder}, {100, -20}, {100, 100}, {90, 100}},
      {{100, -20}, {106, -50}, {106, 100}, {100, 100}}, {{106, -50}, {106, -100}, {140, -100}, {140, 100}, {106, 100}},
  };
  std::vector<Fixture> fixtures;
  for (const int side : {1, -1}) {
    for (Outline outline : rightSide) {
      // The outline is a copy, so the table stays as it is. On the left of the dome, (90, 5)
      // becomes (-90, -5).
      for (Vec2& point : outline) point = point * Vec2{side, downwards};
      fixtures.push_back({.shape = outline, .friction = 0.2, .bounce = 0.4});
    }
  }
  return fixtures;
}

}  // namespace

// Right, left and middle pieces overlap to form one egg, 43 wide and 57 high.
std::vector<Fixture> egg() {
  const Outline pieces[] = {
      {{0, -29}, {9, -24}, {14, -20}, {15, -15}, {22, -5}, {22, 5}, {18, 15}, {15, 20}, {10, 25}},
      {{0, -29}, {-9, -24}, {-14, -20}, {-15, -15}, {-20, -5}, {-21, 5}, {-19, 15}, {-16, 20}, {-10, 25}},
      {{0, -29}, {15, 20}, {10, 24}, {5, 27}, {0, 28}, {-6, 27}, {-11, 24}, {-16, 20}},
  };
  std::vector<Fixture> fixtures;
  for (const Outline& piece : pieces)
    fixtures.push_back({.shape = piece, .density = 1, .friction = 0.3, .bounce = 0.2});
  return fixtures;
}

std::vector<Fixture> floor(double shoulder) { return half(shoulder, 1); }

std::vector<Fixture> dome() { return half(5, -1); }

}  // namespace fennel::bowl
