#pragma once

#include "eggs/egg_part.h"
#include "eggs/toy.h"

namespace fennel {

std::string eggPartPicture(std::string_view name);

// An egg in the middle of the screen that the child opens tap by tap. Its toy then shows off and flies to its slot.
// A tap that nothing waits for is dropped.
class CapsuleOpener : public EggPart {
 public:
  struct Egg {
    Collection& collection;
    int index;
    Vec2 arrivedAt;  // Where its centre was left by whatever brought it.
  };

  // Finishes when the toy is in the collection.
  Script show() override;

 protected:
  // How the toy leaves.
  struct Farewell {
    double revealScale = 0.45;
    Toy::Landing landing{.scale = 0.105};
  };

  static constexpr Time settlingTime = 250ms;

  CapsuleOpener(Group& parent, App& app, const Egg& egg, const Farewell& farewell);

  // Finishes when the toy is uncovered.
  virtual Script open() = 0;
  virtual Task nextTap() { return next(tapped_); }
  virtual Toy::Reveal chooseReveal() { return Toy::Reveal::bounce; }

  void addToy(const Place& place);
  // A flight off the top left of the screen, tumbling.
  Move throwAway(std::optional<double> scale = {});

  const Ref<Group> parts_ = addGroup();
  Ref<Toy> toy_;

 private:
  void addTapArea();

  const Egg egg_;
  const Farewell farewell_;
  Signal<> tapped_;
};

}  // namespace fennel
