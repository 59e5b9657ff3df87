#include "kit/scroll_view.h"

namespace fennel {
namespace {

constexpr double slipBeyondEnds = 0.3;     // The share of the finger's way that the list still follows there.
constexpr Time restBeforeRelease = 100ms;  // A finger that has stood still this long does not fling.
constexpr Time coastTime = 600ms;
// Easing out by a cubic, the list sets off at the speed at which the finger left it.
constexpr double coastFrames = coastTime / frameTime / 3;

}  // namespace

ScrollView::ScrollView(Group& parent, App& app, Vec2 size)
    : Container(parent, size, Origin::anchor), input_(app.engine.input) {
  anchor = Anchor::topLeft;
  addHitArea(size, {.anchor = Anchor::topLeft})->toBack();
  onTouch([this](const Touch& touch) {
    if (touch.began()) takeFocus(touch);
    if (!drag_.follows(touch)) return false;
    follow(touch);
    return true;
  });
}

void ScrollView::takeFocus(const Touch& touch) {
  input_.takeFocus(touch, *this);
  content_->cancelTweens();
  drag_.takeOver(touch);
  speed_ = 0;
}

void ScrollView::follow(const Touch& touch) {
  if (touch.moved()) {
    const double step = drag_.step().y, target = content_->y + step;
    content_->y += withinEnds(target) == target ? step : step * slipBeyondEnds;
    speed_ = step / std::max((now() - lastMove_) / frameTime, 1.0);
    lastMove_ = now();
  } else if (touch.over()) {
    coast();
  }
}

void ScrollView::coast() {
  const double way = now() - lastMove_ < restBeforeRelease ? speed_ * coastFrames : 0;
  tween(content_, {.y = withinEnds(content_->y + way), .time = coastTime, .ease = outCubic});
}

}  // namespace fennel
