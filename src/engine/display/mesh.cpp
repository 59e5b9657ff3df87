/*
 * Paints a picture stretched over movable triangles. The constructor checks that the uvs and
 * indices fit the vertices, and painting relies on that when it pairs them up and hands the
 * indices to the painter.
 */
#include "engine/display/mesh.h"

#include "engine/core/error.h"
#include "engine/display/display.h"

namespace fennel {

Mesh::Mesh(Group& parent, std::string_view file, Geometry geometry)
    : Leaf(parent), file_(file), picture_(display().pictures.load(file)), geometry_(std::move(geometry)) {
  const auto exists = [this](int index) { return index >= 0 && index < std::ssize(geometry_.vertices); };
  if (geometry_.uvs.size() != geometry_.vertices.size() || geometry_.triangles.size() % 3 != 0 ||
      !std::ranges::all_of(geometry_.triangles, exists)) {
    throw Error("the triangles of a mesh of " + file_ + " do not fit its vertices");
  }
  box_ = Rect::around(geometry_.vertices);
}

void Mesh::onRemoved() { display().letGo(std::move(picture_)); }

void Mesh::paint(Painter& painter, const Transform& toPixels, double opacity) {
  if (!painter.sees(toPixels.around(box()))) return;
  // Sized for the whole picture, of which the mesh may show a part: a starting box 100 wide with
  // uvs spanning 0.5, at magnification 2, asks for 400 pixels.
  const Vec2 wholeInPixels = box_.size() / Rect::around(geometry_.uvs).size() * toPixels.magnification();
  const Texture* texture = picture_->texture(painter, wholeInPixels);
  if (!texture) return;

  static thread_local std::vector<Vertex> vertices;
  vertices.clear();
  for (std::size_t i = 0; i < geometry_.vertices.size(); ++i) {
    vertices.push_back({toPixels(geometry_.vertices[i]), geometry_.uvs[i], fill.faded(opacity)});
  }
  painter.triangles(vertices, geometry_.triangles, texture, blend);
}

}  // namespace fennel
