/*
 * Fills a scroll view with rows of app pictures and moves a thumb beside it on every frame. A row
 * tells a tap from a scroll by itself: a tap opens the store page, and a longer movement hands the
 * touch to the scroll view.
 */
#include "kit/other_apps_list.h"

#include "parents/links.h"

namespace fennel {
namespace {

constexpr int appsListed = 7;
constexpr Vec2 windowSize{206, 350};
constexpr double indicatorTravel = 620;  // For a scroll as long as the list.
constexpr double dragSlack = 10;

}  // namespace

OtherAppsList::OtherAppsList(Group& parent, App& app)
    : Actor(parent, app), scrollView_(add<ScrollView>(app, windowSize)) {
  scrollView_->moveTo({(W - windowSize.x) / 2, 75});
  for (const Settings::OtherApp& other : Utils::table_chunk(app_.settings.more_apps, appsListed)) addApp(other);

  const Place besideTheList{.at = scrollView_->position() + Vec2{windowSize.x + 5, 0}, .anchor = Anchor::topLeft};
  const auto indicator = addRoundedRect({5, 30}, 2, Color::bytes(90, 90, 90), besideTheList);
  indicating_ = onFrame([this, indicator] {
    const Group& list = scrollView_->content();
    // Seven rows are 730 high in a window of 350: at the end of the scroll, 380, the thumb is
    // about 323 down. The check on the count avoids dividing by the height of an empty list.
    if (list.count() > 0) indicator->y = scrollView_->y + std::abs(list.y) * indicatorTravel / list.height();
  });
}

void OtherAppsList::addApp(const Settings::OtherApp& other) {
  Group& list = scrollView_->content();
  const Place row{.size = Vec2{204.8, 100}, .at = {0, 105 * list.count()}, .anchor = Anchor::topLeft};
  onTouch(list.addImage(other.image, row), [this, apk = other.apk](const Touch& touch) {
    const Vec2 way = touch.at - touch.start;
    // Past 10 on either axis, lifting the finger opens nothing.
    if (std::max(std::abs(way.x), std::abs(way.y)) > dragSlack) {
      if (touch.moved()) scrollView_->takeFocus(touch);
    } else if (touch.ended()) {
      links::openStorePage(app_, apk);
    }
    return true;
  });
}

}  // namespace fennel
