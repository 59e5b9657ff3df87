#pragma once

#include "eggs/surprise/eaters.h"
#include "eggs/toy.h"

namespace fennel {

// One egg, from its foil through chocolate and capsule to its toy. It is hidden until it is unwrapped.
class SurpriseEgg : public Actor {
 public:
  struct Setting {
    Collection& collection;
    int egg;
    double lift;
    Ref<Node> tapArea;
    Group& frontShardLayer;
    Ref<EatingAnimals> eaters;  // None for an egg that nobody comes to eat from.
    Group& view;
  };

  SurpriseEgg(Group& parent, App& app, const Setting& setting);

  // Ten taps and a last one. A tap during an animation is dropped. Finishes when the toy is in the collection.
  Script unwrap();

 private:
  struct Piece;

  void buildSteps();
  void advanceStep();
  const Ref<Image>& step(int number) const { return steps_.at(number - 1); }
  Task tap() { return released(setting_.tapArea); }

  Script tearFoil();
  Script crackChocolate();
  Script growCapsule();
  Script openCapsule();
  Shard throwShard(Group& layer, const Piece& piece);

  const Setting setting_;
  Ref<Group> backShards_ = addGroup();
  Ref<Group> stepLayer_ = addGroup();
  Scoped<Group> frontShards_{setting_.frontShardLayer.addGroup()};
  std::vector<Ref<Image>> steps_;
  Ref<Toy> toy_;
  int stepCounter_ = 1;
};

}  // namespace fennel
