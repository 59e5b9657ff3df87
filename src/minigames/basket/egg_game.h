#pragma once

#include "minigames/basket/clock.h"
#include "minigames/basket/shelf.h"
#include "minigames/basket/toy_row.h"
#include "minigames/deck.h"

namespace fennel::basket {

// Ninety seconds in which eggs pop up out of baskets, one at a time, to be tapped for their toys. It starts at once.
class EggGame : public Actor {
 public:
  EggGame(Group& parent, App& app);

  // Freezes the game, and every other tween of the app with it. No turn begins after it, but what the child's last
  // taps started ends on timers, which last as long as the scene: an egg's hand-over, a decoy's bow, a full row's
  // clearing. A toy on its way to its slot lands at once.
  void stop();

  Signal<int> onGameOver;  // With the stars. The game goes on until it is stopped.

 private:
  enum class Source { shelf, rope };
  enum class Load { egg, nothing };

  Script run();
  Script countDown();
  Script sendBirds();
  Script popUpOnShelf();
  Script popUpOnRope();
  Script collect(Ref<Toy> toy, Vec2 from);
  // Puts the toy that is flying to its slot there at once: the game stops no toy in mid-air.
  void land();

  Deck<Source> sources_;
  Deck<Load> ropeLoads_;
  Ref<ToyRow> toyRow_;
  std::vector<Ref<Shelf>> shelves_;
  Ref<HangingBasket> hanging_;
  Ref<Clock> clock_;
  Task countdown_;
  Ref<Toy> flying_;
  int score_ = 0;
  bool stopped_ = false;
};

}  // namespace fennel::basket
