#pragma once

#include "eggs/deliveries/delivery.h"

namespace fennel {

// A rabbit carries the egg in, puts it down and dashes off.
class RabbitDelivery : public Delivery {
 public:
  RabbitDelivery(Group& parent, App& app, const Egg& egg);

  Script show() override;

 private:
  const double stop_ = cx + 30;
  Ref<Image> rabbit_, egg_, hand_;
};

}  // namespace fennel
