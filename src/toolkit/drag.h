#pragma once

#include "engine/display/touch.h"

namespace fennel {

// Follows one finger from its press to its release. A newer press takes the drag over.
class Drag {
 public:
  // Answers whether the touch is part of the drag; one that began somewhere else is not.
  bool follows(const Touch& touch) {
    if (touch.began()) takeOver(touch);
    if (!last_ || touch.finger != last_->finger || touch.start != last_->start) return false;
    step_ = touch.at - last_->at;
    way_ = touch.at - touch.start;
    last_ = touch.over() ? std::nullopt : std::optional(touch);
    return true;
  }

  // Follows this touch from here on, wherever it began.
  void takeOver(const Touch& touch) { last_ = touch; }

  bool underWay() const { return last_.has_value(); }
  // How far the finger has come since the touch before, and since the press.
  Vec2 step() const { return step_; }
  Vec2 way() const { return way_; }
  // The pages by which the drag turns: +1 when it has gone further than `threshold` to the left, -1 to the right.
  int turn(double threshold) const { return (way_.x < -threshold) - (way_.x > threshold); }

 private:
  std::optional<Touch> last_;
  Vec2 step_, way_;
};

}  // namespace fennel
