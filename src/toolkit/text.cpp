/*
 * Settles the open choices of a text style and builds the label, sheen and shadow from it. The
 * maker writes the anchor and colour back into the caller's style, then hands the constructor a
 * copy, which expects the colour to be a Color already. The main label is laid out first, since
 * the sheen takes its size and the shadow its final place.
 */
#include "toolkit/text.h"

namespace fennel {

Ref<StyledText> Text::renderWithStyle(Group& parent, App& app, const std::string& text, double size,
                                      TextStyle& style) const {
  // Without ax a given ay is dropped too. Only ax without ay is an error.
  if (!style.ax) style.ax = style.ay = 0;
  if (!style.ay) throw Error("the style of \"" + text + "\" gives ax without ay");
  // A random pick is stored in the style, so a second text made with the same style gets the same
  // colour.
  if (std::holds_alternative<std::monostate>(style.color)) style.color = hex2rgb(app.random.pick(colors));
  if (const auto* hexadecimal = std::get_if<std::string>(&style.color)) style.color = hex2rgb(*hexadecimal);

  // Align is cleared in the copy alone, so the caller's style keeps it.
  TextStyle used = style;
  if (!heedsAlign) used.align.reset();
  return parent.add<StyledText>(app, text, size, used);
}

StyledText::StyledText(Group& parent, App& app, const std::string& text, double size, const TextStyle& style)
    : Actor(parent, app) {
  Lettering lettering{.font = style.font,
                      .size = size,
                      .color = std::get<Color>(style.color),
                      .align = style.align.value_or(Align::left)};
  const Vec2 textAnchor{style.ax.value_or(0), style.ay.value_or(0)};
  main_ = addLabel(text, lettering, {.anchor = textAnchor});
  if (style.gradient) {
    main_->place({.at = -main_->size() * Anchor::bottom, .anchor = Anchor::topLeft});
    addSheen(text, lettering);
  }
  if (style.shadow) {
    lettering.color = black;
    const Vec2 offset{style.shadowX, style.shadowY};
    // A sheen moves the text's anchor, and the shadow has to follow it.
    shadow_ = addLabel(text, lettering, {.at = main_->position() + offset, .anchor = main_->anchor, .alpha = 0.2});
    // Added last but drawn behind, or it would darken the letters.
    shadow_->toBack();
  }
}

void StyledText::addSheen(const std::string& text, const Lettering& lettering) {
  const auto sheen = add<Snapshot>(main_->size());
  sheen->place({.at = {-0.25, -0.25}, .anchor = Anchor::bottom, .alpha = 0.5});
  sheen->blend = Blend::add;
  // The letters go in before the gradient, whose srcIn blend keeps it only where something is
  // already drawn.
  sheen->addLabel(text, lettering);
  const Vec2 corner{-160 + random_.between(-30, 30), -160 + random_.between(-30, 30)};
  sheen
      ->addImage("Assets/Images/fx/gradient_overlay.png",
                 {.size = Vec2{320, 320}, .at = corner, .anchor = Anchor::topLeft})
      ->blend = Blend::srcIn;
}

void StyledText::setText(const std::string& text) {
  main_->setText(text);
  if (shadow_) shadow_->setText(text);
}

}  // namespace fennel
