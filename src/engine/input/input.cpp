#include "engine/input/input.h"

namespace fennel {
namespace {

constexpr double tapSlack = 15;

// Offers the event to each node of the route, front to back, until one handles it, while `goesOn` holds; then, if none
// has, to the screen. Answers those that it reached.
template <class Event>
std::vector<Node*> offer(const Event& event, const std::vector<Node*>& route, InputSignal<Event> Node::*signal,
                         InputSignal<Event>& screen, const std::function<bool()>& goesOn) {
  std::vector<Node*> reached;
  for (Node* node : route) {
    if (!goesOn()) return reached;
    if (!node->alive()) continue;
    reached.push_back(node);
    if ((node->*signal).emit(event)) return reached;
  }
  if (goesOn()) screen.emit(event);
  return reached;
}

}  // namespace

void Input::takeFocus(const Touch& touch, Node& holder, Focus focus) {
  if (const auto finger = fingers_.find(touch.finger); finger != fingers_.end()) {
    finger->second.holder = holder;
    finger->second.focus = focus;
  }
}

void Input::touch(int finger, Touch::Phase phase, Vec2 at) {
  if (isDown(finger) == (phase == Touch::Phase::began)) return;
  if (phase == Touch::Phase::began) fingers_[finger] = Finger{.start = at, .heard = !locked, .id = ++touchesSoFar_};
  Finger& state = fingers_.at(finger);
  state.last = at;
  const Touch touch{finger, phase, at, state.start};
  const Finger before = state;
  if (touch.over()) fingers_.erase(finger);
  if (!locked && before.heard) deliver(touch, before);
  if (touch.over()) touchOver.emit(touch);
}

void Input::deliver(const Touch& touch, const Finger& before) {
  const auto goesOn = [&] { return touch.over() || isCurrent(touch, before.id); };
  const std::vector<Node*> heard = offer(touch, routeFor(before, touch), &Node::touched, screenTouched, goesOn);
  if (touch.began() && goesOn()) {
    for (Node* node : heard) fingers_.at(touch.finger).pressed.emplace_back(*node);
  }
  // The tap goes to what lay under the finger when it was lifted, not to what the release has just brought up.
  if (touch.ended() && !locked && distance(touch.at, touch.start) <= tapSlack)
    offer(Tap{touch.at}, nodesUnder(touch.at), &Node::tapped, screenTapped, [] { return true; });
}

std::vector<Node*> Input::routeFor(const Finger& finger, const Touch& touch) const {
  // A holder that has been removed still keeps the rest of its touch from what did not hear the press.
  Node* const holder = finger.holder.get();
  if (!holder && !touch.cancelled()) return nodesUnder(touch.at);
  if (holder && finger.focus == Focus::alone) return {holder};
  const std::vector<Node*> under = touch.cancelled() ? std::vector<Node*>() : nodesUnder(touch.at);
  std::vector<Node*> route;
  if (holder && std::ranges::find(finger.pressed, finger.holder) == finger.pressed.end()) route.push_back(holder);
  for (const Ref<Node>& node : finger.pressed) {
    if (node.get() == holder || touch.cancelled() || std::ranges::find(under, node.get()) != under.end())
      route.push_back(node.get());
  }
  return route;
}

bool Input::isCurrent(const Touch& touch, int id) const {
  const auto finger = fingers_.find(touch.finger);
  return finger != fingers_.end() && finger->second.id == id;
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
