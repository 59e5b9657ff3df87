/*
 * Connects a coroutine to the scheduler through a `Run`, the activity that resumes the frame and
 * finally destroys it. A script that is cancelled stays suspended until the scheduler releases its
 * run.
 */
#include "engine/motion/script.h"

#include <utility>

namespace fennel {

class Script::promise_type::Run : public Activity {
 public:
  Run(Life owner, std::coroutine_handle<> frame) : Activity(std::move(owner)), frame_(frame) {}

  void release() override {
    Activity::release();
    if (const auto forsaken = awaited.lock()) forsaken->cancelIfForsaken();
    // The handle is cleared before the frame goes. The promise in that frame shares ownership of
    // this run, so the scheduler's entry must keep the run alive meanwhile.
    if (frame_) std::exchange(frame_, nullptr).destroy();
  }

  std::weak_ptr<Activity> awaited;

 private:
  void wake() override { frame_.resume(); }

  std::coroutine_handle<> frame_;
};

void Script::promise_type::enrol(Owner& owner) {
  scheduler_ = &owner.scheduler();
  run_ = std::make_shared<Run>(owner.life(), std::coroutine_handle<promise_type>::from_promise(*this));
  scheduler_->addOther(run_);
}

Script Script::promise_type::get_return_object() { return Script(run_); }

// If the owner is already gone, the script suspends before its first line.
Script::promise_type::Start Script::promise_type::initial_suspend() const { return {run_->running()}; }

void Script::promise_type::unhandled_exception() const {
  run_->cancel();
  scheduler_->scriptFailed(std::current_exception());
}

void Script::promise_type::end() const noexcept {
  try {
    run_->finish();
  } catch (...) {
    // Finishing runs callbacks that may throw, and this function is noexcept, so their exception
    // is kept for the next sweep.
    scheduler_->scriptFailed(std::current_exception());
  }
}

// A finished activity lets the script go straight on, a running one wakes it later, and an empty
// or cancelled one cancels it.
bool Script::promise_type::mustWaitFor(const std::shared_ptr<Activity>& awaited) const {
  if (run_->running() && awaited && awaited->finished()) return false;
  run_->awaited = awaited;
  if (awaited && awaited->running()) {
    awaited->wakeWhenFinished(run_);
  } else {
    run_->cancel();
  }
  return true;
}

}  // namespace fennel
