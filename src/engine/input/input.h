#pragma once

#include <map>

#include "engine/display/group.h"

namespace fennel {

struct Key {
  enum class Name { back, other };
  enum class Phase { down, up };

  Name name = Name::back;
  Phase phase = Phase::down;
};

struct Wheel {
  Vec2 at;
  double clicks = 0;  // Positive away from the user.
};

// Carries touches, taps and keys to whoever listens.
class Input {
 public:
  explicit Input(Group& stage) : stage_(stage) {}

  // These hear what no node has handled.
  InputSignal<Touch> screenTouched;
  InputSignal<Tap> screenTapped;
  // These go to the newest listener first.
  InputSignal<Key> keyPressed;
  InputSignal<Wheel> wheelTurned;

  enum class Focus {
    alone,  // No other node hears the rest of the touch.
    // The nodes under the finger that heard the press hear it first, front to back, until one handles it; a node
    // that the finger comes to afterwards hears nothing of it.
    afterPress,
  };
  // Sends the rest of this touch to one node, wherever the finger goes.
  void takeFocus(const Touch& touch, Node& node, Focus focus = Focus::alone);
  void releaseFocus(const Touch& touch);

  // While it is locked, input is dropped.
  bool locked = false;

  // A finger that is already down cannot begin, and one that is not down cannot move or end.
  void touch(int finger, Touch::Phase phase, Vec2 at);
  void cancelTouches();
  bool isDown(int finger) const { return fingers_.contains(finger); }
  bool key(const Key& key) { return !locked && keyPressed.offer(key); }
  bool wheel(const Wheel& wheel) { return !locked && wheelTurned.offer(wheel); }

 private:
  struct Finger {
    Vec2 start;
    Vec2 last;
    Ref<Node> focus;
    Focus focusKind = Focus::alone;
    std::vector<Ref<Node>> pressed;  // Those that the press went to.
  };

  // Along the route until one handles it, then to the focus if the route has not come to it, then to the screen.
  // Answers those on the route that heard it.
  std::vector<Node*> deliverTouch(const Touch& touch, const std::vector<Node*>& route, const Ref<Node>& focus);

  std::vector<Node*> nodesUnder(Vec2 point) const;

  Group& stage_;
  std::map<int, Finger> fingers_;
};

}  // namespace fennel
