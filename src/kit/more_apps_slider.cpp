/*
 * Fits the pages, dots and arrows of `PagedStrip` to an overlay. The constructor puts the dot row
 * below the content, moves the arrows into that row, and only then jumps to slide 1.
 */
#include "kit/more_apps_slider.h"

namespace fennel {

// The two dots' files are named the wrong way round.
const MoreAppsSlider::Style MoreAppsSlider::style{
    .litDot = "common/Images/V2/MoreApps/pg-inactive.png",
    .plainDot = "common/Images/V2/MoreApps/pg-active.png",
    .dotSize = {13, 15},
    .previousArrow = "common/Images/V2/MoreApps/btn-prev.png",
    .nextArrow = "common/Images/V2/MoreApps/btn-next.png",
    .arrowSize = {42, 47.5},
    .nextPeek = 0.35,
    .previousPeek = 0.6,
    .peekDrop = 0.35,
};

MoreAppsSlider::MoreAppsSlider(Group& parent, App& app, const Config& config)
    : PagedStrip(parent, app, config.strip, config.size.value_or(app.screen.size()), style) {
  // Lies behind the pages, so that touches also land on the slider where a page is empty.
  addHitArea(pageSize_, {.anchor = Anchor::topLeft})->toBack();
  const double contentBottom = toLocal({0, getMaxHeight()}).y;
  dotRow_->moveTo({(pageSize_.x - dotRow_->width()) / 2, contentBottom + config.pagination_top_padding});
  placeArrows(config.nextAndPrevRepos);
  jumpToSlide(1);
}

void MoreAppsSlider::placeArrows(const std::optional<ArrowPlaces>& places) {
  const Place rowStart{.at = {0, (style.arrowSize.y - style.dotSize.y) / 2 - 17}, .anchor = Anchor::left};
  for (const auto& arrow : {previousArrow_, nextArrow_}) {
    dotRow_->insert(arrow);
    arrow->place(rowStart);
  }
  // Read after both arrows are in the row, as they count towards its width.
  nextArrow_->x = dotRow_->width() + style.arrowSize.x;

  if (places) {
    constexpr double enlarged = 1.25;
    // `next` names the right edge of its arrow: 42 x 1.25 = 52.5 is taken off, so 470 becomes
    // 417.5 for the left anchor.
    const Vec2 next = places->next - Vec2{style.arrowSize.x * enlarged, 0};
    previousArrow_->place({.at = dotRow_->toLocal(places->prev), .anchor = Anchor::left, .scale = enlarged});
    nextArrow_->place({.at = dotRow_->toLocal(next), .anchor = Anchor::left, .scale = enlarged});
    if (app_.config.IsiPhone()) {
      previousArrow_->x += 50;
      nextArrow_->x -= 50;
    }
  }
}

void MoreAppsSlider::hideControls() {
  dotRow_->visible = false;
  previousArrow_->alpha = nextArrow_->alpha = 0;
}

void MoreAppsSlider::onDrag(const Touch& touch) {
  // A finger that lands while the strip is still moving stops it where it is.
  if (touch.began()) strip_->cancelTweens();
}

bool MoreAppsSlider::onArrowTouch(const Touch& touch, int step, bool& marked) {
  // A touch that has not ended leaves the mark alone; the end clears it, so one mark gives one
  // turn.
  if (!touch.ended() || !std::exchange(marked, false)) return false;
  turn(step);
  return true;
}

}  // namespace fennel
