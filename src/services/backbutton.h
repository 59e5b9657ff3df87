#pragma once

#include "engine/engine.h"

namespace fennel {

// The stack of handlers for the back key. The key runs the top one and then removes that one, so that what it pushed
// stays; on an empty stack it quits the app. A handler whose owner is gone is passed over.
class Backbutton : public Owner {
 public:
  using Handler = std::function<void()>;

  explicit Backbutton(Engine& engine) : Owner(engine.scheduler), engine_(engine) {}

  void initlistener();
  void removelistener() { listener_.cancel(); }

  void push(const Owner& owner, Handler handler) { stack_.push_back({owner.life(), std::move(handler), ++pushes_}); }
  // The handler stays after it has run, and so survives the key.
  void pushRearming(const Owner& owner, Handler handler) {
    stack_.push_back({owner.life(), std::move(handler), ++pushes_, true});
  }
  void pop();
  void reset() { stack_.clear(); }
  // As the key, except that it never quits.
  void simulate_back() { runTop(); }

  int depth() const { return static_cast<int>(stack_.size()); }

  bool downPress = false;  // Set by the first press of the key, and never cleared.

 protected:
  virtual bool onKey(const Key& key);

 private:
  struct Entry {
    Life owner;
    Handler handler;
    std::uint64_t id;
    bool rearms = false;
  };

  bool runTop();

  Engine& engine_;
  std::vector<Entry> stack_;
  std::uint64_t pushes_ = 0;
  Task listener_;
};

}  // namespace fennel
