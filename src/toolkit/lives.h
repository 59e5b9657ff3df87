#pragma once

#include <array>

#include "engine/display/group.h"

namespace fennel {

// A row of three hearts that empty from the left.
class Lives : public Group {
 public:
  explicit Lives(Group& parent) : Group(parent) {
    Place place{.size = Vec2{61, 73}, .anchor = Anchor::topLeft};
    for (auto& [on, off] : hearts_) {
      on = addImage("Assets/Images/Games/BirdGame/life-full.png", place);
      off = addImage("Assets/Images/Games/BirdGame/life-empty.png", place);
      off->visible = false;
      place.at.x += on->width() + 5;
    }
  }

  void decrease() {
    if (emptied_ == hearts_.size()) return;
    const Heart& heart = hearts_[emptied_++];
    heart.on->visible = false;
    heart.off->visible = true;
  }

  // Whether a heart would be left after one more loss.
  bool hasLeft() const { return emptied_ + 1 < hearts_.size(); }

 private:
  struct Heart {
    Ref<Image> on, off;
  };

  std::array<Heart, 3> hearts_;
  std::size_t emptied_ = 0;
};

}  // namespace fennel
