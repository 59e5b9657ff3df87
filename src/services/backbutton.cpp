#include "services/backbutton.h"

namespace fennel {

void Backbutton::initlistener() {
  removelistener();
  listener_ = listen(engine_.input.keyPressed, [this](const Key& key) { return onKey(key); });
}

void Backbutton::pop() {
  if (!stack_.empty()) stack_.pop_back();
}

bool Backbutton::onKey(const Key& key) {
  if (key.name != Key::Name::back) return false;
  if (key.phase == Key::Phase::down) {
    downPress = true;
  } else if (downPress && !runTop()) {
    engine_.device.quit();
  }
  return downPress;
}

bool Backbutton::runTop() {
  while (!stack_.empty() && !*stack_.back().owner) pop();
  if (stack_.empty()) return false;
  const Entry top = stack_.back();
  top.handler();
  // The handler may have left for a scene that has pushed its own by now.
  if (!top.rearms) std::erase_if(stack_, [&](const Entry& entry) { return entry.id == top.id; });
  return true;
}

}  // namespace fennel
