#pragma once

#include "engine/display/leaf.h"

namespace fennel {

class Picture;
struct Vertex;

// A rectangle, circle or polygon with smooth edges, filled with a colour or a picture.
class Shape : public Leaf {
 public:
  // Fades the fill in along a direction as `progress` goes from 0 to 1. `smoothness` is the width of the soft edge, as
  // a share of the way.
  struct Wipe {
    Vec2 direction{1, 0};
    double smoothness = 0;
    double progress = 0;
  };

  // The outline may be concave but must not cross itself. The shape is centred on its bounding box.
  Shape(Group& parent, std::vector<Vec2> outline);

  // Its round corners are as smooth as this many pixels to a unit want.
  static std::vector<Vec2> rectangle(Vec2 size, double cornerRadius = 0, double pixelsPerUnit = 2);

  // The picture is stretched over the shape's box.
  void fillWith(std::string_view file);
  // A band along the outline; a brush picture is laid across it.
  void stroke(double width, Color color, std::string_view brush = {});

  std::optional<Wipe> wipe;

  Look look() const override;
  void paint(Painter& painter, const Transform& toPixels, double opacity) override;

 private:
  void onRemoved() override;
  void paintFill(Painter& painter, const Transform& toPixels, double opacity);
  void paintStroke(Painter& painter, const Transform& toPixels, double opacity);

  std::vector<Vec2> outline_;  // Clockwise, in shares of the box, so that the shape can be resized.
  std::vector<int> triangles_;
  std::shared_ptr<Picture> picture_;
  std::shared_ptr<Picture> brush_;
  double strokeWidth_ = 0;
  Color strokeColor_;
};

}  // namespace fennel
