/*
 * Moves one object up out of a basket and down again. addObject() has to come first, as it sets
 * the object and its resting height; popUp() then raises, holds and sinks it, and hideObject() can
 * break in by cancelling that script.
 */
#include "minigames/basket/baskets.h"

namespace fennel::basket {
namespace {

constexpr double windowSide = 150;
constexpr double sill = windowSide / 2;  // The window's bottom edge, from its centre.

}  // namespace

PopUpBasket::PopUpBasket(Group& parent, App& app, const Habits& habits)
    : Piece(parent, app), habits_(habits), window_(add<Container>(Vec2{windowSide, windowSide})) {
  window_->anchor = Anchor::bottom;
}

void PopUpBasket::addObject(Kind kind, const std::string& toyName) {
  object_ = BasketObject::construct(*window_, app_, kind, toyName, habits_.eggFrame);
  // An object 60 units high starts with its top on the sill at 75, below the window, and rests at
  // 15 with its foot there.
  object_->moveTo({-object_->width() / 2, sill});
  restingY_ = sill - object_->height();
}

Script PopUpBasket::popUp(Pace pace) {
  const Time stay = random_.between(600ms, 1500ms);
  const Time travel = pace == Pace::slow ? 600ms : 350ms;
  co_await hold(random_.between(habits_.shortestPause, habits_.longestPause));
  play("slide");
  co_await tween(object_, {.y = restingY_, .time = travel, .ease = outBack});
  co_await hold(stay);

  // This comes before the look at isOpen(), so that an egg can no longer be opened once it has
  // been judged and begins to sink.
  object_->removeTouch();
  if (object_->isOpen()) {
    // A timer, not a tween, so that an egg opened just before the game stops is still handed over.
    co_await wait(1500ms);
  } else {
    co_await tween(object_, {.y = sill, .time = travel, .ease = inCubic});
  }
}

Script PopUpBasket::hideObject() {
  if (!object_) co_return;
  // A copy, so that this script still moves and removes the same object if addObject() replaces
  // `object_` meanwhile.
  const Ref<BasketObject> leaving = object_;
  showing_.cancel();
  leaving->cancelTweens();
  co_await tween(leaving, {.y = restingY_ + windowSide, .time = 500ms, .ease = outExpo});
  leaving->remove();
}

Script PopUpBasket::showAndHideObject(Time time) {
  showObject();
  // The hiding starts after `time`, however far popUp() has got: with 2 s, a pause of 1.2 s and a
  // quick rise of 350 ms leave 450 ms of rest.
  co_await hold(time);
  hideObject();
}

Basket::Basket(Group& parent, App& app, int look)
    : PopUpBasket(parent, app, {.eggFrame = "egg", .shortestPause = 0ms, .longestPause = 1200ms}) {
  constexpr Vec2 foot{getWidth() / 2, 70};
  addImage(frame("basketShadow"), {.at = foot - Vec2{0, 3.5}, .anchor = Anchor::top});
  const auto wicker = addImage(frame("basket" + std::to_string(look)), {.at = foot, .anchor = Anchor::bottom});
  placeWindow(foot + Vec2{0, 5 - wicker->height()});
}

HangingBasket::HangingBasket(Group& parent, App& app)
    : PopUpBasket(parent, app, {.eggFrame = "eggc", .shortestPause = 200ms, .longestPause = 200ms}),
      rope_(addImage(frame("rope"), {.anchor = Anchor::bottom})) {
  placeWindow({0, 80});
  addImage(frame("swingingBasket"), {.at = {0, -5}, .anchor = Anchor::top});
  // Taken before the second rope is added, so that rope does not count in the height.
  raisedY_ = -height();
  moveTo({W / 2, raisedY_ + app_.ads->getHeight()});

  // The basket bounces far below its low place, and would pull the end of a single rope into view.
  addImage(frame("rope"), {.at = {0, 1 - getRopeHeight()}, .anchor = Anchor::bottom})->toBack();
}

Task HangingBasket::lower() {
  play("floor");
  return tween({.y = app_.ads->getHeight() + H * 0.3, .time = 1s, .ease = outElastic});
}

Task HangingBasket::raise() { return tween({.y = raisedY_, .time = 1s, .ease = outElastic}); }

}  // namespace fennel::basket
