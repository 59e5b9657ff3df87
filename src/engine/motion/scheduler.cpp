/*
 * Moves the game clock forward, firing what falls due in order and then updating the tweens.
 * Cancelling only marks an activity as stopped; its entry stays in the list, so that indices and
 * pointers hold while callbacks run. `sweep` later releases the stopped entries, outside any
 * callback, and rethrows a script's stored failure.
 */
#include "engine/motion/scheduler.h"

#include <utility>

namespace fennel {
namespace {

// Times closer than this are the same time, whatever rounding did to them.
constexpr Time instant{1e-4};

}  // namespace

template <class Test>
void Scheduler::cancelTimed(Test test) {
  for (const Entry& entry : timed_) {
    // The cast holds because only `addTween` and `addTimer` fill `timed_`.
    auto& timed = static_cast<Timed&>(*entry.activity);
    if (test(entry.kind, timed)) timed.cancel();
  }
}

void Scheduler::cancelAllTweens() {
  cancelTimed([](Kind kind, const Timed&) { return kind == Kind::tween; });
}

void Scheduler::cancelAllTimers() {
  cancelTimed([](Kind kind, const Timed&) { return kind == Kind::timer; });
}

void Scheduler::cancelTagged(Tag tag) {
  // An empty tag matches nothing, or it would cancel everything that was left untagged.
  cancelTimed([tag](Kind, const Timed& timed) { return !tag.empty() && timed.tag == tag; });
}

void Scheduler::cancelTweensOf(const Life& subject) {
  cancelTimed([&](Kind kind, const Timed& timed) { return kind == Kind::tween && timed.concerns(subject); });
}

int Scheduler::tweenCount() const { return count(Kind::tween); }
int Scheduler::timerCount() const { return count(Kind::timer); }
int Scheduler::listenerCount() const { return count(Kind::listener); }

int Scheduler::count(Kind kind) const {
  const auto counts = [kind](const Entry& entry) { return entry.kind == kind && entry.activity->running(); };
  return static_cast<int>(std::ranges::count_if(timed_, counts) + std::ranges::count_if(untimed_, counts));
}

// `time` must not lie before `now_`, as `std::clamp` needs ordered bounds.
void Scheduler::advanceTo(Time time) {
  while (Timed* next = nextDue(time)) {
    // The clamp keeps the clock from running back for something overdue, and from passing `time`
    // for something due within `instant` after it.
    now_ = std::clamp(next->due, now_, time);
    next->fire();
  }
  now_ = time;
  // Updates may add activities and so move the vector, hence the index; the fixed count leaves
  // newcomers for the next advance.
  for (std::size_t i = 0, count = timed_.size(); i < count; ++i) {
    if (timed_[i].kind == Kind::tween) static_cast<Tweening&>(*timed_[i].activity).update(now_);
  }
}

Timed* Scheduler::nextDue(Time limit) const {
  Timed* first = nullptr;
  Time toBeat = limit + instant;
  for (const Entry& entry : timed_) {
    auto& timed = static_cast<Timed&>(*entry.activity);
    if (timed.due < toBeat && timed.running()) {
      first = &timed;
      // A later entry must be earlier by more than `instant` to win. With dues of 5.00005 and then
      // 5, the first made still fires first.
      toBeat = timed.due - instant;
    }
  }
  return first;
}

void Scheduler::sweep() {
  releaseStopped(timed_);
  releaseStopped(untimed_);
  // The failure is cleared before it is thrown, so the next sweep does not throw it again.
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
}

void Scheduler::releaseStopped(std::vector<Entry>& entries) {
  // Releasing runs destructors, which may stop or add activities, so the list is whole and indexed all along.
  std::size_t kept = 0;
  // The size is read anew each time, so entries added by a release are looked at too. One that
  // stops after it was kept waits for the next sweep.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (Activity& activity = *entries[i].activity; activity.running()) {
      std::swap(entries[kept++], entries[i]);
    } else {
      // An activity whose owner is gone is not running yet was never cancelled; this also cancels
      // the scripts that wait for it.
      activity.cancel();
      activity.release();
    }
  }
  entries.resize(kept);
}

void Scheduler::stopEverything() {
  // Releasing may add new activities, so this repeats until both lists stay empty.
  while (!timed_.empty() || !untimed_.empty()) {
    for (auto* entries : {&timed_, &untimed_}) {
      for (const Entry& entry : *entries) entry.activity->cancel();
      releaseStopped(*entries);
    }
  }
}

void Scheduler::addTween(std::shared_ptr<Tweening> tween) { timed_.push_back({std::move(tween), Kind::tween}); }
void Scheduler::addTimer(std::shared_ptr<Timed> timer) { timed_.push_back({std::move(timer), Kind::timer}); }

void Scheduler::addListener(std::shared_ptr<Activity> listener) {
  untimed_.push_back({std::move(listener), Kind::listener});
}

void Scheduler::addOther(std::shared_ptr<Activity> activity) { untimed_.push_back({std::move(activity), Kind::other}); }

}  // namespace fennel
