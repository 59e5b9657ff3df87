#pragma once

#include "minigames/basket/basket_object.h"

namespace fennel::basket {

// Holds one object at a time, and lets it rise into a window above the rim.
class PopUpBasket : public Piece {
 public:
  enum class Pace { quick, slow };

  void addObject(Kind kind, const std::string& toyName = {});
  bool hasObject() const { return static_cast<bool>(object_); }

  // The object rises and stays. This finishes when it has sunk again or, if it was opened, has been admired.
  Task showObject(Pace pace = Pace::quick) { return showing_ = popUp(pace); }
  Script hideObject();
  Script showAndHideObject(Time time);
  // The toy of the egg that was last shown, if the child opened it.
  Ref<Toy> prize() const { return object_ ? object_->prize() : Ref<Toy>(); }

 protected:
  struct Habits {
    const char* eggFrame;
    Time shortestPause, longestPause;  // Before an object rises.
  };

  PopUpBasket(Group& parent, App& app, const Habits& habits);

  void placeWindow(Vec2 bottomMiddle) { window_->moveTo(bottomMiddle); }

 private:
  Script popUp(Pace pace);

  const Habits habits_;
  Ref<Container> window_;
  Ref<BasketObject> object_;
  double restingY_ = 0;
  Task showing_;
};

// A basket that stands on a shelf, in one of four looks.
class Basket : public PopUpBasket {
 public:
  Basket(Group& parent, App& app, int look = 1);

  static constexpr double getWidth() { return 120; }
};

// A basket on a rope, placed by its handle.
class HangingBasket : public PopUpBasket {
 public:
  HangingBasket(Group& parent, App& app);

  double getRopeHeight() const { return rope_->height(); }

  Task lower();
  Task raise();

 private:
  Ref<Image> rope_;
  double raisedY_;
};

}  // namespace fennel::basket
