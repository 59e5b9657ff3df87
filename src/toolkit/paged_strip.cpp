/*
 * Keeps pages side by side on strip_ and slides the strip until the current one is in view. Drags
 * reach follow, dots call jumpToSlide, and arrows ask the subclass through onArrowTouch.
 * jumpToSlide does the real work: it clamps the index, starts the slide, sets dots and arrows, and
 * emits onSlideJump. The constructor makes no jump, so the controls get their first state from a
 * later call.
 */
#include "toolkit/paged_strip.h"

namespace fennel {

PagedStrip::PagedStrip(Group& parent, App& app, const PagedStripConfig& config, Vec2 pageSize, const Style& style)
    : Actor(parent, app),
      pageSize_(pageSize),
      sensitivity_(config.sensitivity),
      style_(style),
      slideTime_(config.slideTime),
      showNext_(config.showNext) {
  // This must come before the pages are added, since addPage uses strip_->y to offset their hit
  // areas.
  strip_->y = config.slideTopPadding;
  for (const auto& content : config.images) addPage(content, config.pagination_padding);
  previousArrow_ = addArrow(style.previousArrow, -1);
  nextArrow_ = addArrow(style.nextArrow, +1);
  onTouch(strip_, [this](const Touch& touch) {
    follow(touch);
    return false;
  });
}

void PagedStrip::addPage(const Ref<Node>& content, double dotGap) {
  // pageCount() does not include the new page yet, so the first page lands at 0 and the third at
  // two page widths.
  const auto page = strip_->addGroup({.at = {pageSize_.x * pageCount(), 0}});
  // The strip may be raised or lowered, but it is the whole slider that takes a drag.
  page->addHitArea(pageSize_, {.at = {0, -strip_->y}, .anchor = Anchor::topLeft});
  page->insert(content);
  // Centres the scaled content: 200 wide at scale 0.5 on a page of 320 gives x = 110. The result
  // becomes the home that peeking starts from and returns to.
  content->moveTo((pageSize_ - content->size() * Vec2{content->xScale, content->yScale}) / 2);
  pages_.push_back({.content = content, .home = content->position(), .homeScale = content->xScale});
  addDot(pages_.back(), pageCount(), dotGap);
}

void PagedStrip::addDot(Page& page, int index, double gap) {
  const auto dot = dotRow_->addGroup();
  const Place place{.size = style_.dotSize, .anchor = Anchor::topLeft, .scale = style_.dotScale};
  page.litDot = dot->addImage(style_.litDot, place);
  page.plainDot = dot->addImage(style_.plainDot, place);
  dot->x = (dot->width() + gap) * (index - 1);
  controlListeners_.push_back(onTouch(dot, [this, index, marked = false](const Touch& touch) mutable {
    marked |= touch.began();
    if (touch.ended() && marked) {
      // Half a slideTime_ for each page crossed, capped at one: with 500 ms, a neighbour takes 250
      // ms and anything further 500 ms.
      jumpToSlide(index, std::min(std::abs(current_ - index) * slideTime_ / 2, slideTime_));
      play("swipe");
    }
    return true;
  }));
}

Ref<Image> PagedStrip::addArrow(const char* file, int step) {
  const auto arrow = addImage(file, {.size = style_.arrowSize});
  controlListeners_.push_back(onTouch(arrow, [this, step, marked = false](const Touch& touch) mutable {
    marked |= touch.began();
    return onArrowTouch(touch, step, marked);
  }));
  return arrow;
}

void PagedStrip::removeControlListeners() {
  for (const Task& listener : controlListeners_) listener.cancel();
}

void PagedStrip::follow(const Touch& touch) {
  if (!drag_.follows(touch)) return;
  // So that a release over the dots, the arrows or the buttons above the pages, or off the slider, ends the drag.
  if (touch.began()) app_.engine.input.takeFocus(touch, *strip_, Input::Focus::amongPressed);
  if (touch.moved()) strip_->x += drag_.step().x;
  if (touch.over()) {
    const int step = drag_.turn(sensitivity_);
    if (step != 0) turn(step);
    if (step == 0 || touch.cancelled()) jumpToSlide(current_);
  }
  onDrag(touch);
}

void PagedStrip::turn(int step) {
  jumpToSlide(current_ + step);
  play("swipe");
}

void PagedStrip::jumpToSlide(int index, std::optional<Time> time) {
  // Without pages the clamp below would have an upper bound of 0 under its lower bound of 1, which
  // std::clamp does not allow.
  if (pages_.empty()) return;
  current_ = std::clamp(index, 1, pageCount());
  const Time duration = time.value_or(slideTime_);
  strip_->cancelTweens();
  // Page 3 with pages 320 wide puts the strip at x = -640.
  tween(strip_, {.x = -pageSize_.x * (current_ - 1), .time = duration, .ease = outExpo, .tag = "SliderTransition"});

  for (int each = 1; const Page& page : pages_) {
    page.litDot->visible = each++ == current_;
    page.plainDot->visible = !page.litDot->visible;
  }
  previousArrow_->visible = current_ > 1;
  nextArrow_->visible = current_ == 1 || current_ < pageCount();
  if (showNext_) showNeighbours(duration);
  onSlideJump.emit(current_);
}

void PagedStrip::showNeighbours(Time time) {
  peek(current_ + 1, -style_.nextPeek, time / 2);
  peek(current_ - 1, style_.previousPeek, time / 2);
  const Page& page = pages_[current_ - 1];
  page.content->cancelTweens();
  tween(page.content, {.to = page.home, .scale = page.homeScale, .time = time, .ease = outExpo});
  // The page's group comes forward, so the shrunken neighbours lie behind it. pages_ keeps its own
  // order, so the numbering is not affected.
  page.content->parent()->toFront();
}

void PagedStrip::peek(int index, double shift, Time time) {
  if (index < 1 || index > pageCount()) return;
  const Page& page = pages_[index - 1];
  // The offset is added to home, not to the present position, so repeated jumps do not add up.
  const Vec2 offset{shift * pageSize_.x, style_.peekDrop * page.content->height()};
  page.content->cancelTweens();
  tween(page.content, {.to = page.home + offset, .scale = 0.8, .time = time, .ease = outCirc});
}

}  // namespace fennel
