#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/geometry.h"

namespace fennel {

// Named regions of one or more pictures. Its text has a line for each page, followed by one for each of its regions:
//
//   page FILE WIDTH HEIGHT
//   region NAME X Y WIDTH HEIGHT
class TextureAtlas {
 public:
  struct Region {
    std::string file;
    Rect uv;
    Vec2 size;
  };
  // From a page's name to its picture file.
  using PageLoader = std::function<std::string(const std::string& page)>;

  // Throws Error for a malformed text.
  TextureAtlas(const std::string& text, const PageLoader& loadPage);

  // Throws Error for a name that the atlas lacks.
  const Region& region(const std::string& name) const;

 private:
  std::map<std::string, Region> regions_;
};

}  // namespace fennel
