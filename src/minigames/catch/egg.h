/*
 * An egg picture that remembers the name of its wrapper and holds the body that its creator gives
 * it.
 */
#pragma once

#include "catalogue/small_egg.h"
#include "eggs/deliveries/delivery.h"
#include "engine/display/group.h"
#include "engine/physics/physics.h"

namespace fennel::eggcatch {

// A small egg in its wrapper.
class Egg : public Image {
 public:
  Egg(Group& parent, const std::string& wrapper, Vec2 at) : Image(parent, wrapperPicture(wrapper)), wrap(wrapper) {
    place({.size = Vec2{336, 327}, .at = at, .scale = smallEggScale});
  }

  // Takes the egg out of physics but leaves the picture, so that a caught egg can still shrink on
  // a tween.
  void removePhysics() { body.remove(); }

  const std::string wrap;
  Body body;
};

}  // namespace fennel::eggcatch
