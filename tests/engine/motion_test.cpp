/*
 * Runs tweens, timers, scripts and sprite sequences and compares positions, call times and log
 * entries with values worked out from their durations. The tests move time on with run. The
 * scripts are coroutines that hold the node by reference while they wait on its timers and tweens,
 * so the node must outlive them.
 */
#include "rig.h"

namespace fennel {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

struct Motion : testing::Test, Rig {
  Ref<Group> node = stage.addGroup();
};

TEST(Easing, EveryCurveRunsFromZeroToOneThroughItsKnownMiddle) {
  // The middles are rounded, as 0.5 to the fifth is 0.03125, hence the tolerance. The back curves
  // leave the range from 0 to 1.
  const std::pair<Easing, double> middles[] = {
      {linear, 0.5},     {inQuad, 0.25},    {outQuad, 0.75},      {inOutQuad, 0.5},   {inCubic, 0.125},
      {outCubic, 0.875}, {inQuart, 0.0625}, {outQuart, 0.9375},   {inQuint, 0.0313},  {outQuint, 0.9688},
      {inExpo, 0.031},   {outExpo, 0.969},  {outSine, 0.7071},    {outCirc, 0.866},   {inBack, -0.0877},
      {outBack, 1.0877}, {outInBack, 0.5},  {outElastic, 1.0156}, {outBounce, 0.7656}};
  for (const auto& [ease, middle] : middles) {
    EXPECT_THAT((std::array{ease(0), ease(0.5), ease(1)}), Pointwise(DoubleNear(1e-3), {0.0, middle, 1.0}));
  }
}

TEST_F(Motion, ATweenReadsItsStartWhenItsDelayEndsAndTheLaterOneWins) {
  // The tween starts from 50, the value when its delay ends, and is half way at 350 ms, so it
  // lasts 500 ms by default.
  node->tween({.x = 100, .delay = 100ms});
  node->x = 50;
  run(350ms);
  EXPECT_NEAR(node->x, 75, 1e-6);

  // The shorter tween goes from 75 to 0 and hides the first while it runs. The first is not
  // cancelled: it goes on underneath and reaches 100 at 600 ms.
  node->tween({.x = 0, .time = 100ms});
  run(50ms);
  EXPECT_NEAR(node->x, 37.5, 1e-6);
  run(200ms);
  EXPECT_EQ(node->x, 100);
}

TEST_F(Motion, ACancelledTweenStopsWhereItIsAndCallsNothing) {
  const Ref<Group> other = stage.addGroup();
  const std::function<void(const Task&)> ways[] = {[](const Task& tween) { tween.cancel(); },
                                                   [&](const Task&) { node->cancelTweens(); },
                                                   [&](const Task&) { engine.scheduler.cancelTagged("mine"); }};
  for (const auto& cancel : ways) {
    node->x = other->x = 0;
    const Task tween = node->tween({.x = 100, .tag = "mine"}).then(note("done"));
    other->tween({.x = 100});
    run(250ms);
    cancel(tween);
    run(500ms);
    EXPECT_NEAR(node->x, 50, 1e-6);
    EXPECT_EQ(other->x, 100);
  }
  node->hold(100ms).then(note("hold"));
  node->after(100ms, note("timer"));
  engine.scheduler.cancelAllTweens();
  run(1s);
  EXPECT_THAT(log, ElementsAre("timer"));
}

Script chainOfWaits(Node& node, std::vector<double>* times) {
  for (int i = 0; i < 3; ++i) {
    co_await node.wait(7ms);
    co_await node.tween({.x = i, .time = 3ms});
    times->push_back(node.now().count());
  }
}

TEST_F(Motion, WhatFallsDueRunsInOrderAtItsOwnTime) {
  std::vector<double> times;
  chainOfWaits(*node, &times);
  // Negative times are the timer's, positive ones the script's. A pass of the script waits 7 ms
  // and tweens for 3, even the first, which has no distance to cover, so it reports at 10, 20 and
  // 30.
  node->every(6ms, 4, [&] { times.push_back(-node->now().count()); });
  run(100ms);
  EXPECT_THAT(times, ElementsAre(-6, 10, -12, -18, 20, -24, 30));
}

Script inner(Node& node, std::function<void()> ended) {
  const Scoped<Group> prop(node.parent()->addGroup());
  co_await node.wait(1s);
  ended();
}

// The callback is taken by value because the coroutine outlives the call, and with it the
// temporary that the test passes.
Script outer(Node& node, std::function<void()> ended) {
  const Script part = inner(node, ended);
  co_await part;
  ended();
}

TEST_F(Motion, CancellingATimerEndsEveryScriptThatWaitsOnItAndUnwindsThem) {
  const Engine::Stats before = engine.stats();
  const Script script = outer(*node, note("ended"));
  // This cancels the timer that inner waits on; outer waits on inner and ends with it, and neither
  // gets to its call of ended.
  engine.scheduler.cancelAllTimers();
  run(2s);
  EXPECT_FALSE(script.running());
  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(engine.stats(), before);

  outer(*node, note("ended"));
  run(1s);
  EXPECT_THAT(log, ElementsAre("ended", "ended"));
}

Script failLater(Node& node) {
  co_await node.wait(10ms);
  throw Error("lost");
}

TEST_F(Motion, AScriptsExceptionComesOutOfTheFrame) {
  failLater(*node);
  EXPECT_THROW(run(100ms), Error);
}

TEST_F(Motion, ASpritePlaysItsSequenceAndSaysWhenItHasEnded) {
  writePicture("sheet.png", 30, 10, {{}});
  auto sheet = std::make_shared<Sheet>(Sheet{"sheet.png", {30, 10}});
  for (int i = 0; i < 3; ++i) sheet->frames.push_back({"f", Rect::at({i * 10, 0}, {10, 10}), {}, {10, 10}});
  const auto sprite = stage.addSprite(sheet, {{"twice", {3, 1, 2}, 300ms, 2}, {"ever", {1, 2}, 200ms}});
  node->listen(sprite->ended, note("ended"));

  std::vector<int> frames;
  sprite->play();
  // Frames count from 1, and 300 ms is the time of one whole pass, so each frame lasts 100 ms.
  // After two passes the last frame stays.
  for (int i = 0; i < 8; ++i, run(100ms)) frames.push_back(sprite->frameNumber());
  EXPECT_THAT(frames, ElementsAre(3, 1, 2, 3, 1, 2, 2, 2));
  sprite->play("ever");
  run(10s);
  EXPECT_TRUE(sprite->playing());
  EXPECT_THAT(log, ElementsAre("ended"));
  EXPECT_THROW(sprite->play("never"), Error);
}

}  // namespace
}  // namespace fennel
