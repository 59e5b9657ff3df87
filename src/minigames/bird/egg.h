#pragma once

#include "services/actor.h"

namespace fennel::bird {

// The egg that jumps. It rises on a tween, falls under physics, and notices when a basket has caught it.
class Egg : public Image, protected InApp {
 public:
  Egg(Group& parent, App& app, double scale = 1);

  bool canJump() const { return state_ == State::sitting; }
  // Straight up to a little above the target, and down again.
  Script JumpUp(Vec2 target);
  // It will neither settle nor jump again.
  void giveUp();
  // Stops watching for a landing.
  void closeAll() { watching_.cancel(); }

  Signal<> eggStartJump;
  Signal<> eggInTheBasket;
  Signal<> onNewYPosition;  // It has settled and turned upright.

 private:
  // An armed egg has glanced slowly off a basket, and settles as soon as it neither rises nor falls.
  enum class State { sitting, rising, falling, armed, settling, lost };

  void addWeight();
  void removeWeight() { weight_.remove(); }
  void onCollision(const Collision& collision);
  void watchForLanding();
  Script Reset();
  void onRemoved() override;

  State state_ = State::sitting;
  Body body_;
  Ref<Shape> weight_;
  Time lastMoved_{};
  Task watching_, settling_;
};

}  // namespace fennel::bird
