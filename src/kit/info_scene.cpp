/*
 * Shows four slides in a `SlideView` and keeps a bar of tabs and arrows in step with it. A touch
 * on a tab or an arrow asks the view to jump; the view reports through `onSlide`, and
 * `showInTabBar` then lights the tab and hides an arrow that has nowhere to go. Slides and tabs
 * are matched by place, counted from 1. `enter` registers the handler for the back button, and
 * `exit` takes the view down and stops the list's frame task.
 */
#include "kit/info_scene.h"

#include "parents/buttons.h"
#include "parents/links.h"

namespace fennel {
namespace {

struct TabIcon {
  const char* file;
  Vec2 size;
};

// In the order of the slides in the constructor: a change to one list needs the same change in the
// other.
constexpr TabIcon tabIcons[] = {
    {"btn-moreapps.png", {20, 18}},
    {"btn-rate.png", {21, 20}},
    {"btn-info.png", {5, 18}},
    {"btn-connect.png", {22, 20}},
};
constexpr Vec2 tabSize{25, 25};
constexpr double tabPitch = 35, tabBarRoom = 35;
constexpr Color litIcon = Color::bytes(255, 44, 0);
constexpr double barelyThere = 0.01;

}  // namespace

InfoScene::InfoScene(const SceneEntry& entry, App& app) : OlderScene(entry, app) {
  addPicture(*this, "main-bg.png", {W, H}, {0, 0}, Anchor::topLeft);
  addPicture(*this, "logo.png", {121, 53}, {W / 2 - 20, 15}, Anchor::top);
  addTabBar();

  const std::vector<Ref<Node>> slides{appsSlide(), reviewSlide(), aboutSlide(), connectSlide()};
  slideView_ = add<SlideView>(app_, slides, SlideView::Config{}, std::nullopt, 0, tabBarRoom);
  listen(slideView_->onSlide, [this](int index) { showInTabBar(index); });
  // The listener is added after the view is made, so the first tab is lit by hand.
  showInTabBar(1);

  onRelease(addPicture(*this, "button-home.png", {41, 36}, {10, 10}, Anchor::topLeft), [this] {
    // Takes off the handler that `enter` pushed, as this way out does not go through the back
    // button.
    app_.backbutton.pop();
    play("click");
    leave();
  });
}

void InfoScene::enter() {
  app_.engine.scenes.removeHidden(SceneManager::Removal::recycleOnly);
  app_.backbutton.reset();
  app_.backbutton.push(*this, [this] { leave(); });
}

void InfoScene::exit() {
  slideView_->visible = false;
  slideView_->cleanUp();
  apps_->stopIndicator();
}

Ref<Image> InfoScene::addPicture(Group& group, const std::string& file, Vec2 size, Vec2 at, Vec2 pin) {
  return group.addImage("common/Images/scene-info/" + file, {.size = size, .at = at, .anchor = pin});
}

void InfoScene::addTabBar() {
  const auto bar = addGroup();
  for (const TabIcon& icon : tabIcons) {
    // `count` is read before the tab is added here and after it below, so the places are 0, 35, 70
    // and 105 and the indices 1 to 4.
    const auto tab = bar->addGroup({.at = {tabPitch * bar->count(), 0}});
    tabs_.push_back(
        {addPicture(*tab, "button-bg.png", tabSize, tabSize / 2), addPicture(*tab, icon.file, icon.size, tabSize / 2)});
    onRelease(tab, [this, index = bar->count()] { slideView_->quickJumpTo(index); });
  }
  // Taken before the arrows join the bar: the tabs, 3 x 35 + 25 = 130 wide, are centred without
  // them.
  const double tabsWidth = bar->width();
  bar->moveTo({(W - tabsWidth) / 2, H - tabBarRoom});

  const auto addArrow = [&](const std::string& file, double atX, int step) {
    const auto arrow = addPicture(*bar, file, {15, 23}, {atX, 12});
    onRelease(arrow, [this, step] { slideView_->quickJumpTo(slideView_->current() + step); });
    return arrow;
  };
  nextArrow_ = addArrow("arrow-next.png", tabsWidth + 25, +1);
  previousArrow_ = addArrow("arrow-prev.png", -27, -1);
}

void InfoScene::showInTabBar(int index) {
  for (int each = 1; const Tab& tab : tabs_) {
    const bool lit = each++ == index;
    tab.background->alpha = lit ? 1 : barelyThere;
    tab.icon->fill = lit ? litIcon : white;
  }
  previousArrow_->visible = index > 1;
  nextArrow_->visible = index < std::ssize(tabs_);
}

Ref<Group> InfoScene::addSlide() {
  const auto slide = addGroup();
  // Gives a slide the size of the screen, even where its picture is smaller.
  slide->addRect({W, H}, white, {.anchor = Anchor::topLeft, .alpha = barelyThere});
  return slide;
}

// A card's origin is the middle of its picture's top edge. Links that are added to it shrink and move with the picture.
Ref<Group> InfoScene::addCard(Group& slide, const std::string& file, Vec2 size, const Squeeze& whenWide) {
  const auto card = slide.addGroup({.at = {W / 2, (H - size.y) / 2}});
  addPicture(*card, file, size, {0, 0}, Anchor::top);
  // Scaling keeps the middle of the top edge in place. The review picture, 189.75 high, becomes
  // 151.8 and its top drops by 30, so its middle ends about 11 lower.
  if (app_.config.aspect == Aspect::wi) card->place({.at = card->position() + whenWide.shift, .scale = whenWide.scale});
  return card;
}

void InfoScene::addLink(Group& group, Rect area, double opacity, void (*follow)(App&)) {
  const auto link = group.addHitArea(area.size(), {.at = area.centre()});
  link->alpha = opacity;
  onSteadyRelease(*link, [this, follow] { follow(app_); });
}

Ref<Group> InfoScene::appsSlide() {
  const auto slide = addSlide();
  apps_ = slide->add<OtherAppsList>(app_);
  return slide;
}

Ref<Group> InfoScene::reviewSlide() {
  const auto slide = addSlide();
  const auto card = addCard(*slide, "review.png", {251.25, 189.75}, {0.8, {0, 30}});
  constexpr Vec2 area{240, 191.25};
  // This link goes on the slide, so it stays 240 wide when the card shrinks. It reads the card's
  // place after the shift, and spans from 105 left of it to 135 right.
  addLink(*slide, Rect::at(card->position() + Vec2{15 - area.x / 2, 0}, area), 0, links::rateTheGame);
  return slide;
}

Ref<Group> InfoScene::aboutSlide() {
  const auto slide = addSlide();
  constexpr Vec2 picture{321.75, 225};
  const auto card = addCard(*slide, "about.png", picture, {0.8, {(W - picture.x) * 0.2, 30}});
  addLink(*card, Rect::at({30, 183.75}, {70, 18}), 0.1, links::mailTheMaker);
  return slide;
}

Ref<Group> InfoScene::connectSlide() {
  const auto slide = addSlide();
  const auto card = addCard(*slide, "connect.png", {250.5, 144.75}, {0.9, {0, 10}});
  addLink(*card, Rect::at({-125, 25}, {90, 90}), barelyThere, links::mailTheMaker);
  addLink(*card, Rect::at({15, 25}, {90, 90}), barelyThere, links::openSocialPage);
  return slide;
}

}  // namespace fennel
