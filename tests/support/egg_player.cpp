/*
 * Taps through a six-egg game one step at a time: on a button if one is shown, else on the middle
 * of the screen, followed by a pause of pace_. The condition given to playUntil is asked before
 * each step, for 400 s at most.
 */
#include "support/egg_player.h"

namespace fennel {

void EggPlayer::step() {
  std::vector<Sight> buttons;
  for (const char* name :
       {"Gumball/btn-play.png", "sc1-pipe.png", "sc4-chicken.png", "sc7-chest.png", "sc8-pump-bottom.png"}) {
    if (buttons.empty()) buttons = game_.all(name);
  }
  const Screen& screen = game_.app().screen;
  // Buttons of one name take turns, as presses_ carries on from tap to tap: with three, they go 0,
  // 1, 2, 0.
  game_.tap(buttons.empty() ? Vec2{screen.cx, screen.cy} : buttons[presses_++ % buttons.size()].bounds.centre());
  game_.wait(pace_);
}

bool EggPlayer::playUntil(const std::function<bool()>& condition) {
  for (const Time end = game_.now() + 400s; !condition(); step()) {
    if (game_.now() > end) return false;
  }
  return true;
}

bool EggPlayer::playToNextButton() {
  if (!playUntil([this] { return game_.heard("cheer.mp3") > 0; }) || !game_.waitToSee("btn-next.png")) return false;
  game_.wait(400ms);
  return true;
}

Engine::Stats EggPlayer::leaveAfter(Time stay, Time timeToGetHome) {
  const Time end = game_.now() + stay;
  while (game_.now() < end) step();
  game_.back();
  // Cleared after the key, so that only what sounds later is held against the game.
  game_.events.clear();
  EXPECT_TRUE(game_.waitForScene("mainMenu", timeToGetHome));
  game_.wait(11s);
  EXPECT_THAT(game_.logged<event::Sound>(), testing::IsEmpty());
  return game_.engine().stats();
}

SceneParams lastEggToGo() {
  SceneParams params{.eggWrapsTop = std::vector<EggEntry>(eggsPerGame, {"wrap31", true})};
  params.eggWrapsTop->front().isFinished = false;
  return params;
}

}  // namespace fennel
