#include "parents/buttons.h"

namespace fennel {

Task onPress(Node& button, Leaf& face, App& app, std::function<void()> action, const PressedLook& look) {
  return button.onTouch([&button, &face, &input = app.engine.input, action = std::move(action), look,
                         startX = std::optional<double>()](const Touch& touch) mutable {
    const Rect box = button.contentBounds();
    const Rect inner{box.xMin + look.left, box.yMin + look.top, box.xMax - look.right, box.yMax - look.bottom};
    const bool onButton = box.contains(touch.at);

    // The focus is held only to hear the finger leave.
    onButton ? input.takeFocus(touch, button) : input.releaseFocus(touch);
    face.fill = touch.began() || (touch.moved() && inner.contains(touch.at)) ? look.tint : white;
    if (touch.began()) startX = touch.at.x;
    if (touch.ended() && onButton && startX && std::abs(touch.at.x - *startX) < 15) action();
    return true;
  });
}

Task onSteadyRelease(Node& node, std::function<void()> action) {
  return node.onTouch([action = std::move(action)](const Touch& touch) {
    if (touch.ended() && std::abs(touch.at.x - touch.start.x) < 10) action();
    return false;
  });
}

}  // namespace fennel
