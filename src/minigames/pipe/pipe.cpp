/*
 * Runs a game from first egg to final score. The egg manager reports eggs that arrive, reach the
 * flap or are knocked out, the monsters report touches, and the handlers here answer with score,
 * sounds and flap movements. An egg is resolved by being fed or lost, and once resolved_ reaches
 * eggsInAGame the end is announced. Tweens and waits tagged untilPaused are dropped by pause.
 */
#include "minigames/pipe/pipe.h"

#include "catalogue/pipe_shapes.h"
#include "minigames/pipe/puff.h"

namespace fennel::pipe_game {
namespace {

constexpr Tag untilPaused = "pipe";

// Measured from the left edge of the pipe's picture.
constexpr double inletLeft = 294.5, inletRight = 343.5;
constexpr double mouthRight = 226;

constexpr Vec2 barSize{150, 10};

constexpr double flapClosed = 0, flapAjar = -30, flapOpen = -90;
constexpr int eggsForTwoStars = 20;

}  // namespace

Pipe::Pipe(Group& parent, App& app) : Actor(parent, app) {
  app.physics.start();

  const SheetFrame glass = app.sheets[sheet::pipeGame].frame("pipe");
  const Vec2 size = glass.record().size;
  const Rect box = Rect::at({(W - size.x) / 2, app.ads->getHeight() + 10}, size);
  // The order of adding is the order of drawing: flap, eggs, glass, then monsters, so the eggs are
  // seen behind the glass.
  addMouth(box);
  eggs_ = add<EggManager>(app, spawnPoint(box));
  const auto pipe = addImage(glass, {.at = box.point(Anchor::topLeft), .anchor = Anchor::topLeft});
  pipe->name = "pipe";
  app.physics.addBody(pipe, BodyType::fixed, shapes::pipe.physicsData(0.5).get("pipe"));

  eaters_ = add<Eaters>(app);
  eaters_->moveTo({(W - eaters_->width()) / 2, H - 20});
  progress_ = add<ProgressPanel>(app, eggsInAGame);
  progress_->moveTo({W - progress_->width() - 10, 10});

  listen(eggs_->eggCreated, [this] { countNewEgg(); });
  listen(eggs_->onCapTouched, [this](Egg& egg) { holdAtFlap(egg); });
  listen(eggs_->onEggMissed, [this](Egg& egg) { lose(egg); });
  listen(eaters_->onEaterTouched, [this](int index, Sprite& monster) { offerTo(index, monster); });
}

void Pipe::pause() {
  eggs_->pause();
  app_.physics.pause();
  scheduler().cancelTagged(untilPaused);
}

// The flap is only a picture. An unseen sensor notices the egg, and an unseen stop below it bears it.
void Pipe::addMouth(const Rect& pipe) {
  flap_ = addImage(app_.sheets[sheet::pipeGame].frame("pipe-cap"),
                   {.at = pipe.point(Anchor::bottom) + Vec2{55.5, -11}, .anchor = Anchor::topRight});

  // They are measured from the edge of the screen, unless they would then end short of the mouth.
  const double usualX = pipe.width() * 0.6;
  // The bar's right end must reach the mouth's right edge. For a pipe 400 wide the usual end is
  // 240 + 75 = 315, which will do while the pipe starts no further right than 89.
  const double barX = usualX + barSize.x / 2 >= pipe.xMin + mouthRight ? usualX : pipe.xMin + usualX;
  const auto addBar = [&](const char* barName, double lift, const Fixture& fixture) {
    const auto bar = addRect(barSize, white, {.at = {barX, pipe.yMax - lift}, .anchor = Anchor::top, .visible = false});
    bar->name = barName;
    app_.physics.addBody(bar, BodyType::fixed, fixture);
  };
  // The egg manager looks for the name "cap", so the two must agree. This bar lies 15 higher than
  // the stop, and is therefore met first.
  addBar("cap", 15, {.isSensor = true});
  addBar("capBottom", 0, {.bounce = 0});
}

// The point is measured from the edge of the screen, unless an egg dropped there would miss the inlet.
Vec2 Pipe::spawnPoint(const Rect& pipe) const {
  const double usual = pipe.width() * (app_.config.aspectRatio == 1.3 ? 1.1 : 0.92);
  // The egg's centre has to lie between 308.5 and 329.5 from the pipe's left edge, half an egg
  // inside either side of the inlet.
  const bool fits = usual - Egg::halfWidth >= pipe.xMin + inletLeft && usual + Egg::halfWidth <= pipe.xMin + inletRight;
  return {fits ? usual : pipe.xMin + pipe.width() * 0.92, app_.ads->getHeight() - 20};
}

// Counted before it is shown, so the first egg leaves 29 on the panel.
void Pipe::countNewEgg() { progress_->showEggsLeft(eggsInAGame - ++created_); }

void Pipe::holdAtFlap(Egg& egg) {
  if (!std::exchange(egg.hasTouchedCap, true)) play("pipe-flap-open");
  flap_->cancelTweens();
  tween(flap_, {.rotation = flapAjar, .time = 125ms, .ease = outExpo, .tag = untilPaused});
}

void Pipe::lose(Egg& egg) {
  ++resolved_;
  checkEnd();
  swingFlap();
  eggs_->add<Bang>(app_, egg.position() - Vec2{0, 15});
}

void Pipe::offerTo(int index, Sprite& monster) {
  const Ref<Egg> egg = eggs_->getFirstEgg();
  if (!egg) return;

  // Rolling is checked before colour, so an early touch gets the same answer from every monster.
  // Neither an early nor a wrong touch changes the score.
  if (!egg->hasFinished) {
    play("monster-touch-egg-still-rolling");
    eaters_->add<Cloud>(app_, monster.position() + monster.size() * Vec2{1.0 / 3, -4.0 / 3});
  } else if (egg->color != index) {
    playOneOf("monster-shaking-wrong-", 2);
    Eaters::shake(monster);
  } else {
    feed(egg, monster);
  }
}

Script Pipe::feed(Ref<Egg> egg, Ref<Sprite> monster) {
  // Taking the egg out of play first keeps a second touch from feeding it again, and without its
  // body only the tween moves it.
  egg->softRemove();
  swingFlap();
  eaters_->insertInPlace(egg);
  play("egg-falling-into-mouth");
  play("monster-touch-to-eat-" + std::to_string(egg->color));
  ++eaten_;
  ++resolved_;

  // The egg is now in the monsters' group, where a position is a bottom-left corner. For a monster
  // 90 by 120 the mouth is 45 to the right and 20 up.
  const Vec2 mouth = monster->position() + monster->size() * Vec2{1.0 / 2, -1.0 / 6};
  tween(egg, {.to = mouth, .rotation = 0, .time = 700ms, .tag = untilPaused}).then([egg] { egg->remove(); });
  co_await hold(500ms, untilPaused);
  play("eat");
  Eaters::eat(*monster);

  // This wait carries no tag, so pause does not cancel it by tag as it does the one above.
  co_await hold(2s);
  // The 1.0 forces a fractional division: 15 of 30 gives 0.5, where whole numbers would give 0.
  progress_->fillStars(1.0 * eaten_ / eggsInAGame);
  checkEnd();
}

Script Pipe::swingFlap() {
  flap_->cancelTweens();
  co_await tween(flap_, {.rotation = flapOpen, .time = 250ms, .ease = outExpo, .tag = untilPaused});
  tween(flap_, {.rotation = flapClosed, .time = 250ms, .delay = 100ms, .ease = inExpo, .tag = untilPaused});
}

void Pipe::checkEnd() {
  // The flag is set only once the count is full. If two feedings are still waiting when the last
  // egg is resolved, both come here, and only the first announces the end.
  if (resolved_ < eggsInAGame || std::exchange(endAnnounced_, true)) return;
  eggs_->pause();
  hold(500ms).then([this] { onGameOver.emit(stars()); });
}

int Pipe::stars() const { return eaten_ == eggsInAGame ? 3 : eaten_ >= eggsForTwoStars ? 2 : 1; }

}  // namespace fennel::pipe_game
