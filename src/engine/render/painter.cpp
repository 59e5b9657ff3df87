/*
 * Draws triangles through an SDL renderer, joining neighbours that share texture, blend mode and
 * sampling into one call. triangles() queues vertices, and flush() must send them before a change
 * of target or clip. A stack of targets says where drawing goes: begin() puts the window at its
 * bottom, clips and layers push onto it, and aim() passes the top one to SDL, so pushes and pops
 * must pair up. Colours reach SDL premultiplied by alpha. Textures handed to retire() are deleted
 * over several frames by tidy(), or kept as spare backdrops for prepare().
 */
#include "engine/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/core/error.h"

namespace fennel {
namespace {

constexpr std::size_t retiredBytesPerFrame = 8 << 20;

// A screen's backdrops come in two sizes: with a twin and without.
constexpr std::size_t spareSizes = 2;

// Two triangles that share the diagonal from corner 0 to corner 2 of quadCorners.
constexpr int quadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr Vec2 quadCorners[] = {Anchor::topLeft, Anchor::topRight, Anchor::bottomRight, Anchor::bottomLeft};

// With keepsAlpha the source counts 0 and the target 1 in the alpha channel, so the target's alpha
// stays as it was. Otherwise alpha is blended by the same factors as colour.
SDL_BlendMode blendOf(SDL_BlendFactor source, SDL_BlendFactor target, bool keepsAlpha = false) {
  return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, keepsAlpha ? SDL_BLENDFACTOR_ZERO : source,
                                    keepsAlpha ? SDL_BLENDFACTOR_ONE : target, SDL_BLENDOPERATION_ADD);
}

SDL_BlendMode blendOf(Blend blend) {
  switch (blend) {
    case Blend::add: return blendOf(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, true);
    // Gives source × target + target × (1 - source alpha). A clear source, all zeros, leaves the
    // target as it is, and an opaque grey of 0.5 halves it.
    case Blend::multiply: return blendOf(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, true);
    // The source shows only as far as the target already has alpha, and replaces what was there.
    case Blend::srcIn: return blendOf(SDL_BLENDFACTOR_DST_ALPHA, SDL_BLENDFACTOR_ZERO);
    case Blend::normal: break;
  }
  return blendOf(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_Color premultiplied(Color color) {
  const double alpha = std::clamp(color.a, 0.0, 1.0);
  const auto byte = [alpha](double share) {
    return static_cast<Uint8>(std::lround(std::clamp(share, 0.0, 1.0) * alpha * 255));
  };
  // byte(1) is the alpha itself. Red 1 at alpha 0.5 gives 127.5, which rounds to 128, the same as
  // the alpha, so colour never exceeds alpha.
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

SDL_FPoint pointOf(Vec2 v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }

Vec2 clampedUv(Vec2 uv) { return {std::clamp(uv.x, 0.0, 1.0), std::clamp(uv.y, 0.0, 1.0)}; }

Rect rounded(const Rect& r) { return {std::round(r.xMin), std::round(r.yMin), std::round(r.xMax), std::round(r.yMax)}; }

std::array<Vertex, 4> cornersOf(const Transform& toPixels, const Rect& box, const Rect& uv, Color color) {
  std::array<Vertex, 4> corners;
  for (int i = 0; i < 4; ++i) corners[i] = {toPixels(box.point(quadCorners[i])), uv.point(quadCorners[i]), color};
  return corners;
}

}  // namespace

struct Painter::State {
  // Where drawing goes: the window or a layer, whose top-left corner lies at `origin` of the window.
  struct Target {
    // Points to the texture itself, so it stays valid when `layers` grows and moves its
    // unique_ptrs. Null means the window.
    const Texture* layer;
    Vec2 origin;
    // In window pixels, like `origin`, also when drawing goes to a layer.
    Rect clip;
    bool pooled = false;  // The layer is one of `layers`.
    bool kept = false;    // The layer was drawn in a frame before.
  };

  std::vector<Target> targets;
  std::vector<std::unique_ptr<Texture>> layers;  // One for each depth of nesting, kept from frame to frame.
  // Layers below this index are taken. Nested layers end in reverse order, so a count is enough to
  // tell which are free.
  std::size_t layersInUse = 0;

  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  // This and the next two fields hold for the whole queued batch.
  const Texture* texture = nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  bool nearest = false;
};

Texture::~Texture() { SDL_DestroyTexture(handle_); }

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer), state_(std::make_unique<State>()) { warmUp(); }

// The driver compiles a shader the first time it meets a blend mode, texture or target: a frame's worth of time, which
// a scene would otherwise spend as it comes in.
void Painter::warmUp() {
  const auto texture = upload({.width = 1, .height = 1, .opaque = true, .pixels = {{255, 255, 255, 255}}});
  const auto layer = create({1, 1}, SDL_TEXTUREACCESS_TARGET, false);
  const auto draw = [this](const Texture* with, Blend blend, double alpha) {
    triangles(cornersOf({}, Rect::at({}, {1, 1}), wholeTexture, white.faded(alpha)), quadIndices, with, blend);
    flush();
  };
  for (const Texture* target : std::array<const Texture*, 2>{nullptr, layer.get()}) {
    // triangles() takes its origin from the top target, so there must be one even before the first
    // frame.
    state_->targets.assign(1, {target, {}, Rect::at({}, {1, 1})});
    aim();
    for (const Blend blend : {Blend::normal, Blend::add, Blend::multiply, Blend::srcIn}) {
      draw(nullptr, blend, 0.5);
      draw(texture.get(), blend, 0.5);
    }
    // Full alpha on an opaque texture makes triangles() choose no blending, a mode that the draws
    // at half alpha do not reach.
    draw(texture.get(), Blend::normal, 1);
  }
  // SDL gathers commands before it hands them to the driver. Without this the work could wait
  // until the first frame.
  SDL_RenderFlush(renderer_);
  state_->targets.clear();
}

// Defined here, where State is complete, as the unique_ptr that deletes it requires.
Painter::~Painter() = default;

void Painter::retire(std::vector<std::unique_ptr<Texture>> textures) {
  for (auto& texture : textures) {
    if (texture->backdrop_) {
      keepSpare(std::move(texture));
    } else {
      retired_.push_back(std::move(texture));
    }
  }
}

void Painter::keepSpare(std::unique_ptr<Texture> backdrop) {
  auto& spares = spareBackdrops_;
  // Only one spare of each size is kept, the newest. The front holds the latest arrival, so a
  // third size pushes out the one that has waited longest.
  if (const auto same = std::ranges::find(spares, backdrop->size(), &Texture::size); same != spares.end()) {
    retired_.push_back(std::move(*same));
    spares.erase(same);
  }
  spares.push_front(std::move(backdrop));
  if (spares.size() > spareSizes) {
    retired_.push_back(std::move(spares.back()));
    spares.pop_back();
  }
}

void Painter::tidy() {
  // The limit is checked before each deletion, so a texture larger than the limit still goes. Of
  // three textures of 5 MiB, two are deleted in this frame and the third in the next.
  for (std::size_t deleted = 0; !retired_.empty() && deleted < retiredBytesPerFrame; retired_.pop_front()) {
    deleted += retired_.front()->bytes();
  }
  leftovers_.clear();
}

void Painter::begin(const Rect& viewport, Color background) {
  // About a millisecond and a half.
  copyAllowance = 3 << 20;
  state_->targets.assign(1, {nullptr, {}, rounded(viewport)});
  aim();

  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const bool fillsWindow = rounded(viewport) == Rect::at({}, {width, height});
  // SDL_RenderClear ignores the clip and fills the whole window. If the viewport leaves a margin,
  // everything turns black first and the background is then drawn over the viewport alone.
  const SDL_Color clear = premultiplied(fillsWindow ? background : black);
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  if (!fillsWindow) triangles(cornersOf({}, viewport, {}, background), quadIndices, nullptr, Blend::normal);
}

void Painter::flush() {
  State& s = *state_;
  if (s.indices.empty()) return;
  SDL_Texture* handle = s.texture ? s.texture->handle_ : nullptr;
  if (handle) {
    // SDL keeps the blend mode with the texture, or with the renderer for plain shapes, so it is
    // set right before each draw.
    SDL_SetTextureBlendMode(handle, s.blend);
    sample(*s.texture, s.nearest);
  } else {
    SDL_SetRenderDrawBlendMode(renderer_, s.blend);
  }
  SDL_RenderGeometry(renderer_, handle, s.vertices.data(), static_cast<int>(s.vertices.size()), s.indices.data(),
                     static_cast<int>(s.indices.size()));
  s.vertices.clear();
  s.indices.clear();
}

bool Painter::sees(const Rect& pixels) const { return !state_->targets.back().clip.clipped(pixels).empty(); }

void Painter::triangles(std::span<const Vertex> vertices, std::span<const int> indices, const Texture* texture,
                        Blend blend, Sampling sampling) {
  State& s = *state_;
  // When every pixel fully replaces the target, blending can be left off: the result is the same
  // without reading the target.
  const bool covers = blend == Blend::normal && texture && texture->opaque_ &&
                      std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a >= 1; });
  const SDL_BlendMode mode = covers ? SDL_BLENDMODE_NONE : blendOf(blend);
  const bool nearest = texture && sampling == Sampling::texelForPixel;
  // The queue can hold only one texture, blend mode and sampling, so a change of any of them sends
  // what is waiting first.
  if (texture != s.texture || mode != s.blend || nearest != s.nearest) flush();
  s.texture = texture;
  s.blend = mode;
  s.nearest = nearest;

  // Indices count from the start of the batch. A second quad in it has `first` 4, and its indices
  // 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
  const auto first = static_cast<int>(s.vertices.size());
  const Vec2 origin = s.targets.back().origin;
  for (const Vertex& vertex : vertices) {
    s.vertices.push_back(
        {pointOf(vertex.position - origin), premultiplied(vertex.color), pointOf(clampedUv(vertex.uv))});
  }
  for (const int index : indices) s.indices.push_back(first + index);
}

void Painter::quad(const Transform& toPixels, const Rect& box, const Texture& texture, const Rect& uv, Color color,
                   Blend blend) {
  const auto near = [](double a, double b) { return std::abs(a - b) < 1e-3; };
  const Rect pixels = toPixels.around(box);
  const Vec2 texels = uv.size() * texture.size_, corner = pixels.point(Anchor::topLeft);
  // Nearest sampling is exact only when each texel falls on one pixel: not turned or mirrored, the
  // same size, and starting on a whole pixel. A 64-texel picture drawn 64 pixels wide at x = 10
  // qualifies; at x = 10.5 it is smoothed.
  const bool texelForPixel = toPixels.upright() && toPixels.xAxis.x > 0 && toPixels.yAxis.y > 0 &&
                             near(pixels.width(), texels.x) && near(pixels.height(), texels.y) &&
                             near(corner.x, std::round(corner.x)) && near(corner.y, std::round(corner.y));
  triangles(cornersOf(toPixels, box, uv, color), quadIndices, &texture, blend,
            texelForPixel ? Sampling::texelForPixel : Sampling::smooth);
}

void Painter::sample(const Texture& texture, bool nearest) {
  // Leaves early because every real change costs a flush of SDL's own queue.
  if (texture.sampledNearest_ == nearest) return;
  // What is already queued with the texture keeps the sampling it was queued with.
  SDL_RenderFlush(renderer_);
  SDL_SetTextureScaleMode(texture.handle_, nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  texture.sampledNearest_ = nearest;
}

void Painter::pushClip(const Rect& pixels) {
  // Triangles already queued belong to the old clip and must be drawn before it changes.
  flush();
  State::Target target = state_->targets.back();
  // The new clip can only narrow the current one, so nested clips never draw outside their
  // parents.
  target.clip = target.clip.clipped(rounded(pixels));
  state_->targets.push_back(target);
  aim();
}

void Painter::popClip() {
  flush();
  state_->targets.pop_back();
  aim();
}

bool Painter::beginLayer(const Transform& toPixels, const Rect& box, KeptLayer* kept) {
  flush();
  State& s = *state_;
  // The margin leaves room for smoothed edges, and rounding puts the layer's origin on a whole
  // pixel so that its contents line up with the window's pixels.
  const Rect area = rounded(toPixels.around(box).grown(1));
  if (kept && kept->texture && kept->area == area) {
    // The stored picture is still right, so nothing is to be drawn. The target is pushed without
    // aim(), so SDL still draws to the parent; the caller must draw nothing until endLayer(),
    // which is needed in this case too.
    s.targets.push_back({kept->texture.get(), area.point(Anchor::topLeft), area, false, true});
    return false;
  }
  // What a hurried frame draws may lack pictures, and is not kept.
  if (kept && hurried) {
    // Emptying the area makes the next frame draw the layer afresh, while this frame uses a pooled
    // layer instead.
    kept->area = {};
    kept = nullptr;
  }

  if (!kept && s.layersInUse == s.layers.size()) s.layers.emplace_back();
  auto& layer = kept ? kept->texture : s.layers[s.layersInUse++];
  if (!layer || layer->size_.x < area.width() || layer->size_.y < area.height()) {
    // The new texture covers the old size as well as the new: 100 × 50 that must hold 80 × 60
    // becomes 100 × 60. Layers thus settle at a size and are not made anew each frame.
    const Rect room = area.joined(Rect::at(area.point(Anchor::topLeft), layer ? layer->size_ : Vec2{}));
    layer = create(room.size(), SDL_TEXTUREACCESS_TARGET, false);
  }
  if (kept) kept->area = area;
  s.targets.push_back({layer.get(), area.point(Anchor::topLeft), area, !kept});
  aim();
  // Clears to transparent, not black, because the texture may still hold an earlier picture.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  return true;
}

void Painter::endLayer(const Transform& toPixels, const Rect& box, const Texture* mask, Color color, Blend blend) {
  State& s = *state_;
  const State::Target layer = s.targets.back();
  // A kept layer was masked when it was first drawn, and masking it again would thin its soft
  // edges.
  if (mask && !layer.kept) {
    flush();
    quad(toPixels, box, *mask, wholeTexture, white, Blend::normal);
    // Multiplies what the layer holds by the mask's alpha. quad() has only queued the mask, and
    // the flush before it left nothing else in the batch, so changing the blend here affects the
    // mask alone when popClip() sends it.
    s.blend = blendOf(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
  }
  popClip();

  auto corners = cornersOf(toPixels, box, {}, color);
  // The texture may be larger than the area in use, so the coordinates come from its full size. A
  // corner 32 pixels from the origin in a texture 128 wide gets u = 0.25.
  for (Vertex& corner : corners) corner.uv = (corner.position - layer.origin) / layer.layer->size_;
  triangles(corners, quadIndices, layer.layer, blend);
  // The layer must be drawn into its parent before it returns to the pool, where the next layer
  // clears it.
  flush();
  if (layer.pooled) --s.layersInUse;
}

std::unique_ptr<Texture> Painter::upload(const Bitmap& bitmap) {
  auto texture = prepare(bitmap);
  copyRows(*texture, bitmap, 0, bitmap.height);
  return texture;
}

std::unique_ptr<Texture> Painter::prepare(const Bitmap& bitmap) {
  const Vec2 size{bitmap.width, bitmap.height};
  // A spare keeps its old pixels, so the caller must copy every row before showing it. It also
  // costs none of the copy allowance.
  if (const auto spare = std::ranges::find(spareBackdrops_, size, &Texture::size);
      bitmap.opaque && spare != spareBackdrops_.end()) {
    auto texture = std::move(*spare);
    spareBackdrops_.erase(spare);
    return texture;
  }
  auto texture = create(size, SDL_TEXTUREACCESS_STATIC, bitmap.opaque);
  texture->backdrop_ = bitmap.opaque;
  // The driver clears a new texture, and the system hands it fresh pages: about as much work as copying into it.
  copyAllowance -= std::min(texture->bytes(), copyAllowance);
  return texture;
}

void Painter::copyRows(Texture& texture, const Bitmap& bitmap, int first, int count) {
  const SDL_Rect rows{0, first, bitmap.width, count};
  // Rows are taken from the bitmap without gaps, so the texture must be as wide as the bitmap, and
  // row `first` must exist.
  SDL_UpdateTexture(texture.handle_, &rows, &bitmap.pixels[static_cast<std::size_t>(first) * bitmap.width],
                    bitmap.width * 4);
}

std::unique_ptr<Texture> Painter::halve(const Texture& texture) {
  // Queued triangles are meant for the current target and must reach it before drawing turns to
  // the new texture.
  flush();
  // Odd sizes round up, so a side never shrinks to 0: 5 × 3 becomes 3 × 2, and 1 stays 1.
  const Vec2 size{std::ceil(texture.size_.x / 2), std::ceil(texture.size_.y / 2)};
  auto half = create(size, SDL_TEXTUREACCESS_TARGET, texture.opaque_);
  SDL_SetRenderTarget(renderer_, half->handle_);
  // With smooth sampling, each pixel of an evenly halved picture falls between four texels and
  // averages them.
  sample(texture, false);
  // The copy must replace the new texture's undefined contents, not blend with them.
  SDL_SetTextureBlendMode(texture.handle_, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(renderer_, texture.handle_, nullptr, nullptr);
  // Returns to the target on top of the stack, so there must be one: begin() has to have run
  // before.
  aim();
  return half;
}

std::unique_ptr<Texture> Painter::create(Vec2 size, int access, bool opaque) {
  SDL_Texture* handle =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, access, static_cast<int>(size.x), static_cast<int>(size.y));
  // Callers can rely on getting a texture, as failure leaves by this exception.
  if (!handle) throw Error(std::string("cannot make a texture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  return std::make_unique<Texture>(handle, size, opaque);
}

void Painter::aim() {
  const State::Target& target = state_->targets.back();
  SDL_SetRenderTarget(renderer_, target.layer ? target.layer->handle_ : nullptr);
  // SDL expects the clip relative to the target's own corner. A clip at x = 120 in a layer whose
  // origin is 100 starts at 20.
  const Vec2 corner = target.clip.point(Anchor::topLeft) - target.origin;
  const SDL_Rect clip{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(target.clip.width()),
                      static_cast<int>(target.clip.height())};
  // Comes after SDL_SetRenderTarget, because SDL changes the clip along with the target.
  SDL_RenderSetClipRect(renderer_, &clip);
}

}  // namespace fennel
