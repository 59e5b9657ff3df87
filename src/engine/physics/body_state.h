#pragma once

#include <box2d/box2d.h>

#include "engine/physics/physics.h"

namespace fennel {

inline constexpr double unitsPerMetre = 30;

inline b2Vec2 unscaled(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
inline b2Vec2 inMetres(Vec2 v) { return unscaled(v / unitsPerMetre); }
inline Vec2 inUnits(b2Vec2 v) { return Vec2{v.x, v.y} * unitsPerMetre; }

// What ties a node to its Box2D body.
struct BodyState : std::enable_shared_from_this<BodyState> {
  bool exists() const { return body && *nodeLife; }
  void destroy();
  void giveMassIfNone() const;
  // Takes the body to wherever the game has put the node since the last step.
  void followNode();
  void moveNode();

  b2Body* body = nullptr;
  Node* node = nullptr;
  Life nodeLife;
  Vec2 position;  // The node's, when the two last agreed.
  double rotation = 0;
  Signal<const Collision&> collided, preCollided;
};

}  // namespace fennel
