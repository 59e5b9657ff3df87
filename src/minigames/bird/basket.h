#pragma once

#include "services/actor.h"

namespace fennel::bird {

// Where a basket hangs, and whether it swings before and after the egg has settled in it.
struct Level {
  bool centred = false;
  bool swingsEmpty = false;
  bool swingsWithEgg = false;
};

// One of the nests that the egg climbs. They are numbered from 1, the lowest, and the higher ones swing faster.
class Basket : public Actor {
 public:
  Basket(Group& parent, App& app, int number, const Level& level);

  // Swings from one side of the screen to the other until it is stopped.
  void move();
  void stopMove();
  bool isMoving() const { return swinging_.running(); }

  // Where an egg that sits here is, in the stage's coordinates.
  Vec2 seat() const;
  // From now on the egg moves with the basket, and the basket does what its level says.
  void receive(const Ref<Node>& egg);
  // Stops, and lets everything fall through.
  void invalidate();
  // Where the nest is drawn on the screen, and while the basket swings, all that the swing will take it across.
  Rect nestOnScreen() const;

 private:
  Script swing();
  // The two ends of the swing, in the stage's coordinates.
  std::pair<double, double> swingEnds() const;

  const int number_;
  const Level level_;
  Ref<Image> picture_;
  Body body_;
  Script swinging_;
};

}  // namespace fennel::bird
