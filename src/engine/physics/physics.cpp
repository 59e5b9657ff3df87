/*
 * Runs the Box2D world and carries its contacts to the game. Each step drops bodies that are gone,
 * moves bodies to nodes the game has moved, lets Box2D advance, moves the nodes, and only then
 * tells the handlers about contacts. Box2D forbids changes to the world inside its callbacks, so
 * these merely queue what happened. The world owns a BodyState for each body, and the b2Body
 * points back to it through its user data, so a state must stay alive until destroy() has removed
 * its b2Body.
 */
#include "engine/physics/body_state.h"

namespace fennel {
namespace {

constexpr Vec2 earthGravity{0, 9.8};
constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;

// Box2D cannot make a polygon of points that lie on a line.
bool hasArea(std::span<const b2Vec2> points) {
  for (std::size_t i = 2; i < points.size(); ++i) {
    // The cross product is twice the area of one triangle of the fan around the first point.
    // Points (0,0), (1,0), (2,0) give 0, and adding (2,1) gives 2, which is enough.
    if (std::abs(b2Cross(points[i - 1] - points[0], points[i] - points[0])) > b2_linearSlop * b2_linearSlop)
      return true;
  }
  return false;
}

void attach(b2Body& body, const Fixture& fixture, Vec2 centre, Vec2 nodeSize) {
  b2FixtureDef piece;
  piece.density = static_cast<float>(fixture.density);
  piece.friction = static_cast<float>(fixture.friction);
  piece.restitution = static_cast<float>(fixture.bounce);
  piece.isSensor = fixture.isSensor;
  piece.filter.categoryBits = static_cast<uint16>(fixture.filter.categoryBits);
  piece.filter.maskBits = static_cast<uint16>(fixture.filter.maskBits);
  piece.filter.groupIndex = static_cast<int16>(fixture.filter.groupIndex);

  if (fixture.radius > 0) {
    b2CircleShape circle;
    circle.m_p = inMetres(centre);
    circle.m_radius = static_cast<float>(fixture.radius / unitsPerMetre);
    piece.shape = &circle;
    // Box2D copies the shape and the definition, so both may live on the stack. A radius wins over
    // a shape when a fixture has both.
    body.CreateFixture(&piece);
    return;
  }

  const Vec2 half = nodeSize / 2;
  const std::vector<Vec2> rectangle{-half, {half.x, -half.y}, half, {-half.x, half.y}};
  std::vector<b2Vec2> points;
  for (const Vec2 point : fixture.shape.empty() ? rectangle : fixture.shape) points.push_back(inMetres(centre + point));

  // An outline with more corners than Box2D takes becomes a fan of pieces around its first corner.
  while (points.size() >= 3) {
    // With Box2D's usual limit of 8, ten points make a piece of points 0 to 7. Erasing 1 to 6
    // leaves 0, 7, 8, 9, which make the second piece. Then 0 and 9 remain and the loop ends.
    // Pieces overlap in the edge from the first corner, so no gap opens between them.
    const int count = std::min(static_cast<int>(points.size()), b2_maxPolygonVertices);
    if (hasArea(std::span(points).first(count))) {
      b2PolygonShape polygon;
      polygon.Set(points.data(), count);
      piece.shape = &polygon;
      body.CreateFixture(&piece);
    }
    points.erase(points.begin() + 1, points.begin() + count - 1);
  }
}

}  // namespace

class Physics::World : public b2ContactListener {
 public:
  World() { box2d.SetContactListener(this); }
  // Body handles may outlive the world. Destroying each body clears the pointer in its state
  // before box2d frees the memory behind it.
  ~World() override { dropBodies(); }

  void dropBodies() {
    for (const auto& state : std::exchange(bodies, {})) state->destroy();
  }

  void step() {
    // This must come before followNode(), which reads the node through a plain pointer. It removes
    // both bodies whose node has gone and those destroyed since the last step.
    std::erase_if(bodies, [](const auto& state) {
      if (!state->exists()) state->destroy();
      return !state->body;
    });
    for (const auto& state : bodies) state->followNode();
    box2d.Step(1.0f / framesPerSecond, velocityIterations, positionIterations);
    for (const auto& state : bodies) state->moveNode();

    // Handlers that change bodies can add contacts, which wait for the next step.
    std::swap(contacts_, sending_);
    for (const Contact& contact : sending_) {
      // Each of the two bodies hears of the contact with the other one as its partner.
      tell(contact, contact.a, contact.b);
      tell(contact, contact.b, contact.a);
    }
    sending_.clear();
  }

  b2World box2d{unscaled(earthGravity)};
  std::vector<std::shared_ptr<BodyState>> bodies;
  bool paused = false;

 private:
  using Channel = Signal<const Collision&> BodyState::*;
  // Shares ownership of both states, so they last until the contact has been told even if their
  // bodies are removed meanwhile.
  struct Contact {
    std::shared_ptr<BodyState> a, b;
    Channel channel;
    Collision::Phase phase;
  };

  void BeginContact(b2Contact* contact) override { queue(*contact, &BodyState::collided, Collision::Phase::began); }
  void EndContact(b2Contact* contact) override { queue(*contact, &BodyState::collided, Collision::Phase::ended); }
  void PreSolve(b2Contact* contact, const b2Manifold*) override {
    queue(*contact, &BodyState::preCollided, Collision::Phase::began);
  }

  static BodyState& stateOf(b2Fixture* fixture) {
    return *reinterpret_cast<BodyState*>(fixture->GetBody()->GetUserData().pointer);
  }

  void queue(b2Contact& contact, Channel channel, Collision::Phase phase) {
    BodyState &a = stateOf(contact.GetFixtureA()), &b = stateOf(contact.GetFixtureB());
    // exists() also turns away the EndContact calls that destroy() itself causes. Contacts nobody
    // listens to are not stored.
    if (!a.exists() || !b.exists() || !((a.*channel).hasListeners() || (b.*channel).hasListeners())) return;
    const auto repeats = [&](const Contact& queued) {
      const BodyState *first = queued.a.get(), *second = queued.b.get();
      // Box2D may name the two bodies in either order, so both orders count as the same pair.
      return queued.channel == channel && ((first == &a && second == &b) || (first == &b && second == &a));
    };
    // Bodies with several fixtures touch through several contacts, each with its own PreSolve
    // call. Only `preCollided` is reduced to one per pair; every beginning and end is passed on.
    if (channel == &BodyState::preCollided && std::ranges::any_of(contacts_, repeats)) return;
    contacts_.push_back({a.shared_from_this(), b.shared_from_this(), channel, phase});
  }

  static void tell(const Contact& contact, const std::shared_ptr<BodyState>& self,
                   const std::shared_ptr<BodyState>& other) {
    // Checked again here, because an earlier handler in the same round may have removed either
    // body.
    if (self->exists() && other->exists()) (*self.*contact.channel).emit({contact.phase, *other->node, Body(other)});
  }

  std::vector<Contact> contacts_, sending_;
};

Physics::Physics() = default;

Physics::~Physics() = default;

void Physics::start() {
  if (!world_) world_ = std::make_shared<World>();
  world_->paused = false;
}

void Physics::pause() {
  if (world_) world_->paused = true;
}

void Physics::stop() {
  // world_ is cleared before the bodies go, so the physics already counts as stopped while they
  // are destroyed.
  if (world_) std::exchange(world_, nullptr)->dropBodies();
}

bool Physics::running() const { return world_ && !world_->paused; }

void Physics::setGravity(Vec2 metresPerSecondSquared) {
  if (world_) world_->box2d.SetGravity(unscaled(metresPerSecondSquared));
}

Body Physics::addBody(const Ref<Node>& node, BodyType type, std::span<const Fixture> fixtures) {
  if (!world_ || !node) return {};
  for (const auto& state : world_->bodies) {
    // The old state stays in the list until the next step clears it out, which keeps this loop
    // free of erasing.
    if (state->node == node.get()) state->destroy();
  }

  // A copy of the pointer, not a reference into the vector, which may move its elements when it
  // grows.
  const auto state = world_->bodies.emplace_back(std::make_shared<BodyState>());
  state->node = node.get();
  state->nodeLife = node->life();
  state->position = node->position();
  state->rotation = node->rotation;

  b2BodyDef definition;
  definition.type = type == BodyType::dynamic ? b2_dynamicBody : b2_staticBody;
  definition.position = inMetres(state->position);
  definition.angle = static_cast<float>(radians(state->rotation));
  definition.userData.pointer = reinterpret_cast<std::uintptr_t>(state.get());
  state->body = world_->box2d.CreateBody(&definition);

  // The offset from the node's position to its picture's centre is turned back by the node's
  // rotation, because the body's angle will turn the fixtures again.
  const Vec2 centre = Transform::of({}, -node->rotation, {1, 1})(node->transform().origin - node->position());
  for (const Fixture& fixture : fixtures) attach(*state->body, fixture, centre, node->size());
  // Must follow the fixtures, whose densities decide whether the body has a mass.
  state->giveMassIfNone();
  return Body(state);
}

int Physics::bodyCount() const {
  // The list may still hold destroyed bodies until the next step, so its size would count too
  // many.
  return world_ ? static_cast<int>(std::ranges::count_if(world_->bodies, &BodyState::exists)) : 0;
}

void Physics::step() {
  // A collision handler may stop the world that is calling it.
  if (const auto world = world_; running()) world->step();
}

}  // namespace fennel
