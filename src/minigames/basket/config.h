#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/random.h"

namespace fennel::basket {

// What can pop up out of a basket. There is nothing to see of an `egg2`.
enum class Kind { egg, flower, rabbit, egg2 };

struct ShelfPlace {
  double x, y;  // As shares of the screen.
  double ax;    // The point of the board that stands there, as a share of its width.
};
using ShelfPlaces = std::array<ShelfPlace, 4>;

inline constexpr ShelfPlaces shelfsCoordinates{{{0, 0.51, 0.51}, {0, 0.85, 0.5}, {1, 0.48, 0.45}, {1, 0.86, 0.48}}};

inline constexpr std::array objects{Kind::egg, Kind::egg,    Kind::flower, Kind::egg,
                                    Kind::egg, Kind::rabbit, Kind::egg,    Kind::egg};

inline constexpr int toysPerSet = 6;

// The file names of one set of different toys.
std::vector<std::string> getToys(Random& random);

}  // namespace fennel::basket
