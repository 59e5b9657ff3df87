/*
 * Plays the prize scene through EggPlayer and checks what is seen, heard and left behind: the
 * pictures and deliveries of several kinds of prize, the match between a delivered egg and the one
 * that opens, the way from the spin to the next game, the layout on each screen shape and the back
 * key at many moments. The kind is chosen by the gameplay number in the parameters given to
 * gotoScene. Some tests observe from inside the condition they give to playUntil, which is asked
 * again before each tap.
 */
#include <set>

#include "support/egg_player.h"

namespace fennel {
namespace {

using testing::UnorderedElementsAreArray;

constexpr const char* prizeScene = "Scenes.EggGames";

// Plays six eggs, and answers every picture that was seen on the way, by its last name.
std::set<std::string> playSixEggs(Playtest& game, Time pace = 300ms) {
  std::set<std::string> seen;
  EXPECT_TRUE(EggPlayer(game, pace).playUntil([&] {
    // The condition doubles as the collector, and as it runs once per pace, a picture that comes
    // and goes between two taps is missed. A file such as Assets/Images/Egg/play3-top.png is kept
    // as play3-top.png.
    for (const Sight& sight : game.allFrom("/Egg")) seen.insert(sight.file.substr(sight.file.rfind('/') + 1));
    return game.heard("cheer.mp3") > 0;
  }));
  return seen;
}

TEST(PrizeScene, DeliversAndOpensSixEggsOfTheKindThatWasWon) {
  const struct {
    SceneParams prize;
    std::vector<std::string> pictures;
  } cases[] = {
      {{.gameplay = 2, .eggType = 3},
       {"play2-egg3.png", "play2-egg3.1.png", "play2-egg3.3.png", "play2-egg3.4.png", "play2-egg3.4-back.png"}},
      {{.gameplay = 3}, {"play3-egg.png", "play3-back.png", "play3-bottom.png", "play3-top.png"}},
      {{.gameplay = 4, .rgbRandom = -1}, {"play4-blue.png", "play4-bottom.png", "play4-top.png", "glow-egg.png"}},
  };
  for (const auto& [prize, pictures] : cases) {
    Playtest game;
    game.app().gotoScene(prizeScene, fade, prize);
    // The match is exact in both directions, so a picture of another kind fails it as much as a
    // lacking one.
    EXPECT_THAT(playSixEggs(game), UnorderedElementsAreArray(pictures));
    for (const char* delivery : {"pipe-to-place.mp3", "balloon-egg-show.mp3", "chicken-hit.mp3", "rabbit-show.mp3",
                                 "miniGames/chest-open.mp3", "train-egg.mp3"}) {
      EXPECT_EQ(game.heard(delivery), 1) << delivery;
    }
  }
}

TEST(PrizeScene, OpensTheVeryEggThatWasDelivered) {
  for (const int gameplay : {1, 2, 4}) {
    Playtest game;
    game.app().gotoScene(prizeScene, fade, {.wrapName = "wrap35", .gameplay = gameplay});
    EggPlayer player(game, 100ms);
    std::vector<std::string> delivered;
    for (int egg = 0; egg < eggsPerGame; ++egg) {
      ASSERT_TRUE(player.playUntil([&] { return !game.allFrom("/Scenes/").empty() && !game.allFrom("/Egg").empty(); }));
      const std::string picture = delivered.emplace_back(game.allFrom("/Egg").back().file);
      ASSERT_TRUE(player.playUntil([&] { return game.sees("play1-top.png") || !game.sees(picture); }));
      if (gameplay == 4) {
        EXPECT_EQ(game.find("play4-top.png").node->fill.b == 1, picture.ends_with("blue.png"));
      } else {
        // The stem has to fit the opened egg's pictures too: wrap35-step1.png loses five
        // characters and becomes wrap35-step, while play2-egg3.png loses three and keeps its dot,
        // which also fits play2-egg3.1.png.
        const std::string stem = picture.substr(0, picture.size() - (gameplay == 1 ? 5 : 3));
        EXPECT_FALSE(game.allFrom(stem).empty()) << picture;
      }
    }
    if (gameplay == 1) {
      EXPECT_EQ(delivered.front(), "Assets/Images/Egg/wrap35-step1.png");
    }
    EXPECT_GT(std::set(delivered.begin(), delivered.end()).size(), 1u);
  }
}

TEST(PrizeScene, EveryKindOfPrizeIsPlayedFromTheSpinToTheGumballGame) {
  // Only one opener makes each of these sounds.
  std::set<std::string> unheard{"unwrap1.mp3", "brake.mp3", "faces/face-1.mp3", "egg4-open.mp3"};
  // Which prize comes up depends on the seed, so seeds are tried until each sound has been heard,
  // 29 at most.
  for (std::uint64_t seed = 1; seed < 30 && !unheard.empty(); ++seed) {
    Playtest game({.seed = seed, .scene = "daily_spin"});
    ASSERT_TRUE(game.waitForScene("daily_spin"));
    game.tapOn("btn-spin.png");
    ASSERT_TRUE(game.waitForScene(prizeScene, 20s));
    ASSERT_TRUE(EggPlayer(game, 300ms).playToNextButton());
    game.tapOn("btn-next.png");
    EXPECT_TRUE(game.waitForScene("game"));
    std::erase_if(unheard, [&](const std::string& sound) { return game.heard(sound) > 0; });
  }
  EXPECT_THAT(unheard, testing::IsEmpty());
}

TEST(PrizeScene, KeepsEverythingOnScreenAlthoughItIsLowered) {
  std::uint64_t seed = 0;
  for (const Vec2 pixels : screenShapes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    Playtest game({.pixels = pixels, .seed = ++seed, .scene = prizeScene});
    const Rect screen = Rect::at({}, {game.app().screen.width, game.app().screen.height});
    EggPlayer player(game);
    ASSERT_TRUE(player.playUntil([&] { return game.heard("toy-in-place.mp3") > 0; }));
    const Ref<Leaf> toy = game.allFrom("/Toys/").back().node;
    Vec2 lastSeen;
    ASSERT_TRUE(game.waitUntil([&] {
      // Noted in each frame while the toy exists, so that its last place is still known once toy
      // has turned false.
      if (toy) lastSeen = toy->contentBounds().centre();
      return !toy;
    }));
    // On a screen of 480 by 320 that is {40, 280}, give or take 2.
    EXPECT_THAT(lastSeen, IsAt({screen.width() / 12, screen.height() - 40}, 2));
    EXPECT_THAT(game.allFrom("/Toys/").front().bounds.centre(), IsAt(lastSeen, 2));

    ASSERT_TRUE(player.playToNextButton());
    EXPECT_TRUE(game.paintsWholeScreen());
    EXPECT_TRUE(screen.encloses(game.find("btn-home.png").bounds));
    const Rect panel = game.find("pannel.png").bounds;
    EXPECT_TRUE(screen.contains(game.centreOf("btn-next.png")));
    EXPECT_NEAR(game.centreOf("btn-next.png").y, panel.centre().y, 0.01);
    EXPECT_TRUE(screen.grown(0.01).encloses(panel));
    for (const Sight& icon : game.allFrom("/Toys/")) EXPECT_TRUE(panel.encloses(icon.bounds));

    // The shapes take turns: odd seeds leave by the home button, even ones by the next button.
    const bool goOn = seed % 2 == 0;
    game.tapOn(goOn ? "btn-next.png" : "btn-home.png");
    EXPECT_TRUE(game.waitForScene(goOn ? "game" : "mainMenu"));
    EXPECT_EQ(game.logged<event::Analytics>().back().params.at("item_id"), goOn ? "next-button" : "home-button");
  }
}

TEST(PrizeScene, TheBackKeyLeavesAtOnceAndNothingStaysBehind) {
  Playtest game;
  std::optional<Engine::Stats> afterFirstVisit;
  // The stays are 500 ms, 1800 ms and so on up to 44.7 s, 35 in all, so that the key falls into
  // many different moments; each must leave the same counts as the first.
  for (Time stay = 500ms; stay < 45s; stay += 1300ms) {
    SCOPED_TRACE(stay.count());
    game.app().gotoScene(prizeScene, atOnce, lastEggToGo());
    const Engine::Stats left = EggPlayer(game, 200ms).leaveAfter(stay, 50ms);
    if (!afterFirstVisit) afterFirstVisit = left;
    EXPECT_EQ(left, *afterFirstVisit);
  }
}

}  // namespace
}  // namespace fennel
