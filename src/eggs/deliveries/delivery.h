#pragma once

#include "eggs/egg_part.h"
#include "toolkit/multimesh.h"

namespace fennel {

// Every delivery draws its egg at this size, whatever the size of its picture.
inline constexpr Vec2 eggSize{336, 327};

// The picture of a wrapped egg: whole at step 1, and torn further at each step up to 4.
std::string wrapperPicture(std::string_view wrapper, int step = 1);

// A short scene that brings an egg to the egg spot, and hides it there for the owner to take over.
class Delivery : public EggBringer {
 public:
  enum class Kind { pipe, airballoon, chicken, rabbit, chest, train, blow };

  struct Egg {
    std::string wrap;
    std::string picture = wrapperPicture(wrap);
  };

  static Ref<Delivery> construct(Group& parent, App& app, Kind kind, const Egg& egg);

  // Where the centre of the egg ends up, in the delivery's own coordinates.
  Vec2 eggSpot() const { return {cx, cy + 70}; }

 protected:
  Delivery(Group& parent, App& app, const Egg& egg) : EggBringer(parent, app) { wrapper_ = egg.wrap; }

  static std::string prop(std::string_view name);

  // Takes an egg that is placed by its top-left corner to the egg spot.
  Tween toEggSpot(const Ref<Multimesh>& egg, Time time, Easing ease, Time delay = 0ms);
};

}  // namespace fennel
