#pragma once

#include "services/actor.h"
#include "toolkit/drag.h"

namespace fennel {

// A window on a taller list, which follows the finger up and down, coasts on, and springs back from its ends.
class ScrollView : public Container {
 public:
  // It is placed by its top-left corner, and so is its content.
  ScrollView(Group& parent, App& app, Vec2 size);

  Group& content() const { return *content_; }
  // Takes over a touch that began on something in the list.
  void takeFocus(const Touch& touch);

 private:
  void follow(const Touch& touch);
  void coast();
  double withinEnds(double offset) const {
    return std::clamp(offset, std::min(height() - content_->height(), 0.0), 0.0);
  }

  Input& input_;
  Ref<Group> content_ = addGroup();
  Drag drag_;
  double speed_ = 0;  // In units a frame.
  Time lastMove_{};
};

}  // namespace fennel
