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

// The share of the pixels within the box, in content units, that differ between two screenshots by more than a few
// shades.
inline double changedShare(Playtest& game, const Bitmap& before, const Bitmap& after, const Rect& box) {
  const double scale = game.app().screen.scale;
  const int left = std::max(0, static_cast<int>(box.xMin * scale)),
            top = std::max(0, static_cast<int>(box.yMin * scale));
  const int right = std::min(after.width, static_cast<int>(box.xMax * scale));
  const int bottom = std::min(after.height, static_cast<int>(box.yMax * scale));
  int changed = 0, all = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x, ++all) {
      const Bitmap::Pixel a = before.at(x, y), b = after.at(x, y);
      changed += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 40;
    }
  }
  return all ? 1.0 * changed / all : 0;
}

}  // namespace fennel
