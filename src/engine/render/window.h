#pragma once

#include <memory>
#include <string>

#include "engine/render/painter.h"

struct SDL_Window;

namespace fennel {

// A surface to draw on: a window of the desktop, or one that nobody sees. Opening it is the slowest part of starting
// up, so that waits for its first use, by when the first pictures and sounds are being decoded in the background.
class Window {
 public:
  enum class Mode { windowed, fullscreen, offscreen };
  struct Options {
    std::string title;
    std::string icon;
    Mode mode = Mode::windowed;
    std::optional<Vec2> size;  // Without one, an upright shape that fits the desktop.
  };

  // Throws Error when there is no display to open it on.
  explicit Window(Options options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // The pixel size that the game is laid out for: upright, also when the window fills a wide screen.
  Vec2 screenSize() const;
  // The present size in pixels, and in the units in which the desktop reports the pointer.
  Vec2 pixels();
  Vec2 points();
  // The largest part of the window that has the given shape.
  Rect viewport(Vec2 shape);

  Painter& painter();
  // Whether textures that are no longer drawn are still to be deleted.
  bool retiring() const;
  // After a frame has been shown.
  void tidy();
  void present();
  Bitmap readPixels();

 private:
  Vec2 openingSize() const;
  SDL_Window* opened();

  Options options_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
};

}  // namespace fennel
