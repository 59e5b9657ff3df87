#pragma once

#include "minigames/basket/basket_object.h"

namespace fennel::basket {

// An egg whose shell falls apart round a toy.
class Egg : public BasketObject {
 public:
  Egg(Group& parent, App& app, const std::string& toyName, const std::string& eggFrame);

  void removeTouch() override { touch_.cancel(); }
  Ref<Toy> prize() override;
  void setToyFront();

 private:
  void onOpened() override;
  Script dropBottom();
  Script throwTop();
  Script raiseToy();

  Ref<Image> whole_, bottom_, top_;
  Ref<Toy> toy_;
};

}  // namespace fennel::basket
