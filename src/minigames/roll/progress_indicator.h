#pragma once

#include "services/actor.h"

namespace fennel::roll {

// A level bar that fills from the left as the egg rolls. Its origin is its top-left corner.
class ProgressIndicator : public Actor {
 public:
  ProgressIndicator(Group& parent, App& app);

  void setPC(double fraction) { fillTo(fraction * background_->width()); }

 private:
  void fillTo(double length);

  Ref<Image> background_, marker_;
  Ref<Container> window_;
};

}  // namespace fennel::roll
