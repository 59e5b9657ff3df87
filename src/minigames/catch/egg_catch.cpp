/*
 * Runs the egg-catching game. A script lays eggs into falling_ at random intervals, and a check on
 * every frame takes out those that meet the invisible catch zone or sink too low. Touches turn the
 * rabbit, and the zone follows it. The last catch needed stops the laying, empties the list and,
 * after a pause, reports the end of the game.
 */
#include "minigames/catch/egg_catch.h"

#include "toolkit/cartoon_fx.h"

namespace fennel::eggcatch {
namespace {

constexpr int catchesToWin = 20;
constexpr int catchesPerLevel = 2;
constexpr double gravityPerLevel = 0.75;

constexpr double groundHeight = 79;
constexpr Vec2 catchZoneSize{105, 75};
constexpr Vec2 catchSpot{120, 60};  // Across from the middle of the screen, and down from the rabbit's.
constexpr Vec2 buttonSize{72, 44.5};

constexpr Tag shrinking = "eggTrans";

}  // namespace

EggCatch::EggCatch(Group& parent, App& app) : Actor(parent, app), chicken_(add<Chicken>(app)) {
  chicken_->place({.at = {cx, cy - 70}, .scale = 0.8});
  addImage("Assets/Images/Games/EggCatch/ground.png",
           {.size = Vec2{W, groundHeight}, .at = {W / 2, H}, .anchor = Anchor::bottom});
  rabbit_ = add<Rabbit>(app_);
  rabbit_->moveTo({cx - Rabbit::stride, H - rabbit_->height() / 2 - groundHeight});
  catchZone_ = addRect(catchZoneSize, white, {.at = {cx - catchSpot.x, rabbit_->y + catchSpot.y}, .visible = false});
  addControls();

  holdBasketOut(1, rabbit_->moveRight(Rabbit::Sound::none));
  onFrame([this] { checkEggs(); });
}

void EggCatch::pause() {
  // The flag is swapped and tested in one step, so a repeated pause does not reach the physics
  // world again.
  if (!std::exchange(paused_, true)) app_.physics.pause();
}

void EggCatch::resume() {
  if (std::exchange(paused_, false)) app_.physics.start();
}

void EggCatch::destroy() {
  scheduler().cancelTagged(shrinking);
  falling_.clear();
}

void EggCatch::addControls() {
  const double rowY = H - buttonSize.y - 5;
  addImage("Assets/Images/Games/EggCatch/btn-left.png", {.size = buttonSize, .at = {10, rowY}, .anchor = Anchor::left});
  addImage("Assets/Images/Games/EggCatch/btn-right.png",
           {.size = buttonSize, .at = {W - 10, rowY}, .anchor = Anchor::right});

  const Vec2 padSize{W / 2, 4 * buttonSize.y};
  for (const int side : {-1, 1}) {
    // Each pad is half the screen wide and centred on its own half, so a touch well away from the
    // small button pictures still counts.
    const auto pad = addHitArea(padSize, {.at = {W / 2 + side * W / 4, rowY - padSize.y / 1.5}, .anchor = Anchor::top});
    onTouch(pad, [this, side](const Touch& touch) {
      if (touch.began()) holdBasketOut(side, side < 0 ? rabbit_->moveLeft() : rabbit_->moveRight());
      return true;
    });
  }
}

Script EggCatch::holdBasketOut(int side, Task move) {
  // The zone changes sides only when the rabbit's turn is over; until then eggs are still caught
  // on the old side.
  co_await move;
  catchZone_->x = cx + side * catchSpot.x;
}

Script EggCatch::layEggs() {
  for (;;) {
    co_await hold(random_.between(800ms, 3500ms));
    falling_.push_back(chicken_->generateEgg());
    // Set once, when the egg is laid, so a catch that raises the level does not speed up eggs
    // already on their way.
    falling_.back()->body.setGravityScale(level());
  }
}

void EggCatch::checkEggs() {
  // Goes through a copy, because eggs are erased from falling_ inside the loop.
  for (const Ref<Egg>& egg : std::vector(falling_)) {
    const bool caught = Utils::hasCollided(egg, catchZone_);
    const bool missed = egg->y > H - 100;
    // The winning catch empties the list, and so spares the eggs after it.
    if (!(caught || missed) || std::erase(falling_, egg) == 0) continue;
    // An egg that is in the zone and also low enough to be missed counts as caught.
    if (caught) {
      catchEgg(egg);
    } else {
      play("egg-miss");
      egg->remove();
    }
  }
}

Script EggCatch::catchEgg(Ref<Egg> egg) {
  CartoonFX(app_).emitSmallStarsFromPoint(*this, catchZone_->position() - Vec2{0, 40});
  egg->removePhysics();
  play("egg-catch");
  // finish() cancels the shrinking tweens that are already running. This egg's own tween starts
  // after it, so the winning egg still shrinks into the basket.
  if (++catches_ == catchesToWin) finish();

  co_await tween(egg, {.y = egg->y + 50, .scale = 0.1, .alpha = 0, .time = 250ms, .tag = shrinking});
  rabbit_->appearEgg(egg->wrap);
  egg->remove();
}

Script EggCatch::finish() {
  laying_.cancel();
  destroy();
  co_await hold(500ms);
  onGameOver.emit(3);
}

// The gravity scale of new eggs.
double EggCatch::level() const {
  // Whole-number division, so the speed goes up on every second catch: 5 catches give 5 / 2 = 2
  // speed-ups and a scale of 1 + 2 * 0.75 = 2.5.
  const int speedUps = catches_ / catchesPerLevel;
  return 1 + speedUps * gravityPerLevel;
}

}  // namespace fennel::eggcatch
