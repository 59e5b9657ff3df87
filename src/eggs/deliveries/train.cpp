/*
 * Drives a train in from the right, lifts the egg off its wagon, and sends the train away to the
 * left. load() puts the egg in a random wagon and animals in the others. The cargo and the smoke
 * are children of the train and travel with it, until show() moves the egg to the platform.
 */
#include "eggs/deliveries/train.h"

#include "catalogue/gamedata.h"
#include "toolkit/glitter.h"
#include "toolkit/sprite_animation.h"

namespace fennel {
namespace {

constexpr Vec2 trainSize{345, 112};
constexpr double trainScale = 0.9, length = trainSize.x * trainScale;

struct Wagon {
  Vec2 eggCorner;
  Vec2 animalCentre;
};

// Places are fractions of the drawn length, 345 * 0.9 = 310.5, so the first egg corner is about 87
// from the train's left end.
constexpr std::array<Wagon, 3> wagons{{
    {{0.28 * length, 0}, {0.44 * length, 35}},
    {{0.52 * length, -30}, {0.68 * length, 25}},
    {{0.74 * length, -10}, {0.92 * length, 44}},
}};

constexpr GridSheet smokeSheet{.file = "Assets/Images/Scenes/smoke.png", .columns = 8, .frameCount = 8};

}  // namespace

TrainDelivery::TrainDelivery(Group& parent, App& app, const Egg& egg) : Delivery(parent, app, egg) {
  // On a wide screen the track would end short of the right edge, from where the train comes.
  const double edgeToEdge = std::max(384.0, 2 * (W - cx));
  track_ = addImage(prop("sc3-tracks"), {.size = Vec2{edgeToEdge, 25}, .at = {cx, H - 80}, .anchor = Anchor::bottom});
  platform_ = addGroup();
  train_ = addGroup({.at = {W + 100, track_->y - trainSize.y}});
  // Loaded before the train's picture is added, so that the cargo sits behind the wagon sides.
  load(egg);
  train_->addImage(prop("sc3-train"), {.size = trainSize, .anchor = Anchor::topLeft, .scale = trainScale});
}

Script TrainDelivery::show() {
  play("train-chuff");
  every(500ms, 20, [this] { puff(); });
  co_await tween(train_, {.x = 30, .time = 4s});

  co_await wait(1s);
  // The egg must change groups before the train leaves, or it would be carried off too.
  platform_->insertInPlace(egg_);
  play("train-egg");
  co_await tween(egg_, {.to = Vec2{cx - 80, cy - 200}, .scale = 0.5, .time = 1s, .ease = outExpo});

  generateGlitterFoam(*this, app_, egg_->position() + Vec2{100, 70});
  tween(train_, {.x = -W, .time = 2s});
  // The delay equals the train's leaving time, so the track fades once the train is gone.
  tween(track_, {.alpha = 0, .delay = 2s});
  co_await toEggSpot(egg_, 1400ms, outExpo, 1s);
  egg_->visible = false;
}

void TrainDelivery::load(const Egg& egg) {
  const auto animals = random_.shuffled(gamedata::animals);
  const Wagon& eggWagon = wagons[random_.between(0, wagons.size() - 1)];
  egg_ = Multimesh::construct(*train_, egg.picture, {.size = eggSize, .at = eggWagon.eggCorner, .scale = 0.3});

  auto animal = animals.begin();
  for (const Wagon& wagon : wagons) {
    // Compares addresses, so eggWagon must stay a reference into wagons; a copy would match none.
    if (&wagon == &eggWagon) continue;
    train_->addImage("Assets/Images/Animals/" + std::string(*animal++),
                     {.size = Vec2{75, 75}, .at = wagon.animalCentre});
  }
}

Script TrainDelivery::puff() {
  const Scoped smoke(SpriteAnimation::create(*train_, smokeSheet, {{"smoke", {1, 2, 3, 4, 5, 6, 7, 8}, 800ms, 1}}));
  smoke->moveTo({75, -35});
  smoke->play();
  // Keeps smoke in scope until its animation ends. Puffs last 800ms and start every 500ms, so they
  // overlap.
  co_await next(smoke->ended);
}

}  // namespace fennel
