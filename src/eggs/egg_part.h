#pragma once

#include "services/actor.h"

namespace fennel {

// One act in the life of an egg: a delivery, a machine, a wheel or an opener. It is used once.
class EggPart : public Actor {
 public:
  using Actor::Actor;

  // Nothing moves or sounds before this. The script finishes when the part has done its work.
  virtual Script show() = 0;

  // Stops every timer and tween of the whole app, not only the part's own, and removes the part.
  void destroy() {
    app_.utils.cancelAllTimersAndTweens();
    remove();
  }
};

// A part that ends with an egg standing in the middle of the screen.
class EggBringer : public EggPart {
 public:
  using EggPart::EggPart;

  // Which egg it has brought, once `show` has finished. It can still be asked after `destroy`.
  const std::string& wrapper() const { return wrapper_; }

 protected:
  std::string wrapper_;
};

}  // namespace fennel
