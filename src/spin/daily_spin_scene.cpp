#include "spin/daily_spin_scene.h"

#include "toolkit/background.h"

namespace fennel {

DailySpinScene::DailySpinScene(const SceneEntry& entry, App& app) : AppScene(entry, app) {
  app.backbutton.reset();
  app.backbutton.push(*this, [this] { app_.gotoScene("mainMenu", slideRight); });
  app.sound_controls.prepare_effect({{"swipe", "Assets/Sounds/swipe.mp3"}});

  add<Background>("Assets/Images/UI/wheel-bg.jpg");
  spinner_ = add<DailySpinner>(app);
  listen(spinner_->onResult, [this](const SceneParams& prize) { award(prize); });
  // On a screen of 3 : 2 the content area is narrower than the wheel, whose left edge would be cut off.
  spinner_->x = W / 2 - cx;
  spinner_->setmoveY((H - spinner_->height()) / 2);
  spinner_->show();
}

void DailySpinScene::show(Phase phase) {
  if (phase == Phase::will) app_.ads->showAds();
}

void DailySpinScene::hide(Phase phase) {
  if (phase == Phase::will) app_.utils.cancelAllTimersAndTweens();
}

Script DailySpinScene::award(SceneParams prize) {
  co_await wait(1500ms);
  spinner_->destroy();
  app_.gotoScene("Scenes.EggGames", {Effect::fade, 500ms}, std::move(prize));
}

}  // namespace fennel
