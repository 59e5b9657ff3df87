#pragma once

#include "engine/display/leaf.h"

namespace fennel {

class Texture;

enum class Align { left, center, right };

struct Lettering {
  std::string_view font = "Roboto-Bold.ttf";
  double size = 20;
  Color color = white;
  std::optional<double> width;  // Of the box in which the line is aligned; the line's own unless given.
  Align align = Align::left;
};

// One line of text, rasterised for the size at which it shows on the screen.
class Label : public Leaf {
 public:
  Label(Group& parent, std::string text, const Lettering& lettering);
  ~Label() override;

  const std::string& text() const { return text_; }
  void setText(std::string text);

  void resize(Vec2 /*size*/) override {}
  Look look() const override { return {.kind = "text", .text = text_}; }
  void paint(Painter& painter, const Transform& toPixels, double opacity) override;

 private:
  void onRemoved() override;
  void measure();

  std::string text_;
  std::string font_;
  double fontSize_;
  std::optional<double> boxWidth_;
  Align align_;
  std::unique_ptr<Texture> texture_;
  int pixelSize_ = 0;
};

}  // namespace fennel
