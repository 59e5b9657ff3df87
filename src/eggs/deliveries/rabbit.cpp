/*
 * Runs a rabbit in with an egg, lowers the egg, and sends the rabbit off again. Rabbit, egg and
 * hand are three images that start at the same x and are tweened side by side, with the waits in
 * show() separating the steps.
 */
#include "eggs/deliveries/rabbit.h"

namespace fennel {
namespace {

constexpr double wings = -500;

}  // namespace

RabbitDelivery::RabbitDelivery(Group& parent, App& app, const Egg& egg) : Delivery(parent, app, egg) {
  rabbit_ = addImage(prop("sc6-bunny"), {.size = Vec2{173.5, 285.5}, .at = {wings, cy}});
  // Added between rabbit and hand, so that the hand lies over the egg.
  egg_ = addImage(egg.picture, {.size = eggSize, .at = {wings, cy}, .scale = 0.7, .rotation = 15});
  hand_ = addImage(prop("sc6-hand"), {.size = Vec2{80, 40}, .at = {wings, cy + 65}});
}

Script RabbitDelivery::show() {
  play("rabbit-show");
  tween(rabbit_, {.x = stop_ - 100, .time = 600ms, .ease = inQuad});
  tween(hand_, {.x = stop_ - 65, .time = 600ms, .ease = inQuad});
  tween(egg_, {.x = stop_, .time = 600ms, .ease = inQuad});

  co_await wait(1500ms);
  play("rabbit-egg-down");
  tween(hand_, {.to = Vec2{stop_ - 77, cy + 80}, .rotation = 30, .time = 400ms, .ease = outExpo});
  tween(egg_, {.y = cy + 34, .time = 400ms, .ease = outExpo});

  co_await wait(1200ms);
  play("rabbit-end");
  tween(rabbit_, {.x = wings, .time = 800ms, .ease = outExpo});
  tween(hand_, {.x = wings, .time = 800ms, .ease = outExpo});
  // This egg is placed by its centre, so it takes eggSpot() as it is.
  co_await tween(egg_, {.to = eggSpot(), .rotation = 0, .scale = 1, .time = 400ms, .ease = outBack});
  egg_->visible = false;
}

}  // namespace fennel
