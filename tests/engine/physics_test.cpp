/*
 * Lets bodies fall, rest and be pushed in the physics world, and checks where their nodes end up
 * and which contacts are told. The fixture starts the world and makes the box that each test gives
 * a body.
 */
#include "rig.h"

namespace fennel {
namespace {

struct Bodies : testing::Test, Rig {
  Bodies() { physics.start(); }

  Physics& physics = engine.physics;
  Ref<Shape> box = stage.addRect({10, 10}, white);
};

TEST_F(Bodies, EvenABodyWithoutDensityFallsAtThirtyUnitsAMetreWhileTheWorldRuns) {
  const Body body = physics.addBody(box, BodyType::dynamic);
  run(500ms);
  physics.start();
  physics.pause();
  run(1s);
  physics.start();
  run(500ms);
  EXPECT_NEAR(body.velocity().y, 294, 0.1);
  // One second of free fall is 147 units; 60 steps that update the speed before the position add
  // half a step's travel, 294 / 120 = 2.45.
  EXPECT_NEAR(box->y, 149.45, 0.1);

  physics.stop();
  body.applyImpulse({1, 1});
  body.setType(BodyType::fixed);
  EXPECT_FALSE(body);
  EXPECT_EQ(physics.bodyCount(), 0);
}

TEST_F(Bodies, FixturesLieAroundThePicturesCentreInItsOwnParentAndFollowTheNode) {
  const auto floor =
      stage.addGroup({.at = {500, 500}})->addRect({100, 20}, white, {.at = {-50, 50}, .anchor = Anchor::topLeft});
  physics.addBody(floor, BodyType::fixed, {.bounce = 0});
  box->setScale(0.1);
  // The floor's top is at y = 50 within its group, whose offset does not count, so the circle
  // rests at 50 - 8 = 42. The box's scale leaves the radius alone.
  physics.addBody(box, BodyType::dynamic, {.radius = 8, .density = 1, .bounce = 0});
  run(3s);
  EXPECT_NEAR(box->y, 42, 0.5);

  floor->y += 30;
  run(3s);
  EXPECT_NEAR(box->y, 72, 0.5);
}

TEST_F(Bodies, ContactsAreToldForEachFixtureAndPreCollisionsOnceAStep) {
  const auto floor = stage.addRect({100, 10}, white, {.at = {0, 10}});
  floor->name = "floor";
  const Fixture halves[] = {{.shape = {{-50, -5}, {0, -5}, {0, 5}, {-50, 5}}, .bounce = 0},
                            {.shape = {{0, -5}, {50, -5}, {50, 5}, {0, 5}}, .bounce = 0}};
  const Body ground = physics.addBody(floor, BodyType::fixed, halves);
  const Body body = physics.addBody(box, BodyType::dynamic, {.density = 1, .bounce = 0});
  int pushes = 0;
  box->listen(body.preCollided(), [&](const Collision&) { ++pushes; });
  box->listen(body.collided(),
              [&](const Collision& contact) { log.push_back(contact.other->name + (contact.began() ? "+" : "-")); });

  run(10 * frameTime);
  // The box lies across both halves, so two contacts begin, yet this is told once a step.
  EXPECT_EQ(pushes, 10);
  EXPECT_TRUE(body.touches(ground));
  body.setVelocity({0, -100});
  run(100ms);
  EXPECT_THAT(log, testing::ElementsAre("floor+", "floor+", "floor-", "floor-"));
}

TEST_F(Bodies, AnOutlineOfManyPointsKeepsItsWholeMass) {
  physics.setGravity({0, 0});
  Fixture disc{.density = 1};
  for (int i = 0; i < 20; ++i) disc.shape.push_back(Vec2::heading(i * 18) * 30);
  const Body body = physics.addBody(box, BodyType::dynamic, disc);
  // The 20 points enclose about 2781 square units, or 3.09 square metres at 30 units a metre, so
  // this impulse gives 1 m/s. With part of the outline lost, the body would be lighter and faster.
  body.applyImpulse({3.09, 0});
  EXPECT_THAT(body.velocity(), IsAt({30, 0}, 0.1));
}

}  // namespace
}  // namespace fennel
