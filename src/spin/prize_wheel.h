#pragma once

#include "services/actor.h"

namespace fennel {

// The turning part of a prize wheel: a disc with eggs round its rim. It spins once, and gives up the egg that stops
// nearest to its owner's pointer.
class PrizeWheel : public Actor {
 public:
  struct Slot {
    Vec2 place;  // From the hub, in shares of the disc's size.
    double rotation;
  };

  struct Design {
    std::string_view picture;
    Vec2 size;
    std::span<const Slot> slots;
    int notch;           // It comes to rest at a multiple of this angle.
    double prizeDrop;    // How far below the centre of the content area the prize ends up,
    Time prizeGrowsFor;  // and how long it takes to get there.
  };

  PrizeWheel(Group& parent, App& app, const Design& design);

  // Fills the next slot.
  void addEgg(std::string_view picture, double scale);

  // Finishes when a touch ends on the disc.
  Task pushed() { return released(disc_); }
  // Spins, and leaves the prize standing upright in the wheel's parent for a moment of glitter.
  Script spin(Ref<Node> pointer);
  // Fades away, and finishes when the prize has grown to its full size.
  Task presentPrize();

  // Once it has been spun. Slots count from 0.
  int prizeSlot() const { return prizeSlot_; }
  const Ref<Image>& prize() const { return eggs_[prizeSlot_]; }

 private:
  int slotNearest(Vec2 point) const;

  const Design design_;
  Ref<Image> disc_;
  std::vector<Ref<Image>> eggs_;
  int prizeSlot_ = 0;
};

}  // namespace fennel
