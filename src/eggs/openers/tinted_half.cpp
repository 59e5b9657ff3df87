#include "eggs/openers/tinted_half.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace fennel {
namespace {

// A colour by its lightness, chroma and hue in the Oklab space, in which equal steps look equal.
struct Lch {
  double l, c, h;
};

double linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double gamma(double c) { return c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055; }

Lch lchOf(Color color) {
  const double r = linear(color.r), g = linear(color.g), b = linear(color.b);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  const double redGreen = 1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s;
  const double yellowBlue = 0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s;
  return {.l = 0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          .c = std::hypot(redGreen, yellowBlue),
          .h = std::atan2(yellowBlue, redGreen)};
}

// In linear light; channels may lie outside 0 to 1 when the colour is more vivid than a screen can show.
std::array<double, 3> linearOf(const Lch& lch) {
  const double a = lch.c * std::cos(lch.h), b = lch.c * std::sin(lch.h);
  const double l = std::pow(lch.l + 0.3963377774 * a + 0.2158037573 * b, 3);
  const double m = std::pow(lch.l - 0.1055613458 * a - 0.0638541728 * b, 3);
  const double s = std::pow(lch.l - 0.0894841775 * a - 1.2914855480 * b, 3);
  return {4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s,
          -1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s,
          -0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s};
}

// The colour itself, or, where a screen cannot show it, the most vivid one of its lightness and hue that it can.
Color colorOf(Lch lch) {
  const auto shown = [](const std::array<double, 3>& rgb) {
    return std::ranges::all_of(rgb, [](double c) { return c >= -1e-6 && c <= 1 + 1e-6; });
  };
  if (!shown(linearOf(lch))) {
    double low = 0, high = lch.c;
    for (int step = 0; step < 24; ++step) {
      lch.c = (low + high) / 2;
      (shown(linearOf(lch)) ? low : high) = lch.c;
    }
    lch.c = low;
  }
  const auto [r, g, b] = linearOf(lch);
  const auto channel = [](double c) { return gamma(std::clamp(c, 0.0, 1.0)); };
  return {channel(r), channel(g), channel(b)};
}

// What a tint of the copy makes of the white plastic beneath it.
Color onWhite(Color tint) {
  const auto channel = [&](double c) { return 1 - tint.a + tint.a * c; };
  return {channel(tint.r), channel(tint.g), channel(tint.b)};
}

// The tint a share of the way from one to another, such that the white plastic goes evenly from the one colour to the
// other: its lightness and vividness change steadily, and its hue turns the shorter way round.
Color tintBetween(Color from, Color to, double share) {
  const Lch start = lchOf(onWhite(from)), end = lchOf(onWhite(to));
  const double turn = std::remainder(end.h - start.h, 2 * std::numbers::pi);
  const Color seen = colorOf(
      {.l = std::lerp(start.l, end.l, share), .c = std::lerp(start.c, end.c, share), .h = start.h + turn * share});
  const double alpha = std::lerp(from.a, to.a, share);
  const auto channel = [alpha](double c) { return alpha > 0 ? std::clamp((c - (1 - alpha)) / alpha, 0.0, 1.0) : 1.0; };
  return {channel(seen.r), channel(seen.g), channel(seen.b), alpha};
}

}  // namespace

TintedHalf::TintedHalf(Group& parent, std::string_view file, const Place& placement, Color tint) : Group(parent) {
  const Place picture{.size = placement.size, .anchor = placement.anchor};
  addImage(file, picture);
  copy_ = addImage(file, picture);
  copy_->fill = tint;
  copy_->blend = Blend::multiply;
  place(placement);
}

void TintedHalf::turnFrom(Color from, Time time) {
  const auto mix = [this, from, to = copy_->fill](double share) {
    copy_->fill = share < 1 ? tintBetween(from, to, share) : to;
  };
  mix(0);
  animate({.time = time}, mix);
}

}  // namespace fennel
