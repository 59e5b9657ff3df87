#pragma once

#include "spin/prize_wheel.h"

namespace fennel {

// A wheel of eight eggs, two of each kind, that one touch spins. The egg that stops under the pointer is the prize.
class DailySpinner : public Actor {
 public:
  DailySpinner(Group& parent, App& app);

  // Makes the play label breathe. The wheel can be spun before that.
  void show();
  // Moves it all down the screen.
  void setmoveY(double moveY) { y = moveY; }
  // Unlike the parts of the egg games, it leaves the app's other timers and tweens running.
  void destroy() { remove(); }

  Signal<> onSpinStart;
  // When the prize has reached the middle, with what the prize scene needs to know of it.
  Signal<const SceneParams&> onResult;

 private:
  void addEggs();
  Script run();

  Ref<PrizeWheel> wheel_;
  Ref<Image> title_, button_, label_, pointer_;
  std::vector<SceneParams> prizes_;  // By slot.
  Task pulsing_;
};

}  // namespace fennel
