#pragma once

#include "minigames/basket/baskets.h"

namespace fennel::basket {

// A board that sticks out from an edge of the screen, with a basket at its inner end.
class Shelf : public Piece {
 public:
  // One shelf for each place, and no two baskets alike.
  static std::vector<Ref<Shelf>> putUp(Group& parent, App& app, const ShelfPlaces& places);

  Shelf(Group& parent, App& app, const ShelfPlace& place, int basketLook);

  Basket& basket() const { return *basket_; }
  // The direction from its edge to the middle of the screen: 1 or -1.
  int inwards() const { return inwards_; }

  void pullBasketOut() { basket_->x = restingX_ - inwards_ * basket_->width(); }
  void slideBasketIn(Time delay) { tween(basket_, {.x = restingX_, .time = 250ms, .delay = delay, .ease = inQuad}); }

 private:
  const int inwards_;
  Ref<Basket> basket_;
  double restingX_;
};

}  // namespace fennel::basket
