#pragma once

#include "services/app.h"

namespace fennel {

// One run of the game. Making it starts the app up as far as the home scene.
class Game {
  const Config config_;

 public:
  explicit Game(Surroundings surroundings);

  Engine engine;
  App app;

 private:
  void setUpScreen();
  void setUpSound();
  void loadProgress();
  void setUpAdverts();

  Owner listeners_{engine.scheduler};
};

}  // namespace fennel
