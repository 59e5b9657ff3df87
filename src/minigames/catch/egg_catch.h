#pragma once

#include "minigames/catch/chicken.h"
#include "minigames/catch/rabbit.h"

namespace fennel::eggcatch {

// A hen lays eggs that roll off a roof, ever faster, until the rabbit has caught twenty. A miss costs nothing.
class EggCatch : public Actor {
 public:
  EggCatch(Group& parent, App& app);

  void show() { laying_ = layEggs(); }
  // These hold and release the physics world only.
  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  // No egg that has been laid is caught or missed after this.
  void destroy();

  Signal<int> onGameOver;  // With the stars.

 private:
  void addControls();
  Script holdBasketOut(int side, Task move);
  Script layEggs();
  void checkEggs();
  Script catchEgg(Ref<Egg> egg);
  Script finish();
  double level() const;

  Ref<Chicken> chicken_;
  Ref<Rabbit> rabbit_;
  Ref<Shape> catchZone_;
  std::vector<Ref<Egg>> falling_;
  Task laying_;
  int catches_ = 0;
  bool paused_ = false;
};

}  // namespace fennel::eggcatch
