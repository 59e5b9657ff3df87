/*
 * Swings a balloon in over three tweens and throws the egg from its basket to the egg spot. The
 * egg starts as a child of the balloon, so it swings along, and is then moved to the delivery
 * itself. show() handles the flight and the leap; land() brings the egg down.
 */
#include "eggs/deliveries/airballoon.h"

namespace fennel {
namespace {

// The settling starts at 300ms, just when the squash ends: 100ms delay plus 200ms.
constexpr Wobble bump{
    .to = bend::down(2, 25) + bend::left(4, 30) + bend::left(5, 5) + bend::right(7, 5) + bend::right(8, 30) +
          bend::up(10, 25),
    .squash = {.time = 200ms, .delay = 100ms, .ease = outBack},
    .settle = {.time = 500ms, .delay = 300ms, .ease = outElastic},
};

}  // namespace

AirballoonDelivery::AirballoonDelivery(Group& parent, App& app, const Egg& egg) : Delivery(parent, app, egg) {
  balloon_ = addGroup({.at = {cx - 50, -200}, .scale = 0.3});
  envelope_ = balloon_->addImage(prop("sc2-balloon-top"), {.size = Vec2{214.5, 278}, .at = {cx, cy}});
  // Added between envelope and basket, so that the basket covers the egg.
  egg_ = Multimesh::construct(*balloon_, egg.picture, {.size = eggSize, .at = {cx - 53, cy + 95}, .scale = 0.3});
  basket_ = balloon_->addImage(prop("sc2-balloon-bottom"), {.size = Vec2{116.5, 82}, .at = {cx, cy + 175}});
}

Script AirballoonDelivery::show() {
  after(500ms, [this] { play("balloon-swing"); });
  co_await tween(balloon_, {.to = Vec2{cx + 20, -50}, .rotation = -15, .scale = 0.5, .time = 1s, .ease = inOutQuad});
  co_await tween(balloon_, {.to = Vec2{cx - 200, 30}, .rotation = 15, .scale = 0.7, .time = 1s, .ease = inOutQuad});
  co_await tween(balloon_, {.to = Vec2{cx - 180, 50}, .rotation = 0, .scale = 1, .time = 1s, .ease = inOutQuad});

  // The egg leaves the balloon's group before the envelope and basket fly off. From here its
  // position counts in the delivery's coordinates, which land() relies on.
  insertInPlace(egg_);
  balloon_->toFront();
  tween(envelope_, {.x = -500, .time = 200ms, .ease = inOutQuad});
  tween(basket_, {.x = -500, .time = 200ms, .ease = inOutQuad});

  co_await wait(200ms);
  play("balloon-egg-show");
  co_await tween(egg_, {.to = egg_->position() - Vec2{40, 300}, .scale = 0.6, .time = 500ms, .ease = inOutQuad});
  co_await land();
  egg_->visible = false;
}

Script AirballoonDelivery::land() {
  after(20ms, [this] { egg_->wobble(bump); });
  // The egg is placed by its top-left corner, hence the egg's size is taken off: a W of 768 gives
  // x = (768 - 336) / 2 = 216.
  const Vec2 corner = (Vec2{W, H} - eggSize) / 2 + Vec2{0, 70};
  co_await tween(egg_, {.to = corner, .scale = 0.965, .time = 500ms, .ease = outBack});
  // It comes down a little small and beside the egg spot, and settles there so that it does not jump when handed over.
  co_await toEggSpot(egg_, 320ms, inOutQuad, 300ms);
}

}  // namespace fennel
