#pragma once

#include "minigames/bird/art.h"

namespace fennel::bird {

// The baby bird that hatches beside its mother.
class MotherEgg : public Actor {
 public:
  MotherEgg(Group& parent, App& app)
      : Actor(parent, app), baby_(addImage(art(app, "babay-bird"), {.at = {25, -25}, .alpha = 0})) {}

  void show() { tween(baby_, {.alpha = 1, .time = 100ms, .ease = inQuart}); }

 private:
  Ref<Image> baby_;
};

}  // namespace fennel::bird
