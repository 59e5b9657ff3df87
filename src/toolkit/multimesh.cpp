/*
 * Bends a picture by moving the vertices of four quarter meshes. The layout table links each mesh
 * vertex to a numbered control point, and jointsOf() searches it backwards, so that a point shared
 * by several quarters moves in all of them and no gap opens. fromtomatrix() blends between two
 * sets of offsets and writes each step through setVertex(). The order of the layout must match
 * that of quarters_, as one index serves both.
 */
#include "toolkit/multimesh.h"

#include "engine/display/display.h"

namespace fennel {
namespace {

// The vertices of one quarter, in shares of its size. Those at y = 0 lie on the picture's middle line.
constexpr std::array<Vec2, 5> strip{{{0, 0}, {0, 1}, {0.5, 0}, {1, 1}, {1, 0}}};

struct Quarter {
  Vec2 centre;                           // In shares of the picture.
  bool isFlipped;                        // Turned by 180, so that its inner edge faces the middle line.
  std::array<int, strip.size()> points;  // The control point that moves each vertex.

  Vec2 turned(Vec2 offset) const { return isFlipped ? -offset : offset; }
};

// Vertex 0 is this quarter's inner corner: (0, 0) less the centre is (-0.5, -0.5), which turned
// and halved gives (0.25, 0.25), and so (0.5, 0.5) in the picture, which is point 6.
constexpr Quarter tl{{0.25, 0.25}, true, {6, 2, 5, 1, 4}};
constexpr Quarter tr{{0.75, 0.25}, true, {8, 3, 7, 2, 6}};
constexpr Quarter bl{{0.25, 0.75}, false, {4, 9, 5, 10, 6}};
constexpr Quarter br{{0.75, 0.75}, false, {6, 10, 7, 11, 8}};
constexpr std::array layout{tl, tr, bl, br};

struct Joint {
  std::size_t quarter;
  int vertex;
};

// Point 6 has four joints and point 1 only one. A number outside 1 to 11 has none: setVertex()
// then does nothing, while the at(0) in getVertex() throws.
std::vector<Joint> jointsOf(int point) {
  std::vector<Joint> joints;
  for (std::size_t quarter = 0; quarter < layout.size(); ++quarter) {
    for (int vertex = 0; vertex < std::ssize(strip); ++vertex) {
      if (layout[quarter].points[vertex] == point) joints.push_back({quarter, vertex});
    }
  }
  return joints;
}

}  // namespace

Multimesh::Multimesh(Group& parent, std::string_view file, std::optional<Vec2> size)
    : Group(parent), size_(size.value_or(display().pictures.naturalSize(file) / 2)) {
  for (std::size_t i = 0; i < layout.size(); ++i) {
    const Quarter& quarter = layout[i];
    // Five vertices in a zigzag make three triangles, each sharing an edge with the one before.
    Mesh::Geometry geometry{.triangles = {0, 1, 2, 1, 2, 3, 2, 3, 4}};
    for (int vertex = 0; vertex < std::ssize(strip); ++vertex) {
      geometry.vertices.push_back(restOf(vertex));
      geometry.uvs.push_back(quarter.centre + quarter.turned(strip[vertex] - Anchor::centre) / 2);
    }
    quarters_[i] = add<Mesh>(file, std::move(geometry));
    quarters_[i]->place({.at = size_ * quarter.centre, .rotation = quarter.isFlipped ? 180.0 : 0.0});
  }
}

Ref<Multimesh> Multimesh::construct(Group& parent, std::string_view file, const Place& place) {
  const auto picture = parent.add<Multimesh>(file, place.size);
  picture->place(place);
  return picture;
}

Tween Multimesh::wobble(const Wobble& wobble) {
  // Both calls start at once. The first sets c_mx, so the second springs back from wobble.to. By
  // default the squash ends at 100 + 300 ms, just when the settling begins; a longer squash would
  // overlap it.
  fromtomatrix(wobble.to, wobble.squash);
  return fromtomatrix(bend::none, wobble.settle);
}

Tween Multimesh::fromtomatrix(const OffsetMatrix& target, const Timing& timing) {
  if (!alive()) return {};
  // Only the first call reads the shape from the meshes.
  const OffsetMatrix start = c_mx ? *c_mx : getCurrentMatrix();
  c_mx = target;
  return animate(timing, [this, start, target](double progress) {
    for (int point = 1; point <= OffsetMatrix::pointCount; ++point) {
      // An overshooting ease takes progress past 1, which bends the point beyond its target for a
      // moment.
      setVertex(point, start[point] + (target[point] - start[point]) * progress);
    }
  });
}

void Multimesh::setVertex(int point, Vec2 offset) {
  for (const auto [quarter, vertex] : jointsOf(point)) {
    // The upper meshes are turned by 180, so an offset of (6, 0) is stored there as (-6, 0) to
    // look the same on screen.
    if (quarters_[quarter]) quarters_[quarter]->setVertex(vertex, restOf(vertex) + layout[quarter].turned(offset));
  }
}

Vec2 Multimesh::getVertex(int point) const {
  const auto [quarter, vertex] = jointsOf(point).at(0);
  return quarters_[quarter]->vertex(vertex);
}

OffsetMatrix Multimesh::getCurrentMatrix() const {
  OffsetMatrix matrix;
  for (int point = 1; point <= OffsetMatrix::pointCount; ++point) {
    const auto [quarter, vertex] = jointsOf(point).at(0);
    // Undoes setVertex(), as turning twice changes nothing. One joint is enough, because
    // setVertex() gives them all the same offset.
    matrix.offsets[point - 1] = layout[quarter].turned(getVertex(point) - restOf(vertex));
  }
  return matrix;
}

// A quarter is half the picture each way: at a size of 200 by 100, vertex 2 rests at (50, 0).
Vec2 Multimesh::restOf(int vertex) const { return strip[vertex] * size_ / 2; }

}  // namespace fennel
