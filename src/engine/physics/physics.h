#pragma once

#include "engine/display/node.h"
#include "engine/physics/fixture.h"

namespace fennel {

enum class BodyType { fixed, dynamic };

struct Collision;
struct BodyState;

// A handle to the rigid body of a node. Once the body, its node or the world is gone, using it does nothing.
// Positions and velocities are in content units and angles in degrees; impulses and torques are Box2D's own.
class Body {
 public:
  Body();
  explicit Body(std::shared_ptr<BodyState> state) : state_(std::move(state)) {}

  explicit operator bool() const;
  void remove() const;

  void setType(BodyType type) const;
  void setSensor(bool sensor) const;
  void setGravityScale(double scale) const;

  Vec2 velocity() const;
  void setVelocity(Vec2 velocity) const;
  void setAngularVelocity(double degreesPerSecond) const;

  // The point is in the coordinates of the node's parent, and is the node's own position unless given.
  void applyImpulse(Vec2 impulse, std::optional<Vec2> at = {}) const;
  void applyTorque(double torque) const;
  void weld(const Body& other, Vec2 at) const;

  // Whether the two were in contact in the last step.
  bool touches(const Body& other) const;

  // Both are sent after the step, so handlers may change bodies: `collided` for every pair of fixtures that begins or
  // ends its contact, `preCollided` once a step for every solid body that is about to be pushed against.
  Signal<const Collision&>& collided() const;
  Signal<const Collision&>& preCollided() const;

 private:
  std::shared_ptr<BodyState> state_;
};

struct Collision {
  enum class Phase { began, ended };

  Phase phase = Phase::began;
  Ref<Node> other;
  Body otherBody;

  bool began() const { return phase == Phase::began; }
};

// The one world of rigid bodies. A body stands at its node's position within the node's own parent, moves the node,
// and follows it when the game moves it.
class Physics {
 public:
  Physics();
  ~Physics();

  // Starts a new world with gravity (0, 9.8) or resumes a paused one.
  void start();
  void pause();
  // Drops every body.
  void stop();
  bool running() const;
  void setGravity(Vec2 metresPerSecondSquared);

  // Replaces the body that the node had. Without a started world the result is a body that is already gone.
  Body addBody(const Ref<Node>& node, BodyType type, std::span<const Fixture> fixtures);
  Body addBody(const Ref<Node>& node, BodyType type, const Fixture& fixture = {}) {
    return addBody(node, type, std::span(&fixture, 1));
  }

  int bodyCount() const;
  void step();

 private:
  class World;

  std::shared_ptr<World> world_;
};

}  // namespace fennel
