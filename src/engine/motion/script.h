#pragma once

#include "engine/motion/owner.h"

namespace fennel {

// A coroutine that reads like stage directions. It is a member function of an Owner, or a function whose first
// parameter is one. It starts at once, can co_await any Task, and ends silently at a co_await when its owner is gone,
// when it is cancelled, or when what it waits for is.
//
// Take every other parameter by value, since the caller's arguments are gone after the first co_await. And build no
// aggregate or lambda that has a destructor inside a co_await expression: g++ 12 destroys it twice.
class Script : public Task {
 public:
  Script() = default;

  class promise_type {
   public:
    // g++ 12 hands over a member function's object in a form that only a forwarding reference takes.
    template <class Self, class... Rest>
    explicit promise_type(Self&& owner, const Rest&...) {
      enrol(owner);
    }

    struct Start {
      bool await_ready() const noexcept { return ownerAlive; }
      void await_suspend(std::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
      bool ownerAlive;
    };

    struct End : std::suspend_always {
      void await_suspend(std::coroutine_handle<promise_type> script) const noexcept { script.promise().end(); }
    };

    Script get_return_object();
    Start initial_suspend() const;
    End final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() const;

    bool mustWaitFor(const std::shared_ptr<Activity>& awaited) const;

   private:
    class Run;

    void enrol(Owner& owner);
    void end() const noexcept;

    Scheduler* scheduler_ = nullptr;
    std::shared_ptr<Run> run_;
  };

 private:
  using Task::Task;
};

}  // namespace fennel
