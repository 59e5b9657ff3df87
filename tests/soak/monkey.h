#pragma once

#include "support/playtest.h"

namespace fennel {

// A toddler: several fingers, drags, drumming, the back key, pauses and minimising, all from one seed.
class Monkey {
 public:
  Monkey(Playtest& game, std::uint64_t seed) : game_(game), random_(seed) {}

  // Plays for that long, starting in that scene again whenever it has lingered at home.
  void play(const std::string& scene, Time time);
  // Lets go, and leaves by the back key alone. Answers whether that led to a bare home scene.
  bool goHome();

 private:
  void act();
  Vec2 somewhere();
  void useFinger();
  void drum();
  void minimise();
  void pressBack();
  bool atHome() { return game_.scene() == "mainMenu"; }

  Playtest& game_;
  Random random_;
  // Some toddlers leave at once, and some see a game through to its end.
  int actsPerBackKey_ = random_.pick(std::array{15, 150, 5000});
};

}  // namespace fennel
