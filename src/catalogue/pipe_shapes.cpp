#include "catalogue/pipe_shapes.h"

#include "catalogue/outlines.h"

namespace fennel::shapes {
namespace {

constexpr double runFriction = 0.3, bendFriction = 0.2;

// The outer wall of a bend: an arc that runs clockwise between two angles.
struct Bend {
  Vec2 centre;
  double radius;
  double from, to;
};

constexpr Bend bends[] = {
    {{236, -287}, 105, 0, 90},      // From the inlet into the first run.
    {{-216, -168}, 106, 160, 270},  // Into the second,
    {{207, -34}, 119, -90, 90},     // the third,
    {{-220, 100}, 105, 136, 206},   // the fourth,
    {{-5, 226}, 111, -90, 0},       // and down to the mouth.
};
constexpr int piecesOfABend = 10;
constexpr double wallThickness = 20;

Fixture piece(Polygon outline, double friction) {
  return {.shape = std::move(outline), .density = 1, .friction = friction, .bounce = 0};
}

void addBend(std::vector<Fixture>& pieces, const Bend& bend) {
  const auto point = [&](int step, double depth) {
    const double angle = std::lerp(bend.from, bend.to, 1.0 * step / piecesOfABend);
    return bend.centre + Vec2::heading(angle) * (bend.radius + depth);
  };
  for (int i = 0; i < piecesOfABend; ++i) {
    pieces.push_back(
        piece({point(i, 0), point(i, wallThickness), point(i + 1, wallThickness), point(i + 1, 0)}, bendFriction));
  }
}

// The first run has no ceiling, so that nothing can catch an egg that drops in.
std::vector<Fixture> pipeWalls() {
  const Polygon secondAndFourthFloors[] = {
      {{228.5, -41}, {229.5, -29}, {220.5, -11}, {-224.5, -9}, {-228, -62}, {207.5, -55}, {218.5, -54}, {225.5, -50}},
      {{7.5, 226}, {7.5, 281}, {-341.5, 278}, {-245.5, 204}, {-1.5, 213}, {4.5, 217}},
  };
  const Polygon otherWalls[] = {
      // Between the two left bends.
      {{-261.5, 0}, {-265.5, -71}, {-228, -62}, {-224.5, -9}},
      {{-261.5, 0}, {-285.5, 19}, {-301.5, -101}, {-265.5, -71}},
      {{-311.5, 56}, {-314.5, -132}, {-301.5, -101}, {-285.5, 19}},
      // The foot of the lower one.
      {{-341.5, 278}, {-259.5, 200}, {-245.5, 204}},
      {{-341.5, 278}, {-272.5, 192}, {-259.5, 200}},
      {{-341.5, 278}, {-285.5, 183}, {-272.5, 192}},
      {{-341.5, 278}, {-294.5, 173}, {-285.5, 183}},
      // The floors of the first and third runs, and the right side of the mouth.
      {{-216, -176}, {236, -182}, {207, -153}, {-216, -160}, {-222, -162}, {-224, -168}, {-222, -174}},
      {{-220, 93}, {207, 85}, {-5, 115}, {-220, 107}, {-225, 105}, {-227, 100}, {-225, 95}},
      {{106, 226}, {126, 226}, {126, 281}, {106, 281}},
  };

  std::vector<Fixture> pieces;
  for (const Polygon& outline : secondAndFourthFloors) pieces.push_back(piece(outline, runFriction));
  for (const Polygon& outline : otherWalls) pieces.push_back(piece(outline, bendFriction));
  for (const Bend& bend : bends) addBend(pieces, bend);
  return pieces;
}

// The runs slope by about one degree, so an egg with any friction at all would come to rest on them.
std::vector<Fixture> slidingEgg() {
  const Polygon rightHalf{{0, -151},    {27, -143.5}, {51, -123}, {71, -93},   {86, -56}, {95.5, -16}, {99, 25},
                          {95.5, 61.5}, {86, 92.5},   {71, 117},  {51, 135.5}, {27, 147}, {0, 151}};
  return piecesOf({.density = 1, .friction = 0, .bounce = 0}, slicesOf(rightHalf, 4));
}

}  // namespace

const PhysicsShapeModule pipe{{{
    {"pipe", pipeWalls()},
    {"egg1", slidingEgg()},
}}};

}  // namespace fennel::shapes
