#pragma once

#include "services/actor.h"
#include "toolkit/drag.h"

namespace fennel {

// Slides of which one is in view and the others wait beyond the edges. Slides count from 1.
class SlideDeck : public Actor {
 public:
  int current() const { return current_; }
  int slideCount() const { return static_cast<int>(slides_.size()); }

  // Cancels the glide that was the latest at the previous call.
  void cancelTween() { std::exchange(prevTween_, tween_).cancel(); }

 protected:
  static constexpr Time glideTime = 400ms;

  SlideDeck(Group& parent, App& app) : Actor(parent, app) {}

  // Takes the slides, in front of the deck's other children.
  void adopt(std::vector<Ref<Node>> slides);
  bool has(int index) const { return index >= 1 && index <= slideCount(); }
  Node& slide(int index) const { return *slides_.at(index - 1); }

  // Where a slide of this width stands: before the view (-1), in it (0) or after it (+1).
  virtual double xFor(int side, double width) const = 0;
  virtual void onPlaced() = 0;

  void glide(int index, Move move);
  void glideTo(int index, double targetX) { glide(index, {.x = targetX}); }
  // Glides on to the next (+1) or the previous (-1) slide, if there is one.
  void turn(int step);
  void snapBack();
  // Lays every slide out around this one at once.
  void openAt(int index);
  void parkNeighbours(int index);
  // The slides follow the finger. A release further than `threshold` from the press turns them, with a sound. The
  // area that heard the press holds the touch, so that the release reaches it wherever it comes.
  void dragBy(const Touch& touch, double threshold, Node& area);

  int current_ = 1;
  Drag drag_;
  Task tween_;  // The latest glide.

 private:
  void park(int index, int side);

  std::vector<Ref<Node>> slides_;
  Task prevTween_;
};

}  // namespace fennel
