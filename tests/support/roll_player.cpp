/*
 * Steers the egg by what the screen shows, looking again every 50 ms until a condition holds or
 * its time runs out.
 */
#include "support/roll_player.h"

namespace fennel {

int RollPlayer::laneAt(double y) const {
  // Measured up from the bottom edge, so a point 200 above it is in lane 1.
  const double height = game_.app().screen.height - y;
  return height > 235 ? 0 : height > 150 ? 1 : 2;
}

// Decides by the first thing ahead of the egg.
void RollPlayer::steer() {
  const Vec2 at = egg();
  for (const Sight& sight : game_.all()) {
    const bool star = sight.frame == "star";
    const Vec2 item = sight.bounds.centre();
    if (!(star || sight.frame.starts_with("obs")) || item.x < at.x) continue;

    const int mine = laneAt(at.y), its = laneAt(item.y);
    // A star in the egg's own lane and an obstacle in another both need no tap.
    if (item.x > game_.app().screen.width || star == (mine == its)) return;
    // A star is followed; an obstacle is dodged downwards, except from the bottom lane, 2, where
    // the way is up.
    game_.tapOn((star ? its < mine : mine == 2) ? "btn-up" : "btn-down");
    game_.wait(400ms);
    return;
  }
}

bool RollPlayer::steerUntil(const std::function<bool()>& condition, Time patience) {
  for (const Time end = game_.now() + patience; !condition(); game_.wait(50ms)) {
    if (game_.now() >= end) return false;
    // egg() throws while no egg is visible.
    if (game_.sees("egg")) steer();
  }
  return true;
}

bool RollPlayer::reachTurbo() {
  const int before = game_.heard("star1.mp3");
  return steerUntil([&] { return game_.heard("star1.mp3") > before; });
}

bool RollPlayer::finish() {
  return steerUntil([&] { return game_.sees("btn-replay.png"); });
}

}  // namespace fennel
