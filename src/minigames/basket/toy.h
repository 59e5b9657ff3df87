#pragma once

#include "eggs/collection.h"
#include "engine/display/group.h"

namespace fennel::basket {

// A toy's picture, named after its file, at the given width and in its own proportions.
class Toy : public Image {
 public:
  static constexpr double oWidth = 240, oHeight = 246.5;

  Toy(Group& parent, const std::string& fileName, double width) : Image(parent, toyPicture(fileName)) {
    name = fileName;
    resize({width, width * oHeight / oWidth});
  }
};

}  // namespace fennel::basket
