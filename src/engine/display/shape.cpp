/*
 * Turns outlines into triangles with smooth edges and hands them to the painter. The constructor
 * normalises an outline to shares of its box, makes it clockwise and triangulates it once;
 * painting then scales it to the current box and transform. Fills and strokes build rings of
 * vertices in the Mesher's buffers, which are static per thread, so one mesh must be handed over
 * before the next Mesher is made. A wipe cuts the finished fill into pieces of varying alpha.
 */
#include "engine/display/shape.h"

#include <numbers>
#include <numeric>

#include "engine/display/display.h"

namespace fennel {
namespace {

// Cuts a clockwise outline into triangles by clipping its ears.
std::vector<int> triangulate(const std::vector<Vec2>& points) {
  std::vector<int> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<int> triangles;
  // Each ear cut off removes its tip from `left`; a full round without an ear ends the loop, so a
  // degenerate outline yields fewer triangles instead of hanging. A square 0 1 2 3 gives 0 1 2,
  // then 0 2 3.
  for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
    const std::size_t tip = (at + 1) % left.size();
    const int corners[] = {left[at], left[tip], left[(at + 2) % left.size()]};
    const Vec2 a = points[corners[0]], b = points[corners[1]], c = points[corners[2]];
    const auto inside = [&](int index) {
      const Vec2 p = points[index];
      // Points on the side from c to a block the ear, since that side becomes a new edge; the
      // ear's own corners do not.
      return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 && cross(a - c, p - c) >= 0 && p != a && p != c;
    };
    // Zero is accepted so that a tip on a straight line is cut away too.
    if (cross(b - a, c - b) >= 0 && std::ranges::none_of(left, inside)) {
      triangles.insert(triangles.end(), std::begin(corners), std::end(corners));
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
      misses = 0;
    } else {
      ++at, ++misses;
    }
  }
  return triangles;
}

// A round corner is cut into chords that stray from the arc by at most this many pixels: the smoothed edge hides that,
// and a frame of confetti has to draw hundreds of small circles.
constexpr double mostStray = 0.4;

int stepsOfQuarter(double radiusInPixels) {
  if (radiusInPixels <= mostStray) return 1;
  // A chord spanning an angle t strays r(1 - cos(t/2)) from its arc, solved here for t. A radius
  // of 20 gives about 0.40 radians, so a quarter takes 4 steps.
  const double stepAngle = 2 * std::acos(1 - mostStray / radiusInPixels);
  return std::max(1, static_cast<int>(std::ceil(std::numbers::pi / 2 / stepAngle)));
}

double signedArea(const std::vector<Vec2>& points) {
  double area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) area += cross(points[i], points[(i + 1) % points.size()]);
  return area;
}

// One loop of vertices, running `offset` pixels outside the outline.
struct Ring {
  double offset;
  double alpha;
  double across = 0;  // Where it lies on a brush.
};

// Builds rings around an outline and joins them with triangles. Its buffers are shared, to keep frames free of
// allocation.
class Mesher {
 public:
  Mesher(const std::vector<Vec2>& outline, const Rect& box, const Transform& toPixels)
      : outline_(outline), box_(box), toPixels_(toPixels) {
    vertices.clear();
    indices.clear();
  }

  void add(const Ring& ring, Color color, bool brushed) {
    const int count = static_cast<int>(outline_.size());
    const int first = static_cast<int>(vertices.size());
    for (int i = 0; i < count; ++i) {
      const Vec2 uv = brushed ? Vec2{0.5, ring.across} : outline_[i];
      vertices.push_back({corner(i) + outwards(i) * ring.offset, uv, color.faded(ring.alpha)});
      if (first == 0) continue;
      // Each side becomes two triangles between this ring and the one before. With 4 corners, the
      // last side of the second ring gives 3 7 4 and 3 4 0.
      const int here = first + i, next = first + (i + 1) % count;
      indices.insert(indices.end(), {here - count, here, next, here - count, next, next - count});
    }
  }

  static inline thread_local std::vector<Vertex> vertices;
  static inline thread_local std::vector<int> indices;

 private:
  // outwards() asks for corners from -1 to the count, which wrap round.
  Vec2 corner(int i) const { return toPixels_(box_.point(outline_[(i + outline_.size()) % outline_.size()])); }

  Vec2 normal(Vec2 edge) const {
    // A mirroring transform turns the outline round, so the length's sign is flipped to keep the
    // normal pointing outwards.
    const double length = cross(toPixels_.xAxis, toPixels_.yAxis) < 0 ? -edge.length() : edge.length();
    return length == 0 ? Vec2{} : Vec2{edge.y, -edge.x} / length;
  }

  // The mitre of a corner, kept short where the corner is very sharp.
  Vec2 outwards(int i) const {
    const Vec2 before = normal(corner(i) - corner(i - 1)), after = normal(corner(i + 1) - corner(i));
    // Dividing by 1 + dot moves both edges out by exactly one pixel: at a right angle the result
    // has length 1.41.
    return (before + after) / std::max(1 + dot(before, after), 0.5);
  }

  const std::vector<Vec2>& outline_;
  Rect box_;
  const Transform& toPixels_;
};

// The part of a convex polygon in which `level` is not negative.
template <class Level>
std::vector<Vertex> cut(const std::vector<Vertex>& polygon, Level level) {
  std::vector<Vertex> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    if (level(a) >= 0) kept.push_back(a);
    if ((level(a) >= 0) == (level(b) >= 0)) continue;
    // The signs differ here, so the divisor is not zero: levels 3 and -1 put the crossing at 0.75.
    const double share = level(a) / (level(a) - level(b));
    Vertex crossing{a.position + (b.position - a.position) * share, a.uv + (b.uv - a.uv) * share, a.color};
    crossing.color.a = std::lerp(a.color.a, b.color.a, share);
    kept.push_back(crossing);
  }
  return kept;
}

// Draws each triangle in two pieces: where the wipe has passed, and where its soft edge lies.
void paintWiped(Painter& painter, const Shape::Wipe& wipe, const Texture* texture, Blend blend) {
  const double span = std::max(std::abs(wipe.direction.x) + std::abs(wipe.direction.y), 1e-6);
  const double edge = std::max(wipe.smoothness, 1e-3);
  const auto cover = [&](const Vertex& vertex) {
    const double along = 0.5 + dot(vertex.uv - Anchor::centre, wipe.direction) / span;
    // Progress is stretched by the edge so that 0 covers nothing and 1 covers everything fully.
    // With smoothness 0.5 and progress 0.5, cover is 1 up to 0.25 of the way and reaches 0 at
    // 0.75.
    return (wipe.progress * (1 + edge) - along) / edge;
  };
  for (std::size_t i = 0; i < Mesher::indices.size(); i += 3) {
    std::vector<Vertex> triangle;
    for (const int index : std::span(Mesher::indices).subspan(i, 3)) triangle.push_back(Mesher::vertices[index]);
    triangle = cut(triangle, cover);
    for (const double side : {1.0, -1.0}) {
      // Alpha rises with cover but stops at 1, a bend that interpolation across one triangle
      // cannot follow, so the cut runs along cover 1.
      std::vector<Vertex> piece = cut(triangle, [&](const Vertex& vertex) { return (cover(vertex) - 1) * side; });
      for (Vertex& vertex : piece) vertex.color.a *= std::min(cover(vertex), 1.0);
      for (int tip = 2; tip < std::ssize(piece); ++tip)
        painter.triangles(piece, std::array{0, tip - 1, tip}, texture, blend);
    }
  }
}

}  // namespace

Shape::Shape(Group& parent, std::vector<Vec2> outline) : Leaf(parent), outline_(std::move(outline)) {
  const Rect bounds = Rect::around(outline_);
  box_ = Rect::centred(bounds.size());
  if (bounds.empty()) outline_.clear();
  for (Vec2& point : outline_) point = (point - bounds.point(Anchor::topLeft)) / bounds.size();
  if (signedArea(outline_) < 0) std::ranges::reverse(outline_);
  triangles_ = triangulate(outline_);
}

std::vector<Vec2> Shape::rectangle(Vec2 size, double cornerRadius, double pixelsPerUnit) {
  const double radius = std::min({cornerRadius, size.x / 2, size.y / 2});
  const int steps = radius > 0 ? stepsOfQuarter(radius * pixelsPerUnit) : 0;
  const Rect centres = Rect::centred(size).grown(-radius);
  std::vector<Vec2> outline;
  double angle = 0;
  for (const Vec2 corner : {Anchor::bottomRight, Anchor::bottomLeft, Anchor::topLeft, Anchor::topRight}) {
    for (int step = 0; step <= steps; ++step) {
      const Vec2 point = centres.point(corner) + Vec2::heading(angle + 90.0 * step / std::max(steps, 1)) * radius;
      // Quarter arcs meet when a side has no straight part, and the shared points are dropped. A
      // circle with 6 steps a quarter computes 28 points and keeps 24.
      const auto repeats = [point](Vec2 other) { return distance(point, other) < 1e-6; };
      if (outline.empty() || !(repeats(outline.back()) || repeats(outline.front()))) outline.push_back(point);
    }
    angle += 90;
  }
  return outline;
}

void Shape::fillWith(std::string_view file) { picture_ = display().pictures.load(file); }

void Shape::stroke(double width, Color color, std::string_view brush) {
  strokeWidth_ = width;
  strokeColor_ = color;
  brush_ = brush.empty() ? nullptr : display().pictures.load(brush);
}

Leaf::Look Shape::look() const { return {.kind = "shape", .file = picture_ ? picture_->file() : ""}; }

void Shape::onRemoved() {
  display().letGo(std::move(picture_));
  display().letGo(std::move(brush_));
}

void Shape::paint(Painter& painter, const Transform& toPixels, double opacity) {
  if (box_.empty() || !painter.sees(toPixels.around(box_.grown(strokeWidth_)))) return;
  if (fill.a > 0) paintFill(painter, toPixels, opacity);
  if (strokeWidth_ > 0) paintStroke(painter, toPixels, opacity);
}

// Edges are smoothed by a band one pixel wide that fades out across them.
void Shape::paintFill(Painter& painter, const Transform& toPixels, double opacity) {
  const Texture* texture = picture_ ? picture_->texture(painter, box_.size() * toPixels.magnification()) : nullptr;
  if (picture_ && !texture) return;

  Mesher mesher(outline_, box_, toPixels);
  // The indices in triangles_ count from 0, so the opaque ring has to be added first for its
  // vertices to bound the inside.
  mesher.add({-0.5, 1}, fill.faded(opacity), false);
  mesher.add({0.5, 0}, fill.faded(opacity), false);
  Mesher::indices.insert(Mesher::indices.end(), triangles_.begin(), triangles_.end());
  if (wipe && wipe->progress < 1) {
    paintWiped(painter, *wipe, texture, blend);
  } else {
    painter.triangles(Mesher::vertices, Mesher::indices, texture, blend);
  }
}

void Shape::paintStroke(Painter& painter, const Transform& toPixels, double opacity) {
  // At least one pixel wide, which also keeps the two inner rings in order. A half width of 3 puts
  // the rings at -3.5, -2.5, 2.5 and 3.5.
  const double half = std::max(strokeWidth_ * toPixels.magnification() / 2, 0.5);
  const Texture* texture = brush_ ? brush_->texture(painter, {2 * half, 2 * half}) : nullptr;
  Mesher mesher(outline_, box_, toPixels);
  for (const Ring ring : {Ring{-half - 0.5, 0, 0}, {-half + 0.5, 1, 0}, {half - 0.5, 1, 1}, {half + 0.5, 0, 1}}) {
    mesher.add(ring, strokeColor_.faded(opacity), true);
  }
  painter.triangles(Mesher::vertices, Mesher::indices, texture, blend);
}

}  // namespace fennel
