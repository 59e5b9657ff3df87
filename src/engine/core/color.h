/*
 * Holds colours as fractions, with alpha kept apart, and names the blend modes.
 */
#pragma once

namespace fennel {

// Fractions of 1, not premultiplied.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  // A byte of 51 becomes 0.2; alpha stays 1.
  static constexpr Color bytes(int red, int green, int blue) { return {red / 255.0, green / 255.0, blue / 255.0}; }
  // Fading multiplies: 0.5 twice leaves 0.25.
  constexpr Color faded(double alpha) const { return {r, g, b, a * alpha}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};

enum class Blend { normal, add, multiply, srcIn };

}  // namespace fennel
