#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/error.h"

namespace fennel {
namespace {

constexpr double phoneShape = 9.0 / 16;
constexpr double tabletShape = 3.0 / 4;

[[noreturn]] void fail(const std::string& what) { throw Error(what + ": " + SDL_GetError()); }

Vec2 fitToDesktop() {
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const double height = std::min(desktop.h * 0.9, desktop.w * 0.9 / phoneShape);
  return {std::round(height * phoneShape), std::round(height)};
}

// Without a display SDL falls back on drivers that show nothing, which nobody wants unless they have asked for one.
bool fellBackOnNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Window(const Options& options) {
  if (options.mode == Mode::offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.mode == Mode::offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display to open a window on");
  try {
    open(options);
  } catch (...) {
    close();
    throw;
  }
}

Window::~Window() { close(); }

void Window::open(const Options& options) {
  if (fellBackOnNoDisplay()) throw Error("no display to open a window on: start the game from a desktop");

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  Vec2 size = options.size.value_or(fitToDesktop());
  if (SDL_Rect desktop; options.mode == Mode::fullscreen && SDL_GetDisplayBounds(0, &desktop) == 0) {
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    size = {desktop.w, desktop.h};
  }
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.x), static_cast<int>(size.y), flags);
  if (!window_) fail("cannot open a window");
  renderer_ = SDL_CreateRenderer(window_, -1, options.mode == Mode::offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) fail("cannot draw in the window");
  painter_ = std::make_unique<Painter>(renderer_);

  screenSize_ = options.size.value_or(pixels());
  if (screenSize_.x > screenSize_.y) screenSize_.x = std::round(screenSize_.y * tabletShape);
}

void Window::close() {
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::pixels() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

Vec2 Window::points() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return {width, height};
}

Rect Window::viewport(Vec2 shape) const {
  const Vec2 room = pixels();
  const Vec2 size = shape * std::min(room.x / shape.x, room.y / shape.y);
  const Vec2 margin = (room - size) / 2;
  return Rect::at({std::round(margin.x), std::round(margin.y)}, size);
}

void Window::setIcon(const std::string& path) {
  SDL_Surface* icon = IMG_Load(path.c_str());
  if (icon) SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

void Window::present() {
  painter_->flush();
  SDL_RenderPresent(renderer_);
}

Bitmap Window::readPixels() {
  painter_->flush();
  const Vec2 size = pixels();
  Bitmap bitmap{.width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .opaque = true};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    fail("cannot read the screen");
  }
  for (Bitmap::Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

}  // namespace fennel
