/*
 * Scenes that stand between two others and move on by themselves once they are shown. Each takes
 * its target from its parameters or from the scene manager, and passes it through sceneOrHome().
 * AdvertHandOver is the one that may linger: its script waits for the app to return or for the
 * loader to finish turning, and either way ends in moveOn().
 */
#include "home/hand_overs.h"

#include "toolkit/overlay.h"

namespace fennel {
namespace {

using Removal = SceneManager::Removal;

void swallowBackKey(App& app, const Owner& owner) {
  app.backbutton.pushRearming(owner, [] {});
}

}  // namespace

void Restart::restart() {
  const std::string target = app_.sceneOrHome(params_.screen, name);
  // The removal comes before the move, so that the target is built anew instead of being shown as
  // it was left.
  app_.engine.scenes.removeScene(target);
  app_.gotoScene(target, fade, params_.params ? *params_.params : SceneParams{});
}

void Redirect::show(Phase phase) {
  app_.device.askForImmersiveFullScreen();
  if (phase == Phase::did) restart();
}

void SceneRedirect::show(Phase phase) {
  if (phase == Phase::will) return;
  if (app_.ads->interstitialDue()) app_.ads->showInterstitial();
  // The restart does not wait for the interstitial to end: it follows as soon as the call above
  // returns.
  restart();
}

AdvertHandOver::AdvertHandOver(const SceneEntry& entry, App& app)
    : AppScene(entry, app), cover_(add<Blocker>(Color::bytes(11, 75, 160), 1)) {
  cover_->wipe = {.direction = {1, 1}, .smoothness = 1, .progress = 1};
  app_.print("create");
}

void AdvertHandOver::show(Phase phase) {
  if (phase == Phase::will) return;
  app_.print("show");
  app_.engine.scenes.removeHidden(Removal::recycleOnly);
  loader_ = addImage("Assets/Images/loading.png", {.size = Vec2{64, 64}, .at = screen().middle(), .alpha = 0});
  if (app_.ads->hasInterstitial()) {
    sitOutInterstitial();
  } else {
    moveOn();
  }
  swallowBackKey(app_, *this);
}

void AdvertHandOver::hide(Phase phase) {
  if (phase == Phase::did) stopWaiting();
}

Script AdvertHandOver::sitOutInterstitial() {
  co_await hold(500ms);
  app_.engine.scenes.removeHidden(Removal::recycleOnly);
  // Half a second has passed since show() asked, so the answer may have changed. Without an
  // interstitial the loader still makes its turn before the scene moves on.
  if (app_.ads->hasInterstitial()) {
    app_.ads->showInterstitial();
    // The next lifecycle event moves on at once, and if none comes, the end of the two-second turn
    // below does.
    appReturning_ = next(app_.device.lifecycle).then([this] { moveOn(); });
  }
  tween(loader_, {.alpha = 1, .time = 250ms});
  co_await tween(loader_, {.rotation = random_.between(720, 1024), .time = 2s});
  moveOn();
}

void AdvertHandOver::stopWaiting() {
  appReturning_.cancel();
  // The loader is not there until show() has passed its first phase, so it can still be empty
  // here.
  if (loader_) loader_->cancelTweens();
}

void AdvertHandOver::moveOn() {
  stopWaiting();
  app_.gotoScene(app_.sceneOrHome(params_.next_scene, name), crossFade, params_);
}

ReplayHelper::ReplayHelper(const SceneEntry& entry, App& app) : AppScene(entry, app) { add<Blocker>(black, 1); }

void ReplayHelper::show(Phase phase) {
  if (phase == Phase::will) return;
  swallowBackKey(app_, app_.backbutton);
  app_.utils.cancelAllTweens();
  app_.engine.scenes.removeHidden();
  app_.gotoScene(app_.sceneOrHome(app_.engine.scenes.previousName(), name), crossFade);
}

}  // namespace fennel
