#pragma once

#include "engine/engine.h"

namespace fennel {

struct TypesetPage {
  double height = 0;
  std::string text;
};

// Lays a page of HTML out for a view of this size, and adds its words, boxes and pictures to `sheet`. Pictures and
// style sheets come from the media folder, and from nowhere else.
//
// The layout is made in the screen's own pixels, so that words are crisp and evenly spaced. A page therefore gives its
// lengths in "pt", which is one content unit, or in "em".
TypesetPage typeset(const std::string& html, Vec2 viewSize, Group& sheet, Engine& engine);

}  // namespace fennel
