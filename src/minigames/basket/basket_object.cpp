/*
 * Chooses the class for a kind of object, and turns the first touch release into one call of the
 * subclass's onOpened().
 */
#include "minigames/basket/basket_object.h"

#include "minigames/basket/decoys.h"
#include "minigames/basket/egg.h"

namespace fennel::basket {

Ref<BasketObject> BasketObject::construct(Group& parent, App& app, Kind kind, const std::string& toyName,
                                          const std::string& eggFrame) {
  switch (kind) {
    case Kind::egg: return parent.add<Egg>(app, toyName, eggFrame);
    case Kind::flower: return parent.add<Flower>(app);
    case Kind::rabbit: return parent.add<Rabbit>(app);
    // `egg2` comes here and gets the bare object, which opens but shows and wins nothing.
    default: return parent.add<BasketObject>(app);
  }
}

BasketObject::BasketObject(Group& parent, App& app) : Piece(parent, app), touch_(onRelease([this] { open(); })) {}

void BasketObject::open() {
  touch_.cancel();
  if (!std::exchange(isOpen_, true)) onOpened();
}

}  // namespace fennel::basket
