#include "parents/buttons.h"

#include "toolkit/drag.h"

namespace fennel {

Task onPress(Node& button, Leaf& face, App& app, std::function<void()> action, const PressedLook& look) {
  return button.onTouch([&button, &face, &input = app.engine.input, action = std::move(action), look,
                         press = Drag()](const Touch& touch) mutable {
    // A finger that was pressed elsewhere and comes over the button does nothing to it.
    if (!press.follows(touch)) return false;
    // The button keeps its press wherever the finger goes, and looks pressed until it is lifted.
    if (touch.began()) input.takeFocus(touch, button);
    face.fill = touch.over() ? white : look.tint;
    if (touch.ended() && std::abs(touch.at.x - touch.start.x) < 15) action();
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
