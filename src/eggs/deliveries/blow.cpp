/*
 * Slides in a pump with a small egg, waits for a press, and inflates the egg in three overlapping
 * strokes. Handle, barrel and egg are separate images, so they are moved together by parallel
 * tweens. The egg then flies to the egg spot.
 */
#include "eggs/deliveries/blow.h"

namespace fennel {

BlowDelivery::BlowDelivery(Group& parent, App& app, const Egg& egg) : Delivery(parent, app, egg) {
  const double wings = W + 300;
  handle_ = addImage(prop("sc8-pump-top"), {.size = Vec2{55.5, 67}, .at = {wings, handleRest_}});
  barrel_ = addImage(prop("sc8-pump-bottom"), {.size = Vec2{95, 80.5}, .at = {wings, H - 100}});
  egg_ = addImage(egg.picture, {.size = eggSize, .at = {wings, H - 134}, .anchor = Anchor::right, .scale = 0.3});
}

Script BlowDelivery::show() {
  co_await wait(500ms);
  play("rabbit-end");
  tween(handle_, {.x = W - 60, .time = 800ms, .ease = outBack});
  tween(barrel_, {.x = W - 68, .time = 800ms, .ease = outBack});
  co_await tween(egg_, {.x = W - 95, .time = 800ms, .ease = outBack});

  co_await pressed(*this);
  stroke(0ms);
  stroke(500ms);
  // Only the stroke with the longest delay is awaited; it ends last.
  co_await stroke(1000ms);

  play("leaving");
  constexpr Time exit = 1500ms;
  tween(handle_, {.x = W + 100, .time = exit, .ease = outElastic});
  tween(barrel_, {.x = W + 100, .time = exit, .ease = outElastic});
  // The egg is anchored at its right edge, so half its width, 168, is added to centre it.
  co_await tween(egg_, {.to = eggSpot() + Vec2{eggSize.x / 2, 0}, .scale = 1, .time = 1s, .ease = outElastic});
  egg_->visible = false;
}

// Finishes when the egg has swollen.
Script BlowDelivery::stroke(Time delay) {
  tween(handle_, {.y = handleRest_, .time = 100ms, .delay = delay + 150ms});
  co_await tween(handle_, {.y = handleRest_ + 50, .time = 100ms, .delay = delay});
  play("blowUp");
  // The scale is read after the push, so each stroke builds on what the earlier ones have reached
  // so far.
  co_await tween(egg_, {.scale = egg_->xScale + 0.05, .time = 800ms, .ease = outElastic});
}

}  // namespace fennel
