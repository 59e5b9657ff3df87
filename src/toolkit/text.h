#pragma once

#include "services/actor.h"

namespace fennel {

// How a styled text looks. Rendering completes it with the values that were used.
struct TextStyle {
  std::string font = "Roboto-Bold.ttf";
  std::optional<double> ax, ay;  // The anchor; the top-left corner when `ax` is missing.
  bool shadow = true;
  double shadowX = 1, shadowY = 1;
  bool gradient = false;
  std::variant<std::monostate, std::string, Color> color;  // Hexadecimal; without one, any colour of the palette.
  std::optional<Align> align;
};

// A text with a soft shadow and, on request, a sheen.
class StyledText : public Actor {
 public:
  StyledText(Group& parent, App& app, const std::string& text, double size, const TextStyle& completedStyle);

  // The sheen keeps the first text, and the shadow its black.
  void setText(const std::string& text);
  void setTextColor(std::string_view color) { main_->fill = hex2rgb(color); }

 private:
  void addSheen(const std::string& text, const Lettering& lettering);

  Ref<Label> main_, shadow_;
};

// Makes styled texts. The games' maker heeds a style's `align`; that of the parents' kit does not.
struct Text {
  bool heedsAlign;

  Ref<StyledText> renderWithStyle(Group& parent, App& app, const std::string& text, double size,
                                  TextStyle& style) const;
  Ref<StyledText> renderWithStyle(Group& parent, App& app, const std::string& text, double size,
                                  TextStyle&& style = {}) const {
    return renderWithStyle(parent, app, text, size, style);
  }
};

inline constexpr Text graphicsText{.heedsAlign = true};
inline constexpr Text classesText{.heedsAlign = false};

}  // namespace fennel
