/*
 * Runs a game in which each egg is delivered and then unwrapped, with startEgg() as the script for
 * one egg. The scene owns what outlasts a single egg, namely the tap area, the layers and the
 * eaters, and lends them to each new SurpriseEgg. It also loads an advertisement when the phase
 * becomes did, and hides it before another round.
 */
#include "eggs/surprise/surprise_scene.h"

#include <fmt/core.h>

#include "eggs/sound_keys.h"

namespace fennel {
namespace {

using enum Delivery::Kind;
constexpr std::array deliveries{pipe, airballoon, chicken, rabbit, chest, train, blow};

}  // namespace

SurpriseScene::SurpriseScene(const SceneEntry& entry, App& app)
    : EggGame(entry, app, setup(app)), deliveryOrder_(random_.shuffled(deliveries)) {
  // Made after the layers, this area lies above them and serves every egg in turn.
  tapArea_ = playLayer_->addHitArea({221.5, 311}, {.at = {cx + 10, cy + eggSize.y / 2 + 70}, .anchor = Anchor::bottom});
  app_.grayRect->toFront();
}

EggGame::Setup SurpriseScene::setup(App& app) {
  const Screen& screen = app.screen;
  return {
      .background = fmt::format("Assets/Images/UI/Backgrounds/background-{}.jpg", app.random.between(1, 6)),
      .ownSounds = eggGameSounds(),
      .panelY = screen.cy,
      .home = {.size = Vec2{48, 48}, .at = {35, screen.height - 35}},
      .next = {.size = Vec2{86, 71}, .at = {screen.width - 60, screen.cy}},
      .raisesBandAtCheer = true,
  };
}

void SurpriseScene::show(Phase phase) {
  EggGame::show(phase);
  if (phase == Phase::did) app_.ads->loadInterstitial();
}

Script SurpriseScene::startEgg(int egg) {
  const Delivery::Egg load{collection_->entry(egg).wrap};
  const Ref<Delivery> delivery = Delivery::construct(app_.stage(), app_, deliveryOrder_[egg], load);
  // The delivery is raised by the same lift that the egg gets below, so the two meet at one
  // height.
  delivery->y -= eggLift_;
  app_.grayRect->toFront();

  // The egg is built while it is still on its way, so that its pictures are ready when it arrives.
  egg_.remove();
  const SurpriseEgg::Setting setting{.collection = *collection_,
                                     .egg = egg,
                                     .lift = eggLift_,
                                     .tapArea = tapArea_,
                                     .frontShardLayer = *frontShardLayer_,
                                     .eaters = eatFlags_[egg] ? eaters_ : Ref<EatingAnimals>(),
                                     .view = *this};
  egg_ = eggLayer_->add<SurpriseEgg>(app_, setting);
  co_await perform(delivery);
  co_await egg_->unwrap();
}

void SurpriseScene::playAgain() {
  app_.ads->hideAd();
  EggGame::playAgain();
}

}  // namespace fennel
