/*
 * Derives the proportions and scale of the content area from the screen's pixels, and turns
 * hexadecimal text into colours.
 */
#include "services/config.h"

#include <fmt/core.h>

#include <charconv>

namespace fennel {
namespace {

Vec2 contentSize(double aspectRatio) {
  const double contentFactor = aspectRatio == 1.3 ? 1.2 : 0.95;
  const double width = 384 * contentFactor, height = 512 * contentFactor;
  // The tiny subtraction keeps a rounding error from pushing a whole length up by one. At ratio
  // 1.3 the height is 614.4, and the width of 472.6 becomes 473.
  const auto roundedUp = [](double length) { return std::ceil(length - 1e-9); };
  return {aspectRatio > 1.5 ? width : roundedUp(height / aspectRatio),
          aspectRatio < 1.5 ? height : roundedUp(width * aspectRatio)};
}

}  // namespace

// The later members use aspectRatio, so it must stay declared first. A screen of 750 by 1334
// pixels gives 1.7.
Config::Config(Vec2 pixels, std::string platformName)
    : aspectRatio(std::floor(pixels.y * 10 / pixels.x) / 10),
      globalScale(aspectRatio == 1.3 ? 1.2 : 1.25),
      aspect(aspectRatio > 1.5 ? Aspect::wi : Aspect::sq),
      content{.size = contentSize(aspectRatio), .twinsFromScale = 1.3},
      platform(std::move(platformName)) {}

Color hex2rgb(std::string_view text) {
  if (text.size() < 6 || text.size() > 8 ||
      text.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
    throw Error(fmt::format("\"{}\" is not a colour of six to eight hexadecimal digits", text));
  }
  const auto channel = [text](std::size_t at) {
    const std::string_view digits = text.substr(at, 2);
    // Stays 255 when no digits are left, so six digits give full opacity. A seventh digit alone is
    // read as a number from 0 to 15.
    int value = 255;
    std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    return value / 255.0;
  };
  return {channel(0), channel(2), channel(4), channel(6)};
}

}  // namespace fennel
