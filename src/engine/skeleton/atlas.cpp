/*
 * Parses the atlas text line by line, with each region belonging to the page last read, and
 * answers lookups by name from the resulting map.
 */
#include "engine/skeleton/atlas.h"

#include <sstream>

#include "engine/core/error.h"

namespace fennel {

TextureAtlas::TextureAtlas(const std::string& text, const PageLoader& loadPage) {
  std::string file;
  Vec2 pageSize;
  std::istringstream lines(text);
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::string kind, name;
    if (!(words >> kind)) continue;

    Vec2 corner, size;
    // Blank lines are skipped, but counted for the error message. A region must have an area and
    // lie wholly within its page.
    if (kind == "page" && words >> name >> pageSize.x >> pageSize.y) {
      file = loadPage(name);
    } else if (kind == "region" && words >> name >> corner.x >> corner.y >> size.x >> size.y &&
               !Rect::at(corner, size).empty() && Rect::at({}, pageSize).encloses(Rect::at(corner, size))) {
      // On a page of 128 by 64, a region at 64, 0 of 32 by 32 gets a uv from 0.5, 0 to 0.75, 0.5.
      // A repeated name replaces the earlier region.
      regions_[name] = {file, Rect::at(corner / pageSize, size / pageSize), size};
    } else {
      throw Error("line " + std::to_string(number) + " is neither a page nor a region inside one");
    }
  }
  if (regions_.empty()) throw Error("it has no regions");
}

const TextureAtlas::Region& TextureAtlas::region(const std::string& name) const {
  const auto found = regions_.find(name);
  if (found == regions_.end()) throw Error("the atlas has no region \"" + name + '"');
  return found->second;
}

}  // namespace fennel
