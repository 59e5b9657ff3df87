/*
 * Computes easing curves as plain functions of a time share from 0 to 1, building most of the
 * outward and two-part ones from inward ones through `reversed` and `joined`.
 */
#include "engine/motion/easing.h"

#include <cmath>
#include <numbers>

namespace fennel {
namespace {

using std::numbers::pi;

double reversed(Easing ease, double t) { return 1 - ease(1 - t); }

// Each half runs its curve at double speed and half height, so they meet at 0.5: `inOutQuad(0.25)`
// is `inQuad(0.5) / 2` = 0.125.
double joined(Easing first, Easing second, double t) {
  return t < 0.5 ? first(2 * t) / 2 : 0.5 + second(2 * t - 1) / 2;
}

}  // namespace

double linear(double t) { return t; }
double inQuad(double t) { return t * t; }
double outQuad(double t) { return reversed(inQuad, t); }
double inOutQuad(double t) { return joined(inQuad, outQuad, t); }
double inCubic(double t) { return t * t * t; }
double outCubic(double t) { return reversed(inCubic, t); }
double inQuart(double t) { return t * t * t * t; }
double outQuart(double t) { return reversed(inQuart, t); }
double inQuint(double t) { return t * t * t * t * t; }
double outQuint(double t) { return reversed(inQuint, t); }
// 1023 is 2^10 - 1, which makes the curve end at exactly 1.
double inExpo(double t) { return (std::exp2(10 * t) - 1) / 1023; }
double outExpo(double t) { return reversed(inExpo, t); }
double outSine(double t) { return std::sin(t * pi / 2); }
double outCirc(double t) { return std::sqrt(t * (2 - t)); }

// Falls to about -0.1 near t = 0.42 before it climbs, so users must bear values outside 0 to 1.
double inBack(double t) {
  constexpr double overshoot = 1.70158;
  return t * t * ((overshoot + 1) * t - overshoot);
}

double outBack(double t) { return reversed(inBack, t); }
double outInBack(double t) { return joined(outBack, inBack, t); }

double outElastic(double t) {
  constexpr double period = 0.3;
  // Without the first case the curve would end near 1.0005, as the cosine is -0.5 there.
  return t >= 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(2 * pi * t / period);
}

double outBounce(double t) {
  const double beat = t * 2.75;
  // A parabola that touches 1 at both ends of its hop and dips by `height` at `middle`; the second
  // runs from beat 1 to 2 and dips to 0.75.
  const auto hop = [beat](double middle, double height) { return 1 - height + (beat - middle) * (beat - middle); };
  if (beat < 1) return hop(0, 1);
  if (beat < 2) return hop(1.5, 1.0 / 4);
  if (beat < 2.5) return hop(2.25, 1.0 / 16);
  return hop(2.625, 1.0 / 64);
}

}  // namespace fennel
