/*
 * Plays short ready-made motions on a node. Each motion describes itself as a list of phases and
 * gives it to perform, which schedules them one after another and returns the task of the last.
 * Those that move or scale a node measure from a rest value stored in the node, so that repeated
 * or interrupted motions do not make it drift. The tap on a button stands apart, with its own two
 * tweens and a lock.
 */
#include "services/utils.h"

namespace fennel {
namespace {

// Where a run of phases leaves a node: what the last of them to name each value sets it to.
struct Pose {
  std::optional<double> x, y, rotation, scale;

  explicit Pose(std::initializer_list<Move> phases) {
    for (const Move& phase : phases) {
      // A phase's point is read before its single coordinates, so x or y wins where both are
      // given. Values that no phase names stay empty, and put leaves them alone on the node.
      if (phase.to) x = phase.to->x, y = phase.to->y;
      if (phase.x) x = phase.x;
      if (phase.y) y = phase.y;
      if (phase.rotation) rotation = phase.rotation;
      if (phase.scale) scale = phase.scale;
    }
  }

  void put(Node& node) const {
    if (x) node.x = *x;
    if (y) node.y = *y;
    if (rotation) node.rotation = *rotation;
    if (scale) node.setScale(*scale);
  }
};

// Schedules the phases back to back, all at once, so that each one stands even if another is cancelled. Should the last
// be cancelled, with every tween of the app or with the node's own, the node is put at once where the phases would have
// left it, so that what the canceller does to it next stands.
Task perform(const Ref<Node>& node, std::initializer_list<Move> phases) {
  if (!node) return {};
  Task last;
  Time start{};
  for (Move phase : phases) {
    // The delay is the sum of the earlier times. The phases of moveUpDown start at 0, 220, 340 and
    // 460 ms, and the last ends at 580 ms.
    phase.delay = start;
    phase.ease = outBack;
    last = node->tween(phase);
    start += phase.time;
  }
  // The final pose is worked out now and kept by value, since the list of phases does not outlive
  // this call.
  return last.whenCancelled([node, end = Pose(phases)] {
    if (node) end.put(*node);
  });
}

// The position is recorded only the first time. A node that rests at y 100 and is caught at 92 by
// a second motion therefore still returns to 100. A node that is moved for good needs its rest
// position updated too, or the next motion takes it back.
Vec2 originOf(const Ref<Node>& node) {
  if (!node->rest.position) node->rest.position = node->position();
  return *node->rest.position;
}

// Goes out along the diagonal, through the origin to the opposite side, and home, in 850 ms
// altogether.
Task swayAlong(const Ref<Node>& node, Vec2 diagonal) {
  const Vec2 origin = originOf(node);
  return perform(node, {{.to = origin + diagonal, .time = 250ms},
                        {.to = origin - diagonal, .time = 350ms},
                        {.to = origin, .time = 250ms}});
}

}  // namespace

// Ends upright whatever the rotation was before. An amplitude of 15 passes through 15, -7.5 and 15
// to 0.
Task Utils::moveShake(const Ref<Node>& node, double amplitude) {
  return perform(node, {{.rotation = amplitude, .time = 220ms},
                        {.rotation = -amplitude / 2, .time = 120ms},
                        {.rotation = amplitude, .time = 120ms},
                        {.rotation = 0, .time = 120ms}});
}

Task Utils::moveUpDown(const Ref<Node>& node) {
  const double y = originOf(node).y;
  return perform(node, {{.y = y - 8, .time = 220ms},
                        {.y = y + 16, .time = 120ms},
                        {.y = y - 24, .time = 120ms},
                        {.y = y, .time = 120ms}});
}

// The second phase names only x, so the node stays at y + 8 and draws the base of the triangle;
// the third takes it to the tip at y - 8.
Task Utils::moveTriangle(const Ref<Node>& node) {
  const auto [x, y] = originOf(node);
  return perform(node, {{.x = x - 8, .y = y + 8, .time = 220ms},
                        {.x = x + 8, .time = 120ms},
                        {.x = x, .y = y - 8, .time = 120ms},
                        {.x = x, .y = y, .time = 120ms}});
}

Task Utils::moveShakeLeftRight(const Ref<Node>& node) {
  const double x = originOf(node).x;
  return perform(node, {{.x = x + 40, .time = 300ms},
                        {.x = x - 40, .time = 300ms},
                        {.x = x + 20, .time = 250ms},
                        {.x = x - 20, .time = 250ms},
                        {.x = x, .time = 200ms}});
}

Task Utils::moveLeftRightSideways(const Ref<Node>& node) { return swayAlong(node, {8, -8}); }

Task Utils::moveRightLeftSideways(const Ref<Node>& node) { return swayAlong(node, {-8, -8}); }

Task Utils::moveShakeIt(const Ref<Node>& node) {
  const double y = originOf(node).y;
  return perform(node, {{.y = y + 3, .rotation = -8, .time = 250ms},
                        {.y = y + 6, .rotation = 8, .time = 250ms},
                        {.y = y + 9, .rotation = -8, .time = 250ms},
                        {.y = y + 12, .rotation = 8, .time = 250ms},
                        {.y = y, .rotation = 0, .time = 250ms}});
}

// The target is counted from the present rotation, so the node ends a full turn away and looks as
// it did before.
Task Utils::moveRotate(const Ref<Node>& node, Time time) {
  return perform(node, {{.rotation = node->rotation + plusOrMinus() * 360, .time = time}});
}

Task Utils::moveZoomIn(const Ref<Node>& node, Time time) {
  // Recorded once, like the rest position, so that a zoom begun during another does not take the
  // swollen scale as its base. From 1 the node grows to 1.4 and returns, taking twice the given
  // time.
  if (!node->rest.scale) node->rest.scale = node->xScale;
  const double scale = *node->rest.scale;
  return perform(node, {{.rotation = engine_.random.between(-20, 20), .scale = scale + 0.4, .time = time},
                        {.rotation = 0, .scale = scale, .time = time}});
}

// Picks one of eight motions at random; moveShakeLeftRight is not among them.
Task Utils::doAnimation(const Ref<Node>& node) {
  switch (engine_.random.between(1, 8)) {
    case 1: return moveRotate(node);
    case 2: return moveLeftRightSideways(node);
    case 3: return moveRightLeftSideways(node);
    case 4: return moveShakeIt(node);
    case 5: return moveZoomIn(node);
    case 6: return moveShake(node, 15);
    case 7: return moveUpDown(node);
    default: return moveTriangle(node);
  }
}

bool Utils::buttonTapped(const Ref<SwellingButton>& button, double percentage, Time time) {
  // Sets the lock and reads its old state in one step, so a tap during the animation changes
  // nothing and answers false.
  if (std::exchange(button->isTapped, true)) return false;
  if (!button->orgSize) button->orgSize = button->size();
  const Vec2 swollen = button->size() * (1 + percentage / 100);
  button->tween({.width = swollen.x, .height = swollen.y, .time = time, .ease = outExpo});
  // Both tweens are scheduled now. The delay lets the shrinking begin when the swelling ends, so
  // the callback comes after twice the given time.
  button
      ->tween({.width = button->orgSize->x, .height = button->orgSize->y, .time = time, .delay = time, .ease = inExpo})
      .then([&self = *button] {
        // Unlocked before the callback, which may thus start another tap on the same button.
        self.isTapped = false;
        if (self.callback) self.callback();
      });
  return true;
}

}  // namespace fennel
