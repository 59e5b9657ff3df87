#pragma once

#include "support/playtest.h"

namespace fennel {

// Plays the pipe game: watches the mouth of the pipe, and touches the monster of the egg that waits there.
class PipePlayer {
 public:
  explicit PipePlayer(Playtest& game) : game_(game) {}

  // Lets the first eggs be knocked out, and feeds the rest. Answers whether the end panel came in time.
  [[nodiscard]] bool playToEndPanel(int eggsToLose = 0);

  // The colour, 1 to 3, of the egg that lies on the flap.
  std::optional<int> waitingColor();
  void touchMonster(int color);

 private:
  Playtest& game_;
};

}  // namespace fennel
