#pragma once

#include "minigames/catch/egg.h"
#include "services/actor.h"
#include "toolkit/multimesh.h"

namespace fennel::eggcatch {

// A hen on her nest on the ridge of a roof. It needs a running physics world.
class Chicken : public Actor {
 public:
  Chicken(Group& parent, App& app);

  // She turns her tail to one slope or the other, and lays an egg on it.
  Ref<Egg> generateEgg();

 private:
  void addRoof();
  void face(int side);

  Ref<Group> eggs_;
  Ref<Multimesh> hen_;
};

}  // namespace fennel::eggcatch
