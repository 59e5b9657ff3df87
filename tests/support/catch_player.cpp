/*
 * Plays by comparing sides: when the first falling egg and the rabbit are on different sides of
 * the nest's middle, it taps the button for the egg's side, and looks again every 50 ms. Both
 * goals run through playUntil, which gives up after 180 s.
 */
#include "support/catch_player.h"

namespace fennel {

bool CatchPlayer::catchEggs(int count) {
  // Counts on from what was heard before, so that each call asks for new eggs.
  const int goal = game_.heard("egg-catch.mp3") + count;
  return playUntil([&] { return game_.heard("egg-catch.mp3") >= goal; });
}

bool CatchPlayer::playToEndPanel() {
  return playUntil([&] { return game_.sees("end-panel"); });
}

std::vector<Sight> CatchPlayer::eggsInTheAir() { return eggs(false); }
std::vector<Sight> CatchPlayer::eggsInTheBasket() { return eggs(true); }

bool CatchPlayer::playUntil(const std::function<bool()>& done) {
  for (const Time end = game_.now() + 180s; !done(); game_.wait(50ms)) {
    if (game_.now() >= end) return false;
    const std::vector<Sight> falling = eggsInTheAir();
    if (falling.empty()) continue;
    const double middle = game_.centreOf("nest.png").x;
    const bool eggIsLeft = falling.front().bounds.centre().x < middle;
    const bool rabbitIsLeft = game_.centreOf("rabit.png").x < middle;
    if (eggIsLeft != rabbitIsLeft) game_.tapOn(eggIsLeft ? "btn-left.png" : "btn-right.png");
  }
  return true;
}

std::vector<Sight> CatchPlayer::eggs(bool inBasket) {
  const double rim = game_.centreOf("rabit.png").y + 20;
  std::vector<Sight> found = game_.allFrom("-step1.png");
  // Eggs that are partly transparent belong to neither list; the others are split by whether their
  // centre is below the rim.
  std::erase_if(found, [&](const Sight& egg) { return egg.alpha < 1 || (egg.bounds.centre().y > rim) != inBasket; });
  return found;
}

}  // namespace fennel
