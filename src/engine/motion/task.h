#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace fennel {

// Tells whether an owner still exists, also after its memory has gone.
using Life = std::shared_ptr<const bool>;

// A label by which tweens and timers are cancelled together. It must outlive them, as a literal does.
using Tag = std::string_view;

// Something that goes on over time: a tween, a timer, a listener, a script, a sound. It runs until it finishes, is
// cancelled, or loses its owner or its subject. Game code sees it through a Task.
class Activity {
 public:
  explicit Activity(Life owner, Life subject = {}) : owner_(std::move(owner)), subject_(std::move(subject)) {}
  Activity(const Activity&) = delete;
  Activity& operator=(const Activity&) = delete;
  virtual ~Activity() = default;

  bool running() const { return state_ == State::running && *owner_ && (!subject_ || *subject_); }
  bool finished() const { return state_ == State::finished; }
  bool concerns(const Life& subject) const { return subject_ == subject; }

  void finish();
  void cancel();
  void then(std::function<void()> next);
  // Runs the moment it is cancelled while its owner and subject are there, not when it finishes or loses them.
  void whenCancelled(std::function<void()> action) { cut_.push_back(std::move(action)); }
  void wakeWhenFinished(std::shared_ptr<Activity> script) { waiting_.push_back(std::move(script)); }

  // Lets go of all that a stopped activity holds. Called between events, when none of it can be on the call stack.
  virtual void release() {
    next_.clear();
    cut_.clear();
  }

  // A mere wait has no reason to go on once no script is left waiting for it.
  void markAsMereWait() { mereWait_ = true; }
  void cancelIfForsaken();

 private:
  enum class State { running, finished, cancelled };

  virtual void wake() {}

  Life owner_;
  Life subject_;
  State state_ = State::running;
  bool mereWait_ = false;
  std::vector<std::function<void()>> next_, cut_;
  std::vector<std::shared_ptr<Activity>> waiting_;
};

// A handle to an activity: cancel it, follow it, or co_await it. Dropping the handle does not stop the activity.
class Task {
 public:
  Task() = default;
  explicit Task(std::shared_ptr<Activity> activity) : activity_(std::move(activity)) {}

  bool running() const { return activity_ && activity_->running(); }
  bool finished() const { return activity_ && activity_->finished(); }

  bool is(const Activity& activity) const { return activity_.get() == &activity; }

  Task whenCancelled(std::function<void()> action) const {
    if (running()) activity_->whenCancelled(std::move(action));
    return *this;
  }

  // Stops it where it is. Nothing that follows it runs, and scripts that wait for it end.
  void cancel() const {
    if (activity_) activity_->cancel();
  }

  Task then(std::function<void()> next) const {
    if (activity_) activity_->then(std::move(next));
    return *this;
  }

  bool await_ready() const noexcept { return false; }
  template <class Promise>
  bool await_suspend(std::coroutine_handle<Promise> script) const {
    return script.promise().mustWaitFor(activity_);
  }
  void await_resume() const noexcept {}

 protected:
  std::shared_ptr<Activity> activity_;
};

}  // namespace fennel
