#pragma once

#include <array>

#include "engine/display/group.h"

namespace fennel {

// How far each control point of a Multimesh is from its rest. The points are numbered
//
//   1 ----- 2 ----- 3
//   4 - 5 - 6 - 7 - 8
//   9 ---- 10 ---- 11
struct OffsetMatrix {
  static constexpr int pointCount = 11;

  // From dx and dy of point 1, dx and dy of point 2, and so on.
  static constexpr OffsetMatrix of(const std::array<double, 2 * pointCount>& numbers) {
    OffsetMatrix matrix;
    for (int i = 0; i < pointCount; ++i) matrix.offsets[i] = {numbers[2 * i], numbers[2 * i + 1]};
    return matrix;
  }

  constexpr Vec2 operator[](int point) const { return offsets.at(point - 1); }

  friend constexpr OffsetMatrix operator+(OffsetMatrix a, const OffsetMatrix& b) {
    for (int i = 0; i < pointCount; ++i) a.offsets[i] = a.offsets[i] + b.offsets[i];
    return a;
  }
  friend constexpr bool operator==(const OffsetMatrix&, const OffsetMatrix&) = default;

  std::array<Vec2, pointCount> offsets{};
};

// The words for writing a matrix: bend::down(6, 5) + bend::right(8, 10).
namespace bend {
constexpr OffsetMatrix by(int point, Vec2 offset) {
  OffsetMatrix matrix;
  matrix.offsets.at(point - 1) = offset;
  return matrix;
}
constexpr OffsetMatrix right(int point, double units) { return by(point, {units, 0}); }
constexpr OffsetMatrix left(int point, double units) { return right(point, -units); }
constexpr OffsetMatrix down(int point, double units) { return by(point, {0, units}); }
constexpr OffsetMatrix up(int point, double units) { return down(point, -units); }
inline constexpr OffsetMatrix none{};
}  // namespace bend

// A squash and the spring back to rest. Both delays count from the call.
struct Wobble {
  OffsetMatrix to;
  Timing squash{.time = 300ms, .delay = 100ms, .ease = outBack};
  Timing settle{.time = 800ms, .delay = 400ms, .ease = outElastic};
};

static_assert(std::is_trivially_destructible_v<Wobble>, "it is built inside co_await expressions");

// A picture that bends like jelly: four meshes that share eleven control points. It is drawn at half its natural size
// unless told, and placed by its top-left corner. Its size and bounds are those at rest, however it is bent.
class Multimesh : public Group {
 public:
  Multimesh(Group& parent, std::string_view file, std::optional<Vec2> size = {});
  static Ref<Multimesh> construct(Group& parent, std::string_view file, const Place& place = {});

  // Answers the spring back.
  Tween wobble(const Wobble& wobble);
  Tween wobble(const OffsetMatrix& to) { return wobble(Wobble{to}); }

  // Starts from the target of the previous call, not from the shape on screen, so calls can be lined up by their
  // delays.
  Tween fromtomatrix(const OffsetMatrix& target = bend::none, const Timing& timing = {.time = 1s, .ease = outElastic});

  void setVertex(int point, Vec2 offset);
  // Where one of the point's vertices is, in the coordinates of its own mesh.
  Vec2 getVertex(int point) const;
  OffsetMatrix getCurrentMatrix() const;
  static constexpr OffsetMatrix getDefaultMatrix() { return bend::none; }
  void setAnchors(double /*x*/, double /*y*/) {}

  std::optional<Rect> boundsUnder(const Transform& transform) const override {
    return transform.around(Rect::at({}, size_));
  }

  std::optional<OffsetMatrix> c_mx;  // The latest target.

 private:
  Vec2 restOf(int vertex) const;

  Vec2 size_;
  std::array<Ref<Mesh>, 4> quarters_;
};

using Multimesh2 = Multimesh;

}  // namespace fennel
