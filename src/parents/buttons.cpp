#include "parents/buttons.h"

#include "toolkit/drag.h"

namespace fennel {

namespace {

// A release acts this close sideways to the press, at any height.
constexpr double sideSlack = 15;

}  // namespace

Task onPress(Node& button, Leaf& face, App& app, std::function<void()> action, const PressedLook& look) {
  return button.onTouch([&button, &face, &input = app.engine.input, action = std::move(action), look,
                         press = Drag()](const Touch& touch) mutable {
    // A finger that was pressed elsewhere and comes over the button does nothing to it.
    if (!press.follows(touch)) return false;
    if (touch.began()) input.takeFocus(touch, button);
    // The button looks pressed exactly while lifting the finger would make it act.
    const bool wouldAct = std::abs(touch.at.x - touch.start.x) < sideSlack;
    face.fill = !touch.over() && wouldAct ? look.tint : white;
    if (touch.ended() && wouldAct) action();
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
