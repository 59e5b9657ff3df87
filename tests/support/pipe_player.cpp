/*
 * Looks every 200 ms for an egg on the flap and feeds it to its monster, until the end panel shows
 * or 240 s have passed.
 */
#include "support/pipe_player.h"

namespace fennel {

bool PipePlayer::playToEndPanel(int eggsToLose) {
  // Both eggs of a collision sound.
  const int bumps = game_.heard("egg-hitting-other-egg.mp3") + 2 * eggsToLose;
  for (const Time end = game_.now() + 240s; !game_.sees("end-panel"); game_.wait(200ms)) {
    if (game_.now() > end) return false;
    // With 1 heard before and 2 eggs to lose, no monster is touched until 1 + 2 * 2 = 5 have been
    // heard.
    if (game_.heard("egg-hitting-other-egg.mp3") < bumps) continue;
    if (const auto color = waitingColor()) touchMonster(*color);
  }
  return true;
}

std::optional<int> PipePlayer::waitingColor() {
  const Vec2 onFlap = game_.find("pipe").bounds.point(Anchor::bottom) + Vec2{28.5, -17};
  std::optional<int> color;
  for (const Sight& sight : game_.allFrom("PipeGame")) {
    if (sight.frame.starts_with("egg") && distance(sight.bounds.centre(), onFlap) < 14) color = sight.frame[3] - '0';
  }
  return color;
}

void PipePlayer::touchMonster(int color) {
  // Colour 1 is the first entry, and at throws for a colour outside 1 to 3.
  game_.tapOn(std::array{"eat.png", "green.png", "yellow.png"}.at(color - 1));
}

}  // namespace fennel
