/*
 * Plays the egg catching game with a simulated player and judges it by logged sounds, their times
 * and the pictures on screen. Most tests enter the scene through Playtest, which owns the clock
 * and the event log, and hand it to a CatchPlayer that does the catching. The last test puts the
 * controller on the stage itself, to reach its pause and resume.
 */
#include "minigames/catch/egg_catch.h"

#include "support/catch_player.h"
#include "support/end_panel.h"

namespace fennel {
namespace {

const Start eggCatch{.scene = "Scenes.EggCatch"};

TEST(EggCatch, IsPlayedToItsEndAndAgainOnEveryScreen) {
  std::uint64_t seed = 0;
  for (const Vec2 pixels : screenShapes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    Playtest game({.pixels = pixels, .seed = ++seed, .scene = eggCatch.scene});
    CatchPlayer player(game);
    for (const char* button : {"btn-replay", "btn-home"}) {
      ASSERT_TRUE(game.waitForScene(eggCatch.scene));
      // Height over width decides: a shape of 1000 by 1200 gives 1.2 and is excused, while 1000 by
      // 2000 gives 2 and must be painted to its edges.
      EXPECT_TRUE(pixels.y / pixels.x < 1.3 || game.paintsWholeScreen());
      EXPECT_TRUE(player.eggsInTheBasket().empty());
      // Both rounds share one log. Uncleared, the second would count 40 catches and find the first
      // round's panel sound at index 0.
      game.events.clear();
      ASSERT_TRUE(player.playToEndPanel());
      EXPECT_EQ(starsOnEndPanel(game), 3);

      const std::vector<double> catches = game.timesHeard("egg-catch.mp3");
      ASSERT_EQ(catches.size(), 20U);
      EXPECT_NEAR(game.timesHeard("endPanel.mp3").at(0) - catches.back(), 500, 1);
      EXPECT_LE(game.timesHeard("chicken-pock.mp3").back(), catches.back());
      game.tapOn(button);
      game.wait(100ms);
    }
    EXPECT_TRUE(game.waitForScene("mainMenu"));
  }
}

TEST(EggCatch, TheFirstEggOfARunRollsToTheRabbitAndMissesCostNothing) {
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    Playtest game({.seed = seed, .scene = eggCatch.scene});
    ASSERT_TRUE(game.waitUntil([&] { return game.heard("egg-catch.mp3") + game.heard("egg-miss.mp3") > 0; }));
    EXPECT_EQ(game.heard("egg-miss.mp3"), 0);
    EXPECT_EQ(game.heard("rabbit-flip2.mp3"), 0);

    ASSERT_TRUE(game.waitUntil([&] { return game.heard("egg-miss.mp3") == 3; }));
    ASSERT_TRUE(CatchPlayer(game).playToEndPanel());
    EXPECT_EQ(starsOnEndPanel(game), 3);
  }
}

TEST(EggCatch, TheRabbitMovesWhenATouchBeginsLowOnTheScreen) {
  Playtest game(eggCatch);
  game.wait(200ms);
  const Screen& screen = game.app().screen;
  // Both points lie 160 above the bottom edge, 5 to either side of the middle. The first tap below
  // is 20 higher, and there a touch moves nothing.
  const Vec2 left{screen.width / 2 - 5, screen.height - 160}, right = left + Vec2{10, 0};
  const auto rabbitsSide = [&] {
    game.wait(100ms);
    return game.centreOf("rabit.png").x - screen.cx;
  };

  game.tap(left - Vec2{0, 20});
  EXPECT_NEAR(rabbitsSide(), 80, 0.01);
  game.down(left);
  EXPECT_NEAR(rabbitsSide(), -80, 0.01);
  // The second touch begins on the right while the first is still down. The first then moves and
  // ends on the left without effect, so two flips are heard, not three.
  game.down(right, 1);
  game.move(left - Vec2{30, 0});
  game.up(left);
  EXPECT_NEAR(rabbitsSide(), 80, 0.01);
  EXPECT_EQ(game.heard("rabbit-flip2.mp3"), 2);
}

TEST(EggCatch, EggsFallFasterEverySecondCatchAndFiveShowInTheBasket) {
  Playtest game(eggCatch);
  CatchPlayer player(game);
  ASSERT_TRUE(player.catchEggs(3));
  game.wait(300ms);
  EXPECT_EQ(player.eggsInTheBasket().size(), 3U);
  ASSERT_TRUE(player.playToEndPanel());
  EXPECT_EQ(player.eggsInTheBasket().size(), 5U);

  // A fall takes a time that goes with the inverse root of gravity.
  ASSERT_EQ(game.heard("egg-miss.mp3"), 0);
  // With no egg missed, entry n of both lists belongs to the same egg.
  const std::vector<double> laid = game.timesHeard("chicken-pock.mp3"), caught = game.timesHeard("egg-catch.mp3");
  for (int egg = 0; egg < 20; ++egg) {
    const auto speedUps = std::ranges::count_if(caught, [&](double time) { return time < laid[egg]; }) / 2;
    // Every two catches add 0.75 of the first gravity. An egg laid after 9 catches has 9 / 2 = 4
    // speed-ups, so gravity is 1 + 3 = 4 times the first and the fall takes half as long.
    const double expected = (caught[0] - laid[0]) / std::sqrt(1 + 0.75 * static_cast<double>(speedUps));
    EXPECT_NEAR(caught[egg] - laid[egg], expected, expected * 0.12) << egg;
  }
}

TEST(EggCatch, PausingHoldsAnEggInTheAir) {
  Playtest game;
  game.wait(1s);
  // The controller is added without entering its scene, so the test starts the physics itself.
  game.app().physics.start();
  const auto controller = game.app().stage().add<eggcatch::EggCatch>(game.app());
  controller->show();
  ASSERT_TRUE(game.waitUntil([&] { return !game.allFrom("-step1").empty(); }));
  const Ref<Leaf> egg = game.allFrom("-step1").front().node;
  const double laidAt = egg->y;

  controller->pause();
  game.wait(300ms);
  EXPECT_TRUE(controller->isPaused());
  EXPECT_EQ(egg->y, laidAt);
  controller->resume();
  game.wait(300ms);
  EXPECT_FALSE(controller->isPaused());
  EXPECT_GT(egg->y, laidAt);
}

}  // namespace
}  // namespace fennel
