/*
 * Raises a hen on her nest, has her cluck until she is released, then grows an egg beneath her.
 * The clucking is an endless script beside show(), which cancels it on the tap. Hen and nest then
 * leave in opposite directions, with the egg left in place.
 */
#include "eggs/deliveries/chicken.h"

namespace fennel {
namespace {

constexpr OffsetMatrix ruffle = bend::down(6, 5) + bend::right(8, 10) + bend::down(10, 5);

}  // namespace

ChickenDelivery::ChickenDelivery(Group& parent, App& app, const Egg& egg) : Delivery(parent, app, egg) {
  nest_ = addImage(prop("sc4-nest"), {.size = Vec2{193, 90.5}, .at = {cx + 13, H + 596}, .anchor = Anchor::bottom});
  // Anchored at the bottom, the egg grows upwards from the nest. At full size its centre is at cy
  // + 233 - 163.5 = cy + 69.5, so it needs no final move to the egg spot.
  egg_ =
      addImage(egg.picture,
               {.size = eggSize, .at = {cx, ground_ - 39}, .anchor = Anchor::bottom, .scale = 0.01, .visible = false});
  hen_ = Multimesh::construct(*this, prop("sc4-chicken"));
  hen_->moveTo({cx - hen_->width() / 2 + 13, H + 496});
}

Script ChickenDelivery::show() {
  play("chicken-show");
  tween(hen_, {.y = ground_ - 215, .time = 500ms, .ease = outExpo});
  co_await tween(nest_, {.y = ground_, .time = 500ms, .ease = outExpo});

  const Script clucking = cluckNowAndThen();
  co_await released(hen_);
  // The loop has no end of its own and would go on clucking through the laying.
  clucking.cancel();
  play("chicken-hit");
  hen_->wobble(ruffle);

  co_await wait(1200ms);
  egg_->visible = true;
  tween(egg_, {.scale = 1, .time = 1200ms, .ease = outExpo});
  hen_->wobble(ruffle);
  // The egg lifts her, but on a squat screen no further than the top edge, where her comb would be cut.
  tween(hen_, {.y = std::max(ground_ - 500, toLocal({0, 0}).y), .time = 1200ms, .ease = outExpo});

  co_await wait(2200ms);
  play("chicken-elements-fade");
  tween(hen_, {.y = -500, .time = 700ms, .ease = outExpo});
  co_await tween(nest_, {.y = H + 500, .time = 700ms, .ease = outExpo});
  egg_->visible = false;
}

Script ChickenDelivery::cluckNowAndThen() {
  for (Time pause = 3s;; pause = 5s) {
    co_await wait(pause);
    play("chicken-pock");
    hen_->wobble(ruffle);
  }
}

}  // namespace fennel
