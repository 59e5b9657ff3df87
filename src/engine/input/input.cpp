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

void Input::takeFocus(const Touch& touch, Node& node) {
  if (const auto finger = fingers_.find(touch.finger); finger != fingers_.end()) finger->second.focus = node;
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
  if (touch.over()) fingers_.erase(finger);
  if (locked) return;

  // The tap goes to what lay under the finger when it was lifted, not to what the release has just brought up.
  const std::vector<Node*> route = nodesUnder(at);
  if (focus) {
    focus->touched.emit(touch);
  } else {
    deliver(touch, route, &Node::touched, screenTouched);
  }
  if (touch.ended() && !locked && distance(at, touch.start) <= tapSlack)
    deliver(Tap{at}, route, &Node::tapped, screenTapped);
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
