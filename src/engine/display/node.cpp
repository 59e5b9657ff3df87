/*
 * Gives stage nodes their life cycle, placement, tweens and input tasks. A node attaches to a
 * living parent on construction; removal expires it, buries it with the display, detaches it and
 * then notifies it. Coordinates pass through transform() and up the chain of parents. Tweens and
 * listeners are tied to both the node acted on and the node that asked.
 */
#include "engine/display/node.h"

#include <array>

#include "engine/display/display.h"

namespace fennel {
namespace {

class NodeTween : public Tweening {
 public:
  NodeTween(const Owner& owner, Node& node, const Move& move)
      : Tweening(owner.life(), node.life(), owner.now(), {move.time, move.delay, move.ease, move.tag}),
        node_(node),
        width_(move.width),
        height_(move.height) {
    aim(node.x, move.to ? move.to->x : move.x);
    aim(node.y, move.to ? move.to->y : move.y);
    aim(node.rotation, move.rotation);
    // An axis's own scale wins over the common one, as a target point wins over x and y.
    aim(node.xScale, move.xScale ? move.xScale : move.scale);
    aim(node.yScale, move.yScale ? move.yScale : move.scale);
    aim(node.alpha, move.alpha);
  }

 private:
  struct Track {
    double* value;
    double from, to;
  };

  void aim(double& value, std::optional<double> target) {
    if (target) tracks_[trackCount_++] = {&value, 0, *target};
  }

  void begin() override {
    // Starting values are read here rather than in the constructor, so changes made to the node
    // before begin() count.
    for (Track& track : std::span(tracks_.data(), trackCount_)) track.from = *track.value;
    if (width_ || height_) firstSize_ = node_.size();
  }

  void apply(double progress) override {
    for (Track& track : std::span(tracks_.data(), trackCount_))
      *track.value = std::lerp(track.from, track.to, progress);
    // std::lerp goes beyond its ends when progress leaves the range 0 to 1, and alpha must not.
    node_.alpha = std::clamp(node_.alpha, 0.0, 1.0);
    if (width_ || height_) {
      node_.resize({width_ ? std::lerp(firstSize_.x, *width_, progress) : node_.width(),
                    height_ ? std::lerp(firstSize_.y, *height_, progress) : node_.height()});
    }
  }

  Node& node_;
  std::array<Track, 6> tracks_{};
  std::size_t trackCount_ = 0;
  std::optional<double> width_, height_;
  Vec2 firstSize_;
};

}  // namespace

Node::Node(Display& display) : Referable(display.scheduler), display_(display) {}

Node::Node(Group& parent) : Node(parent.display()) {
  if (parent.alive()) {
    parent.attach(*this, parent.count());
  } else {
    // Under a parent that is already gone the node is born removed: it never attaches, and Refs to
    // it test false.
    expire();
    display_.bury(*this);
  }
}

// Only a node whose constructor has thrown is destroyed while it still has a parent.
Node::~Node() {
  if (!parent_) return;
  // The extra reference keeps a release during detaching from bringing the count to zero and
  // deleting this object again.
  retain();
  parent_->detach(*this);
}

void Node::place(const Place& place) {
  if (place.size) resize(*place.size);
  moveTo(place.at);
  setScale(place.scale);
  anchor = place.anchor;
  rotation = place.rotation;
  alpha = place.alpha;
  visible = place.visible;
}

Rect Node::contentBounds() const { return boundsUnder(contentTransform()).value_or(Rect::at(contentPosition(), {})); }

Vec2 Node::contentPosition() const { return parent_ ? parent_->toContent(position()) : position(); }

const Screen& Node::screen() const { return display_.screen; }

Transform Node::transform() const {
  Transform toParent = Transform::of(position(), rotation, {xScale, yScale});
  // Shifts the origin so that the pivot lands on the position: with position (100, 50), pivot (10,
  // 0), scale 2 and no rotation, the origin becomes (80, 50).
  toParent.origin = toParent(-pivot());
  return toParent;
}

Transform Node::contentTransform() const { return parent_ ? parent_->contentTransform() * transform() : transform(); }

void Node::toFront() {
  if (parent_) parent_->insert(*this);
}

void Node::toBack() {
  if (parent_) parent_->insert(0, *this);
}

void Node::remove() {
  if (alive()) retire();
}

void Node::retire() {
  // Expiring first makes alive() false for the rest of the removal, so a nested remove() does
  // nothing.
  expire();
  display_.bury(*this);
  if (parent_) parent_->detach(*this);
  onRemoved();
}

Tween Node::tween(const Ref<Node>& node, const Move& move) {
  if (!node) return {};
  const auto tween = std::make_shared<NodeTween>(*this, *node, move);
  scheduler().addTween(tween);
  return Tween(tween);
}

Task Node::onTouch(const Ref<Node>& node, InputSignal<Touch>::Handler handler) {
  const auto listener = join(node->touched, node->life());
  listener->handler = std::move(handler);
  return Task(listener);
}

Task Node::onTap(const Ref<Node>& node, InputSignal<Tap>::Handler handler) {
  const auto listener = join(node->tapped, node->life());
  listener->handler = std::move(handler);
  return Task(listener);
}

Task Node::onRelease(const Ref<Node>& node, std::function<void()> action) {
  return onTouch(node, [action = std::move(action)](const Touch& touch) {
    if (touch.ended()) action();
    return true;
  });
}

Task Node::touchedIn(Touch::Phase phase, const Ref<Node>& node) {
  const auto listener = join(node->touched, node->life());
  listener->markAsMereWait();
  // The handler holds a plain pointer to its listener, since a shared one would form a cycle that
  // keeps the listener alive.
  listener->handler = [phase, self = listener.get()](const Touch& touch) {
    if (touch.phase == phase) self->finish();
    return true;
  };
  return Task(listener);
}

}  // namespace fennel
