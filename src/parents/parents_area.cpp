/*
 * Builds four pages up front and shows one at a time, chosen by a bar of tabs. The pages are made
 * in the initialiser list, and `addTabBar` then gives each section its plain and lit pictures.
 * `turnTo` switches the page and both pictures together, so it can first run only after the bar is
 * built.
 */
#include "parents/parents_area.h"

#include <fmt/core.h>

#include "parents/buttons.h"
#include "parents/links.h"

namespace fennel {
namespace {

// Matched to the sections by index, so both must keep the same order.
constexpr std::array tabNames{"info", "heart", "plus", "more"};
constexpr Vec2 barSize{219, 45}, tabSize{33, 33};

std::string picture(std::string_view name, std::string_view state = "") {
  return fmt::format("common/Images/parents/{}{}.png", name, state);
}

}  // namespace

ParentsArea::ParentsArea(const SceneEntry& entry, App& app)
    : BluePage(entry, app), sections_{{{aboutPage()}, {reviewPage()}, {storePage()}, {connectPage()}}} {
  addTabBar();
  addBackButton(picture("btnback"), 45);
  addPrivacyLink();
  turnTo(sections_.front());
}

Ref<Group> ParentsArea::aboutPage() {
  const auto page = addGroup();
  page->addImage(picture("kids"), {.size = Vec2{299, 112}, .anchor = Anchor::top, .scale = pictureScale_});
  const auto text = page->addImage(
      picture("about-text"), {.size = Vec2{292, 244}, .at = {0, 132}, .anchor = Anchor::top, .scale = pictureScale_});
  text->xScale *= 0.95;
  // The painted button is 30 high, and lies 10 lower or higher as the picture is scaled. The link covers both places.
  addLink(*page, {140, 50}, {45, 310}, links::mailTheMaker);
  return fitted(page, {180, 230, 380}, 90);
}

Ref<Group> ParentsArea::reviewPage() {
  const auto page = addGroup();
  page->addImage(picture("review"), {.size = Vec2{250, 302}, .scale = 0.6 * pictureScale_});
  addLink(*page, {200, 200}, {-5, 0}, links::rateTheGame);
  return fitted(page, {220, 300, 420}, H / 2);
}

Ref<Group> ParentsArea::storePage() {
  const auto page = addGroup();
  page->addImage(picture("store"), {.size = Vec2{261, 369}});
  addLink(*page, {290, 50}, {0, 159.5}, links::openMakerStorePage);
  return fitted(page, {180, 220, 350}, H / 2);
}

Ref<Group> ParentsArea::connectPage() {
  const auto page = addGroup();
  page->addImage(picture("connect"), {.size = Vec2{259, 355}, .scale = 0.65 * pictureScale_});
  addLink(*page, {135, 120}, {35, -70}, links::mailTheMaker);
  addLink(*page, {135, 120}, {-35, 70}, links::openSocialPage);
  return fitted(page, {180, 220, 360}, H / 2);
}

void ParentsArea::addLink(Group& page, Vec2 size, Vec2 at, void (*follow)(App&)) {
  onTap(page.addHitArea(size, {.at = at}), [this, follow](const Tap&) {
    follow(app_);
    return true;
  });
}

Ref<Group> ParentsArea::fitted(Ref<Group> page, const Margins& margins, double y) {
  // The page is measured here, so everything must be on it already. A page 300 high on a screen
  // 480 high gets a scale of 1 with a margin of 180, and a smaller one with a wider margin.
  const Config& config = app_.config;
  // A ratio above 1.8 decides first, whatever the aspect says.
  const double margin = config.aspectRatio > 1.8      ? margins.tall
                        : config.aspect == Aspect::wi ? margins.wide
                                                      : margins.square;
  page->place({.at = {W / 2, y}, .scale = (H - margin) / page->height()});
  return page;
}

void ParentsArea::addTabBar() {
  const auto bar = addGroup({.at = {(W - barSize.x) / 2, H - 65}});
  bar->addImage(picture("slidebg"), {.size = barSize, .anchor = Anchor::topLeft});
  for (int i = 0; Section & section : sections_) {
    // The tabs stand at 25, 81, 137 and 193, which leaves about the same room at both ends of the
    // bar.
    const auto tab = bar->addGroup({.at = {25 + 56 * i, 22}});
    section.plainTab = tab->addImage(picture(tabNames[i]), {.size = tabSize});
    section.litTab = tab->addImage(picture(tabNames[i], "-on"), {.size = tabSize});
    // The handler keeps a reference to the section, so `sections_` must not move its elements
    // afterwards. The tint goes to the plain picture, so pressing the tab that is already lit
    // shows no change.
    onPress(*tab, *section.plainTab, app_, [this, &section] {
      play("click");
      turnTo(section);
    });
    ++i;
  }
}

void ParentsArea::turnTo(const Section& chosen) {
  for (const Section& section : sections_) {
    // Sections are told apart by address: `chosen` must be an element of `sections_`, since a copy
    // would match none and hide all pages.
    section.page->visible = section.litTab->visible = &section == &chosen;
    section.plainTab->visible = &section != &chosen;
  }
}

// The overlay's close button lies over this text and acts when it is pressed, so a release alone must open nothing.
void ParentsArea::addPrivacyLink() {
  const auto link = addLabel("Privacy policy", {.font = "ZorezeVevuBold.ttf", .size = 15},
                             {.at = {W - 5, logoTop + logoSize.y / 2}, .anchor = Anchor::right});
  onTouch(link, [this, armed = false](const Touch& touch) mutable {
    if (touch.began()) armed = true;
    // The release disarms the link again, so one press opens the overlay once at most.
    if (touch.ended() && std::exchange(armed, false)) app_.engine.scenes.showOverlay("scene-privacy");
    return false;
  });
}

}  // namespace fennel
