#pragma once

#include "services/actor.h"

namespace fennel {

// A piece of chocolate that has been thrown off the egg.
struct Shard {
  Ref<Image> picture;
  Body body;
  double push = 0;  // Its sideways impulse.
};

// Three monsters that take turns at popping up from the bottom of the screen for a piece of chocolate.
class EatingAnimals : public Actor {
 public:
  EatingAnimals(Group& parent, App& app);

  // The next of them comes up where the shard is heading, and eats it. After the third, the first comes again.
  Script showEattingObj(Shard shard);

 private:
  Script swallow(Shard shard, Vec2 mouth);

  std::size_t nextAnimal_ = 0;
  std::vector<Ref<Sprite>> animals_;
};

}  // namespace fennel
