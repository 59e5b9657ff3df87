/*
 * Plays the pipe game, in which 30 eggs come down a pipe and each must go to the monster of its
 * colour. PipePlayer feeds the monsters, or loses a given number of eggs, while the tests read the
 * counter of eggs left, the sounds and the star bar. Other tests leave the eggs alone, touch
 * monsters at the wrong moment, or come from another game first, to see that sounds and music
 * survive the change.
 */
#include "support/catch_player.h"
#include "support/end_panel.h"
#include "support/pipe_player.h"

namespace fennel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

constexpr const char* pipeScene = "Scenes.GamePipe";

TEST(PipeGame, IsPlayedToItsStarsReplayedAndLeftOnEveryScreen) {
  // These pairs sit on the edges of the scoring: no loss gives 3 stars, 1 to 10 losses give 2, and
  // the eleventh costs another.
  constexpr std::pair<int, int> lossesAndStars[] = {{0, 3}, {1, 2}, {10, 2}, {11, 1}};
  std::uint64_t round = 0;
  for (const Vec2 pixels : screenShapes) {
    // The index uses the round before it is raised and the seed uses it after: the first shape
    // plays pair 0 with seed 1, the fifth pair 0 again with seed 5.
    const auto [losses, stars] = lossesAndStars[round++ % std::size(lossesAndStars)];
    SCOPED_TRACE(testing::PrintToString(pixels));
    Playtest game({.pixels = pixels, .seed = round, .scene = pipeScene});
    ASSERT_TRUE(PipePlayer(game).playToEndPanel(losses));
    EXPECT_EQ(game.heard("egg-falling-into-mouth.mp3"), 30 - losses);
    EXPECT_EQ(starsOnEndPanel(game), stars);
    EXPECT_EQ(game.all("end-panel").size(), 1U);
    EXPECT_TRUE(game.sees("0"));

    game.tapOn("btn-replay");
    // The replayed scene has the same name as the finished one, but its counter is back at 30
    // where the old one stood at 0.
    ASSERT_TRUE(game.waitToSee("30", 2s));
    ASSERT_TRUE(game.waitForScene(pipeScene));
    EXPECT_TRUE(pixels.y / pixels.x < 1.3 || game.paintsWholeScreen());
    game.tapOn("btn-home.png");
    EXPECT_TRUE(game.waitForScene("mainMenu"));
  }
}

// The egg catch brings its own panel sounds and takes them away again, which must not silence the pipe's panel.
TEST(PipeGame, ItsPanelIsHeardAfterTheEggCatch) {
  Playtest game;
  game.tapOn("game-2");
  ASSERT_TRUE(game.waitForScene("Scenes.EggCatch"));
  ASSERT_TRUE(CatchPlayer(game).playToEndPanel());
  ASSERT_TRUE(game.waitToSee("btn-home"));
  game.tapOn("btn-home");
  ASSERT_TRUE(game.waitForScene("mainMenu"));
  game.tapOn("game-1");
  ASSERT_TRUE(game.waitForScene(pipeScene));
  const Time start = game.now();
  ASSERT_TRUE(PipePlayer(game).playToEndPanel());
  game.wait(3s);
  EXPECT_EQ(game.timesHeard("endPanel.mp3", start).size(), 1U);
  EXPECT_EQ(game.timesHeard("star.mp3", start).size(), 3U);
}

TEST(PipeGame, AMonsterWondersShakesOrEats) {
  Playtest game({.scene = pipeScene});
  PipePlayer player(game);
  game.wait(500ms);
  game.events.clear();
  player.touchMonster(1);
  EXPECT_THAT(game.logged<event::Sound>(), IsEmpty());

  ASSERT_TRUE(game.waitToSee("29", 1s));
  player.touchMonster(1);
  EXPECT_EQ(game.heard("monster-touch-egg-still-rolling.mp3"), 1);
  EXPECT_TRUE(game.sees("hmn1"));

  ASSERT_TRUE(game.waitUntil([&] { return game.heard("pipe-flap-open.mp3") == 1; }));
  game.wait(200ms);
  EXPECT_FALSE(game.sees("hmn8"));
  const int color = player.waitingColor().value();
  // Picks a monster of another colour whatever the egg's: 1 gives 2, 2 gives 3 and 3 gives 1.
  player.touchMonster(color % 3 + 1);
  EXPECT_EQ(game.heard("monster-shaking-wrong-1.mp3") + game.heard("monster-shaking-wrong-2.mp3"), 1);

  player.touchMonster(color);
  // One frame is taken off the clock, so that times count from the frame of the touch.
  const Time fed = game.now() - frameTime;
  const Node& starBar = *game.find("stars-full").node->parent();
  game.wait(2400ms);
  EXPECT_THAT(game.timesHeard("eat.mp3", fed), ElementsAre(500));
  EXPECT_EQ(game.heard("monster-touch-to-eat-" + std::to_string(color) + ".mp3"), 1);
  // The bar is still empty 2.4 s after the feeding and has grown 200 ms later, by one egg's share
  // of a full width of 104.
  EXPECT_EQ(starBar.width(), 0);
  game.wait(200ms);
  EXPECT_DOUBLE_EQ(starBar.width(), 104.0 / 30);
}

TEST(PipeGame, LeftAloneEveryEggButTheLastIsKnockedOutAndTheLastWaits) {
  Playtest game({.seed = 5, .scene = pipeScene});
  std::vector<std::string> colors;
  for (int left = 29; left >= 0; --left) {
    ASSERT_TRUE(game.waitToSee(std::to_string(left), 8s));
    for (const Sight& sight : game.allFrom("PipeGame")) {
      // An egg still above the top edge has just come, which keeps those further down the pipe
      // from being counted again.
      if (sight.frame.starts_with("egg") && sight.bounds.centre().y < 0) colors.push_back(sight.frame);
    }
    // True at 24, 18, 12, 6 and 0 left, after six new eggs each time. Every such six holds two of
    // each colour, and the exchange empties the list for the next.
    if (left % 6 == 0) {
      EXPECT_THAT(std::exchange(colors, {}), UnorderedElementsAre("egg1", "egg1", "egg2", "egg2", "egg3", "egg3"));
    }
  }
  game.wait(60s);
  EXPECT_EQ(game.heard("egg-coming.mp3"), 30);
  // Each of the 29 eggs knocked out is heard twice, and the last, still waiting after a minute,
  // not at all.
  EXPECT_EQ(game.heard("egg-falling-not-eaten.mp3"), 2 * 29);
  EXPECT_EQ(game.heard("pipe-flap-open.mp3"), 1);
  EXPECT_FALSE(game.sees("end-panel"));

  ASSERT_TRUE(PipePlayer(game).playToEndPanel());
  EXPECT_EQ(starsOnEndPanel(game), 1);
  game.tapOn("btn-home");
  EXPECT_TRUE(game.waitForScene("mainMenu"));
}

TEST(PipeGame, ItsMusicFollowsTheMusicButtonAndLeavingStopsEverything) {
  Playtest game;
  game.wait(1s);
  // Music starts switched on, so the first pass turns it off and the second turns it on again.
  for (const bool music : {false, true}) {
    game.tapOn(music ? "btn-music-off.png" : "btn-music.png");
    game.tapOn("game-1");
    ASSERT_TRUE(game.waitForScene(pipeScene));
    EXPECT_EQ(game.heard("PipeSliding/loop.mp3"), music ? 1 : 0);

    game.wait(17s);
    music ? game.back() : game.tapOn("btn-home.png");
    ASSERT_TRUE(game.waitForScene("mainMenu"));
    game.events.clear();
    game.wait(10s);
    EXPECT_THAT(game.logged<event::Sound>(), IsEmpty());
    EXPECT_EQ(game.engine().stats().bodies, 0);
    EXPECT_EQ(game.app().backgroundMusic, homeMusic);
  }
}

}  // namespace
}  // namespace fennel
