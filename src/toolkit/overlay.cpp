/*
 * Builds rectangles that swallow input, and timed groups that hold one while a script waits. A
 * TimedBlock enters the Overlay's list when it is made and leaves it through onRemoved.
 */
#include "toolkit/overlay.h"

namespace fennel {

Blocker::Blocker(Group& parent, Color color, double opacity)
    : Shape(parent, rectangle(parent.screen().size())),
      touches_(onTouch([](const Touch&) { return true; })),
      taps_(onTap([](const Tap&) { return true; })) {
  place({.anchor = Anchor::topLeft, .alpha = opacity});
  fill = color;
  // The default opacity is 0, so the shape has to be made hit-testable to catch input while
  // invisible.
  hitTestable = true;
}

void Blocker::clean() {
  touches_.cancel();
  taps_.cancel();
}

TimedBlock::TimedBlock(Group& stage, Overlay& registry, Time time, std::function<void()> callback, bool hidden)
    : Group(stage), registry_(registry) {
  visible = !hidden;
  if (!hidden) add<Blocker>();
  registry.add(*this);
  waitOut(time, std::move(callback));
}

Script TimedBlock::waitOut(Time time, std::function<void()> callback) {
  // The block also goes when its timer is cancelled, or it would shut the child out for good.
  const Scoped<Node> self(*this);
  co_await wait(time);
  if (callback) callback();
}

void TimedBlock::onRemoved() { registry_.remove(*this); }

Ref<TimedBlock> Overlay::overlayAndWait(Time time, std::function<void()> callback, bool hidden) {
  return app_.stage().add<TimedBlock>(*this, time, std::move(callback), hidden);
}

void Overlay::clean() {
  // The list is emptied before the loop, because removing a block leads to onRemoved, which erases
  // from global_overlays and would upset a loop over it.
  for (const auto& block : std::exchange(global_overlays, {})) block->clean();
}

}  // namespace fennel
