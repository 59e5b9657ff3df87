#pragma once

#include "services/backbutton.h"

namespace fennel::kit {

// A stack of back handlers that swallows every key while it is locked, and for half a second after each back action.
class Backbutton : public fennel::Backbutton {
 public:
  using fennel::Backbutton::Backbutton;

  void lock() { locked_ = true; }
  void unlock();

 private:
  bool onKey(const Key& key) override;

  bool locked_ = false;
  Time restsUntil_{};  // No timer ends the rest, because the scene that a handler leaves may cancel every timer.
};

}  // namespace fennel::kit
