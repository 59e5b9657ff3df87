#pragma once

#include "eggs/egg_part.h"
#include "spin/prize_wheel.h"

namespace fennel {

// A wheel of six wrapped eggs that rolls in, is spun by a touch, and brings the egg that stops at its pin.
class WrapperSpinner : public EggBringer {
 public:
  WrapperSpinner(Group& parent, App& app);

  Script show() override;

 private:
  std::vector<std::string> wrappers_;  // By slot.
  Ref<PrizeWheel> wheel_;
  Ref<Image> playButton_, pin_;
};

}  // namespace fennel
