#pragma once

#include "minigames/basket/config.h"
#include "minigames/basket/piece.h"
#include "minigames/basket/toy.h"

namespace fennel::basket {

// What pops up out of a basket, and opens when it is tapped. As it stands, it is the object with nothing in it.
class BasketObject : public Piece {
 public:
  // Without a toy's file name, an egg is empty.
  static Ref<BasketObject> construct(Group& parent, App& app, Kind kind, const std::string& toyName,
                                     const std::string& eggFrame);

  BasketObject(Group& parent, App& app);

  void open();
  bool isOpen() const { return isOpen_; }

  // The time for tapping is over. Only an egg minds.
  virtual void removeTouch() {}
  // What the child has won by opening it.
  virtual Ref<Toy> prize() { return {}; }

 protected:
  virtual void onOpened() {}

  Task touch_;
  bool isOpen_ = false;
};

}  // namespace fennel::basket
