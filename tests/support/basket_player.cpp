/*
 * Plays by looking every 200 ms for an egg that stands high enough in its basket, and tapping it.
 * The tapping and the wait for the end panel each give up after 100 s of game time, so openEggs
 * may answer fewer than it was asked for.
 */
#include "support/basket_player.h"

namespace fennel {

int BasketPlayer::openEggs(int count) {
  int opened = 0;
  for (const Time end = game_.now() + 100s; opened < count && game_.now() < end; game_.wait(200ms)) {
    if (game_.sees("end-panel")) break;
    for (const char* frame : {"egg", "eggc"}) {
      if (const auto egg = poppedUp(frame)) {
        game_.tap(*egg);
        // Counted only if the egg is gone from its place right after the tap.
        if (!poppedUp(frame)) ++opened;
      }
    }
  }
  return opened;
}

bool BasketPlayer::playToEndPanel(int eggs) {
  openEggs(eggs);
  for (const Time end = game_.now() + 100s; game_.now() < end && !game_.sees("end-panel");) game_.wait(200ms);
  return game_.sees("end-panel");
}

std::optional<Vec2> BasketPlayer::poppedUp(std::string_view frame) {
  const std::vector<Sight> sights = game_.all();
  const auto isBasket = [](const Sight& sight) {
    return sight.frame == "swingingBasket" || (sight.frame.starts_with("basket") && sight.frame != "basketShadow");
  };
  for (const Sight& object : sights) {
    if (object.frame != frame) continue;
    const Vec2 top = object.bounds.point(Anchor::top);
    for (const Sight& basket : sights) {
      // An egg top at y 200 and a basket bottom at y 350 give a rise of 150, between 110 and 190,
      // so the egg is out and the tap goes to y 235.
      const Vec2 rise = basket.bounds.point(Anchor::bottom) - top;
      if (isBasket(basket) && std::abs(rise.x) < 10 && rise.y > 110 && rise.y < 190) return top + Vec2{0, 35};
    }
  }
  return std::nullopt;
}

}  // namespace fennel
