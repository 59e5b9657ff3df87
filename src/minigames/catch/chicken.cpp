#include "minigames/catch/chicken.h"

#include <fmt/core.h>

namespace fennel::eggcatch {
namespace {

constexpr int wrapperCount = 9;
constexpr double nestY = -25;
constexpr OffsetMatrix cluck = bend::down(6, 5) + bend::right(8, 10) + bend::down(10, 5);

// The first egg of a run rolls to where the rabbit starts, so that the child sees what the game is about.
struct LayingRecord {
  bool firstEgg = true;
};

}  // namespace

Chicken::Chicken(Group& parent, App& app) : Actor(parent, app) {
  for (int n = 1; n <= wrapperCount; ++n) preload(wrapperPicture(fmt::format("wrap{}", n)));
  addRoof();
  addImage("Assets/Images/Games/EggCatch/nest.png", {.size = Vec2{94, 44.5}, .at = {0, nestY}, .scale = 0.9});
  eggs_ = addGroup();
  hen_ = Multimesh2::construct(*this, "Assets/Images/Games/EggCatch/chicken.png", {.at = {0, nestY - 110}});
  face(-1);
}

Ref<Egg> Chicken::generateEgg() {
  const int side = std::exchange(app_.module<LayingRecord>().firstEgg, false) ? -1 : app_.utils.plusOrMinus();
  face(side);
  play("chicken-pock");
  hen_->wobble(cluck);

  const auto egg =
      eggs_->add<Egg>(fmt::format("wrap{}", random_.between(1, wrapperCount)), Vec2{-35 * side, nestY - 40});
  egg->body = app_.physics.addBody(egg, BodyType::dynamic, smallEggFixtures());
  return egg;
}

void Chicken::addRoof() {
  const auto slope = [](int side) {
    return Fixture{.shape = {{0, -20}, {33 * side, -15}, {60 * side, 12}, {0, 12}}, .friction = 0.2};
  };
  const auto roof = addImage("Assets/Images/Games/EggCatch/platform.png", {.size = Vec2{211.5, 44}, .scale = 0.9});
  app_.physics.addBody(roof, BodyType::fixed, std::array{slope(1), slope(-1)});
}

// Her picture faces left and hangs from its top-left corner.
void Chicken::face(int side) {
  hen_->xScale = -side;
  hen_->x = side * hen_->width() / 2;
}

}  // namespace fennel::eggcatch
