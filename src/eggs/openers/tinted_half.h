#pragma once

#include "engine/display/group.h"

namespace fennel {

// Half of a capsule of white plastic, coloured by a tinted copy of its picture that lies over it.
class TintedHalf : public Group {
 public:
  TintedHalf(Group& parent, std::string_view file, const Place& placement, Color tint) : Group(parent) {
    const Place picture{.size = placement.size, .anchor = placement.anchor};
    addImage(file, picture);
    copy_ = addImage(file, picture);
    copy_->fill = tint;
    copy_->blend = Blend::multiply;
    place(placement);
  }

  // Starts in another colour, and turns into its own.
  void turnFrom(Color from, Time time) {
    const auto mix = [this, from, to = copy_->fill](double share) {
      copy_->fill = {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
                     std::lerp(from.a, to.a, share)};
    };
    mix(0);
    animate({.time = time}, mix);
  }

 private:
  Ref<Image> copy_;
};

}  // namespace fennel
