#pragma once

#include "eggs/deliveries/delivery.h"

namespace fennel {

// A hen clucks on her nest until she is tapped, and then lays an egg that lifts her off it.
class ChickenDelivery : public Delivery {
 public:
  ChickenDelivery(Group& parent, App& app, const Egg& egg);

  Script show() override;

 private:
  Script cluckNowAndThen();

  const double ground_ = cy + 272;
  Ref<Image> nest_, egg_;
  Ref<Multimesh> hen_;
};

}  // namespace fennel
