#include "minigames/basket/toy_row.h"

#include "minigames/basket/config.h"

namespace fennel::basket {

ToyRow::ToyRow(Group& parent, App& app) : Actor(parent, app), toys_(getToys(random_)) {}

Vec2 ToyRow::nextSlot() const { return {W / toysPerSet * (won_ + 0.5), H - 40}; }

void ToyRow::fillSlot(const Toy& toy) {
  add<Toy>(toy.name, 42)->moveTo(nextSlot());
  won_ = (won_ + 1) % toysPerSet;
  if (won_ == 0) startNewSet();
}

Script ToyRow::startNewSet() {
  // A timer, so that a row filled just before the game stops is still cleared.
  co_await wait(1s);
  removeChildren();
  toFront();
  toys_ = getToys(random_);
}

}  // namespace fennel::basket
