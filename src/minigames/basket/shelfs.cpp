/*
 * Sends objects up from random free baskets, in a loop without an end.
 */
#include "minigames/basket/shelfs.h"

namespace fennel::basket {
namespace {

constexpr std::array kinds{Kind::egg, Kind::egg2, Kind::rabbit, Kind::flower};

}  // namespace

Shelfs::Shelfs(Group& parent, App& app) : Actor(parent, app) {
  ShelfPlaces places = shelfsCoordinates;
  places[2].y = 0.43;
  for (const auto& shelf : Shelf::putUp(*this, app_, places)) baskets_.emplace_back(shelf->basket());

  const auto hanging = add<HangingBasket>(app_);
  hanging->y = hanging->getRopeHeight() - 10;
  baskets_.emplace_back(hanging);
  run();
}

Script Shelfs::run() {
  for (;;) {
    const Ref<PopUpBasket> basket = random_.pick(baskets_);
    if (basket->hasObject()) {
      // Without this pause the loop would spin with no chance for a basket to empty, once all of
      // them are taken.
      co_await hold(500ms);
      continue;
    }
    basket->addObject(random_.pick(kinds));
    basket->showAndHideObject(2s);
    // This is 1.5 to 4 s, while the hiding starts after 2 s, so several baskets can be busy at
    // once.
    co_await hold(100ms * random_.between(15, 40));
  }
}

}  // namespace fennel::basket
