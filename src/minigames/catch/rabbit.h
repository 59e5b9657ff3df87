#pragma once

#include "services/actor.h"

namespace fennel::eggcatch {

// The catcher, who holds its basket out to the left or the right.
class Rabbit : public Actor {
 public:
  enum class Sound { swish, none };

  static constexpr double stride = 80;  // From the middle of the screen to either of its two places.

  Rabbit(Group& parent, App& app);

  Task moveLeft() { return turnTo(-1, Sound::swish); }
  Task moveRight(Sound sound = Sound::swish) { return turnTo(1, sound); }
  // The first few eggs that it catches peep out of the basket.
  void appearEgg(const std::string& wrap);

 private:
  Task turnTo(int side, Sound sound);

  std::size_t eggsShown_ = 0;
};

}  // namespace fennel::eggcatch
