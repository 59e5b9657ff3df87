#pragma once

#include "minigames/bird/egg.h"
#include "minigames/bird/end_board.h"
#include "minigames/bird/progress_indicator.h"
#include "minigames/bird/stage.h"

namespace fennel::bird {

// Every touch makes the egg jump for the next basket, until it reaches its mother or misses and falls.
class BirdGame : public Actor {
 public:
  BirdGame(Group& parent, App& app);

  // Stops listening for jumps.
  void reset() { jumpListener_.cancel(); }
  Egg& egg() const { return *egg_; }

  Signal<> onGameRestart, onGameGoHome;

 private:
  void addFloor();
  void jump();
  void settle();
  void scroll();
  void showProgress();
  void showBoard();
  Script win();
  Script lose();
  void onBoardButton(EndBoard::Button button);

  Ref<Stage> stage_;
  Ref<Egg> egg_;
  Ref<ProgressIndicator> progress_;
  Ref<EndBoard> board_;
  Ref<Shape> floor_;
  Task jumpListener_;
};

}  // namespace fennel::bird
