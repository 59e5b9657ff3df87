#pragma once

#include <algorithm>
#include <type_traits>

#include "engine/motion/task.h"

namespace fennel {

// Calls its listeners, which join through Owner::listen. Listeners may come and go while it is being emitted.
template <class Result, class... Args>
class BasicSignal {
 public:
  using Handler = std::function<Result(Args...)>;

  struct Listener : Activity {
    using Activity::Activity;
    void release() override {
      Activity::release();
      handler = nullptr;
    }
    Handler handler;
  };

  BasicSignal() = default;
  BasicSignal(const BasicSignal&) = delete;
  BasicSignal& operator=(const BasicSignal&) = delete;
  ~BasicSignal() { clear(); }

  // Calls every listener, oldest first. Where listeners answer, tells whether any of them handled the event.
  Result emit(Args... args) {
    const Emission emission(*this);
    [[maybe_unused]] bool handled = false;
    for (std::size_t i = 0, count = listeners_.size(); i < count; ++i) {
      Listener& listener = *listeners_[i];
      if (!listener.running()) continue;
      if constexpr (std::is_void_v<Result>) {
        listener.handler(args...);
      } else {
        handled |= listener.handler(args...);
      }
    }
    if constexpr (!std::is_void_v<Result>) return handled;
  }

  // Offers the event to the listeners, newest first, until one handles it.
  bool offer(Args... args) {
    const Emission emission(*this);
    for (std::size_t i = listeners_.size(); i-- > 0;) {
      Listener& listener = *listeners_[i];
      if (listener.running() && listener.handler(args...)) return true;
    }
    return false;
  }

  bool hasListeners() const { return std::ranges::any_of(listeners_, &Activity::running); }
  bool has(const Task& listener) const {
    return listener.running() && std::ranges::any_of(listeners_, [&](const auto& own) { return listener.is(*own); });
  }

  void add(std::shared_ptr<Listener> listener) {
    forgetStopped();
    listeners_.push_back(std::move(listener));
  }

  void clear() {
    for (const auto& listener : listeners_) listener->cancel();
  }

 private:
  struct Emission {
    explicit Emission(BasicSignal& emitted) : signal(emitted) { ++signal.emissions_; }
    ~Emission() {
      --signal.emissions_;
      signal.forgetStopped();
    }
    BasicSignal& signal;
  };

  void forgetStopped() {
    if (emissions_ == 0) std::erase_if(listeners_, [](const auto& listener) { return !listener->running(); });
  }

  std::vector<std::shared_ptr<Listener>> listeners_;
  int emissions_ = 0;
};

template <class... Args>
using Signal = BasicSignal<void, Args...>;

// A signal whose listeners answer whether they have handled the input.
template <class Input>
using InputSignal = BasicSignal<bool, const Input&>;

}  // namespace fennel
