#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

struct SDL_Surface;

namespace fennel {

// Pixels in memory, row by row from the top, with premultiplied alpha.
struct Bitmap {
  struct Pixel {
    std::uint8_t r, g, b, a;
    friend bool operator==(Pixel, Pixel) = default;
  };

  int width = 0;
  int height = 0;
  bool opaque = false;
  std::vector<Pixel> pixels;
  Rect painted;  // Of a decoded picture: the box outside which every pixel is clear.

  Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  // Takes over a surface, which may be null.
  static std::optional<Bitmap> from(SDL_Surface* surface);
  // A JPEG, which is only ever a backdrop, comes out not much higher than the screen.
  static std::optional<Bitmap> decode(const std::string& path, double screenHeight);
  // The size of a whole PNG or JPEG file, without decoding it.
  static std::optional<Vec2> measure(const std::string& path);

  // Makes white opaque and black transparent, which is how a mask is drawn.
  void turnBrightnessIntoAlpha();
  // Throws Error. An opaque bitmap is saved without alpha.
  void savePng(const std::string& path) const;
};

}  // namespace fennel
