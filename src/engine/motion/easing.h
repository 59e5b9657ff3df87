#pragma once

namespace fennel {

// Maps the share of a tween's time that has passed to the share of its way that is done.
using Easing = double (*)(double);

double linear(double t);
double inQuad(double t);
double outQuad(double t);
double inOutQuad(double t);
double inCubic(double t);
double outCubic(double t);
double inQuart(double t);
double outQuart(double t);
double inQuint(double t);
double outQuint(double t);
double inExpo(double t);
double outExpo(double t);
double outSine(double t);
double outCirc(double t);
double inBack(double t);
double outBack(double t);
double outInBack(double t);
double outElastic(double t);
double outBounce(double t);

}  // namespace fennel
