#pragma once

#include "engine/display/group.h"

namespace fennel {

// Half of a capsule of white plastic, coloured by a tinted copy of its picture that lies over it.
class TintedHalf : public Group {
 public:
  TintedHalf(Group& parent, std::string_view file, const Place& placement, Color tint);

  // Starts in another colour, and turns into its own round the colour wheel, as light and bright all the way: red and
  // blue meet in lilac, not in grey.
  void turnFrom(Color from, Time time);

 private:
  Ref<Image> copy_;
};

}  // namespace fennel
