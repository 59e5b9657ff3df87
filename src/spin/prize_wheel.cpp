/*
 * Turns a disc of eggs, finds the egg nearest to a pointer when it stops, and moves that egg out
 * to the wheel's parent. Eggs are added slot by slot before the spin, and presentPrize() comes
 * after it, since spin() sets the slot that prize() reads.
 */
#include "spin/prize_wheel.h"

#include "eggs/deliveries/delivery.h"
#include "toolkit/glitter.h"

namespace fennel {

PrizeWheel::PrizeWheel(Group& parent, App& app, const Design& design) : Actor(parent, app), design_(design) {
  disc_ = addImage(design.picture, {.size = design.size});
}

void PrizeWheel::addEgg(std::string_view picture, double scale) {
  const Slot& slot = design_.slots[eggs_.size()];
  eggs_.push_back(
      addImage(picture, {.size = eggSize, .at = slot.place * design_.size, .scale = scale, .rotation = slot.rotation}));
}

Script PrizeWheel::spin(Ref<Node> pointer) {
  play("spinner-pres-turn");
  const int target = random_.between(1000, 2000);
  const Time time = random_.between(5000ms, 9000ms);
  // Rounds down to a whole notch: 1234 with a notch of 60 gives 1234 - 34 = 1200.
  co_await tween({.rotation = target - target % design_.notch, .time = time, .ease = outExpo});

  play("chest-open");
  prizeSlot_ = slotNearest(pointer->contentPosition());
  Group& stand = *parent();
  stand.insertInPlace(prize());
  prize()->rotation = 0;
  generateGlitterFoam(stand, app_, prize()->position());
  co_await wait(1s);
}

Task PrizeWheel::presentPrize() {
  // The prize has left the disc by now, so it can grow while the wheel fades with the other eggs.
  tween({.scale = 0.5, .alpha = 0, .time = 1s, .ease = outExpo});
  const Vec2 spot{cx, cy + design_.prizeDrop};
  return tween(prize(), {.to = spot, .scale = 1, .time = design_.prizeGrowsFor, .ease = outExpo});
}

// Of two that are equally near, the first wins.
int PrizeWheel::slotNearest(Vec2 point) const {
  const auto distanceOf = [point](const Ref<Image>& egg) { return distance(egg->contentPosition(), point); };
  return static_cast<int>(std::ranges::min_element(eggs_, {}, distanceOf) - eggs_.begin());
}

}  // namespace fennel
