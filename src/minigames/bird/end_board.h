#pragma once

#include "minigames/bird/art.h"

namespace fennel::bird {

// The board with a home and a replay button that ends the game, won or lost. It takes no touches until it is shown.
class EndBoard : public Actor {
 public:
  enum class Button { home, restart };

  EndBoard(Group& parent, App& app) : Actor(parent, app) {
    alpha = 0;
    addImage(art(app_, "end-panel-bg"));
    addButton("btn-home", -1, Button::home);
    addButton("btn-replay", 1, Button::restart);
  }

  void show() {
    const double home = std::exchange(x, -W);
    tween({.x = home, .alpha = 1, .time = 750ms, .ease = outExpo});
  }

  Signal<Button> endBoardBtnClicked;

 private:
  void addButton(std::string_view frame, int side, Button type) {
    const auto button = addImage(art(app_, frame));
    button->x = side * button->width();
    onRelease(button, [this, type] { endBoardBtnClicked.emit(type); });
  }
};

}  // namespace fennel::bird
