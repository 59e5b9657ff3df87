#pragma once

#include "engine/display/group.h"

namespace fennel {

// An upright picture of 3 : 4, as high as the screen and centred on it. On a squarer screen it is widened to fit.
class Background : public Group {
 public:
  Background(Group& parent, std::string_view file) : Group(parent) {
    const double height = screen().height;
    const double width = std::max(height * 0.75, screen().width);
    addImage(file, {.size = Vec2{width, height}, .at = {screen().width / 2, 0}, .anchor = Anchor::top});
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
