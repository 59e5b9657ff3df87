/*
 * Shows a ring of pictures with the current one enlarged in the centre. Taps and drags lead to
 * rotate, which prepares the picture about to enter, glides the visible ones one place along and
 * reports the new centre through onPlaced. Indices go through wrapped, so the last picture is
 * followed by the first.
 */
#include "toolkit/screen_slider.h"

namespace fennel {
namespace {

constexpr double swipeThreshold = 60;
constexpr double gap = 20;
constexpr double centreScale = 0.6, neighbourScale = 0.5;

}  // namespace

ScreenSlider::ScreenSlider(Group& parent, App& app, const std::vector<std::string>& files,
                           const std::vector<std::string>& names, const std::string& /*currentName*/, OnSelect onSelect)
    : SlideDeck(parent, app), onSelect_(std::move(onSelect)) {
  if (files.empty() || names.size() != files.size()) throw Error("a carousel needs pictures, and a name for each");

  std::vector<Ref<Node>> pictures;
  for (int number = 1; number <= std::ssize(files); ++number) {
    const auto picture =
        addImage(files[number - 1], {.at = {number * width_ / 2, W / 2}, .scale = neighbourScale, .visible = false});
    picture->name = names[number - 1];
    listeners_.push_back(onTap(picture, [this, number](const Tap&) {
      tap(number);
      return true;
    }));
    pictures.push_back(picture);
  }
  adopt(std::move(pictures));

  // Where there are so few pictures that one has two places, the place nearer to the centre counts.
  for (const int steps : {-2, -1, +1, 0}) {
    // On a width of 320, steps -2 to +1 stand at -160, 0, 160 and 320. Step 0 comes last so that
    // its place wins.
    ahead(steps).x = (1 + steps) * width_ / 2;
    ahead(steps).visible = steps != -2;
  }
  slide(1).setScale(centreScale);
  slide(1).toFront();

  listeners_.push_back(onTouch([this](const Touch& touch) {
    follow(touch);
    return true;
  }));
}

double ScreenSlider::xFor(int side, double /*width*/) const { return width_ / 2 + side * (width_ + gap); }

void ScreenSlider::follow(const Touch& touch) {
  if (!drag_.follows(touch)) return;
  if (touch.began()) app_.engine.input.takeFocus(touch, *this);
  if (const int step = drag_.turn(swipeThreshold); step != 0 && touch.over()) rotate(step, false);
}

void ScreenSlider::rotate(int step, bool fromCode) {
  // A single picture has nowhere to go, and a user's move is dropped while another is running.
  if (slideCount() == 1 || (isTransition() && !fromCode)) return;
  if (!fromCode) play("swipe");

  if (slideCount() > 2) {
    // With three pictures, the one leaving on this side is also the one entering on the other.
    // Hiding it must therefore come before the lines that show and place ahead(2 * step).
    ahead(-step).visible = false;
    ahead(-step).x = width_ / 2 - step * width_;
    if (slideCount() > 3) ahead(3 * step).x = width_ / 2 + step * width_;
    ahead(2 * step).visible = true;
    ahead(2 * step).x = xFor(step);
  }
  ahead(step).toFront();
  // For step +1 the old centre glides to x = 0 and the new one to the middle, while the entering
  // picture stops at the right edge.
  glide(current_, {.x = (1 - step) * width_ / 2, .scale = neighbourScale});
  current_ = wrapped(current_ + step);
  glide(current_, {.x = width_ / 2, .scale = centreScale});
  if (slideCount() > 2) glideTo(wrapped(current_ + step), (1 + step) * width_ / 2);
  // isTransition watches this copy, which is the last glide started above.
  move_ = tween_;
  onPlaced();
}

void ScreenSlider::initImage(int number) {
  slide(wrapped(number + 1)).x = xFor(+1);
  slide(wrapped(number - 1)).x = xFor(-1);
}

void ScreenSlider::jumpToImage(int number) {
  // A number outside the deck changes nothing. A valid one becomes current without a call to
  // onSelect_.
  if (!has(number)) return;
  openAt(number);
  for (int before = 1; before < number; ++before) slide(before).x += gap;
  initImage(number);
  slide(number).x = xFor(0) - gap;
  slide(number).visible = true;
}

void ScreenSlider::tap(int number) {
  if (number == current_) {
    // With two pictures the other one is both next and previous, and the order of these tests
    // makes a tap on it move forward.
    onSelect_(slide(number).name, number);
  } else if (number == wrapped(current_ + 1)) {
    nextImage();
  } else if (number == wrapped(current_ - 1)) {
    prevImage();
  }
}

void ScreenSlider::cleanUpListeners() {
  for (const Task& listener : listeners_) listener.cancel();
}

}  // namespace fennel
