#pragma once

#include <exception>

#include "engine/motion/signal.h"
#include "engine/motion/timed.h"

namespace fennel {

// The game clock, and the keeper of everything that runs on it.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler() { stopEverything(); }

  Time now() const { return now_; }

  void cancelAllTweens();
  void cancelAllTimers();
  void cancelTagged(Tag tag);
  void cancelTweensOf(const Life& subject);

  int tweenCount() const;
  int timerCount() const;
  int listenerCount() const;

  Signal<> frameTick;

  // Runs what falls due up to `time` in order, each at its own time, and then moves the running tweens.
  void advanceTo(Time time);
  // Releases what has stopped, and throws what a script has thrown. Never call it from inside a callback.
  void sweep();
  void stopEverything();

  void addTween(std::shared_ptr<Tweening> tween);
  void addTimer(std::shared_ptr<Timed> timer);
  void addListener(std::shared_ptr<Activity> listener);
  void addOther(std::shared_ptr<Activity> activity);
  void scriptFailed(std::exception_ptr failure) { failure_ = std::move(failure); }

 private:
  enum class Kind { tween, timer, listener, other };
  struct Entry {
    std::shared_ptr<Activity> activity;
    Kind kind;
  };

  Timed* nextDue(Time limit) const;
  int count(Kind kind) const;
  void releaseStopped(std::vector<Entry>& entries);
  template <class Test>
  void cancelTimed(Test test);

  Time now_{};
  std::vector<Entry> timed_;  // In the order of their making, which settles ties.
  std::vector<Entry> untimed_;
  std::exception_ptr failure_;
};

}  // namespace fennel
