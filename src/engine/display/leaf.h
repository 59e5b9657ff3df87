#pragma once

#include "engine/core/color.h"
#include "engine/display/node.h"

namespace fennel {

// A node that draws something itself, inside a box.
class Leaf : public Node {
 public:
  // What a leaf shows, for tools that read the screen.
  struct Look {
    std::string kind;
    std::string file;
    std::string frame;
    std::string text;
  };

  Color fill = white;  // The colour of a shape or text; a picture is multiplied by it.
  Blend blend = Blend::normal;

  virtual Look look() const = 0;

  void resize(Vec2 size) override { box_ = Rect::centred(size); }
  std::optional<Rect> boundsUnder(const Transform& transform) const override { return transform.around(box()); }

  void collectHits(Vec2 local, bool seen, std::vector<Node*>& hits) override {
    if ((seen || hitTestable) && !box().empty() && box().contains(local)) hits.push_back(this);
  }

 protected:
  using Node::Node;

  virtual Rect box() const { return box_; }

  Rect box_;

 private:
  Vec2 pivot() const override { return box_.point(anchor); }
};

}  // namespace fennel
