/*
 * Covers the screen with a coloured sheet, paint, peeking figures and store icons, and runs their
 * entrance and exit as two scripts. The constructor puts the moving pieces at their starting
 * places and keeps the resting ones; `show` brings them in and `hide` sends them out. Both scripts
 * wait for some tweens and let others run alongside, so delays and waits have to be read together.
 */
#include "kit/more_apps_page.h"

#include "parents/parental.h"

namespace fennel {
namespace {

constexpr double k = 0.65;
constexpr double iconsRise = 30;
constexpr int iconsPerPage = 10;

}  // namespace

MoreAppsPage::MoreAppsPage(Group& parent, App& app) : Actor(parent, app) {
  background_ = addRect({W, H}, hex2rgb("2660aa"), {.anchor = Anchor::topLeft});
  onTouch(background_, [](const Touch&) { return true; });

  const Vec2 splatSize{W, 19.5 * gs_ * k}, blotSize = Vec2{230, 99.5} * gs_ * k;
  // The blots, like the figures, wait wholly out of sight however large they are.
  const double blotAway = std::max(W / 2, blotSize.x);
  // With W at 480 and a global scale of 1 a blot is 149.5 wide and waits 240 away.
  top_ = {addSplash("splat.png", splatSize, {0, 0}, Anchor::topLeft, -W),
          addSplash("spat-top.png", blotSize, {0, 0}, Anchor::topLeft, -blotAway)};
  addFigures();
  bottom_ = {addSplash("splat.png", splatSize, {0, H}, Anchor::bottomLeft, 2 * W),
             addSplash("spat-bottom.png", blotSize, {W, H + 14 * gs_}, Anchor::bottomRight, W + blotAway)};
  addIcons();

  const Vec2 corner{10 * k + (app_.config.IsiPhone() ? 20 : 0), 10 * k};
  backButton_ = addPicture(*this, "btn-back.png", Vec2{42.5, 42.5} * gs_ * k, corner, Anchor::topLeft);
  backButton_->alpha = 0;
  backListener_ = onRelease(backButton_, [this] { onClose.emit(); });
}

Ref<Image> MoreAppsPage::addPicture(Group& group, const std::string& file, Vec2 size, Vec2 at, Vec2 pin) {
  return group.addImage("common/Images/V2/MoreApps/" + file, {.size = size, .at = at, .anchor = pin});
}

MoreAppsPage::Splash MoreAppsPage::addSplash(const std::string& file, Vec2 size, Vec2 at, Vec2 pin, double startX) {
  return {addPicture(*this, file, size, {startX, at.y}, pin), at.x, startX};
}

void MoreAppsPage::addFigures() {
  const auto group = addGroup({.at = {50, H}});
  double nextX = 0;
  const auto addFigure = [&](const std::string& file, Vec2 size, double restingY, int turn) {
    const auto picture = addPicture(*group, file, size * gs_ * k, {nextX, 0}, Anchor::bottom);
    // The group's origin is on the screen's bottom edge and the pictures are anchored at their
    // feet, so a y of at least their height hides them. At a global scale of 1 the second is about
    // 59.5 high and waits at 65.
    picture->y = std::max(100 * k, picture->height());
    nextX += 0.6 * picture->width();
    figures_.push_back({picture, restingY * k, turn});
    return picture;
  };
  addFigure("fig1.png", {68, 72.5}, -10, 1);
  addFigure("fig2.png", {86, 91.5}, 6, 0);
  addFigure("fig3.png", {63.5, 63.5}, -10, 2)->toBack();
}

void MoreAppsPage::addIcons() {
  icons_ = addGroup();
  for (int place = 0; const Settings::StoreIcon& record : app_.settings.storeIcons) {
    if (place > 0 && place % iconsPerPage == 0) icons_ = addGroup();
    StoreIcon& icon = *icons_->add<StoreIcon>(app_, record, k);
    const double rows[] = {icon.height() / 2, 250 * k, 425 * k};
    // Two columns: place 3 is in the right one, in the row at 162.5.
    icon.moveTo({(icon.width() + 50) * (place % 2) + icon.width() / 2, rows[std::min(place / 2, 2)]});
    listen(icon.onChosen, [this, &icon] { choose(icon); });
    ++place;
  }
  const Vec2 restingPlace = (screen().size() - icons_->size()) / 2;
  iconsRestingY_ = restingPlace.y;
  icons_->place({.at = restingPlace + Vec2{0, iconsRise}, .alpha = 0});
}

void MoreAppsPage::choose(StoreIcon& icon) {
  const auto open = [this, &icon] {
    // Set only once the gate lets the choice through; later choices on this page then skip it.
    gatePassed_ = true;
    icon.openStore();
  };
  gatePassed_ ? open() : Parental::guard(*this, app_, icon, open);
}

// The button and the icons start on their own delays while the script goes on. The wipe ends at
// 500 ms, the bottom blot arrives at 1200 ms, and the figures set off at 1200, 1500 and 1800 ms.
Script MoreAppsPage::show() {
  tween(backButton_, {.alpha = 1, .time = 500ms, .delay = 1000ms, .ease = outExpo});
  tween(icons_, {.y = iconsRestingY_, .alpha = 1, .time = 500ms, .delay = 1200ms, .ease = outExpo});
  co_await wipe(0, 1);
  slide(top_, &Splash::restingX, 0ms);
  co_await slide(bottom_, &Splash::restingX, 200ms);
  for (const Figure& figure : figures_)
    tween(figure.picture, {.y = figure.restingY, .time = 700ms, .delay = figure.turn * 300ms, .ease = outBack});
}

Script MoreAppsPage::hide() {
  // A second touch during the exit would otherwise emit `onClose` again.
  backListener_.cancel();
  tween(backButton_, {.alpha = 0, .time = 500ms, .ease = outExpo});
  for (const Figure& figure : figures_)
    tween(figure.picture, {.y = 200 * k, .time = 500ms, .delay = figure.turn * 200ms, .ease = inBack});
  co_await tween(icons_, {.y = iconsRestingY_ + iconsRise, .alpha = 0, .time = 500ms, .ease = outExpo});
  slide(top_, &Splash::startX, 200ms);
  // The bottom leaves first and the top 200 ms later, the reverse of the entrance.
  co_await slide(bottom_, &Splash::startX, 0ms);
  co_await wipe(1, 0);
  // Comes about 1500 ms after the start, when the top splat's slide, from 700 to 1500 ms, is due
  // to end too. The owner may remove the page from here on.
  onHide.emit();
}

// Answers the blot's slide, which is the shorter of the two.
Task MoreAppsPage::slide(const Band& band, double Splash::*place, Time delay) {
  // The member pointer chooses between the two places of a splash, so one method serves both
  // entrance and exit.
  tween(band.splat.picture, {.x = band.splat.*place, .time = 800ms, .delay = delay, .ease = outExpo});
  return tween(band.blot.picture, {.x = band.blot.*place, .time = 500ms, .delay = delay, .ease = outExpo});
}

Task MoreAppsPage::wipe(double from, double to) {
  background_->wipe = {.direction = {1, 1}, .smoothness = 1, .progress = from};
  return animate({.time = 500ms}, [=, this](double done) { background_->wipe->progress = std::lerp(from, to, done); });
}

}  // namespace fennel
