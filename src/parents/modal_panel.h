#pragma once

#include "services/actor.h"

namespace fennel {

// A panel that rises into the middle of a darkened screen, which takes every touch beside it.
class ModalPanel : public Actor {
 public:
  // Shakes the panel like a head.
  Script no();

  // The panel never removes itself: that is for its owner.
  Signal<> onClose;

 protected:
  ModalPanel(Group& parent, App& app);

  void addCloseButton(Vec2 size, Vec2 at);
  // Call it once everything is on the panel.
  void enter();

  Ref<Shape> darkness_;
  Ref<Group> panel_;

 private:
  Vec2 restingPlace_;
};

}  // namespace fennel
