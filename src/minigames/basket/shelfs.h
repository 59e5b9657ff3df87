#pragma once

#include "minigames/basket/shelf.h"

namespace fennel::basket {

// The shelves and the hanging basket without a game round them: things pop up at random, and nothing is won.
class Shelfs : public Actor {
 public:
  Shelfs(Group& parent, App& app);

 private:
  Script run();

  std::vector<Ref<PopUpBasket>> baskets_;
};

}  // namespace fennel::basket
