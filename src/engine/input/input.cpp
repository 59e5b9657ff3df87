#include "engine/input/input.h"

namespace fennel {
namespace {

constexpr double tapSlack = 15;

template <class Event>
void deliver(const Event& event, const std::vector<Node*>& route, InputSignal<Event> Node::*signal,
             InputSignal<Event>& screen) {
  for (Node* node : route) {
    if (node->alive() && (node->*signal).emit(event)) return;
  }
  screen.emit(event);
}

}  // namespace

void Input::takeFocus(const Touch& touch, Node& node, Focus focus) {
  if (const auto finger = fingers_.find(touch.finger); finger != fingers_.end()) {
    finger->second.focus = node;
    finger->second.focusKind = focus;
  }
}

void Input::releaseFocus(const Touch& touch) {
  if (const auto finger = fingers_.find(touch.finger); finger != fingers_.end()) finger->second.focus = {};
}

void Input::touch(int finger, Touch::Phase phase, Vec2 at) {
  if (isDown(finger) == (phase == Touch::Phase::began)) return;
  Finger& state = fingers_.try_emplace(finger, Finger{.start = at}).first->second;
  state.last = at;
  const Touch touch{finger, phase, at, state.start};
  const Ref<Node> focus = state.focus;
  const Focus focusKind = state.focusKind;
  const std::vector<Ref<Node>> pressed = touch.began() ? std::vector<Ref<Node>>() : state.pressed;
  if (touch.over()) fingers_.erase(finger);
  if (locked) return;

  // The tap goes to what lay under the finger when it was lifted, not to what the release has just brought up.
  const std::vector<Node*> route = nodesUnder(at);
  if (focus && focusKind == Focus::alone) {
    focus->touched.emit(touch);
  } else if (focus) {
    std::vector<Node*> pressedRoute;
    for (Node* node : route) {
      if (std::ranges::any_of(pressed, [node](const Ref<Node>& each) { return each.get() == node; }))
        pressedRoute.push_back(node);
    }
    deliverTouch(touch, pressedRoute, focus);
  } else {
    const std::vector<Node*> heard = deliverTouch(touch, route, {});
    if (const auto down = fingers_.find(finger); touch.began() && down != fingers_.end()) {
      for (Node* node : heard) down->second.pressed.emplace_back(*node);
    }
  }
  if (touch.ended() && !locked && distance(at, touch.start) <= tapSlack)
    deliver(Tap{at}, route, &Node::tapped, screenTapped);
}

std::vector<Node*> Input::deliverTouch(const Touch& touch, const std::vector<Node*>& route, const Ref<Node>& focus) {
  std::vector<Node*> heard;
  bool handled = false;
  for (Node* node : route) {
    if (!node->alive()) continue;
    heard.push_back(node);
    if ((handled = node->touched.emit(touch))) break;
  }
  if (!handled && focus && std::ranges::find(heard, focus.get()) == heard.end()) handled = focus->touched.emit(touch);
  if (!handled) screenTouched.emit(touch);
  return heard;
}

void Input::cancelTouches() {
  while (!fingers_.empty()) touch(fingers_.begin()->first, Touch::Phase::cancelled, fingers_.begin()->second.last);
}

// Each leaf under the point from front to back, followed by those of its ancestors that have not come yet.
std::vector<Node*> Input::nodesUnder(Vec2 point) const {
  std::vector<Node*> leaves, route;
  stage_.collectHits(point, true, leaves);
  for (Node* leaf : leaves) {
    for (Node* node = leaf; node && std::ranges::find(route, node) == route.end(); node = node->parent())
      route.push_back(node);
  }
  return route;
}

}  // namespace fennel
