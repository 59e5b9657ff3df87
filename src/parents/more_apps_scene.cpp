/*
 * Builds one slide for each app in a list, and opens the store from a tap on a slide's picture.
 * The list belongs to an app module and not to the scene, so its order outlasts a visit. The visit
 * must be counted before the slides are built, because counting may shuffle the list.
 */
#include "parents/more_apps_scene.h"

#include "parents/links.h"
#include "parents/slide_view.h"

namespace fennel {
namespace {

constexpr int visitsInTheGivenOrder = 3;

// The order in which this run shows the apps.
struct AppList {
  explicit AppList(App& app) : more_apps(app.settings.more_apps) {}

  // A copy, so shuffling leaves the order in the settings alone.
  std::vector<Settings::OtherApp> more_apps;
  bool has_shuffled = false;
};

}  // namespace

MoreAppsScene::MoreAppsScene(const SceneEntry& entry, App& app) : BluePage(entry, app) {
  // The older scenes know the home scene as "mainMenuMiniGamesSelection".
  if (params_.previous != "mainMenuMiniGamesSelection") previous_ = app_.sceneOrHome(params_.previous, name);
  addImage("common/Images/parents/kidssil.png",
           {.size = Vec2{320, 140}, .at = {W / 2, H}, .anchor = Anchor::bottom, .scale = W / 320});

  countVisit();
  std::vector<Ref<Node>> slides;
  for (const Settings::OtherApp& other : app_.module<AppList>().more_apps) slides.push_back(addSlide(other));
  add<SlideView>(app_, slides, SlideView::Config{.shownav = true, .showpage = true}, std::nullopt, 0, 70);
  addBackButton("Assets/Images/UI/btn-back.png", 48);
}

void MoreAppsScene::show(Phase phase) {
  app_.sound_controls.prepare_effect({{"swipe", "Assets/Sounds/swipe.mp3"}});
  BluePage::show(phase);
}

void MoreAppsScene::countVisit() {
  const double visits = app_.preference.count("more_apps_count").value_or(0) + 1.0;
  app_.preference.save("more_apps_count", visits);
  AppList& list = app_.module<AppList>();
  // Visits 1 to 3 keep the given order. From the fourth on, the first visit of a run shuffles and
  // later ones keep that result.
  if (visits > visitsInTheGivenOrder && !std::exchange(list.has_shuffled, true)) random_.shuffle(list.more_apps);
}

Ref<Group> MoreAppsScene::addSlide(const Settings::OtherApp& other) {
  const auto slide = addGroup();
  slide->addRect({W, H}, white, {.anchor = Anchor::topLeft, .alpha = 0});
  Image& picture = *slide->addImage(other.image, {.size = Vec2{332.8, 162.5}, .at = {W / 2, H / 2}});
  // A release counts only after a press on this picture. Pressed at 100, it opens the store when
  // released at 109 but not at 110, which is taken for a swipe.
  onTouch(picture, [this, apk = other.apk, pressedAt = std::optional<double>()](const Touch& touch) mutable {
    if (touch.began()) pressedAt = touch.at.x;
    if (touch.ended() && pressedAt) {
      play("buttons-click");
      if (std::abs(touch.at.x - *std::exchange(pressedAt, {})) < 10) links::openStorePage(app_, apk);
    }
    return false;
  });
  return slide;
}

void MoreAppsScene::backPressed() {
  app_.backbutton.pop();
  leave();
}

}  // namespace fennel
