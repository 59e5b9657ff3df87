#pragma once

#include "support/playtest.h"

namespace fennel {

// The running game with a plain cloth over its home scene, and an empty group on the cloth to try things in.
class Bench : public testing::Test, public Playtest {
 protected:
  explicit Bench(const Start& start = {}) : Playtest(start) {
    wait(1s);
    const auto cloth = app().stage().addRect(app().screen.size(), {0, 0.3, 0.5}, {.anchor = Anchor::topLeft});
    cloth->onTouch([this](const Touch&) { return ++touchesBeneath; });
    cloth->onTap([this](const Tap&) { return ++tapsBeneath; });
    table = app().stage().addGroup();
  }

  // What the table shows.
  std::vector<Sight> shown() {
    std::vector<Sight> sights = all();
    std::erase_if(sights, [this](const Sight& sight) {
      const Node* node = sight.node.get();
      while (node && node != table.get()) node = node->parent();
      return !node;
    });
    return sights;
  }

  Ref<Group> table;
  int touchesBeneath = 0, tapsBeneath = 0;
};

}  // namespace fennel
