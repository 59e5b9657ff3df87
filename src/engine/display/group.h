#pragma once

#include "engine/display/image.h"
#include "engine/display/label.h"
#include "engine/display/mesh.h"
#include "engine/display/shape.h"
#include "engine/render/painter.h"

namespace fennel {

// A node that holds others, back to front. Game objects derive from it and build their parts in their constructors.
class Group : public Node {
 public:
  explicit Group(Group& parent) : Node(parent) {}
  explicit Group(Display& display) : Node(display) {}
  ~Group() override;

  // Makes a T in front of the other children. T's constructor takes its parent first.
  template <class T, class... Args>
  Ref<T> add(Args&&... args) {
    return *new T(*this, std::forward<Args>(args)...);
  }

  Ref<Group> addGroup(const Place& place = {});
  Ref<Image> addImage(std::string_view file, const Place& place = {});
  Ref<Image> addImage(const SheetFrame& frame, const Place& place = {});
  Ref<Sprite> addSprite(SheetRef sheet, std::vector<Sequence> sequences, const Place& place = {});
  Ref<Label> addLabel(std::string text, const Lettering& lettering, const Place& place = {});
  Ref<Shape> addRect(Vec2 size, Color color, const Place& place = {});
  Ref<Shape> addRoundedRect(Vec2 size, double cornerRadius, Color color, const Place& place = {});
  Ref<Shape> addCircle(double radius, Color color, const Place& place = {});
  Ref<Shape> addPolygon(std::vector<Vec2> outline, Color color, const Place& place = {});
  // A rectangle that cannot be seen but can be touched.
  Ref<Shape> addHitArea(Vec2 size, const Place& place = {});

  // Indices count from 0, at the back.
  int count() const { return static_cast<int>(children_.size()); }
  const Ref<Node>& child(int index) const { return children_.at(index); }
  const std::vector<Ref<Node>>& children() const { return children_; }

  // Takes a node from wherever it is, leaving its coordinates as they are.
  void insert(const Ref<Node>& node) { insert(count(), node); }
  void insert(int index, const Ref<Node>& node);
  // Takes a node to the front of this group without moving its position on the screen.
  void insertInPlace(const Ref<Node>& node);
  void removeChildren();

  // Keeps a picture loaded for as long as the group lives, so that no frame has to wait for it later.
  void preload(std::string_view file);

  // Shows the children only where this picture, centred on the origin, is bright.
  void setMask(std::string_view file, double scale = 1);
  // For a masked group whose children do not change once they are made: they are gathered on their layer once, and
  // again only where the group comes to cover other pixels, so that most frames draw the layer as one picture.
  void keepLayer();

  std::optional<Rect> boundsUnder(const Transform& transform) const override;
  void paint(Painter& painter, const Transform& toPixels, double opacity) override;
  void collectHits(Vec2 local, bool seen, std::vector<Node*>& hits) override;

 private:
  friend class Node;

  void retire() override;
  void attach(Node& node, int index);
  void detach(Node& node);
  void paintChildren(Painter& painter, const Transform& toPixels, double opacity);

  std::vector<Ref<Node>> children_;
  std::vector<std::shared_ptr<Picture>> preloaded_;
  std::shared_ptr<Picture> mask_;
  Rect maskBox_;
  std::unique_ptr<KeptLayer> keptLayer_;
};

// A group that shows, and lets be touched, only what lies inside its box.
class Container : public Group {
 public:
  // Where the children are measured from. A window that grows from its anchored edge wants `anchor`.
  enum class Origin { centre, anchor };

  Container(Group& parent, Vec2 size, Origin origin = Origin::centre) : Group(parent), size_(size), origin_(origin) {}

  void resize(Vec2 size) override { size_ = size; }
  std::optional<Rect> boundsUnder(const Transform& transform) const override { return transform.around(box()); }
  void paint(Painter& painter, const Transform& toPixels, double opacity) override;
  void collectHits(Vec2 local, bool seen, std::vector<Node*>& hits) override;

 protected:
  Rect box() const { return Rect::at(-size_ * (origin_ == Origin::centre ? Anchor::centre : anchor), size_); }
  void paintAsOnePicture(Painter& painter, const Transform& toPixels, double opacity, Blend blend);

 private:
  Vec2 pivot() const override { return box().point(anchor); }

  Vec2 size_;
  Origin origin_;
};

// A container whose children are blended with each other on a clear canvas, which is then drawn as one picture.
class Snapshot : public Container {
 public:
  using Container::Container;

  Blend blend = Blend::normal;

  void paint(Painter& painter, const Transform& toPixels, double opacity) override {
    paintAsOnePicture(painter, toPixels, opacity, blend);
  }
};

}  // namespace fennel
