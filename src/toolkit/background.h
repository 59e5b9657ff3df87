#pragma once

#include "engine/display/group.h"

namespace fennel {

// An upright picture of 3 : 4, as high as the screen and centred on it. A squarer screen is covered by its width, and
// cuts as much from its top as from its bottom, or, where the picture keeps its top, all of it from the bottom.
class Background : public Group {
 public:
  enum class Keep { middle, top };

  Background(Group& parent, std::string_view file, Keep keep = Keep::middle) : Group(parent) {
    const double height = std::max(screen().height, screen().width / 0.75);
    const Vec2 anchor = keep == Keep::top ? Anchor::top : Anchor::centre;
    addImage(file, {.size = Vec2{height * 0.75, height}, .at = screen().size() * anchor, .anchor = anchor});
  }
};

// The wide backdrop of sky and grass.
class LandscapeBackground : public Group {
 public:
  explicit LandscapeBackground(Group& parent) : Group(parent) {
    addImage("Assets/Interface/bg.png", {.size = Vec2{1024, 576}, .anchor = Anchor::topLeft});
  }
};

}  // namespace fennel
