/*
 * Builds the timers and tweens that an owner starts, ties each to the owner's life and hands it to
 * the scheduler, which fires or updates it later.
 */
#include "engine/motion/owner.h"

namespace fennel {
namespace {

class Timer : public Timed {
 public:
  // A timer of 0 times repeats for ever.
  Timer(const Owner& owner, Time interval, int times, std::function<void()> action, Tag label)
      : Timed(owner.life(), {}, owner.now() + interval, label),
        interval_(interval),
        timesLeft_(times),
        action_(std::move(action)) {}

  void fire() override {
    // Counts from the old due time, so a late frame causes no drift, and moves on before the
    // action runs.
    due += interval_;
    if (action_) action_();
    // A count of 0 never reaches `finish`; a count of 3 finishes after the third action.
    if (timesLeft_ > 0 && --timesLeft_ == 0) finish();
  }

  void release() override {
    Timed::release();
    // Frees whatever the callback captured, even if something still holds the timer.
    action_ = nullptr;
  }

 private:
  Time interval_;
  int timesLeft_;
  std::function<void()> action_;
};

class Animation : public Tweening {
 public:
  Animation(const Owner& owner, const Timing& timing, std::function<void(double)> apply)
      : Tweening(owner.life(), {}, owner.now(), timing), apply_(std::move(apply)) {}

  void release() override {
    Tweening::release();
    apply_ = nullptr;
  }

 private:
  void apply(double progress) override {
    if (apply_) apply_(progress);
  }

  std::function<void(double)> apply_;
};

}  // namespace

Task Owner::wait(Time time, Tag tag) {
  const auto timer = std::make_shared<Timer>(*this, time, 1, nullptr, tag);
  // Lets a script that is released while waiting cancel this timer, if nobody else waits for it.
  timer->markAsMereWait();
  scheduler_.addTimer(timer);
  return Task(timer);
}

Task Owner::every(Time interval, int times, std::function<void()> action) {
  // With an interval of 0, `due` would never pass the current time and `Scheduler::advanceTo`
  // would fire this timer without end.
  const auto timer = std::make_shared<Timer>(*this, std::max<Time>(interval, 1ms), times, std::move(action), Tag{});
  scheduler_.addTimer(timer);
  return Task(timer);
}

Tween Owner::animate(const Timing& timing, std::function<void(double)> apply) {
  const auto animation = std::make_shared<Animation>(*this, timing, std::move(apply));
  scheduler_.addTween(animation);
  return Tween(animation);
}

Tween Owner::hold(Time time, Tag tag) { return animate({.time = time, .tag = tag}, nullptr); }

}  // namespace fennel
