/*
 * A short timer starts three independent scripts per tick, and each moves one tinted glint
 * outwards while it fades.
 */
#include "toolkit/glitter.h"

namespace fennel {
namespace {

Script sparkle(Group& parent, Random& random, Vec2 around) {
  const int side = random.between(5, 15) * 5;
  const Vec2 start = around + Vec2{random.between(-100, 100), random.between(-40, 40)};
  const Vec2 direction = Vec2::heading(random.between(0, 359) + 90);
  const Vec2 target = start + direction * random.between(280, 520);
  // Gives a scale from 1 to 2.5, since 0.8 * 1.25 = 1 and 2 * 1.25 = 2.5.
  const double scale = random.between(8, 20) / 10.0 * 1.25;

  const auto glint =
      parent.addImage("common/Images/glitter.png", {.size = Vec2{side, side}, .at = start, .scale = scale});
  glint->yScale *= 0.8;
  glint->fill = {random.between(220, 255) / 255.0, random.between(190, 255) / 255.0, random.between(190, 255) / 255.0};
  glint->blend = Blend::add;

  // Not awaited, so the flight runs beside the fade. Both take 2000 ms, the fade as 800 + 1200.
  glint->tween({.to = target, .rotation = random.between(-150, 150), .time = 2000ms});
  co_await glint->tween({.alpha = 0.36, .time = 800ms});
  glint->tween({.alpha = 0, .time = 1200ms});
}

}  // namespace

void generateGlitterFoam(Group& parent, App& app, Vec2 at) {
  parent.every(6ms, 20, [&parent, &app, at] {
    for (int i = 0; i < 3; ++i) sparkle(parent, app.random, at);
  });
}

}  // namespace fennel
