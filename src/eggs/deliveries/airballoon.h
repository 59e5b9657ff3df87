#pragma once

#include "eggs/deliveries/delivery.h"

namespace fennel {

// A hot-air balloon swings down from far away, and the egg leaps out of its basket.
class AirballoonDelivery : public Delivery {
 public:
  AirballoonDelivery(Group& parent, App& app, const Egg& egg);

  Script show() override;

 private:
  Script land();

  Ref<Group> balloon_;
  Ref<Image> envelope_, basket_;
  Ref<Multimesh> egg_;
};

}  // namespace fennel
