#pragma once

#include "minigames/deck.h"
#include "services/actor.h"

namespace fennel::pipe_game {

inline constexpr int eggsInAGame = 30;

// An egg on its way down the pipe.
struct Egg : Image {
  Egg(Group& parent, App& app, Vec2 at, int colorNumber, int number);

  static constexpr double halfWidth = 14;

  // Takes it out of play, and leaves it to be moved by hand.
  void softRemove();
  // Takes it out of play, and removes it once it has had time to fall off the screen.
  void delayedRemove();

  const int color;             // 1 to 3.
  const int index;             // From 1, in the order of arrival.
  bool hasFinished = false;    // It has reached the flap.
  bool hasTouchedCap = false;  // It has had its sound there, from the flap or from another egg.
  Body body;
  Task inPlay;  // Its lookout for other eggs.
};

// Drops the eggs into the pipe, ever faster, and tells what becomes of them there.
class EggManager : public Actor {
 public:
  EggManager(Group& parent, App& app, Vec2 spawnPoint);

  // The oldest egg in play, if there is one.
  Ref<Egg> getFirstEgg() const;
  void pause() { spawning_.cancel(); }

  Signal<> eggCreated;
  Signal<Egg&> onCapTouched;
  Signal<Egg&> onEggMissed;

 private:
  Script spawn();
  Time drawGap();
  void createEgg();
  void bump(Egg& egg, Egg& other);

  const Vec2 spawnPoint_;
  Deck<int> colorBag_{random_, random_.shuffled(std::vector{1, 2, 3, 1, 2, 3})};
  std::vector<Ref<Egg>> eggs_;  // All so far, oldest first.
  Task spawning_;
};

}  // namespace fennel::pipe_game
