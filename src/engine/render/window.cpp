/*
 * Sets up SDL's video system on construction, but makes the window only when its size or pixels
 * are first asked for, and the renderer with its painter only at the first drawing. The painter
 * gathers triangles, so showing a frame and reading it back both flush it first. Failures to start
 * video, open the window or create the renderer are thrown as errors.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/error.h"
#include "engine/device/memory.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps some memory for good. Once it is unloaded, that would count as a leak.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

namespace fennel {
namespace {

constexpr double phoneShape = 9.0 / 16;
constexpr double tabletShape = 3.0 / 4;

[[noreturn]] void fail(const std::string& what) { throw Error(what + ": " + SDL_GetError()); }

// Nine tenths of the desktop's height or width, whichever binds first, in an upright phone's
// shape: a usable area of 1920 by 1080 gives 547 by 972.
Vec2 fitToDesktop() {
  SDL_Rect desktop{0, 0, 1280, 720};
  SDL_GetDisplayUsableBounds(0, &desktop);
  const double height = std::min(desktop.h * 0.9, desktop.w * 0.9 / phoneShape);
  return {std::round(height * phoneShape), std::round(height)};
}

// Without a display SDL falls back on drivers that show nothing, which nobody wants unless they have asked for one.
bool fellBackOnNoDisplay() {
  // SDL returns null here until video has started, so this may run only after a successful
  // SDL_InitSubSystem.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

Window::Window(Options options) : options_(std::move(options)) {
  shareOneHeap();
  const bool hidden = options_.mode == Mode::offscreen;
  // Hints for the video driver count only before video starts, and the override priority lets this
  // one win over the environment variable.
  if (hidden) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, hidden ? "1" : "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  // Without these two, SDL would also report each touch as a mouse event and the other way round,
  // so one press could arrive twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display to open a window on");
  if (fellBackOnNoDisplay()) {
    // A constructor that throws never reaches its destructor, so video is shut down here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw Error("no display to open a window on: start the game from a desktop");
  }
}

Window::~Window() {
  // The painter's textures belong to the renderer, and the renderer draws into the window, so they
  // go in this order.
  painter_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::openingSize() const {
  SDL_Rect desktop;
  if (options_.mode == Mode::fullscreen && SDL_GetDisplayBounds(0, &desktop) == 0) return {desktop.w, desktop.h};
  return options_.size.value_or(fitToDesktop());
}

// A landscape size is narrowed to an upright tablet's shape, so 1920 by 1080 becomes 810 by 1080;
// an upright or square one stays as it is.
Vec2 Window::screenSize() const {
  const Vec2 size = options_.size.value_or(openingSize());
  return {size.x > size.y ? std::round(size.y * tabletShape) : size.x, size.y};
}

SDL_Window* Window::opened() {
  if (window_) return window_;
  // SDL reads these attributes when it creates the window, so they must come first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options_.mode == Mode::fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  const Vec2 size = openingSize();
  window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(size.x), static_cast<int>(size.y), flags);
  if (!window_) fail("cannot open a window");
  // An icon that cannot be loaded is passed over, and the window opens without it.
  if (SDL_Surface* icon = options_.icon.empty() ? nullptr : IMG_Load(options_.icon.c_str())) {
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
  }
  return window_;
}

bool Window::retiring() const { return painter_ && painter_->retiring(); }

void Window::tidy() {
  if (painter_) painter_->tidy();
}

Painter& Window::painter() {
  if (painter_) return *painter_;
  renderer_ = SDL_CreateRenderer(opened(), -1, options_.mode == Mode::offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
  if (!renderer_) fail("cannot draw in the window");
  painter_ = std::make_unique<Painter>(renderer_);
  return *painter_;
}

// On a high-density display these outnumber the points.
Vec2 Window::pixels() {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(opened(), &width, &height);
  return {width, height};
}

Vec2 Window::points() {
  int width = 0, height = 0;
  SDL_GetWindowSize(opened(), &width, &height);
  return {width, height};
}

// The largest area of this shape that fits, centred from a whole pixel: 9 to 16 in 1920 by 1080
// pixels is 607.5 by 1080, starting at x 656.
Rect Window::viewport(Vec2 shape) {
  const Vec2 room = pixels();
  const Vec2 size = shape * std::min(room.x / shape.x, room.y / shape.y);
  const Vec2 margin = (room - size) / 2;
  return Rect::at({std::round(margin.x), std::round(margin.y)}, size);
}

void Window::present() {
  painter().flush();
  SDL_RenderPresent(renderer_);
}

Bitmap Window::readPixels() {
  painter().flush();
  const Vec2 size = pixels();
  Bitmap bitmap{.width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .opaque = true};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4) != 0) {
    fail("cannot read the screen");
  }
  // The alpha read back is whatever blending left there, while the bitmap is declared opaque.
  for (Bitmap::Pixel& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

}  // namespace fennel
