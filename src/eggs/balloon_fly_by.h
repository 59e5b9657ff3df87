#pragma once

#include "services/actor.h"

namespace fennel {

// Two bunches of balloons that each carry an animal up the screen, hover, and drift off to the side.
class BalloonFlyBy : public Actor {
 public:
  enum class Exits { farAndOpposite, nearAndByChance };

  struct Course {
    std::array<double, 3> depths;  // Each balloon takes one: it starts this far below the screen,
    double ceiling = 0;            // and stops this far below here.
    double shorterStrings = 0;
    Exits exits = Exits::farAndOpposite;
  };

  BalloonFlyBy(Group& parent, App& app, const Course& course) : Actor(parent, app), course_(course) {}

  void start();

 private:
  Script fly(int number, std::string_view animalName, Vec2 hang, double depth, int side);

  Course course_;
};

}  // namespace fennel
