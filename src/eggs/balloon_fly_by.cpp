/*
 * Floats two balloons up the screen, each with its own animal, and lets them drift off. start()
 * shuffles riders, depths and sides and launches two flights without waiting for either. Within a
 * flight, balloon and animal are separate images moved by paired tweens of equal length.
 */
#include "eggs/balloon_fly_by.h"

#include <fmt/core.h>

namespace fennel {
namespace {

struct Rider {
  std::string_view name;
  Vec2 hang;  // From its balloon.
};

constexpr std::array<Rider, 3> riders{{{"bear", {-24, 160}}, {"cat", {30, 120}}, {"fox", {-30, 160}}}};
constexpr Vec2 pictureSize{150, 200};

}  // namespace

void BalloonFlyBy::start() {
  const auto animals = random_.shuffled(riders);
  const auto depths = random_.shuffled(course_.depths);
  const auto sides = random_.shuffled(std::array{-1, 1});
  for (int i = 0; i < 2; ++i) {
    // The shuffled lists are read from the front, so neither animal nor depth repeats, and one
    // balloon gets side -1, the other 1.
    fly(i + 1, animals[i].name, animals[i].hang - Vec2{0, course_.shorterStrings}, depths[i], sides[i]);
  }
}

Script BalloonFlyBy::fly(int number, std::string_view animalName, Vec2 hang, double depth, int side) {
  const Vec2 start{random_.between(100, W - 100), H + depth};
  const auto balloon =
      addImage(fmt::format("Assets/Images/Balloons/balloons-{}.png", number), {.size = pictureSize, .at = start});
  const auto animal = addImage(fmt::format("Assets/Images/Balloons/balloon-animals-{}.png", animalName),
                               {.size = pictureSize, .at = start + hang});
  animal->toBack();

  const Time flight = random_.between(3500ms, 4500ms);
  // With a flight of 4000ms, balloon 1 starts after 500ms and balloon 2 after 4500ms.
  co_await hold((number - 1) * flight + 500ms);
  play("balloon-anim-up1");
  const double top = course_.ceiling + depth;
  tween(animal, {.y = top + hang.y, .time = flight});
  co_await tween(balloon, {.y = top, .time = flight});

  co_await wait(1s);
  play("balloon-anim-up2");
  const bool far = course_.exits == Exits::farAndOpposite;
  const double exit = far ? side * 1000 : app_.utils.coinToss() > 0 ? -200 : W + 200;
  // A flight lasts at least 3500ms, so this stays positive.
  tween(balloon, {.x = exit, .time = flight - 2300ms});
  tween(animal, {.x = far ? exit : exit + hang.x, .time = flight - 2300ms});
}

}  // namespace fennel
