#pragma once

#include "services/actor.h"

namespace fennel {

// Home and Next, hidden until the game is over, and the overlay that keeps touches from the scene during its show.
class EndButtons : public Actor {
 public:
  EndButtons(Group& parent, App& app, const Place& home, const Place& next);

  void disable();
  void enable() { overlay_.remove(); }
  Script reveal();

  Signal<> homeChosen;
  Signal<> nextChosen;  // Once only.

 private:
  Ref<Image> home_, next_;
  Ref<Node> overlay_;
};

}  // namespace fennel
