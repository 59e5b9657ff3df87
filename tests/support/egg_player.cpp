#include "support/egg_player.h"

namespace fennel {

void EggPlayer::step() {
  std::vector<Sight> buttons;
  for (const char* name :
       {"Gumball/btn-play.png", "sc1-pipe.png", "sc4-chicken.png", "sc7-chest.png", "sc8-pump-bottom.png"}) {
    if (buttons.empty()) buttons = game_.all(name);
  }
  const Screen& screen = game_.app().screen;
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

}  // namespace fennel
