/*
 * Picks the delivery for a kind and supplies what the scenes share: picture paths and the final
 * move to the egg spot. construct() adds the chosen scene to the parent and returns it as a plain
 * Delivery, so callers need only show().
 */
#include "eggs/deliveries/delivery.h"

#include <fmt/core.h>

#include "eggs/deliveries/airballoon.h"
#include "eggs/deliveries/blow.h"
#include "eggs/deliveries/chest.h"
#include "eggs/deliveries/chicken.h"
#include "eggs/deliveries/pipe.h"
#include "eggs/deliveries/rabbit.h"
#include "eggs/deliveries/train.h"

namespace fennel {

std::string wrapperPicture(std::string_view wrapper, int step) {
  return fmt::format("Assets/Images/Egg/{}-step{}.png", wrapper, step);
}

Ref<Delivery> Delivery::construct(Group& parent, App& app, Kind kind, const Egg& egg) {
  switch (kind) {
    case Kind::pipe: return parent.add<PipeDelivery>(app, egg);
    case Kind::airballoon: return parent.add<AirballoonDelivery>(app, egg);
    case Kind::chicken: return parent.add<ChickenDelivery>(app, egg);
    case Kind::rabbit: return parent.add<RabbitDelivery>(app, egg);
    case Kind::chest: return parent.add<ChestDelivery>(app, egg);
    case Kind::train: return parent.add<TrainDelivery>(app, egg);
    // Kind::blow has no case of its own and comes here.
    default: return parent.add<BlowDelivery>(app, egg);
  }
}

std::string Delivery::prop(std::string_view name) { return fmt::format("Assets/Images/Scenes/{}.png", name); }

Tween Delivery::toEggSpot(const Ref<Multimesh>& egg, Time time, Easing ease, Time delay) {
  // eggSpot() is a centre, so the corner goes 168 to the left of it and 163.5 above.
  return tween(egg, {.to = eggSpot() - eggSize / 2, .scale = 1, .time = time, .delay = delay, .ease = ease});
}

}  // namespace fennel
