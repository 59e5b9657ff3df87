#pragma once

#include "minigames/bird/basket.h"

namespace fennel::bird {

// The tall world that the egg climbs: the sun, two columns of leaves, and the baskets, with the mother bird in the
// last.
class Stage : public Actor {
 public:
  static constexpr int numBaskets = 20;

  Stage(Group& parent, App& app);

  // The basket that the egg sits in or, during a jump, is heading for.
  Basket& currentBasket() const { return basket(currentNumber()); }
  int currentNumber() const { return basketIndex_ - 1; }
  bool atTheTop() const { return currentNumber() == numBaskets; }

  // None once the egg is at the top, or heading for it.
  std::optional<Vec2> getNextBasketCoords() const;
  void invalidatePreviousBasket() { currentBasket().invalidate(); }
  // Aims at the basket above, if there is one.
  void setNextBasket();

  // Where the nests are drawn on the screen, from the lowest up. A swinging nest's takes in the whole of its swing.
  std::vector<Rect> nestsOnScreen() const;

  // Scrolls down by this much. The leaves follow at half speed, and the sun stays.
  void moveYBy(double distance);

 private:
  Basket& basket(int number) const { return *baskets_.at(number - 1); }
  void addLeaves(double edge, double facing);

  Ref<Group> sky_, shrubs_;
  std::vector<Ref<Basket>> baskets_;
  int basketIndex_ = 2;  // The basket that the next jump aims at.
};

}  // namespace fennel::bird
