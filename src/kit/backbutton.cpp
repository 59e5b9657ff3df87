/*
 * Answers true to swallow a key before the base class sees it; unlock() also cuts short a rest
 * that is running.
 */
#include "kit/backbutton.h"

namespace fennel::kit {

void Backbutton::unlock() {
  locked_ = false;
  restsUntil_ = {};
}

bool Backbutton::onKey(const Key& key) {
  if (locked_ || now() < restsUntil_) return true;
  if (key.name == Key::Name::back && key.phase == Key::Phase::up && downPress) restsUntil_ = now() + 500ms;
  return fennel::Backbutton::onKey(key);
}

}  // namespace fennel::kit
