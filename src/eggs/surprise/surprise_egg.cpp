/*
 * Takes one egg through twelve numbered pictures, from the foil to the open capsule, and then
 * hands over to the toy. buildSteps() creates them all hidden, and advanceStep() swaps one for the
 * next as stepCounter_ goes up. unwrap() awaits the stages in order, and each relies on the
 * counter where the one before left it: the foil ends at 5, the chocolate at 8, the whole capsule
 * at 9 and the cup at 10. Chocolate shards fly in two layers of their own, one behind the steps
 * and one supplied by the scene.
 */
#include "eggs/surprise/surprise_egg.h"

#include "eggs/deliveries/delivery.h"
#include "toolkit/glitter.h"

namespace fennel {

struct SurpriseEgg::Piece {
  const char* file;
  Vec2 size;
  int leastPush, mostPush;
  bool touchesNothing = false;
};

namespace {

// Step numbers count from 1: foil is 1 to 4, chocolate 5 to 8, then capsule 9, cup 10, toy 11 and
// lid 12. They must agree with the order in which buildSteps() fills steps_.
enum Step { wrapped = 1, chocolate = 5, capsule = 9, cup, toy, lid };

// The steps under the foil. Each stands on its place, which is measured from the foot of the wrapped egg.
struct UnwrapStep {
  const char* file;
  Vec2 size;
  Vec2 at;
  double scale = 1;
};

constexpr UnwrapStep innerSteps[] = {
    {"egg-chocolate-step1.png", {221.5, 311}, {5, -10}},
    {"egg-chocolate-step2.png", {221.5, 307.5}, {5, -10}},
    {"egg-chocolate-step3.png", {220, 310.5}, {5, -10}},
    {"egg-chocolate-step4.png", {221.5, 293}, {5, -10}},
    {"plastic-step1.png", {216, 290}, {5, -10}, 0.85},
    {"plastic-step2-bottom.png", {210, 230}, {0, -10}},
    {nullptr, {240, 246.5}, {0, -30}, 0.7},  // The toy.
    {"plastic-step2-top.png", {215, 160}, {10, -223.5}},
};

std::string eggPicture(const char* file) { return std::string("Assets/Images/Egg/") + file; }

}  // namespace

SurpriseEgg::SurpriseEgg(Group& parent, App& app, const Setting& setting) : Actor(parent, app), setting_(setting) {
  buildSteps();
}

void SurpriseEgg::buildSteps() {
  const Vec2 foot{cx, cy + eggSize.y / 2 + 70 - setting_.lift};
  for (int number = wrapped; number < chocolate; ++number) {
    steps_.push_back(stepLayer_->addImage(wrapperPicture(setting_.collection.entry(setting_.egg).wrap, number),
                                          {.size = eggSize, .at = foot, .anchor = Anchor::bottom, .visible = false}));
  }
  // Each inner step goes behind all the earlier ones. The cup therefore hides the foot of the toy,
  // and the lid stands behind it.
  for (const auto& [file, size, at, scale] : innerSteps) {
    const Place place{.size = size, .at = foot + at, .anchor = Anchor::bottom, .scale = scale, .visible = false};
    if (!file) toy_ = stepLayer_->add<Toy>(app_, setting_.collection, setting_.egg, place);
    // The toy is also kept as a step, so that it can be shown by number like the pictures.
    steps_.push_back(file ? stepLayer_->addImage(eggPicture(file), place) : toy_);
    steps_.back()->toBack();
  }
}

void SurpriseEgg::advanceStep() {
  step(stepCounter_)->visible = false;
  step(++stepCounter_)->visible = true;
}

Script SurpriseEgg::unwrap() {
  // The chocolate already lies under the foil, to be seen wherever a torn layer leaves a gap.
  step(wrapped)->visible = step(chocolate)->visible = true;
  co_await tearFoil();
  co_await crackChocolate();
  co_await growCapsule();
  co_await openCapsule();

  co_await tap();
  step(cup)->visible = step(lid)->visible = false;
  co_await toy_->success(Toy::Reveal::bounce, 0.9);
  co_await toy_->finishToy(tap());
  co_await toy_->successLastStep(
      {.scale = 0.21, .belowSlot = 26, .iconScale = 1.2, .iconAnswers = Collection::Answers::exceptDuringShow});
}

Script SurpriseEgg::tearFoil() {
  while (stepCounter_ < chocolate) {
    co_await tap();
    playOneOf("unwrap", 4);
    advanceStep();
  }
}

Script SurpriseEgg::crackChocolate() {
  static constexpr std::pair<Piece, Piece> frontAndBack[] = {
      {{"egg-step2-part1.png", {78, 71}, 10, 50}, {"egg-step2-part2.png", {97, 61}, 100, 200, true}},
      {{"egg-step3-part1.png", {113, 83}, 10, 50}, {"egg-step3-part2.png", {106, 85}, 100, 200, true}},
  };
  for (int crack = 0; crack < 3; ++crack) {
    co_await tap();
    playOneOf("cb", 2);
    advanceStep();
    // There are three cracks but only two pairs of shards, so the third just changes the picture.
    if (crack >= std::ssize(frontAndBack)) continue;
    const Shard shard = throwShard(*frontShards_, frontAndBack[crack].first);
    throwShard(*backShards_, frontAndBack[crack].second);
    // Only the first front shard is eaten. The script runs on its own, and the child can go on
    // cracking meanwhile.
    if (crack == 0 && setting_.eaters) after(700ms, [this, shard] { setting_.eaters->showEattingObj(shard); });
  }
}

Shard SurpriseEgg::throwShard(Group& layer, const Piece& piece) {
  const Vec2 at{cx + 5, cy - 40};
  const double radius = piece.size.x / 2;
  Shard shard{layer.addImage(eggPicture(piece.file), {.size = piece.size, .at = at})};
  shard.body = app_.physics.addBody(
      shard.picture, BodyType::dynamic,
      {.radius = radius, .density = 5, .friction = 0.5, .bounce = 0.3, .isSensor = piece.touchesNothing});
  // The sign is drawn apart from the size, so a range of 10 to 50 gives a push of -50 to -10 or 10
  // to 50, and no shard drops straight down.
  shard.push = app_.utils.plusOrMinus();
  shard.push *= random_.between(piece.leastPush, piece.mostPush);
  // The impulse acts at a random point across the lower edge, off the centre, which makes the
  // piece spin.
  shard.body.applyImpulse({shard.push, -20}, Vec2{random_.between(at.x - radius, at.x + radius), at.y + piece.size.y});
  return shard;
}

Script SurpriseEgg::growCapsule() {
  co_await tap();
  playOneOf("cb", 2);
  after(300ms, [this] { playOneOf("scaleup", 3); });
  advanceStep();
  // The capsule was placed at a scale of 0.85 and springs up to full size.
  co_await tween(step(capsule), {.scale = 1, .time = 1500ms, .delay = 500ms, .ease = outElastic});
}

Script SurpriseEgg::openCapsule() {
  co_await tap();
  backShards_->visible = frontShards_->visible = false;
  SoundControl& sounds = app_.sound_controls;
  const std::string pop = sounds.one_of("popPlastic", 3);
  sounds.play_effectseq(pop, sounds.one_of("stars", 3));
  generateGlitterFoam(setting_.view, app_, screen().middle());
  advanceStep();
  // The toy and lid appear along with the cup, outside the count, so stepCounter_ stays at 10.
  step(toy)->visible = step(lid)->visible = true;
  co_await tween(toy_, {.y = toy_->y - 100, .time = 1500ms, .delay = 500ms, .ease = outElastic});
}

}  // namespace fennel
