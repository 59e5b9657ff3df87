/*
 * Takes the egg through a jump as a state machine. JumpUp lifts it on a tween, then hands it to
 * physics with a hidden weight welded on. Collisions may arm it, and a check on every frame starts
 * Reset once it is still enough. Reset fixes the body again, announces the landing, turns the egg
 * upright and only then allows the next jump.
 */
#include "minigames/bird/egg.h"

#include "catalogue/egg_physics.h"
#include "minigames/bird/art.h"

namespace fennel::bird {
namespace {

constexpr double overshoot = 90;
constexpr double stillSpeed = 10, glancingSpeed = 90;
// Far longer than an egg hangs at the top of a bounce, so only a basket can hold it still for this long.
constexpr Time restTime = 300ms;

}  // namespace

Egg::Egg(Group& parent, App& app, double scale) : Image(parent, art(app, "egg-player")), InApp(app) {
  app_.sound_controls.prepare_effect({{"eggsitting", "Assets/Sounds/BirdGame/egg-sitting.mp3"},
                                      {"jump", "Assets/Sounds/BirdGame/jump.mp3"},
                                      {"fall", "Assets/Sounds/BirdGame/fall.mp3"}});
  name = "egg";
  setScale(scale);
  body_ = app_.physics.addBody(*this, BodyType::fixed, EggPhysics.physicsData(0.5 * scale).get("egg-player"));
  body_.setSensor(true);
  listen(body_.collided(), [this](const Collision& collision) { onCollision(collision); });
  watching_ = onFrame([this] { watchForLanding(); });
}

Script Egg::JumpUp(Vec2 target) {
  state_ = State::rising;
  // The egg peaks 90 above its target so that it can drop onto it: from y 500 to a target at 300
  // it rises 290, up to y 210.
  const double rise = std::abs(y - target.y) + overshoot;
  double tilt = random_.between(15, 80);
  tilt *= -app_.utils.coinToss();
  eggStartJump.emit();
  play("jump");
  co_await tween({.y = y - rise, .rotation = tilt, .time = 400ms, .ease = outCubic});

  state_ = State::falling;
  // The fall starts almost without speed, and lastMoved_ may still date from an earlier jump.
  // Without this the egg could pass for one at rest in mid-air.
  lastMoved_ = now();
  addWeight();
  body_.setType(BodyType::dynamic);
  body_.setSensor(false);
  body_.applyTorque(tilt / 20);
  toBack();
}

// The weight pulls the egg down fast, and turns its bottom downwards.
void Egg::addWeight() {
  const double radius = 10 * xScale;
  const Vec2 at = position() + Vec2::heading(rotation + 90) * (0.3 * width());
  weight_ = parent()->addCircle(radius, white, {.at = at, .visible = false});
  const Body weight = app_.physics.addBody(weight_, BodyType::dynamic,
                                           {.radius = radius, .density = 5 * xScale, .friction = 0, .bounce = 0});
  weight.setGravityScale(10);
  body_.weld(weight, at);
}

void Egg::onCollision(const Collision& collision) {
  // Only the end of a contact with a basket can arm the egg, and only at a vertical speed above
  // -10 and up to 90: leaving at 50 arms it, at 200 it does not.
  if (state_ != State::falling || collision.began() || collision.other->name != "basket") return;
  const double fall = body_.velocity().y;
  if (fall > -stillSpeed && fall <= glancingSpeed) state_ = State::armed;
}

void Egg::watchForLanding() {
  if (std::abs(body_.velocity().y) >= stillSpeed) {
    lastMoved_ = now();
  } else if (state_ == State::armed || (state_ == State::falling && now() - lastMoved_ >= restTime)) {
    // Reset changes the state before its first wait, so the following frames do not start it
    // again.
    settling_ = Reset();
  }
}

Script Egg::Reset() {
  state_ = State::settling;
  play("eggsitting");
  co_await wait(200ms);

  body_.setType(BodyType::fixed);
  removeWeight();
  eggInTheBasket.emit();
  // Turns to the nearest whole turn, not back through all of them: 400 degrees goes back to 360,
  // and 200 goes on to 360.
  co_await tween({.rotation = 360 * std::round(rotation / 360), .time = 200ms, .ease = outSine});

  state_ = State::sitting;
  onNewYPosition.emit();
}

void Egg::giveUp() {
  state_ = State::lost;
  settling_.cancel();
}

void Egg::onRemoved() {
  removeWeight();
  Image::onRemoved();
}

}  // namespace fennel::bird
