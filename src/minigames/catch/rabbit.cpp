/*
 * Draws the rabbit, slides it between its two places as it turns round, and puts caught eggs in
 * its basket.
 */
#include "minigames/catch/rabbit.h"

#include "minigames/catch/egg.h"

namespace fennel::eggcatch {
namespace {

constexpr Vec2 eggPlaces[] = {{-20, 30}, {-60, 45}, {-40, 40}, {-30, 25}, {-60, 30}};

}  // namespace

Rabbit::Rabbit(Group& parent, App& app) : Actor(parent, app) {
  addImage("Assets/Images/Games/EggCatch/rabit.png", {.size = Vec2{211, 243.5}, .scale = 0.94});
}

void Rabbit::appearEgg(const std::string& wrap) {
  // Eggs after the fifth are not shown, which keeps the index inside eggPlaces.
  if (eggsShown_ < std::size(eggPlaces)) add<Egg>(wrap, eggPlaces[eggsShown_++])->toBack();
}

Task Rabbit::turnTo(int side, Sound sound) {
  if (sound == Sound::swish) play("rabbit-flip2");
  // The picture is mirrored on the right: side 1 gives x = cx + 80 and an xScale of -1.
  return tween({.x = cx + side * stride, .xScale = -side, .time = 60ms});
}

}  // namespace fennel::eggcatch
