/*
 * Ends activities once only, passing a finish on to callbacks and waiting scripts, and a
 * cancellation to those scripts and the `cut_` actions.
 */
#include "engine/motion/task.h"

#include <algorithm>
#include <utility>

namespace fennel {

void Activity::finish() {
  if (!running()) return;
  state_ = State::finished;
  // The list is taken out first, so callbacks may safely call `then` again; the owner is checked
  // each time because a callback may end it.
  for (const auto& next : std::exchange(next_, {})) {
    if (*owner_) next();
  }
  for (const auto& script : std::exchange(waiting_, {})) {
    if (script->running()) script->wake();
  }
}

void Activity::cancel() {
  if (state_ != State::running) return;
  // Must be read before the state changes; it is false if the owner is gone, and then no action
  // runs.
  const bool wasRunning = running();
  state_ = State::cancelled;
  for (const auto& script : std::exchange(waiting_, {})) script->cancel();
  for (const auto& action : std::exchange(cut_, {})) {
    if (wasRunning) action();
  }
}

void Activity::then(std::function<void()> next) {
  if (!next) return;
  if (running()) {
    next_.push_back(std::move(next));
  } else if (finished() && *owner_) {
    next();
  }
}

void Activity::cancelIfForsaken() {
  if (mereWait_ && next_.empty() && std::ranges::none_of(waiting_, &Activity::running)) cancel();
}

}  // namespace fennel
