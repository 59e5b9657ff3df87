#pragma once

#include "engine/core/geometry.h"

namespace fennel {

// The content area, scaled to fit the screen and aligned to its top-left corner. All but `pixels` is in content units.
struct Screen {
  Screen(Vec2 pixelSize, Vec2 contentSize)
      : pixels(pixelSize),
        content(contentSize),
        scale(std::min(pixels.x / content.x, pixels.y / content.y)),
        width(pixels.x / scale),
        height(pixels.y / scale),
        cx(content.x / 2),
        cy(content.y / 2) {}

  Vec2 size() const { return {width, height}; }
  Vec2 middle() const { return size() / 2; }
  Vec2 centre() const { return {cx, cy}; }
  Rect bounds() const { return Rect::at({}, size()); }

  Vec2 pixels;
  Vec2 content;
  double scale;          // Pixels to a content unit.
  double width, height;  // Of the visible area: the content area and its margin to the right or below.
  double cx, cy;         // The centre of the content area, which can lie left of or above the middle of the screen.
};

}  // namespace fennel
