/*
 * Puts each item's picture on the track as a fixed sensor, which reports contact without resisting
 * it.
 */
#include "minigames/roll/items.h"

#include "catalogue/egg_physics.h"
#include "minigames/roll/art.h"

namespace fennel::roll {

Item::Item(Group& track, App& app, std::string_view frame, Vec2 at) : Image(track, art(app, frame)) {
  moveTo(at);
  app.physics.addBody(*this, BodyType::fixed, EggRollPhysics.physicsData(0.5).get(frame)).setSensor(true);
}

bool Star::take() {
  // The first call alone starts the fade, however many of the egg's pieces touch the star.
  if (std::exchange(taken_, true)) return false;
  tween({.alpha = 0, .time = 500ms});
  return true;
}

Obstacle::Obstacle(Group& track, App& app, Vec2 at)
    : Item(track, app, app.random.between(1, 2) == 1 ? "obs1" : "obs2", at) {
  const Vec2 foot{x, y + height() / 2 - 5};
  // A body of its own, so `letPass` can open it without touching the item's sensor.
  const auto block = track.addRect({20, 40}, white, {.at = foot, .anchor = Anchor::bottom, .visible = false});
  hitRect_ = app.physics.addBody(block, BodyType::fixed);
}

}  // namespace fennel::roll
