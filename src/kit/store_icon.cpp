/*
 * Draws a more-apps button and a store icon with a busy state. A steady release on the icon emits
 * `onChosen` while the shade is hidden; openStore() shows the shade for two seconds, so the shade
 * also serves as the busy flag.
 */
#include "kit/store_icon.h"

#include "kit/store_api.h"
#include "parents/buttons.h"

namespace fennel {
namespace {

constexpr double loaderSeed = 0.1;  // The scale from which the loader grows.

std::string pictureOf(const Settings::StoreIcon& record) { return "common/Images/V2/icons/" + record.name + ".png"; }

}  // namespace

MoreApps::MoreApps(Group& parent, App& app) : Actor(parent, app) {
  const auto window = addCircle(26, white, {.at = {3.6, 3}, .anchor = Anchor::topLeft});
  // With no icons in the settings there is nothing to pick, and the window stays plain white.
  if (!app_.settings.storeIcons.empty()) window->fillWith(pictureOf(random_.pick(app_.settings.storeIcons)));
  addImage("common/Images/V2/more-apps.png",
           {.size = Vec2{107, 45.5} * app_.config.globalScale, .anchor = Anchor::topLeft});
}

StoreIcon::StoreIcon(Group& parent, App& app, const Settings::StoreIcon& record, double k)
    : Actor(parent, app), storeId_(record.id) {
  const Vec2 square = Vec2{132, 132} * k;
  addRoundedRect(square, 5, white, {.at = {0, -3}})->fillWith(pictureOf(record));
  shade_ = addRoundedRect(square, 10, black, {.at = {0, -5 * k}, .alpha = 0.5, .visible = false});
  addImage("common/Images/V2/MoreApps/icon-frame.png", {.size = Vec2{144, 145} * k});
  loader_ = addImage("common/Images/V2/loading-white.png",
                     {.size = Vec2{38.75, 39.75} * app_.config.globalScale, .scale = loaderSeed, .visible = false});
  onSteadyRelease(*this, [this] {
    if (!shade_->visible) onChosen.emit();
  });
}

Script StoreIcon::openStore() {
  StoreAPI::showStoreWindow(app_, storeId_);
  shade_->visible = true;
  loader_->place({.scale = loaderSeed});
  tween(loader_, {.scale = 1, .time = 250ms, .ease = outSine});
  // The turn begins as the growth ends and would run until 2.25 s, so it is still going when the
  // wait is over at 2 s and has to be cancelled.
  const Task spinning = tween(loader_, {.rotation = 360, .time = 2s, .delay = 250ms});
  co_await wait(2s);
  spinning.cancel();
  shade_->visible = loader_->visible = false;
}

}  // namespace fennel
