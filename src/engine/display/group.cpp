/*
 * Builds, reorders, paints and hit-tests the children of a group. The list order is the painting
 * order, and hits are gathered the other way round, so the front node comes first. Painting hands
 * transforms and opacity down from parent to child, while hit testing takes a point down by
 * undoing each child's transform. Masks, and containers that are not upright, gather their
 * children on a layer before drawing them.
 */
#include "engine/display/group.h"

#include "engine/display/display.h"

namespace fennel {
namespace {

template <class T>
Ref<T> placed(Ref<T> node, const Place& place) {
  node->place(place);
  return node;
}

}  // namespace

// Only a group whose constructor has thrown is destroyed while it still has children.
Group::~Group() { removeChildren(); }

Ref<Group> Group::addGroup(const Place& place) { return placed(add<Group>(), place); }

Ref<Image> Group::addImage(std::string_view file, const Place& place) { return placed(add<Image>(file), place); }

Ref<Image> Group::addImage(const SheetFrame& frame, const Place& place) { return placed(add<Image>(frame), place); }

Ref<Sprite> Group::addSprite(SheetRef sheet, std::vector<Sequence> sequences, const Place& place) {
  return placed(add<Sprite>(std::move(sheet), std::move(sequences)), place);
}

Ref<Label> Group::addLabel(std::string text, const Lettering& lettering, const Place& place) {
  return placed(add<Label>(std::move(text), lettering), place);
}

Ref<Shape> Group::addRect(Vec2 size, Color color, const Place& place) { return addRoundedRect(size, 0, color, place); }

Ref<Shape> Group::addRoundedRect(Vec2 size, double cornerRadius, Color color, const Place& place) {
  return addPolygon(Shape::rectangle(size, cornerRadius, screen().scale), color, place);
}

// A square whose corners are rounded by half its side: radius 10 gives 20 by 20 with corners of
// 10.
Ref<Shape> Group::addCircle(double radius, Color color, const Place& place) {
  return addRoundedRect({2 * radius, 2 * radius}, radius, color, place);
}

Ref<Shape> Group::addPolygon(std::vector<Vec2> outline, Color color, const Place& place) {
  auto shape = placed(add<Shape>(std::move(outline)), place);
  shape->fill = color;
  return shape;
}

// The alpha of 0 keeps paintChildren() from drawing it, and hitTestable lets it be hit all the
// same.
Ref<Shape> Group::addHitArea(Vec2 size, const Place& place) {
  auto area = addRect(size, white, place);
  area->alpha = 0;
  area->hitTestable = true;
  return area;
}

void Group::insert(int index, const Ref<Node>& node) {
  if (!node) return;
  const Ref<Node> moved(*node);  // The argument may be an element of the list that is about to change.
  // A group that is no longer alive takes no children, so the node is removed instead.
  if (!alive()) return moved->remove();
  // Detaching comes before the clamp, so the index counts the list without the node. Moving a
  // child to the front of its own group of three asks for index 3, finds two left, and lands at 2.
  if (moved->parent_) moved->parent_->detach(*moved);
  attach(*moved, std::clamp(index, 0, count()));
}

// The new coordinates are worked out first, while the node still has its old parent, because
// insert() leaves them alone. The node must not be null here.
void Group::insertInPlace(const Ref<Node>& node) {
  node->moveTo(toLocal(node->contentPosition()));
  insert(node);
}

// Goes from the front child to the back one, and relies on each child's retire() taking it off the
// list; otherwise the loop would not end.
void Group::removeChildren() {
  while (!children_.empty()) children_.back()->retire();
}

void Group::retire() {
  Node::retire();
  removeChildren();
  for (auto& picture : preloaded_) display().letGo(std::move(picture));
  preloaded_.clear();
  display().letGo(std::move(mask_));
}

void Group::attach(Node& node, int index) {
  children_.insert(children_.begin() + index, node);
  node.parent_ = this;
}

// The node must be a child of this group. The search starts at the front, and since a reverse
// iterator's base() lies one past its element, the step by next() makes erase() hit the node
// itself.
void Group::detach(Node& node) {
  node.parent_ = nullptr;
  const auto found =
      std::find_if(children_.rbegin(), children_.rend(), [&](const auto& child) { return child.get() == &node; });
  children_.erase(std::next(found).base());
}

void Group::preload(std::string_view file) { preloaded_.push_back(display().pictures.load(file)); }

void Group::setMask(std::string_view file, double scale) {
  mask_ = display().pictures.load(file, Picture::Use::mask);
  maskBox_ = Rect::centred(mask_->size() * scale);
}

// Hidden children count as well. The result is empty when no child has bounds.
std::optional<Rect> Group::boundsUnder(const Transform& transform) const {
  std::optional<Rect> all;
  for (const auto& child : children_) {
    if (const auto bounds = child->boundsUnder(transform * child->transform()))
      all = all ? all->joined(*bounds) : bounds;
  }
  return all;
}

void Group::keepLayer() { keptLayer_ = std::make_unique<KeptLayer>(); }

void Group::paint(Painter& painter, const Transform& toPixels, double opacity) {
  const Texture* mask = mask_ ? mask_->texture(painter, maskBox_.size() * toPixels.magnification()) : nullptr;
  if (!mask) return paintChildren(painter, toPixels, opacity);
  if (!painter.sees(toPixels.around(maskBox_))) return;
  // A kept layer is gathered whole, and faded as a whole, so that it serves whatever the group's opacity.
  const bool kept = keptLayer_ != nullptr;
  // Without a kept layer, the children carry the opacity and the layer is drawn in plain white.
  // With one, a group at 0.5 paints its children at 1 and fades the finished layer by 0.5. When
  // beginLayer() answers false the children are not painted, but endLayer() still has to run.
  if (painter.beginLayer(toPixels, maskBox_, keptLayer_.get())) paintChildren(painter, toPixels, kept ? 1 : opacity);
  painter.endLayer(toPixels, maskBox_, mask, kept ? white.faded(opacity) : white, Blend::normal);
}

void Group::paintChildren(Painter& painter, const Transform& toPixels, double opacity) {
  for (const auto& child : children_) {
    if (!child->visible || child->alpha <= 0) continue;
    child->paint(painter, toPixels * child->transform(), opacity * std::min(child->alpha, 1.0));
  }
}

// A hidden group ends the search for everything in it. A transparent one only clears `seen`, which
// a hitTestable leaf does not need.
void Group::collectHits(Vec2 local, bool seen, std::vector<Node*>& hits) {
  if (!visible) return;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    Node& node = **child;
    if (const auto point = node.transform().undo(local))
      node.collectHits(*point, seen && node.visible && node.alpha > 0, hits);
  }
}

void Container::paint(Painter& painter, const Transform& toPixels, double opacity) {
  if (!toPixels.upright()) return paintAsOnePicture(painter, toPixels, opacity, Blend::normal);
  if (!painter.sees(toPixels.around(box()).grown(-0.5))) return;
  painter.pushClip(toPixels.around(box()));
  Group::paint(painter, toPixels, opacity);
  painter.popClip();
}

// The children are painted at full opacity and faded once as a whole; fading them one by one would
// let overlapping children show through each other.
void Container::paintAsOnePicture(Painter& painter, const Transform& toPixels, double opacity, Blend blend) {
  if (!painter.sees(toPixels.around(box()))) return;
  painter.beginLayer(toPixels, box());
  // Called by its class name, since the virtual paint() could lead straight back here.
  Group::paint(painter, toPixels, 1);
  painter.endLayer(toPixels, box(), nullptr, white.faded(opacity), blend);
}

// A point outside the box reaches no child, not even a hitTestable one that sticks out.
void Container::collectHits(Vec2 local, bool seen, std::vector<Node*>& hits) {
  if (box().contains(local)) Group::collectHits(local, seen, hits);
}

}  // namespace fennel
