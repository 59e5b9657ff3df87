/*
 * Picks the picture of a whole egg by its kind; a kind other than the three cased goes by tint,
 * blue or red.
 */
#include "spin/prize.h"

#include "eggs/deliveries/delivery.h"
#include "eggs/openers/opener.h"

namespace fennel {

std::string Prize::picture() const {
  switch (kind) {
    case Kind::wrap: return wrapperPicture(wrap);
    case Kind::animal: return eggPartPicture("play2-egg" + std::to_string(eggType));
    case Kind::plastic: return eggPartPicture("play3-egg");
    default: return eggPartPicture(tint == blue ? "play4-blue" : "play4-red");
  }
}

}  // namespace fennel
