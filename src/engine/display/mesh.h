#pragma once

#include "engine/display/leaf.h"

namespace fennel {

class Picture;

// A picture laid over triangles whose corners can be moved. It is centred on the bounding box that it starts with.
class Mesh : public Leaf {
 public:
  struct Geometry {
    std::vector<Vec2> vertices;
    std::vector<Vec2> uvs;       // For each vertex, its place in the picture, from 0 to 1.
    std::vector<int> triangles;  // Three vertex indices each.
  };

  Mesh(Group& parent, std::string_view file, Geometry geometry);

  Vec2 vertex(int index) const { return geometry_.vertices.at(index); }
  void setVertex(int index, Vec2 point) { geometry_.vertices.at(index) = point; }
  // The position at which the vertices' coordinates are also their coordinates in the parent.
  Vec2 vertexOffset() const { return box_.centre(); }

  void resize(Vec2 /*size*/) override {}
  Look look() const override { return {.kind = "mesh", .file = file_}; }
  void paint(Painter& painter, const Transform& toPixels, double opacity) override;

 private:
  Rect box() const override { return Rect::around(geometry_.vertices); }
  void onRemoved() override;

  std::string file_;
  std::shared_ptr<Picture> picture_;
  Geometry geometry_;
};

}  // namespace fennel
