#pragma once

#include "toolkit/pie_chart.h"

namespace fennel::basket {

// A pale disc that fills with red as the time runs out.
class Clock : public Group {
 public:
  explicit Clock(Group& parent) : Group(parent) { addCircle(27, white, {.alpha = 0.5}); }

  void setTimeProgress(double percent) {
    const PieSlice spent{.percentage = std::min(percent, 100.0),
                         .color = Color::bytes(234, 45, 25).faded(0.75),
                         .stroke_color = black.faded(0.1)};
    pie_.remove();
    pie_ = createPieChart(*this, {.values = {spent}, .radius = 50});
    pie_->setScale(0.5);
  }

 private:
  Ref<Group> pie_;
};

}  // namespace fennel::basket
