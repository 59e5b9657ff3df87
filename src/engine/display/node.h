#pragma once

#include <string>

#include "engine/display/ref.h"
#include "engine/display/screen.h"
#include "engine/display/touch.h"
#include "engine/motion/script.h"

namespace fennel {

class Display;
class Group;
class Painter;

// How a node starts out. What is not given keeps its natural value.
struct Place {
  std::optional<Vec2> size;
  Vec2 at;
  Vec2 anchor = Anchor::centre;
  double scale = 1;
  double rotation = 0;
  double alpha = 1;
  bool visible = true;
};

// Where a tween takes a node, and how.
struct Move {
  std::optional<Vec2> to;
  std::optional<double> x, y, rotation, scale, xScale, yScale, alpha, width, height;
  Time time = 500ms;
  Time delay = 0ms;
  Easing ease = linear;
  Tag tag;
};

static_assert(std::is_trivially_destructible_v<Place> && std::is_trivially_destructible_v<Move> &&
                  std::is_trivially_destructible_v<Timing>,
              "g++ 12 destroys an aggregate twice when it is built inside a co_await expression");

// Something on the stage. Its parent owns it; make one with Group::add or one of its relatives.
class Node : public Referable {
 public:
  ~Node() override;

  double x = 0;
  double y = 0;
  double rotation = 0;
  double xScale = 1;
  double yScale = 1;
  double alpha = 1;
  Vec2 anchor = Anchor::centre;  // A plain group has none: it is placed by its origin.
  bool visible = true;
  bool hitTestable = false;  // Takes touches although it is hidden or transparent.
  std::string name;

  // Where and how large the node was when something first moved it for effect, so that it can be brought back.
  struct {
    std::optional<Vec2> position;
    std::optional<double> scale;
  } rest;

  Vec2 position() const { return {x, y}; }
  void moveTo(Vec2 point) { x = point.x, y = point.y; }
  void setScale(double scale) { xScale = yScale = scale; }
  void place(const Place& place);

  // These leave out the node's own scale and rotation.
  Vec2 size() const { return boundsUnder({}).value_or(Rect{}).size(); }
  double width() const { return size().x; }
  double height() const { return size().y; }
  virtual void resize(Vec2 /*size*/) {}

  // The box that the node takes on the screen, and where on the screen its own position lies.
  Rect contentBounds() const;
  Vec2 contentPosition() const;
  // Between the screen and the node's own coordinates: those of a group's children, or from a picture's centre.
  Vec2 toContent(Vec2 local) const { return contentTransform()(local); }
  Vec2 toLocal(Vec2 content) const { return contentTransform().undo(content).value_or(Vec2{}); }

  Group* parent() const { return parent_; }
  Display& display() const { return display_; }
  const Screen& screen() const;
  void toFront();
  void toBack();
  // Takes effect at once for drawing, touches and callbacks, for all descendants too. It is safe from anywhere.
  void remove();

  // Each verb below has two forms: with a node, it lasts while both that node and this one do; without, it is about
  // this one.
  Tween tween(const Ref<Node>& node, const Move& move);
  Tween tween(const Move& move) { return tween(*this, move); }
  void cancelTweens() { scheduler().cancelTweensOf(life()); }

  // The handler answers whether it has handled the input, which then goes no further.
  Task onTouch(const Ref<Node>& node, InputSignal<Touch>::Handler handler);
  Task onTouch(InputSignal<Touch>::Handler handler) { return onTouch(*this, std::move(handler)); }
  Task onTap(const Ref<Node>& node, InputSignal<Tap>::Handler handler);
  Task onTap(InputSignal<Tap>::Handler handler) { return onTap(*this, std::move(handler)); }

  // A button: takes every touch, and acts when one ends on it.
  Task onRelease(const Ref<Node>& node, std::function<void()> action);
  Task onRelease(std::function<void()> action) { return onRelease(*this, std::move(action)); }

  // These take every touch on the node until one ends, or begins, on it. They are made to be awaited.
  Task released(const Ref<Node>& node) { return touchedIn(Touch::Phase::ended, node); }
  Task pressed(const Ref<Node>& node) { return touchedIn(Touch::Phase::began, node); }

  InputSignal<Touch> touched;
  InputSignal<Tap> tapped;

  // For the engine and for new kinds of node.
  Transform transform() const;
  Transform contentTransform() const;
  virtual std::optional<Rect> boundsUnder(const Transform& transform) const = 0;
  virtual void paint(Painter& painter, const Transform& toPixels, double opacity) = 0;
  // Appends the leaves that take a touch at this point of the node's own coordinates, front first.
  virtual void collectHits(Vec2 local, bool seen, std::vector<Node*>& hits) = 0;

 protected:
  explicit Node(Group& parent);
  explicit Node(Display& display);

  // Runs once when the node is removed, alone or with an ancestor.
  virtual void onRemoved() {}

 private:
  friend class Group;

  // The point of the node's own coordinates that stands at (x, y).
  virtual Vec2 pivot() const { return {}; }
  virtual void retire();
  Task touchedIn(Touch::Phase phase, const Ref<Node>& node);

  Display& display_;
  Group* parent_ = nullptr;
};

}  // namespace fennel
