#pragma once

#include "minigames/basket/toy.h"
#include "services/actor.h"

namespace fennel::basket {

// The set of six toys that is on offer, and the icons of those won so far, along the bottom of the screen.
class ToyRow : public Actor {
 public:
  ToyRow(Group& parent, App& app);

  // The same toy stays on offer until it is won.
  const std::string& toyOnOffer() const { return toys_[won_]; }
  Vec2 nextSlot() const;
  // Puts the toy's icon in the next slot. A full row clears itself a little later.
  void fillSlot(const Toy& toy);

 private:
  Script startNewSet();

  std::vector<std::string> toys_;
  int won_ = 0;
};

}  // namespace fennel::basket
