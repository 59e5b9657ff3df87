/*
 * Hangs a basket with a fixed body at its height and swings it with an endless script, whose
 * handle also tells whether the basket is moving. Receiving the egg puts it inside the basket, so
 * that the swing carries it along, and invalidating removes the body and ends the swing.
 */
#include "minigames/bird/basket.h"

#include "catalogue/egg_physics.h"
#include "minigames/bird/art.h"

namespace fennel::bird {
namespace {

constexpr double spacing = 200;
constexpr Vec2 seatOffset{0, -20};

// Basket 1 crosses in 4900 ms and basket 20 in 3000 ms; at an aspect ratio of 1.3 these become
// 6150 ms and 4250 ms.
Time crossingTime(const Config& config, int number) {
  const double leisure = config.aspectRatio == 1.3 ? 1.25 : 1;
  return 5000ms * leisure - 100ms * number;
}

}  // namespace

Basket::Basket(Group& parent, App& app, int number, const Level& level)
    : Actor(parent, app), number_(number), level_(level), picture_(addImage(art(app, "basket"))) {
  name = "basket";
  x = level.centred ? W / 2 : random_.between(width(), W - width());
  y = H - spacing * number;
  body_ = app_.physics.addBody(*this, BodyType::fixed, EggPhysics.physicsData(0.5).get("basket"));
  if (level.swingsEmpty) move();
}

void Basket::move() {
  if (!isMoving()) swinging_ = swing();
}

void Basket::stopMove() {
  swinging_.cancel();
  cancelTweens();
}

Script Basket::swing() {
  const auto [left, right] = swingEnds();
  const Time crossing = crossingTime(app_.config, number_);
  for (;;) {
    // The first leg starts wherever the basket hangs, so its time is cut to the share of the way
    // still ahead: from the middle it takes half a crossing, at the same average speed as the
    // later legs.
    co_await tween({.x = right, .time = crossing * (right - x) / (right - left)});
    co_await tween({.x = left, .time = crossing});
  }
}

std::pair<double, double> Basket::swingEnds() const {
  const double left = picture_->width() / 2;
  return {left, W - left};
}

Rect Basket::nestOnScreen() const {
  const Rect nest = picture_->contentBounds();
  if (!isMoving()) return nest;
  const auto nestWhenAt = [&](double end) {
    const Vec2 by = parent()->toContent({end, y}) - parent()->toContent(position());
    return Rect::at(Vec2{nest.xMin, nest.yMin} + by, nest.size());
  };
  const auto [left, right] = swingEnds();
  return nestWhenAt(left).joined(nestWhenAt(right));
}

Vec2 Basket::seat() const { return position() + seatOffset; }

void Basket::receive(const Ref<Node>& egg) {
  insert(egg);
  egg->moveTo(seatOffset);
  picture_->toFront();
  level_.swingsWithEgg ? move() : stopMove();
}

void Basket::invalidate() {
  body_.remove();
  stopMove();
}

}  // namespace fennel::bird
