/*
 * Showing a scene registers its back key, and hiding it halts timers and physics. The home button,
 * the back key and the end panel's buttons all lead to leave or replay unless a scene overrides
 * them. Both ask the ads service whether an interstitial is due, and if so pass through the advert
 * scene, telling it which scene comes next.
 */
#include "minigames/mini_game_scene.h"

#include "minigames/panel_game_over.h"

namespace fennel {

void MiniGameScene::show(Phase phase) {
  if (frame_.immersive) app_.device.askForImmersiveFullScreen();
  // Showing has two phases, and without this return the back key's handler would be pushed in
  // both.
  if (phase == Phase::did) return;
  app_.ads->showAds();
  const auto push = frame_.backKeyRearms ? &Backbutton::pushRearming : &Backbutton::push;
  (app_.backbutton.*push)(*this, [this] { onBackKey(); });
}

void MiniGameScene::hide(Phase phase) {
  // An empty haltsAt equals neither phase, so such a scene halts nothing here.
  if (phase != frame_.haltsAt) return;
  app_.utils.cancelAllTimersAndTweens();
  app_.physics.stop();
}

void MiniGameScene::addHomeButton() {
  const double homeY = frame_.homeSpot == HomeSpot::topLeft ? app_.ads->getHeight() + 40 : H / 2 + 24;
  const auto button = addImage("Assets/Images/UI/btn-home.png", {.size = Vec2{48, 48}, .at = {frame_.homeX, homeY}});
  onTouch(button, [this](const Touch& touch) {
    if (touch.began()) onHomePressed();
    if (touch.ended()) onHomeReleased();
    return true;
  });
}

void MiniGameScene::preloadEndPanel() {
  preload(sheet::eggGame.image);
  preload(sheet::fx.image);
}

void MiniGameScene::showEndPanel(int stars) {
  using Section = PanelGameOver::Section;
  const auto panel = add<PanelGameOver>(app_, stars);
  listen(panel->onButtonSelected, [this](Section section) { section == Section::Home ? leave() : replay(); });
  panel->show();
}

void MiniGameScene::leave() {
  if (app_.ads->interstitialDue()) {
    app_.gotoScene("transition-helper-ADS", frame_.toAdvert, {.next_scene = "mainMenu"});
  } else {
    goHome();
  }
}

void MiniGameScene::leaveWithClick() {
  play("click");
  app_.backbutton.pop();
  app_.analytics.selectContent("gameplay_action", "home-button");
  leave();
}

void MiniGameScene::replay() {
  if (app_.ads->interstitialDue()) {
    app_.gotoScene("transition-helper-ADS", crossFade, {.next_scene = name});
  } else {
    restart();
  }
}

}  // namespace fennel
