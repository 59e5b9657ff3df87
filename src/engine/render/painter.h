#pragma once

#include <deque>
#include <memory>

#include "engine/core/color.h"
#include "engine/render/bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace fennel {

// Pixels that a painter can draw with. It must not outlive its painter.
class Texture {
 public:
  Texture(SDL_Texture* handle, Vec2 size, bool opaque) : handle_(handle), size_(size), opaque_(opaque) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  Vec2 size() const { return size_; }
  std::size_t bytes() const { return static_cast<std::size_t>(size_.x * size_.y) * 4; }

 private:
  friend class Painter;

  SDL_Texture* handle_;
  Vec2 size_;
  bool opaque_;
  bool backdrop_ = false;  // An opaque picture's, which another of its size may fill again.
  mutable bool sampledNearest_ = false;
};

struct Vertex {
  Vec2 position;  // In pixels of the window.
  Vec2 uv;
  Color color;
};

inline constexpr Rect wholeTexture{0, 0, 1, 1};

// A layer that its owner keeps from frame to frame, with the pixels that it covers.
struct KeptLayer {
  std::unique_ptr<Texture> texture;
  Rect area;
};

// Draws triangles into the window, batching those that share a texture and a blend mode.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer);
  ~Painter();

  // A hurried frame leaves out pictures that are still being decoded, or whose copying would take more than is left of
  // `copyAllowance`, where any other frame waits for them.
  bool hurried = false;
  // Bytes that this frame may still copy into textures. It is renewed by `begin`.
  std::size_t copyAllowance = 0;

  // Starts a frame that is drawn inside `viewport`, with black around it.
  void begin(const Rect& viewport, Color background);
  void flush();

  // Whether anything inside these pixels would show.
  bool sees(const Rect& pixels) const;

  // Texels that fall one to a pixel are taken as they are, which is the same picture for less work.
  enum class Sampling { smooth, texelForPixel };
  void triangles(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture, Blend blend,
                 Sampling sampling = Sampling::smooth);
  void quad(const Transform& toPixels, const Rect& box, const Texture& texture, const Rect& uv, Color color,
            Blend blend);

  void pushClip(const Rect& pixels);
  void popClip();

  // What is drawn between these two is gathered on a clear layer, cut to the box (and to the mask, which fills the
  // box), and then drawn as one picture. A kept layer that covers the same pixels as before is drawn as it is, and
  // `beginLayer` then answers false: nothing is to be drawn into it. Turning from the window to a layer and back costs
  // the driver about a millisecond.
  bool beginLayer(const Transform& toPixels, const Rect& box, KeptLayer* kept = nullptr);
  void endLayer(const Transform& toPixels, const Rect& box, const Texture* mask, Color color, Blend blend);

  std::unique_ptr<Texture> upload(const Bitmap& bitmap);
  // A texture the size of the bitmap, whose rows are then copied in bands. For an opaque bitmap, that may be one of the
  // last backdrops that went; a new one takes from `copyAllowance` as if it were copied.
  std::unique_ptr<Texture> prepare(const Bitmap& bitmap);
  void copyRows(Texture& texture, const Bitmap& bitmap, int first, int count);
  std::unique_ptr<Texture> halve(const Texture& texture);
  // Deletes these textures a few at a time, from the next `tidy` on, so that a scene that leaves does not stall a frame
  // with all of its pictures.
  void retire(std::vector<std::unique_ptr<Texture>> textures);
  bool retiring() const { return !retired_.empty(); }
  // A hurried frame keeps this until the next `tidy`, so that its memory is not handed back in the middle of the frame.
  // Any other lets go of it at once, so that a scene that starts with all of its pictures does not hold all of their
  // decoded pixels together.
  void throwAway(std::shared_ptr<const void> leftover) {
    if (hurried) leftovers_.push_back(std::move(leftover));
  }
  // Deletes the next few retired textures, and lets go of what was thrown away. Handing memory back to the system
  // takes up to a millisecond for every four megabytes, which is best spent after a frame has been shown.
  void tidy();

 private:
  struct State;

  std::unique_ptr<Texture> create(Vec2 size, int access, bool opaque);
  void keepSpare(std::unique_ptr<Texture> backdrop);
  void aim();
  void warmUp();
  void sample(const Texture& texture, bool nearest);

  SDL_Renderer* renderer_;
  std::unique_ptr<State> state_;
  std::deque<std::unique_ptr<Texture>> retired_;
  std::vector<std::shared_ptr<const void>> leftovers_;
  // Making a texture clears all of its memory, which the system hands over page by page: for a backdrop, a few
  // milliseconds of one frame. Nearly every scene has a backdrop, all of them of one or two sizes on a screen, so the
  // last of each size to go is kept for the next, newest first.
  std::deque<std::unique_ptr<Texture>> spareBackdrops_;
};

}  // namespace fennel
