#pragma once

#include "minigames/roll/engine_sound.h"
#include "minigames/roll/items.h"

namespace fennel::roll {

// The egg. It rolls to the right by itself, and knows what to do about whatever it meets.
class Player : public Image, protected InApp {
 public:
  enum class Mode { normal, jump };  // "Jump" is the turbo, in which it hops over obstacles.

  Player(Group& track, App& app);

  Mode mode() const { return mode_; }
  bool canSteer() const { return mode_ == Mode::normal && !isRemoved_; }

  // Glides up or down to another lane, through whatever is in the way.
  void positionY(double laneY);
  // Leaps into the pan. The point is the fried egg's top-left corner on the screen.
  Script playEndAnimation(Vec2 friedEgg);
  void stopRoll();

  Signal<> onEndReached, onEndAnimationComplete;

 private:
  Script startRolling();
  void roll();
  void adjustSound();

  void onContact(Node& other);
  void meet(Obstacle& obstacle);
  void meet(Star& star);
  Script setAutoJump();
  void jump();

  Script glide(Easing ease);
  Script hop(double groundY);
  void cutFlightShort();
  void takeOff();
  void land();

  void startEmit();
  void endEmit() { trail_.cancel(); }
  void emitSmallStars();

  void onRemoved() override;

  Mode mode_ = Mode::normal;
  bool isRemoved_ = false;
  double laneY_ = 0;
  int starIndex_ = 0;
  Body body_;
  Ref<Obstacle> lastObstacle_;
  EngineSound engine_{app_};
  Task rolling_, trail_, turbo_, positioning_, jumping_;
};

}  // namespace fennel::roll
