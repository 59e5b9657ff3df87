#pragma once

#include "toolkit/text.h"

namespace fennel::pipe_game {

// The count of eggs still to come, and three stars that fill from the left.
class ProgressPanel : public Actor {
 public:
  ProgressPanel(Group& parent, App& app, int eggs);

  void showEggsLeft(int eggs) { counter_->setText(std::to_string(eggs)); }
  void fillStars(double share) { starBar_->resize(emptyStars_->size() * Vec2{share, 1}); }

 private:
  Ref<Image> emptyStars_;
  Ref<Container> starBar_;
  Ref<StyledText> counter_;
};

}  // namespace fennel::pipe_game
