#pragma once

#include "services/actor.h"

namespace fennel::pipe_game {

// The three monsters, side by side, each standing on its bottom-left corner.
class Eaters : public Actor {
 public:
  Eaters(Group& parent, App& app);

  static void shake(Sprite& monster);
  static void eat(Sprite& monster) { monster.play("eatting"); }

  // The index is the colour of the eggs that the monster eats.
  Signal<int, Sprite&> onEaterTouched;
};

}  // namespace fennel::pipe_game
