#pragma once

#include "support/playtest.h"

namespace fennel {

// A child at any of the six-egg games, who taps whatever holds an egg back, and otherwise the egg.
class EggPlayer {
 public:
  static constexpr Time patient = 1100ms, drumming = 50ms;

  explicit EggPlayer(Playtest& game, Time pace = patient) : game_(game), pace_(pace) {}

  // One tap, and the pause after it.
  void step();
  // These answer whether it came about in time.
  [[nodiscard]] bool playUntil(const std::function<bool()>& condition);
  [[nodiscard]] bool playToNextButton();
  // Plays for so long and leaves by the back key, after which the home scene must stay silent. Answers what the engine
  // holds once all has come to rest.
  Engine::Stats leaveAfter(Time stay, Time timeToGetHome = 5s);

 private:
  Playtest& game_;
  Time pace_;
  std::size_t presses_ = 0;
};

// A game with one egg to go, which passes through that egg and the closing show in under a minute.
SceneParams lastEggToGo();

}  // namespace fennel
