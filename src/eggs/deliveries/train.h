#pragma once

#include "eggs/deliveries/delivery.h"

namespace fennel {

// A train steams in with two animals and the egg in its wagons, and goes on without the egg.
class TrainDelivery : public Delivery {
 public:
  TrainDelivery(Group& parent, App& app, const Egg& egg);

  Script show() override;

 private:
  void load(const Egg& egg);
  Script puff();

  Ref<Image> track_;
  Ref<Group> platform_, train_;  // The egg passes from the train to the platform behind it.
  Ref<Multimesh> egg_;
};

}  // namespace fennel
