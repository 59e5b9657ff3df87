/*
 * Gives the paged strip its screen-sized pages, artwork and control layout. The base class builds
 * the dots and arrows first; the constructor here places them and then makes the opening jump.
 */
#include "toolkit/slider.h"

namespace fennel {

const Slider::Style Slider::style{
    .litDot = "Assets/Images/UI/slide-indicator-active.png",
    .plainDot = "Assets/Images/UI/slide-indicator.png",
    .dotSize = {24, 24},
    .dotScale = 0.6,
    .previousArrow = "Assets/Images/UI/arrow-shelf-l.png",
    .nextArrow = "Assets/Images/UI/arrow-shelf-r.png",
    .arrowSize = {31, 44},
    .nextPeek = 0.25,
    .previousPeek = 0.45,
    .peekDrop = 0.25,
};

Slider::Slider(Group& parent, App& app, const Config& config)
    : PagedStrip(parent, app, config, app.screen.size(), style) {
  // The row is measured while it holds only dots, because the arrows inserted below would widen it
  // and shift the centring.
  dotRow_->moveTo({(W - dotRow_->width()) / 2, H - 25});
  if (config.showNext) {
    dotRow_->insert(previousArrow_);
    dotRow_->insert(nextArrow_);
    previousArrow_->moveTo({-31, 11});
    nextArrow_->moveTo({pageCount() * 34, 11});
    dotRow_->x += 20;
  } else {
    previousArrow_->moveTo({20.5, 0.4 * H});
    nextArrow_->moveTo({W - 20.5, 0.4 * H});
  }
  // Sets the lit dot, the arrows and any peeking neighbours for the first page.
  jumpToSlide(1);
}

void Slider::onDrag(const Touch& touch) {
  const int step = drag_.turn(sensitivity_);
  if (touch.moved() && step > 0) strip_->cancelTweens();
  // Played on top of the turn's own, this makes a swipe louder than an arrow.
  if (touch.over() && step != 0) play("swipe");
}

bool Slider::onArrowTouch(const Touch& touch, int step, bool& marked) {
  // A release turns the page only if a press has begun on this arrow.
  if (touch.ended() && marked) turn(step);
  return true;
}

}  // namespace fennel
