#pragma once

#include "eggs/openers/opener.h"
#include "eggs/openers/tinted_half.h"

namespace fennel {

// An egg in foil, torn off in four taps, around a green or yellow capsule. It never keeps a quick child waiting.
class Gameplay1 : public CapsuleOpener {
 public:
  Gameplay1(Group& parent, App& app, const Egg& egg);

 private:
  Script open() override;
  Task nextTap() override { return released(touchArea_); }

  Ref<Shape> touchArea_;
  Ref<TintedHalf> bottom_, top_;
  std::vector<Ref<Image>> foil_;
};

}  // namespace fennel
