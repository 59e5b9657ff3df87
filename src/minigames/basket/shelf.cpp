/*
 * Puts up the shelves with the four basket looks dealt out at random, and rests each basket near
 * its board's inner end.
 */
#include "minigames/basket/shelf.h"

namespace fennel::basket {

std::vector<Ref<Shelf>> Shelf::putUp(Group& parent, App& app, const ShelfPlaces& places) {
  const auto looks = app.random.shuffled(std::array{1, 2, 3, 4});
  std::vector<Ref<Shelf>> shelves;
  for (std::size_t i = 0; i < places.size(); ++i) shelves.push_back(parent.add<Shelf>(app, places[i], looks[i]));
  return shelves;
}

Shelf::Shelf(Group& parent, App& app, const ShelfPlace& place, int basketLook)
    : Piece(parent, app), inwards_(place.x == 0 ? 1 : -1) {
  moveTo({W * place.x, H * place.y});
  const double length = addImage(frame("shelf"), {.anchor = {place.ax, 0.5}})->width();
  // With a board of 300, a left shelf at 0.51 gives 147 - 120 - 10 = 17, and a right one at 0.45
  // gives -135.
  restingX_ = inwards_ > 0 ? length * (1 - place.ax) - Basket::getWidth() - 10 : -length * place.ax;
  basket_ = add<Basket>(app_, basketLook);
  basket_->moveTo({restingX_, -85});
}

}  // namespace fennel::basket
