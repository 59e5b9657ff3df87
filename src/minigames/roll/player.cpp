#include "minigames/roll/player.h"

#include "catalogue/egg_physics.h"
#include "minigames/roll/art.h"
#include "minigames/roll/game_end.h"
#include "toolkit/cartoon_fx.h"

namespace fennel::roll {
namespace {

constexpr double eggScale = 0.5;
constexpr double cruisingSpeed = 180, rollingTorque = 10;
constexpr Vec2 starPush{4, 0};
constexpr double hopHeight = 50;
constexpr double deepInside = 24;  // From the egg's centre to an obstacle's. A stopped egg is at least 30 away.

}  // namespace

Player::Player(Group& track, App& app) : Image(track, art(app, "egg")), InApp(app) {
  name = "player";
  setScale(eggScale);
  body_ = app_.physics.addBody(*this, BodyType::dynamic, EggRollPhysics.physicsData(0.5 * eggScale).get("egg"));
  listen(body_.collided(), [this](const Collision& collision) {
    if (collision.began()) onContact(*collision.other);
  });
  onFrame([this] { adjustSound(); });
  rolling_ = startRolling();
}

Script Player::startRolling() {
  co_await wait(250ms);
  rolling_ = onFrame([this] { roll(); });
}

void Player::roll() {
  if (positioning_.running() || jumping_.running()) return;
  if (body_.velocity().x < cruisingSpeed) body_.applyTorque(rollingTorque);
}

void Player::adjustSound() { engine_.setPitch(body_.velocity().x / cruisingSpeed); }

void Player::stopRoll() {
  rolling_.cancel();
  engine_.stop();
}

void Player::onRemoved() {
  engine_.stop();
  Image::onRemoved();
}

void Player::onContact(Node& other) {
  if (auto* obstacle = dynamic_cast<Obstacle*>(&other)) meet(*obstacle);
  if (auto* star = dynamic_cast<Star*>(&other)) meet(*star);
  if (other.name == GameEnd::wallName) onEndReached.emit();
}

void Player::meet(Obstacle& obstacle) {
  lastObstacle_ = obstacle;
  if (mode_ == Mode::normal) {
    if (!std::exchange(obstacle.hitSound, true)) app_.sound_controls.play_effect_single("hit");
  } else if (!std::exchange(obstacle.isJumped, true)) {
    jump();
    obstacle.letPass();
  }
}

// Each of the egg's pieces gets its push as it enters the star, so the speed builds up over a few frames.
void Player::meet(Star& star) {
  body_.applyImpulse(starPush);
  if (!star.take()) return;
  play("star");
  after(300ms, [this] { play("turbo"); });
  turbo_.cancel();
  turbo_ = setAutoJump();
}

Script Player::setAutoJump() {
  mode_ = Mode::jump;
  startEmit();
  co_await wait(3s);
  endEmit();
  co_await wait(250ms);
  mode_ = Mode::normal;
}

// A hop and a lane change take over from each other, so that the egg always comes down on its lane.
void Player::jump() {
  if (jumping_.running()) return;
  const double groundY = positioning_.running() ? laneY_ : y;
  cutFlightShort();
  jumping_ = hop(groundY);
}

void Player::positionY(double laneY) {
  const bool upwards = laneY < std::exchange(laneY_, laneY);
  cutFlightShort();
  positioning_ = glide(upwards ? outBack : inBack);
}

Script Player::hop(double groundY) {
  takeOff();
  co_await tween({.y = groundY - hopHeight, .time = 250ms, .ease = outExpo});
  co_await tween({.y = groundY, .time = 250ms, .ease = inExpo});
  land();
}

Script Player::glide(Easing ease) {
  takeOff();
  co_await tween({.y = laneY_, .time = 400ms, .ease = ease});
  land();
}

void Player::cutFlightShort() {
  jumping_.cancel();
  positioning_.cancel();
  cancelTweens();
}

// Nothing brakes a flying egg, so it keeps only its forward speed: any other could carry it off the track.
void Player::takeOff() {
  body_.setVelocity({std::max(0.0, body_.velocity().x), 0});
  body_.setSensor(true);
  body_.setGravityScale(0);
}

// An obstacle that the egg lands inside gives way, or it would squeeze the egg through the lane's floor.
void Player::land() {
  if (lastObstacle_ && x > lastObstacle_->x - deepInside) lastObstacle_->letPass();
  body_.setSensor(false);
  body_.setGravityScale(1);
}

void Player::startEmit() {
  if (!trail_.running()) trail_ = onFrame([this] { emitSmallStars(); });
}

void Player::emitSmallStars() {
  if (starIndex_++ % 4 != 0) return;
  const auto star = parent()->addImage(app_.sheets[sheet::fx].frame("particle-star-small"),
                                       {.at = {x, y + random_.between(-20, 20)}});
  star->fill = hex2rgb(random_.pick(pastels));
  star->setScale(random_.between(15, 30) / 100.0);
  star->tween({.x = x - 100, .rotation = random_.between(-90, 90), .alpha = 0, .time = 1500ms, .ease = outSine})
      .then([spent = star.get()] { spent->remove(); });
  toFront();
}

Script Player::playEndAnimation(Vec2 friedEgg) {
  if (std::exchange(isRemoved_, true)) co_return;
  const Vec2 pan = parent()->toLocal(friedEgg);
  stopRoll();
  cutFlightShort();
  body_.remove();

  play("endjump");
  const double upright = 360 * std::ceil(rotation / 360);
  co_await tween({.to = pan + Vec2{20, -100}, .rotation = upright, .scale = 1.2 * eggScale, .ease = outExpo});
  co_await tween({.to = pan + Vec2{40, 10}, .scale = eggScale, .ease = inExpo});

  onEndAnimationComplete.emit();
  tween({.alpha = 0, .time = 100ms, .ease = outExpo});
  play("omelette");
  CartoonFX(app_).emitSmallStarsFromPoint(*parent(), pan);
}

}  // namespace fennel::roll
