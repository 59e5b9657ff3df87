#pragma once

#include "eggs/deliveries/delivery.h"

namespace fennel {

// A pump with a small egg on its nozzle. One press works three strokes, and the egg flies off at full size.
class BlowDelivery : public Delivery {
 public:
  BlowDelivery(Group& parent, App& app, const Egg& egg);

  Script show() override;

 private:
  Script stroke(Time delay);

  const double handleRest_ = H - 170;
  Ref<Image> handle_, barrel_, egg_;
};

}  // namespace fennel
