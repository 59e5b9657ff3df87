/*
 * Moves numbered slides between three places, before, in and after the view, whose positions come
 * from the subclass's xFor. dragBy shifts the current slide and its neighbours with the finger,
 * then ends in turn or snapBack, which start glides.
 */
#include "toolkit/slide_deck.h"

namespace fennel {
namespace {

constexpr int sides[] = {0, -1, +1};

}  // namespace

void SlideDeck::adopt(std::vector<Ref<Node>> slides) {
  slides_ = std::move(slides);
  for (const auto& each : slides_) insert(each);
}

void SlideDeck::glide(int index, Move move) {
  move.time = glideTime;
  move.ease = outExpo;
  // A missing index is ignored, so callers may name neighbours past either end. tween_ keeps only
  // the latest glide.
  if (has(index)) tween_ = tween(slide(index), move);
}

void SlideDeck::turn(int step) {
  if (!has(current_ + step)) return;
  const double width = slide(current_).width();
  glideTo(current_, xFor(-step, width));
  current_ += step;
  glideTo(current_, xFor(0, width));
  // current_ has already moved, so this sets the slide after the new one on the side it will enter
  // from.
  park(current_ + step, step);
  onPlaced();
}

void SlideDeck::snapBack() {
  if (!has(current_)) return;
  const double width = slide(current_).width();
  for (const int side : sides) glideTo(current_ + side, xFor(side, width));
}

void SlideDeck::openAt(int index) {
  if (!has(index)) return;
  current_ = index;
  for (int each = 1; each <= slideCount(); ++each) {
    // A glide that went on would bring its slide back over the chosen one.
    slide(each).cancelTweens();
    // Opening slide 3 of 5 gives the sides -1, -1, 0, +1, +1.
    park(each, std::clamp(each - index, -1, +1));
  }
}

void SlideDeck::parkNeighbours(int index) {
  park(index + 1, +1);
  park(index - 1, -1);
}

void SlideDeck::park(int index, int side) {
  if (has(index)) slide(index).x = xFor(side, slide(index).width());
}

void SlideDeck::dragBy(const Touch& touch, double threshold, Node& area) {
  if (!drag_.follows(touch)) return;
  if (touch.began()) {
    app_.engine.input.takeFocus(touch, area, Input::Focus::amongPressed);
  } else if (touch.moved()) {
    tween_.cancel();
    for (const int side : sides) {
      if (has(current_ + side)) slide(current_ + side).x += drag_.step().x;
    }
  } else if (touch.over()) {
    const int step = drag_.turn(threshold);
    // Worked out before turn, which changes current_. On the last slide a step of +1 has no
    // target, so the deck snaps back.
    const bool turns = step != 0 && has(current_ + step);
    if (turns) {
      play("swipe");
      turn(step);
    }
    if (!turns || touch.cancelled()) snapBack();
  }
}

}  // namespace fennel
