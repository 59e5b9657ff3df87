#pragma once

#include "eggs/deliveries/delivery.h"

namespace fennel {

// A pipe gulps an egg up to its mouth, where it hops until the child taps either of them.
class PipeDelivery : public Delivery {
 public:
  PipeDelivery(Group& parent, App& app, const Egg& egg);

  Script show() override;

 private:
  void gulp();
  Script hopNowAndThen();

  Ref<Multimesh> egg_, pipe_;
};

}  // namespace fennel
