#pragma once

#include "services/actor.h"

namespace fennel::bird {

// An upright bar that fills from the bottom as the egg climbs.
class ProgressIndicator : public Actor {
 public:
  ProgressIndicator(Group& parent, App& app);

  void setPC(double fraction);

 private:
  Ref<Image> background_, marker_;
  Ref<Container> window_;
};

}  // namespace fennel::bird
