#pragma once

#include "engine/display/group.h"

namespace fennel {

// An upright picture of 3 : 4, as high as the screen and centred on it. A squarer screen is covered by its width, and
// cuts as much from its top as from its bottom.
class Background : public Group {
 public:
  Background(Group& parent, std::string_view file) : Group(parent) {
    const double height = std::max(screen().height, screen().width / 0.75);
    addImage(file, {.size = Vec2{height * 0.75, height}, .at = screen().middle()});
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
