#pragma once

#include "minigames/basket/basket_object.h"

namespace fennel::basket {

// A flower that dances for a second when it is tapped, and is gone.
class Flower : public BasketObject {
 public:
  Flower(Group& parent, App& app);

  Script close();

 private:
  void onOpened() override;

  Ref<Image> still_;
  Ref<Sprite> dancing_;
};

// A rabbit that shakes its head when it is tapped, and ducks.
class Rabbit : public BasketObject {
 public:
  Rabbit(Group& parent, App& app);

  Script close();

 private:
  void onOpened() override;

  Ref<Image> rabbit_;
};

}  // namespace fennel::basket
