/*
 * Builds the scenery and the baskets, whose behaviour comes from a table, and keeps basketIndex_
 * one ahead of the basket that the egg sits in or is heading for. Moving on to the next basket
 * retires the one below, and scrolling slides the stage while its sky and shrubs partly or wholly
 * make up for it.
 */
#include "minigames/bird/stage.h"

#include "minigames/bird/art.h"

namespace fennel::bird {
namespace {

constexpr Level centred{.centred = true};
constexpr Level still{};
constexpr Level stopsForTheEgg{.swingsEmpty = true};
constexpr Level startsWithTheEgg{.swingsWithEgg = true};
constexpr Level restless{.swingsEmpty = true, .swingsWithEgg = true};

// From the lowest basket up.
constexpr std::array<Level, Stage::numBaskets> levels{
    centred,  centred,          stopsForTheEgg,   stopsForTheEgg,
    restless, startsWithTheEgg, startsWithTheEgg, startsWithTheEgg,
    still,    stopsForTheEgg,   stopsForTheEgg,   stopsForTheEgg,
    restless, startsWithTheEgg, startsWithTheEgg, startsWithTheEgg,
    restless, restless,         restless,         centred,
};

constexpr int leavesPerColumn = 20, leafKinds = 8;
constexpr double leafSpacing = 200;

}  // namespace

Stage::Stage(Group& parent, App& app) : Actor(parent, app), sky_(addGroup()), shrubs_(addGroup()) {
  sky_->addImage(art(app_, "sun"), {.at = {W * 0.2, H * 0.15}});
  addLeaves(0, 1);
  addLeaves(W, -1);

  const auto layer = addGroup();
  // Numbers start at 1 while the vector starts at 0, which is why basket() subtracts one. The
  // order of the table is the order of the climb.
  for (int number = 1; const Level& level : levels) baskets_.push_back(layer->add<Basket>(app_, number++, level));
  basket(numBaskets).addImage(art(app_, "mother-bird"), {.at = {-25, -30}, .scale = 0.85})->toBack();
}

std::vector<Rect> Stage::nestsOnScreen() const {
  std::vector<Rect> nests;
  for (const Ref<Basket>& basket : baskets_) nests.push_back(basket->nestOnScreen());
  return nests;
}

void Stage::addLeaves(double edge, double facing) {
  const auto column = shrubs_->addGroup({.at = {edge, 0}});
  column->xScale = facing;
  for (int i = 1; i <= leavesPerColumn; ++i) {
    // The first leaf stands 100 to 200 above the bottom of the screen, and the next 300 to 400.
    // The pictures run from leaf2 to leaf8, then begin again at leaf1.
    const double height = leafSpacing * (i - 1) + 20 * random_.between(5, 10);
    column->addImage(art(app_, "leaf" + std::to_string(i % leafKinds + 1)),
                     {.at = {0, H - height}, .anchor = {0.25, 0.5}});
  }
}

std::optional<Vec2> Stage::getNextBasketCoords() const {
  if (basketIndex_ > numBaskets) return std::nullopt;
  return basket(basketIndex_).position();
}

void Stage::setNextBasket() {
  if (basketIndex_ > numBaskets) return;
  // Must come before the index moves, because currentBasket() follows the index: afterwards it
  // would take away the basket that the egg is heading for.
  invalidatePreviousBasket();
  ++basketIndex_;
}

void Stage::moveYBy(double distance) {
  const auto slide = [this](Node& layer, double by) {
    tween(layer, {.y = layer.y + by, .time = 500ms, .ease = outExpo});
  };
  // The two layers are children of the stage, so the shifts add up: for a distance of 100 the sun
  // moves 100 - 100 = 0 on the screen, and the shrubs 100 - 50 = 50.
  slide(*this, distance);
  slide(*sky_, -distance);
  slide(*shrubs_, -distance / 2);
}

}  // namespace fennel::bird
