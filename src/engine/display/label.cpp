/*
 * Measures a line of text in its own units and rasterises it only when painted, at the pixel size
 * the transform asks for. The texture is kept until the text or that size changes, so measure()
 * sets the box without needing a painter.
 */
#include "engine/display/label.h"

#include "engine/display/display.h"

namespace fennel {

Label::Label(Group& parent, std::string text, const Lettering& lettering)
    : Leaf(parent),
      text_(std::move(text)),
      font_(lettering.font),
      fontSize_(lettering.size),
      boxWidth_(lettering.width),
      align_(lettering.align) {
  fill = lettering.color;
  measure();
}

Label::~Label() = default;

void Label::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  // No clamped size is 0, so the next paint has to rasterise the new text.
  pixelSize_ = 0;
  measure();
}

void Label::onRemoved() { texture_.reset(); }

void Label::measure() {
  const Vec2 line = display().fonts.measure(font_, fontSize_, text_);
  box_ = Rect::centred({boxWidth_.value_or(line.x), line.y});
}

void Label::paint(Painter& painter, const Transform& toPixels, double opacity) {
  if (!painter.sees(toPixels.around(box_))) return;
  const double wanted = fontSize_ * toPixels.magnification();
  if (const int pixelSize = std::clamp(static_cast<int>(std::lround(wanted)), 4, 500); pixelSize != pixelSize_) {
    // Noted even when no bitmap comes back, so a failure is not tried again at every paint.
    pixelSize_ = pixelSize;
    const auto bitmap = display().fonts.rasterise(font_, pixelSize, text_);
    texture_ = bitmap ? painter.upload(*bitmap) : nullptr;
  }
  if (!texture_) return;

  // Upright text is drawn texel for pixel on whole pixels, which keeps it crisp.
  const bool crisp = toPixels.upright() && toPixels.xAxis.x == toPixels.yAxis.y && std::abs(wanted - pixelSize_) <= 0.5;
  // Size 20 at a scale of 1.52 wants 30.4 pixels and is rasterised at 30. Dividing by 30.4 makes a
  // 90-texel line cover exactly 90 pixels; dividing by 30 would stretch it to 91.2.
  const Vec2 size = texture_->size() * (fontSize_ / (crisp ? wanted : pixelSize_));
  const Vec2 side = !boxWidth_ || align_ == Align::center ? Anchor::centre
                    : align_ == Align::left               ? Anchor::left
                                                          : Anchor::right;
  // A 60-wide line aligned right in a 200-wide box starts at 100 - 60 = 40.
  const Rect line = Rect::at(box_.point(side) - size * side, size);

  Transform snapped = toPixels;
  // A corner at 10.3 moves the origin by -0.3.
  if (const Vec2 corner = toPixels(line.point(Anchor::topLeft)); crisp) {
    snapped.origin = snapped.origin + Vec2{std::round(corner.x), std::round(corner.y)} - corner;
  }
  painter.quad(snapped, line, *texture_, wholeTexture, fill.faded(opacity), blend);
}

}  // namespace fennel
