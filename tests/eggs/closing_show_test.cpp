/*
 * Opens the egg scene with every egg unwrapped and looks at the confetti 1650 ms later.
 */
#include "support/playtest.h"

namespace fennel {
namespace {

TEST(ClosingShow, ConfettiComesFromAboveTheScreenEvenInALoweredView) {
  Playtest game;
  const SceneParams allOpened{.eggWrapsTop = std::vector<EggEntry>(eggsPerGame, {"wrap31", true})};
  game.app().gotoScene("Scenes.EggGames", atOnce, allOpened);
  game.wait(1650ms);

  std::vector<double> heights;
  for (const Sight& sight : game.all()) {
    if (sight.kind == "shape") heights.push_back(sight.bounds.centre().y);
  }
  // The size is checked too, as Each accepts an empty list.
  EXPECT_THAT(heights, testing::AllOf(testing::SizeIs(testing::Ge(8)), testing::Each(testing::Lt(0))));
}

}  // namespace
}  // namespace fennel
