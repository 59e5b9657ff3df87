/*
 * Runs a game in which each egg gets a prize, a delivery that brings it and an opener that fits
 * it. The orders of deliveries and openers are shuffled once at the start, and the egg's number
 * indexes both. The prize is drawn first, as the delivery shows its picture and the opener is
 * chosen by its kind. An interstitial ad is requested at the start, so that one may be ready when
 * the player goes home.
 */
#include "spin/prize_scene.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "eggs/openers/animal_egg.h"
#include "eggs/openers/face_capsule.h"
#include "eggs/openers/prop_capsule.h"
#include "eggs/openers/wrapped_capsule.h"
#include "eggs/sound_keys.h"

namespace fennel {
namespace {

using enum Delivery::Kind;
// The shuffled array fills deliveryOrder_, so there must be as many deliveries here as
// eggsPerGame.
constexpr std::array deliveries{pipe, airballoon, chicken, rabbit, chest, train};

}  // namespace

// The setup is built before the base exists, which is why setup() is static and is handed the app.
// The shuffle needs the base's random_, so it can only come after it.
EggGames::EggGames(const SceneEntry& entry, App& app)
    : EggGame(entry, app, setup(app)), deliveryOrder_(random_.shuffled(deliveries)) {
  app_.utils.print_r(params_.toJson());
  app_.ads->loadInterstitial();
}

EggGame::Setup EggGames::setup(App& app) {
  const Screen& screen = app.screen;
  // Next stands at the panel's side, also where the panel is raised.
  const double panelY = panelYOn(screen, 0.6 * screen.height);
  return {
      .background = fmt::format("Assets/Images/UI/gameplay{}.jpg", app.random.between(1, 3)),
      .keptSounds = prizeGameSounds(),
      .backKey = atOnce,
      .eggsInWrapName = 1,
      .lowered = app.grayRect->height(),
      .panelY = panelY,
      .panelXScale = 0.85,
      .rowGap = panelSize.y / 3,
      .home = {.size = Vec2{43, 43}, .at = {30, screen.height - 30}},
      .next = {.size = Vec2{63, 63}, .at = {screen.cx + panelSize.x / 2 - 30, panelY}},
      .balloons = BalloonFlyBy::Course{.depths = {100, 150, 200},
                                       .ceiling = screen.cy - 200,
                                       .shorterStrings = 20,
                                       .exits = BalloonFlyBy::Exits::nearAndByChance},
      .hidesAdWhenLeft = true,
  };
}

void EggGames::show(Phase phase) {
  EggGame::show(phase);
  if (phase == Phase::will) app_.ads->showAds();
}

// The opener is made only when the delivery has finished, because it starts from the egg spot that
// the delivery reports. Both are new on the stage, so the gray rectangle is brought to the front
// again after each.
Script EggGames::startEgg(int egg) {
  const Prize prize = drawPrize(egg);
  const Ref<Delivery> delivery =
      Delivery::construct(app_.stage(), app_, deliveryOrder_[egg], {prize.wrap, prize.picture()});
  co_await perform(delivery);
  app_.grayRect->toFront();
  const Ref<CapsuleOpener> opener = makeOpener(prize, {*collection_, egg, delivery->eggSpot()});
  co_await perform(opener);
  app_.grayRect->toFront();
}

void EggGames::goHome() {
  play("click");
  app_.analytics.selectContent("gameplay_action", "home-button");
  app_.backbutton.pop();
  if (app_.ads->hasInterstitial()) {
    app_.gotoScene("transition-helper-ADS", atOnce, {.next_scene = "mainMenu"});
  } else {
    app_.gotoScene("mainMenu", slideRight);
  }
}

void EggGames::playAgain() {
  app_.analytics.selectContent("gameplay_action", "next-button");
  play("click");
  app_.gotoScene("game", fade);
}

Prize EggGames::drawPrize(int egg) {
  // A value in the scene's parameters overrides the draw for every egg. Otherwise the kinds come
  // from eight shuffled numbers that hold each kind twice; six eggs use six of them, so no kind
  // comes more than twice and at least three kinds appear.
  return {.kind = static_cast<Prize::Kind>(params_.gameplay.value_or(openerOrder_[egg])),
          .wrap = collection_->entry(egg).wrap,
          .eggType = params_.eggType.value_or(random_.between(1, 3)),
          .tint = params_.rgbRandom.value_or(app_.utils.plusOrMinus())};
}

Ref<CapsuleOpener> EggGames::makeOpener(const Prize& prize, const CapsuleOpener::Egg& egg) {
  Group& stage = app_.stage();
  switch (prize.kind) {
    case Prize::Kind::wrap: return stage.add<Gameplay1>(app_, egg);
    case Prize::Kind::animal: return stage.add<Gameplay2>(app_, egg, prize.eggType);
    case Prize::Kind::plastic: return stage.add<Gameplay3>(app_, egg);
    default: return stage.add<Gameplay4>(app_, egg, prize.tint);
  }
}

}  // namespace fennel
