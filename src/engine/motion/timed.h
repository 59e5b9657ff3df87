#pragma once

#include "engine/core/time.h"
#include "engine/motion/easing.h"
#include "engine/motion/task.h"

namespace fennel {

struct Timing {
  Time time = 500ms;
  Time delay = 0ms;
  Easing ease = linear;
  Tag tag;
};

// An activity that the scheduler calls at a set time.
class Timed : public Activity {
 public:
  Timed(Life owner, Life subject, Time firstDue, Tag label)
      : Activity(std::move(owner), std::move(subject)), due(firstDue), tag(label) {}

  virtual void fire() = 0;

  Time due;
  const Tag tag;
};

// The clockwork of a tween, due first when its delay ends and then when it does. Subclasses say what moves.
class Tweening : public Timed {
 public:
  Tweening(Life owner, Life subject, Time now, const Timing& timing)
      : Timed(std::move(owner), std::move(subject), now + timing.delay, timing.tag), timing_(timing) {}

  void fire() override;
  void update(Time now);
  void release() override;

  std::function<void()> onStart;

 private:
  virtual void begin() {}
  virtual void apply(double progress) = 0;

  Timing timing_;
  bool started_ = false;
};

class Tween : public Task {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<Tweening> tweening) : Task(std::move(tweening)) {}

  // Runs when the delay ends, just before the tween reads its start values.
  Tween onStart(std::function<void()> action) const {
    if (running()) static_cast<Tweening&>(*activity_).onStart = std::move(action);
    return *this;
  }
};

}  // namespace fennel
