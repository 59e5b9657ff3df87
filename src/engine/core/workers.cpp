/*
 * Runs queued jobs on threads that share one queue under one mutex.
 */
#include "engine/core/workers.h"

namespace fennel {

Workers::Workers(int count) {
  for (int i = 0; i < count; ++i) threads_.emplace_back([this](const std::stop_token& stop) { work(stop); });
}

void Workers::add(std::function<void()> job) {
  const std::scoped_lock lock(mutex_);
  jobs_.push_back(std::move(job));
  added_.notify_one();
}

void Workers::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // The wait can also succeed while a stop is requested, so the second test drops jobs still
  // queued.
  while (added_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
    const auto job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    // Runs unlocked, so that other threads can add and take jobs.
    job();
    lock.lock();
  }
}

}  // namespace fennel
