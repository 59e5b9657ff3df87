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
  // Tells of every touch that ends or is cancelled, wherever the finger is and whoever heard it, once it has been
  // delivered; it changes nothing of where the touch goes.
  Signal<const Touch&> touchOver;
  // These go to the newest listener first.
  InputSignal<Key> keyPressed;
  InputSignal<Wheel> wheelTurned;

  enum class Focus {
    alone,  // Only the holder hears the rest of the touch, and then the screen if the holder leaves a phase unhandled.
    // Each phase goes along the way that the press went, front to back until one handles it, to those nodes on it that
    // are still under the finger, and to the holder in its place there wherever the finger is. So nothing behind the
    // holder hears before it, and nothing that the finger comes to afterwards hears at all.
    amongPressed,
  };
  // Makes `holder` hear the rest of this touch wherever the finger goes, as `focus` says, until the finger is lifted.
  void takeFocus(const Touch& touch, Node& holder, Focus focus = Focus::alone);

  // While it is locked, keys are dropped, and a finger that comes down is not heard before it is next lifted.
  bool locked = false;
  // Ends every touch that is down. It is offered, cancelled, to its holder and to what heard its press, wherever the
  // finger is, until one of them handles it, and then to the screen if none has; a holder that took the touch
  // `Focus::alone` is offered it alone. Nothing hears the rest of it, so that a finger pressed in one scene never acts
  // in the next.
  void cancelTouches();

  // A finger that is already down cannot begin, and one that is not down cannot move or end.
  void touch(int finger, Touch::Phase phase, Vec2 at);
  bool isDown(int finger) const { return fingers_.contains(finger); }
  bool key(const Key& key) { return !locked && keyPressed.offer(key); }
  bool wheel(const Wheel& wheel) { return !locked && wheelTurned.offer(wheel); }

 private:
  struct Finger {
    Vec2 start;
    Vec2 last;
    bool heard = true;
    int id = 0;  // Tells this touch from a later one of the same finger.
    Ref<Node> holder;
    Focus focus = Focus::alone;
    std::vector<Ref<Node>> pressed;  // Those that heard the press, in the order in which they did.
  };

  void deliver(const Touch& touch, const Finger& before);
  // Who hears a phase of this finger's touch, front to back, before the screen does.
  std::vector<Node*> routeFor(const Finger& finger, const Touch& touch) const;
  bool isCurrent(const Touch& touch, int id) const;
  std::vector<Node*> nodesUnder(Vec2 point) const;

  Group& stage_;
  std::map<int, Finger> fingers_;
  int touchesSoFar_ = 0;
};

}  // namespace fennel
