/*
 * Tweens the button in turn to orgScale plus amount and orgScale minus amount, so 1 with 0.1
 * swings between 1.1 and 0.9.
 */
#include "toolkit/pulse.h"

namespace fennel {

Script pulse(Node& button, double amount, std::function<void()> beforeShrinking) {
  const double orgScale = button.xScale;
  for (int pulseDirection = 1;; pulseDirection = -pulseDirection) {
    if (pulseDirection < 0 && beforeShrinking) beforeShrinking();
    co_await button.tween({.scale = orgScale + amount * pulseDirection, .time = 1s});
  }
}

}  // namespace fennel
