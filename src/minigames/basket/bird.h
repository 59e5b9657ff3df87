#pragma once

#include "minigames/basket/piece.h"

namespace fennel::basket {

// A bird that flies across the screen from the left, lingering on the way, and is gone.
class Bird : public Piece {
 public:
  Bird(Group& parent, App& app, double flyingY) : Piece(parent, app) {
    addAnimation({"bird-animation", {6, 7, 8, 9, 10, 11, 12, 13, 14}, 1s})->play();
    moveTo({-width(), flyingY});
    // A quarter of the screen beyond its right edge, where the whole bird is out of sight.
    tween({.x = W * 1.25, .time = random_.between(5s, 7s), .ease = outInBack}).then([this] { remove(); });
  }
};

}  // namespace fennel::basket
