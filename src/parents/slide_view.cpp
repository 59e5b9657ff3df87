/*
 * Shows a row of slides one at a time and lets the user change them by dragging the pad, pressing
 * a button or being sent to a number. The constructor builds the pad, hands the slides to the base
 * deck, opens slide 1 and adds the dots if asked. Movement itself is left to the base, which calls
 * back through onPlaced, so that dots, buttons and the listeners of onSlide follow the current
 * slide. Slides are numbered from 1 throughout.
 */
#include "parents/slide_view.h"

#include "parents/buttons.h"

namespace fennel {
namespace {

constexpr double swipeThreshold = 40;
constexpr double gap = 20;

// Each step of 12 leaves 4 between dots 8 wide: the first stands at 32, the fourth at 68.
constexpr double dotX(int index) { return 20 + 12 * index; }

}  // namespace

SlideView::SlideView(Group& parent, App& app, std::vector<Ref<Node>> slides, Config config,
                     const std::optional<std::string>& background, double top, double bottom)
    : SlideDeck(parent, app) {
  y = top;
  const Place corner{.anchor = Anchor::topLeft};
  const Ref<Node> pad = background ? Ref<Node>(addImage(*background, corner))
                                   : Ref<Node>(addRect({W, H - top - bottom}, black.faded(0.01), corner));
  // Kept with the button listeners, so that cleanUp can end them together.
  listeners_.push_back(onTouch(pad, [this, &pad = *pad](const Touch& touch) {
    dragBy(touch, swipeThreshold, pad);
    return true;
  }));
  adopt(std::move(slides));
  openAt(1);
  // The buttons belong to the dots' group, so shownav has no effect without showpage.
  if (config.showpage) addNavigation(config, pad->size());
}

// Centres a slide of any width, then shifts it by whole screens plus the gap. With W 320 and width
// 300, side 0 gives 10 and side 1 gives 350.
double SlideView::xFor(int side, double width) const { return (W - width) / 2 + side * (W + gap); }

void SlideView::addNavigation(Config config, Vec2 backgroundSize) {
  const auto navigation = addGroup();
  if (config.shownav) previousButton_ = addButton(*navigation, "common/Images/parents/prev.png", 0, -1);
  for (int index = 1; index <= slideCount(); ++index) {
    const Place dot{.size = Vec2{8, 8}, .at = {dotX(index), 0}};
    // Two pictures share each place. The active one is added second and is shown or hidden through
    // its alpha alone.
    navigation->addImage("common/Images/parents/pg-inactive.png", dot);
    activeDots_.push_back(navigation->addImage("common/Images/parents/pg-active.png", dot));
  }
  if (config.shownav)
    nextButton_ = addButton(*navigation, "common/Images/parents/next.png", dotX(slideCount()) + 28, +1);
  // The row is moved only once it is full, because its width decides where it is centred.
  navigation->moveTo({(backgroundSize.x - navigation->width()) / 2 + 15, backgroundSize.y / 2 + 220});
  updateNavigation();
}

Ref<Image> SlideView::addButton(Group& navigation, std::string_view file, double atX, int step) {
  const auto button = navigation.addImage(file, {.size = Vec2{31.35, 31.35}, .at = {atX, 0}});
  const auto page = [this, step] {
    play("swipe");
    turn(step);
  };
  listeners_.push_back(onPress(*button, *button, app_, page, {.tint = {0.5, 1, 1}}));
  return button;
}

void SlideView::updateNavigation() {
  // Counts from 1, as the slides do, so exactly the dot of current_ is lit.
  for (int index = 1; const auto& dot : activeDots_) dot->alpha = index++ == current_ ? 1 : 0;
  if (previousButton_) previousButton_->visible = has(current_ - 1);
  if (nextButton_) nextButton_->visible = has(current_ + 1);
}

void SlideView::setSlideNumber() {
  // The dots and buttons are already right when the listeners of onSlide run.
  updateNavigation();
  onSlide.emit(current_);
}

// Shifts slides on top of the places openAt gave them. For index 3, slides 1 and 2 move 20 to the
// right and slide 3 moves 20 to the left.
void SlideView::setDown(int index) {
  openAt(index);
  for (int each = 1; each < index; ++each) slide(each).x += gap;
  slide(index).x -= gap;
}

void SlideView::jumpToImage(int index) {
  if (!has(index)) return;
  setDown(index);
  parkNeighbours(index);
  setSlideNumber();
}

bool SlideView::quickJumpTo(int index) {
  // An index without a slide is refused as well, before anything has moved.
  if (jump_.running() || !has(index)) return false;
  setDown(index);
  snapBack();
  // This task serves only as a timer: while it runs, the test above turns further jumps away.
  jump_ = hold(glideTime);
  onSlide.emit(index);
  return true;
}

// Ends the response to drags and buttons. Jumps made from code do not pass through these
// listeners.
void SlideView::cleanUp() {
  for (const Task& listener : listeners_) listener.cancel();
}

}  // namespace fennel
