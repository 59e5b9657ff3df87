/*
 * Builds the overlay in its constructor: the board, the close button, the slider and the tabs.
 * Three groups are made as slides and handed to the slider, and the tabs steer it by number,
 * counted from 1. The slider reports its jumps through `onSlideJump`, which lights the matching
 * tab. `addTabs` reads `slider_`, so `addSlider` has to run before it.
 */
#include "kit/info_page.h"

#include "kit/store_api.h"
#include "parents/buttons.h"
#include "parents/links.h"

namespace fennel {

InfoPage::InfoPage(Group& parent, App& app) : ModalPanel(parent, app) {
  const auto board = addPicture(*panel_, "panel.png", {257, 408.5});
  onTouch(board, [](const Touch&) { return true; });
  addCloseButton(Vec2{35.4, 36.6} * gs_, {board->width() - 5 * gs_, gs_});
  addSlider();
  addTabs(board->size());
  enter();
}

// The size is given before the global scale, and the place after it.
Ref<Image> InfoPage::addPicture(Group& group, const std::string& file, Vec2 size, Vec2 at) {
  return group.addImage("common/Images/V2/Parents/" + file, {.size = size * gs_, .at = at, .anchor = Anchor::topLeft});
}

Ref<Group> InfoPage::aboutSlide() {
  const auto slide = addGroup();
  addPicture(*slide, "aboutUs.png", {218, 239}, {0, -15});
  return slide;
}

Ref<Group> InfoPage::likeSlide() {
  const auto slide = addGroup();
  addPicture(*slide, "like-art.png", {138.8, 175.2});
  onSteadyRelease(*addPicture(*slide, "likeOrReview.png", {142.8, 94.4}, {0, 220}),
                  [this] { StoreAPI::showStoreWindow(app_, app_.settings.storeId); });
  return slide;
}

Ref<Group> InfoPage::contactSlide() {
  const auto slide = addGroup();
  addPicture(*slide, "contact-image.png", {236.46, 155.4});
  const auto addButtonBelow = [&](const std::string& file, Vec2 size, void (*follow)(App&)) {
    // Measured before the picture is added: the slide grows with each button, so the second lands
    // 10 below the first. The width is scaled by hand here because `at` is used as it stands.
    const Vec2 at{(slide->width() - size.x * gs_) / 2, slide->height() + 10};
    onSteadyRelease(*addPicture(*slide, file, size, at), [this, follow] { follow(app_); });
  };
  addButtonBelow("mail.png", {160, 67.5}, links::mailTheMaker);
  addButtonBelow("fb.png", {173, 70}, links::openSocialPage);
  return slide;
}

void InfoPage::addSlider() {
  const Vec2 size = Vec2{253.5, 356} * gs_;
  const auto window = panel_->add<Container>(size, Container::Origin::anchor);
  window->anchor = Anchor::topLeft;
  const MoreAppsSlider::Config config{
      .strip = {.images = {aboutSlide(), likeSlide(), contactSlide()},
                .pagination_padding = 10,
                .sensitivity = 40,
                .slideTime = 500ms,
                .slideTopPadding = 10},
      .size = size,
      .pagination_top_padding = 20,
      .nextAndPrevRepos = {{.prev = {10, H / 2}, .next = {W - 10, H / 2}}},
  };
  slider_ = window->add<MoreAppsSlider>(app_, config);
  slider_->hideControls();
}

void InfoPage::addTabs(Vec2 panelSize) {
  const auto row = panel_->addGroup();
  for (int index = 1; const std::string icon : {"info", "heart", "like"}) {
    const auto tab = row->addGroup();
    const auto off = addPicture(*tab, "buttons/" + icon + "-off.png", {34, 34});
    const auto on = addPicture(*tab, "buttons/" + icon + "-on.png", {34, 34});
    // At a global scale of 1 the tabs start at 0, 54 and 108, and the row is 142 wide.
    tab->x = (tab->width() + 20) * (index - 1);

    // Copies what it needs, since it is still called after the loop has ended.
    const auto lightFor = [=](int current) {
      on->visible = current == index;
      off->visible = current != index;
    };
    // The slider made its first jump in its own constructor, before this listener existed.
    lightFor(slider_->current());
    listen(slider_->onSlideJump, lightFor);
    onTouch(tab, [this, index](const Touch&) {
      slider_->jumpToSlide(index, 500ms);
      return true;
    });
    ++index;
  }
  row->moveTo({(panelSize.x - row->width()) / 2, panelSize.y - 11.5 - row->height()});
}

}  // namespace fennel
