/*
 * Opens fonts through SDL_ttf and keeps each one open as a face for later calls. measure() and
 * ascent() use a large fixed size and scale the result down, while rasterise() uses the exact
 * pixel size asked for; all three get their font from face().
 */
#include "engine/render/fonts.h"

#include <SDL_ttf.h>

namespace fennel {
namespace {

// Text is measured at a size so large that rounding to pixels does not count.
constexpr int measuringSize = 512;

constexpr std::pair<std::string_view, std::string_view> standIns[] = {
    {"arial", "Roboto-Regular.ttf"},
    {"Helvetica", "Roboto-Regular.ttf"},
    {"Courier New Bold", "Monospace-Bold.ttf"},
};

std::string fileOf(std::string_view font) {
  // Names must match exactly, including case. Any other name is taken as the file name itself.
  for (const auto& [name, file] : standIns) {
    if (name == font) return std::string(file);
  }
  return std::string(font);
}

}  // namespace

struct Fonts::Face {
  ~Face() { TTF_CloseFont(font); }

  TTF_Font* font = nullptr;
  int pixelSize = 0;
};

Fonts::Fonts(const Folder& media, Journal& journal) : media_(media), journal_(journal) { TTF_Init(); }

Fonts::~Fonts() {
  // The fonts must be closed while SDL_ttf is still running, so they go before TTF_Quit.
  faces_.clear();
  TTF_Quit();
}

Vec2 Fonts::measure(std::string_view font, double size, const std::string& text) {
  TTF_Font* handle = face(font, measuringSize).font;
  int width = 0;
  if (!handle || TTF_SizeUTF8(handle, text.c_str(), &width, nullptr) != 0) return {};
  return Vec2{width, TTF_FontHeight(handle)} * (size / measuringSize);
}

double Fonts::ascent(std::string_view font, double size) {
  TTF_Font* handle = face(font, measuringSize).font;
  return handle ? TTF_FontAscent(handle) * size / measuringSize : 0;
}

std::optional<Bitmap> Fonts::rasterise(std::string_view font, int pixelSize, const std::string& text) {
  TTF_Font* handle = face(font, pixelSize).font;
  if (!handle || text.empty()) return std::nullopt;
  // Bitmap::from() frees the surface, and makes a null one from a failed rendering into an empty
  // result.
  return Bitmap::from(TTF_RenderUTF8_Blended(handle, text.c_str(), {255, 255, 255, 255}));
}

// Measuring has a face of its own, because changing a face's size throws its glyphs away.
Fonts::Face& Fonts::face(std::string_view font, int pixelSize) {
  const std::string file = fileOf(font);
  // The flag in the key keeps the measuring face apart from the drawing face, which changes size
  // as needed.
  auto& face = faces_[{file, pixelSize == measuringSize}];
  if (!face) {
    face = std::make_unique<Face>();
    face->font = TTF_OpenFont(media_.path(file).c_str(), pixelSize);
    if (face->font) {
      TTF_SetFontHinting(face->font, TTF_HINTING_LIGHT_SUBPIXEL);
    } else {
      // The face stays in the map with a null font, so later calls neither try the file again nor
      // report it again.
      journal_.missing(file);
    }
  } else if (face->font && face->pixelSize != pixelSize) {
    TTF_SetFontSize(face->font, pixelSize);
  }
  face->pixelSize = pixelSize;
  return *face;
}

}  // namespace fennel
