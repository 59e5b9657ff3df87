#pragma once

#include "support/playtest.h"

namespace fennel {

// Whether a single pixel of the screen would change, by more than `shades` of 255, if this picture were not there.
inline bool showsThrough(Playtest& game, std::string_view name, int shades = 0) {
  const Ref<Leaf> picture = game.find(name).node;
  const Bitmap with = game.engine().screenshot();
  picture->visible = false;
  const Bitmap without = game.engine().screenshot();
  picture->visible = true;
  return !std::ranges::equal(with.pixels, without.pixels, [shades](Bitmap::Pixel a, Bitmap::Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) <= shades;
  });
}

}  // namespace fennel
