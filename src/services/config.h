#pragma once

#include <array>

#include "engine/engine.h"

namespace fennel {

namespace metadata {
inline constexpr std::string_view name = "null";
inline constexpr std::string_view version = "5.0.0";
inline constexpr std::string_view packageId = "com.tovrel.fennelcups2";
inline constexpr std::string_view mode = "release";
inline constexpr std::string_view build = "unknown";
}  // namespace metadata

enum class Aspect { sq, wi };

// What follows from the screen and the platform. It is worked out once, before anything else.
struct Config {
  Config(Vec2 pixels, std::string platformName);

  bool isIOS() const { return platform == "ios"; }
  bool IsiPhone() const { return isIOS() && aspectRatio > 1.5; }

  double aspectRatio;  // Height over width, cut to one decimal, so it can be compared with 1.3 exactly.
  double globalScale;
  Aspect aspect;
  ContentArea content;
  std::string platform;
};

// Six hexadecimal digits for red, green and blue, and up to two more for alpha. Throws Error for any other text.
Color hex2rgb(std::string_view text);

inline constexpr std::array<std::string_view, 60> colors{
    "c04000", "ff6700", "ff8800", "ffb834", "ffcc99", "ff4f00", "3d2b1f", "804e28", "964b00", "cd7f32",
    "d2b48c", "c2b280", "cba135", "ffc40c", "fada5e", "ffd800", "ffff00", "fafa75", "e3e36f", "808000",
    "a4dc35", "556b2f", "93c572", "4f7942", "32cd32", "138808", "123524", "3eb489", "a5fad4", "00a693",
    "006761", "00ffff", "b2ffff", "87ceeb", "5d8aa8", "0073cf", "1560bd", "002fa7", "000080", "4c65e1",
    "1e35fd", "1c1c6b", "6050dc", "ccccff", "e0b0ff", "9966cc", "6f00ff", "d8bfd8", "ff6fff", "ff00ff",
    "800080", "ff007f", "fb607f", "ffcbdb", "fff0f5", "ff91af", "e52b50", "97001e", "bf0000", "ff0000",
};

}  // namespace fennel
