#pragma once

#include <map>
#include <memory>

#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/render/bitmap.h"

namespace fennel {

// Measures and rasterises single lines of text. A font is named by its file, or by a system name that has a stand-in.
class Fonts {
 public:
  Fonts(const Folder& media, Journal& journal);
  ~Fonts();

  // The width and height of the line, in the units of `size`, the same on every screen.
  Vec2 measure(std::string_view font, double size, const std::string& text);
  // The distance from the top of a line to its baseline.
  double ascent(std::string_view font, double size);
  // White lettering; nothing for an empty text or a missing font.
  std::optional<Bitmap> rasterise(std::string_view font, int pixelSize, const std::string& text);

 private:
  struct Face;

  Face& face(std::string_view font, int pixelSize);

  const Folder& media_;
  Journal& journal_;
  std::map<std::pair<std::string, bool>, std::unique_ptr<Face>> faces_;
};

}  // namespace fennel
