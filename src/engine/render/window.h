#pragma once

#include <memory>
#include <string>

#include "engine/render/painter.h"

struct SDL_Window;

namespace fennel {

// A surface to draw on: a window of the desktop, or one that nobody sees.
class Window {
 public:
  enum class Mode { windowed, fullscreen, offscreen };
  struct Options {
    std::string title;
    Mode mode = Mode::windowed;
    std::optional<Vec2> size;  // Without one, an upright shape that fits the desktop.
  };

  // Throws Error when there is no display to open it on.
  explicit Window(const Options& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // The pixel size that the game is laid out for: upright, also when the window fills a wide screen.
  Vec2 screenSize() const { return screenSize_; }
  // The present size in pixels, and in the units in which the desktop reports the pointer.
  Vec2 pixels() const;
  Vec2 points() const;
  // The largest part of the window that has the given shape.
  Rect viewport(Vec2 shape) const;

  void setIcon(const std::string& path);

  Painter& painter() { return *painter_; }
  void present();
  Bitmap readPixels();

 private:
  void open(const Options& options);
  void close();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Painter> painter_;
  Vec2 screenSize_;
};

}  // namespace fennel
