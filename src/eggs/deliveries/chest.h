#pragma once

#include "eggs/deliveries/delivery.h"

namespace fennel {

// Three chests drop from the sky. Whichever the child chooses has the egg in it.
class ChestDelivery : public Delivery {
 public:
  ChestDelivery(Group& parent, App& app, const Egg& egg);

  Script show() override;

 private:
  Script drop(Ref<Image> chest, Time delay);
  Script hopNowAndThen(Ref<Image> chest);
  Script awaitChoice();
  void open(Image& chest);

  const double floor_ = 0.8 * H;
  Ref<Image> back_, front_;
  Ref<Multimesh> egg_;
  std::vector<Ref<Image>> chests_;
  std::vector<Script> hopping_;
  Signal<> opened_;
};

}  // namespace fennel
