/*
 * Lays pages in a row and turns them by drag or by call through the slide deck, reporting the
 * placed page to onPage_.
 */
#include "toolkit/object_slider.h"

namespace fennel {
namespace {

constexpr double swipeThreshold = 60;

}  // namespace

ObjectSlider::ObjectSlider(Group& parent, App& app, std::vector<Ref<Node>> screens, std::function<void(int)> onPage)
    : SlideDeck(parent, app), onPage_(std::move(onPage)) {
  adopt(std::move(screens));
  for (int page = 1; page <= slideCount(); ++page) slide(page).x = (page - 1) * screen().content.x;
  touches_ = onTouch([this](const Touch& touch) {
    dragBy(touch, swipeThreshold, *this);
    return false;
  });
}

void ObjectSlider::nextImage(bool fromCode) {
  if (!fromCode) play("swipe");
  turn(+1);
}

void ObjectSlider::prevImage() {
  play("swipe");
  turn(-1);
}

void ObjectSlider::initImage(int page) {
  // Only the pages on either side move; current_ stays as it was.
  parkNeighbours(page);
  onPage_(page);
}

void ObjectSlider::jumpToImage(int page) {
  // A page outside the deck moves nothing, and the current page is reported again.
  openAt(page);
  onPlaced();
}

}  // namespace fennel
