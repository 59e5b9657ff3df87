/*
 * Plays by watching the next basket and tapping when a flight from now would end at the wished
 * distance from it. The method jump picks the moment and hands over to jumpNow, which judges by
 * sound alone whether the egg landed or fell; win and lose string such jumps together.
 */
#include "support/bird_player.h"

namespace fennel {
namespace {

constexpr int jumpsToTheTop = 19;
constexpr Time flight = 600ms;
constexpr double halfABasket = 51.5;

}  // namespace

Vec2 BirdPlayer::nextBasket() {
  const double above = egg().y;
  for (const Sight& basket : game_.all("basket")) {
    if (basket.bounds.yMax < above) return basket.bounds.centre();
  }
  throw Error("there is no basket above the egg");
}

BirdPlayer::Outcome BirdPlayer::jump(double missBy) {
  const double left = halfABasket, right = game_.app().screen.width - halfABasket;
  double before = nextBasket().x;
  // One frame has to pass, so that before and x below are a frame apart and differ by the basket's
  // speed.
  game_.frame();
  const auto timeToJump = [&] {
    const double x = nextBasket().x;
    // If a flight took 36 frames, a basket going from 100 to 102 would be expected at 102 + 2 * 36
    // = 174.
    double ahead = x + (x - std::exchange(before, x)) * (flight / frameTime);
    // With the right edge at 400, 410 is mirrored to 2 * 400 - 410 = 390.
    ahead = 2 * std::clamp(ahead, left, right) - ahead;  // A basket turns round at the edge.
    return std::abs(std::abs(ahead - egg().x) - missBy) < 3;
  };
  return game_.waitUntil(timeToJump) ? jumpNow() : Outcome::hung;
}

BirdPlayer::Outcome BirdPlayer::jumpNow() {
  const Time start = game_.now();
  const auto heard = [&](std::string_view sound) { return !game_.timesHeard(sound, start).empty(); };
  game_.tap(game_.app().screen.middle());
  if (!game_.waitUntil([&] { return heard("egg-sitting.mp3") || heard("fall.mp3"); }, 10s)) return Outcome::hung;
  if (heard("fall.mp3")) return Outcome::fell;
  game_.wait(1s);
  return Outcome::landed;
}

bool BirdPlayer::win() {
  for (int i = 0; i < jumpsToTheTop; ++i) {
    if (jump() != Outcome::landed) return false;
  }
  return waitForBoard();
}

// The second basket hangs right above the first, and cannot be missed.
bool BirdPlayer::lose() { return jump() == Outcome::landed && jump(110) == Outcome::fell && waitForBoard(); }

bool BirdPlayer::waitForBoard() {
  if (!game_.waitToSee("end-panel-bg", 5s)) return false;
  game_.wait(750ms);
  return true;
}

}  // namespace fennel
