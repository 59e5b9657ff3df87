/*
 * Carries out what game code asks of a Body on the Box2D body behind it, and keeps that body and
 * its node in step. Copies of a Body share one BodyState, whose `position` and `rotation` record
 * where node and body last agreed. followNode() compares the node with that record and moves the
 * body; moveNode() writes the result of a step back to both. Calls that depend on where the body
 * is run followNode() first, since the game may have moved the node since the last step.
 */
#include "engine/physics/body_state.h"

namespace fennel {

void BodyState::destroy() {
  if (!body) return;
  // The pointer is cleared first because DestroyBody ends the body's contacts, which reports back
  // to the world's listener. By then exists() is false, so nothing is queued for a dying body.
  b2Body* gone = std::exchange(body, nullptr);
  gone->GetWorld()->DestroyBody(gone);
  collided.clear();
  preCollided.clear();
}

// Box2D gives a dynamic body of density 0 no mass, and such a body never falls.
void BodyState::giveMassIfNone() const {
  if (body->GetType() != b2_dynamicBody || body->GetMass() > 0) return;
  // The moment of inertia is 0, so Box2D lets such a body fall and slide but not turn from
  // torques.
  const b2MassData oneKilogram{1, b2Vec2_zero, 0};
  body->SetMassData(&oneKilogram);
}

void BodyState::followNode() {
  // Without this exit SetTransform and SetAwake would run in every step, and no body could ever
  // fall asleep.
  if (node->position() == position && node->rotation == rotation) return;
  position = node->position();
  rotation = node->rotation;
  body->SetTransform(inMetres(position), static_cast<float>(radians(rotation)));
  body->SetAwake(true);
  // A sleeping body that rests on this one would otherwise stay where it is after its support has
  // moved away.
  for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

void BodyState::moveNode() {
  if (body->GetType() != b2_dynamicBody) return;
  // The record is set along with the node, so that the next followNode() does not take this move
  // for the game's. A body at 1.5 metres puts its node at 45 units.
  node->moveTo(position = inUnits(body->GetPosition()));
  node->rotation = rotation = degrees(body->GetAngle());
}

// An empty handle still has a state, so the methods can use state_ without a null check.
Body::Body() : state_(std::make_shared<BodyState>()) {}

Body::operator bool() const { return state_->exists(); }

void Body::remove() const { state_->destroy(); }

void Body::setType(BodyType type) const {
  if (!*this) return;
  state_->followNode();
  state_->body->SetType(type == BodyType::dynamic ? b2_dynamicBody : b2_staticBody);
  // SetType works the mass out anew from the fixtures, which drops a mass given earlier.
  state_->giveMassIfNone();
}

void Body::setSensor(bool sensor) const {
  if (!*this) return;
  for (b2Fixture* fixture = state_->body->GetFixtureList(); fixture; fixture = fixture->GetNext())
    fixture->SetSensor(sensor);
}

void Body::setGravityScale(double scale) const {
  if (!*this) return;
  state_->body->SetGravityScale(static_cast<float>(scale));
  // Box2D applies no gravity to a sleeping body, so the new scale would go unnoticed.
  state_->body->SetAwake(true);
}

Vec2 Body::velocity() const { return *this ? inUnits(state_->body->GetLinearVelocity()) : Vec2{}; }

void Body::setVelocity(Vec2 velocity) const {
  if (*this) state_->body->SetLinearVelocity(inMetres(velocity));
}

void Body::setAngularVelocity(double degreesPerSecond) const {
  if (*this) state_->body->SetAngularVelocity(static_cast<float>(radians(degreesPerSecond)));
}

void Body::applyImpulse(Vec2 impulse, std::optional<Vec2> at) const {
  if (!*this) return;
  state_->followNode();
  state_->body->ApplyLinearImpulse(unscaled(impulse), inMetres(at.value_or(state_->position)), true);
}

void Body::applyTorque(double torque) const {
  if (*this) state_->body->ApplyTorque(static_cast<float>(torque), true);
}

void Body::weld(const Body& other, Vec2 at) const {
  if (!*this || !other || state_ == other.state_) return;
  state_->followNode();
  // Initialize records the offset and angle between the bodies as they stand now, so both must be
  // in place first.
  other.state_->followNode();
  b2WeldJointDef joint;
  joint.Initialize(state_->body, other.state_->body, inMetres(at));
  state_->body->GetWorld()->CreateJoint(&joint);
}

bool Body::touches(const Body& other) const {
  if (!*this || !other) return false;
  for (const b2ContactEdge* edge = state_->body->GetContactList(); edge; edge = edge->next) {
    // Box2D lists a contact as soon as the bounding boxes of two fixtures overlap, so being in the
    // list is not yet touching.
    if (edge->other == other.state_->body && edge->contact->IsTouching()) return true;
  }
  return false;
}

Signal<const Collision&>& Body::collided() const { return state_->collided; }

Signal<const Collision&>& Body::preCollided() const { return state_->preCollided; }

}  // namespace fennel
