#pragma once

#include "engine/motion/scheduler.h"

namespace fennel {

// Something that starts timers, tweens, listeners and scripts. None of them runs once it is gone, so their callbacks
// may capture `this` freely.
class Owner {
 public:
  explicit Owner(Scheduler& scheduler) : scheduler_(scheduler) {}
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;
  virtual ~Owner() { expire(); }

  bool alive() const { return *life_; }
  Life life() const { return life_; }
  Scheduler& scheduler() const { return scheduler_; }
  Time now() const { return scheduler_.now(); }

  // Timers.
  Task wait(Time time, Tag tag = {});
  Task after(Time time, std::function<void()> action) { return wait(time).then(std::move(action)); }
  Task every(Time interval, std::function<void()> action) { return every(interval, 0, std::move(action)); }
  Task every(Time interval, int times, std::function<void()> action);

  // A tween of anything: `apply` gets the eased progress on every frame, and exactly 1 at the end.
  Tween animate(const Timing& timing, std::function<void(double progress)> apply);
  // A wait that counts as a tween, and so is cancelled with the tweens and not with the timers.
  Tween hold(Time time, Tag tag = {});

  Task onFrame(std::function<void()> action) { return listen(scheduler_.frameTick, std::move(action)); }

  template <class Result, class... Args>
  Task listen(BasicSignal<Result, Args...>& signal, typename BasicSignal<Result, Args...>::Handler handler) {
    const auto listener = join(signal);
    listener->handler = std::move(handler);
    return Task(listener);
  }

  // Finishes when the signal is next emitted.
  template <class... Args>
  Task next(Signal<Args...>& signal) {
    const auto listener = join(signal);
    listener->handler = [self = listener.get()](Args...) { self->finish(); };
    listener->markAsMereWait();
    return Task(listener);
  }

 protected:
  void expire() { *life_ = false; }

  template <class AnySignal>
  auto join(AnySignal& signal, Life subject = {}) {
    auto listener = std::make_shared<typename AnySignal::Listener>(life_, std::move(subject));
    signal.add(listener);
    scheduler_.addListener(listener);
    return listener;
  }

 private:
  Scheduler& scheduler_;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace fennel
