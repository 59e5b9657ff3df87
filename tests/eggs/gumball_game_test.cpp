/*
 * Plays the gumball scene with simulated taps and checks what is seen and heard, from a single
 * machine up to full games and visits broken off early. Which machine or egg turns up depends on
 * the seed, so the tests that need a whole set of them walk through seeds and strike names off an
 * unseen list until it is empty. Some tests enter the scene with lastEggToGo(), where five toys
 * are already found and one egg is enough to reach the end. Progress is read from the pictures on
 * the stage and from the log of sounds.
 */
#include <set>

#include "support/egg_player.h"
#include "support/shows_through.h"

namespace fennel {
namespace {

TEST(GumballGame, IsPlayedToItsEndOnEveryScreen) {
  std::uint64_t seed = 0;
  for (const Vec2 pixels : screenShapes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    Playtest game({.pixels = pixels, .seed = ++seed, .scene = "game"});
    // Seeds count up from 1 along with the screens, so odd ones are played patiently and even ones
    // by drumming.
    ASSERT_TRUE(EggPlayer(game, seed % 2 ? EggPlayer::patient : EggPlayer::drumming).playToNextButton());
    for (const char* machine : {"Eggs-shake1.mp3", "Machine-shake1.mp3", "Game3-Eggs-shake2.mp3"}) {
      EXPECT_EQ(game.heard(machine), 2) << machine;
    }
    EXPECT_EQ(game.app().played_objects.size(), 6u);
    EXPECT_EQ(game.allFrom("/Toys/").size(), 6u);
    EXPECT_TRUE(game.paintsWholeScreen());

    // The first half of the screens goes on to another game and the rest goes home. With five
    // screens the integer division gives 2, so seeds 1 and 2 would press next.
    const bool again = seed <= screenShapes.size() / 2;
    game.tapOn(again ? "btn-next.png" : "btn-home.png");
    game.wait(1500ms);
    EXPECT_EQ(game.scene(), again ? "game" : "mainMenu");
    EXPECT_TRUE(game.allFrom("/Toys/").empty());
  }
}

// At rest, and all through its rock or shake until its egg has grown. That egg starts to grow where it can be seen.
TEST(GumballGame, EveryMachineWorksWithinTheScreenAndStandsClearOfTheIconsOfTheToysFound) {
  for (const Vec2 pixels : screenShapesAndSquatSizes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    std::set<std::string> unseen{"gmball1-body.png", "gmball2-body.png", "gmball3-body.png"};
    for (std::uint64_t seed = 1; seed < 30 && !unseen.empty(); ++seed) {
      Playtest game({.pixels = pixels, .seed = seed});
      game.app().gotoScene("game", atOnce, lastEggToGo());
      game.wait(2500ms);
      const std::vector<Sight> machine = game.allFrom("/Gumball/");
      ASSERT_FALSE(machine.empty());
      const auto body = std::ranges::find_if(machine, [](const Sight& s) { return s.file.ends_with("-body.png"); });
      ASSERT_NE(body, machine.end());
      const std::string name = body->file.substr(body->file.rfind('/') + 1);
      // A machine that was already measured on this screen is skipped for the next seed. The check
      // after the loop fails if 29 seeds did not bring all three.
      if (!unseen.erase(name)) continue;
      SCOPED_TRACE(name);
      const Rect screen = game.app().screen.bounds();
      const std::vector<Sight> icons = game.allFrom("/Toys/");
      ASSERT_EQ(icons.size(), 5u);
      for (const Sight& part : machine) {
        EXPECT_TRUE(screen.encloses(part.bounds)) << part.file;
        for (const Sight& icon : icons) EXPECT_FALSE(part.bounds.meets(icon.bounds.grown(-0.5))) << part.file;
      }

      game.tapOn("Gumball/btn-play.png");
      const auto eggShown = [&] { return game.heard("chicken-elements-fade.mp3") + game.heard("chest-egg-show.mp3"); };
      double outside = 0;
      for (Time waited = 0ms; !eggShown(); waited += frameTime) {
        ASSERT_LT(waited, 10s);
        for (const Sight& part : game.allFrom("/Gumball/")) {
          // Clipping moves an edge only where the part sticks out, so the difference is the
          // overhang: a left edge at -3 on a screen that starts at 0 gives 3. The maximum keeps
          // the worst frame.
          const Rect in = part.bounds.clipped(screen);
          outside = std::max({outside, in.xMin - part.bounds.xMin, in.yMin - part.bounds.yMin,
                              part.bounds.xMax - in.xMax, part.bounds.yMax - in.yMax});
        }
        game.frame();
      }
      EXPECT_EQ(outside, 0);
      // Several eggs may still be on the stage when the sound comes. Their places are noted by
      // node now, and the one that is left over later is looked up among them, which gives the
      // place where the chosen egg began to grow.
      std::map<const Leaf*, Rect> eggs;
      for (const Sight& egg : game.all("egg-types.png")) eggs[egg.node.get()] = egg.bounds;
      ASSERT_TRUE(game.waitUntil([&] { return game.all("egg-types.png").size() == 1; }, 2s));
      const Rect grows = eggs.at(game.find("egg-types.png").node.get());
      EXPECT_TRUE(screen.grown(0.01).encloses(grows)) << testing::PrintToString(grows);
    }
    EXPECT_TRUE(unseen.empty());
  }
}

TEST(GumballGame, OpensTheEggThatTheMachineGave) {
  std::map<std::string, std::string> unseen{{"egg-1", "play2-egg1.1.png"},
                                            {"egg-2", "play3-top.png"},
                                            {"egg-3", "play2-egg2.1.png"},
                                            {"egg-4", "play4-top.png"},
                                            {"egg-5", "play2-egg3.1.png"}};
  // A copy, because unseen loses its entries as the eggs turn up, while the capsule must still be
  // found when an egg comes again.
  const auto capsuleOf = unseen;
  for (std::uint64_t seed = 1; seed < 50 && !unseen.empty(); ++seed) {
    Playtest game({.seed = seed, .scene = "game"});
    ASSERT_TRUE(EggPlayer(game, 500ms).playUntil([&] { return game.all("egg-types.png").size() == 1; }));
    const std::string egg = game.find("egg-types.png").frame;
    ASSERT_TRUE(game.waitUntil([&] { return !game.sees(egg); }));
    EXPECT_TRUE(game.sees(capsuleOf.at(egg))) << egg;
    unseen.erase(egg);
  }
  EXPECT_TRUE(unseen.empty());
}

// The opener's first picture of the egg is the machine's last, but for the prop that it puts on, also where the machine
// was shrunk to fit the screen.
TEST(GumballGame, TheOpenerTakesTheEggOverAsTheMachineShowedIt) {
  for (const Vec2 pixels : {phone, Vec2{900, 900}}) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    std::set<std::string> unseen{"egg-1", "egg-2", "egg-3", "egg-4", "egg-5"};
    for (std::uint64_t seed = 1; seed < 50 && !unseen.empty(); ++seed) {
      Playtest game({.pixels = pixels, .seed = seed, .scene = "game"});
      ASSERT_TRUE(EggPlayer(game, 500ms).playUntil([&] { return game.all("egg-types.png").size() == 1; }));
      const std::string egg = game.find("egg-types.png").frame;
      Bitmap last;
      Rect bounds;
      ASSERT_TRUE(game.waitUntil([&] {
        // The check comes before the screenshot, so once the egg has gone, last and bounds still
        // hold the final look at it.
        if (!game.sees(egg)) return true;
        last = game.engine().screenshot();
        bounds = game.find(egg).bounds;
        return false;
      }));
      for (const Sight& prop : game.allFrom("/Props/")) prop.node->visible = false;
      EXPECT_LT(changedShare(game, last, game.engine().screenshot(), bounds), 0.01) << egg;
      unseen.erase(egg);
    }
    EXPECT_THAT(unseen, testing::IsEmpty());
  }
}

TEST(GumballGame, ItsIconsAnswerAllThroughTheShowAndStillEndUpOnThePanel) {
  Playtest game;
  game.app().gotoScene("game", atOnce, lastEggToGo());
  ASSERT_TRUE(EggPlayer(game).playUntil([&] { return game.heard("cheer.mp3") > 0; }));
  const Ref<Leaf> lastFound = game.allFrom("/Toys/").front().node;
  for (int taps = 0; taps < 36; ++taps) {
    game.events.clear();
    // The position is read afresh for each tap, since the icon moves during the show. The 36 taps,
    // 700 ms apart, cover more than 25 seconds.
    game.tap(lastFound->contentPosition());
    EXPECT_FALSE(game.logged<event::Sound>().empty());
    game.wait(700ms);
  }
  game.wait(3s);
  const Screen& screen = game.app().screen;
  EXPECT_THAT(lastFound->contentPosition(), IsAt({0.7 * screen.width, screen.cy + 40 - 140}));
  EXPECT_DOUBLE_EQ(lastFound->xScale, 2);
  EXPECT_TRUE(game.sees("btn-next.png"));
}

TEST(GumballGame, TheBackKeyLeavesNothingBehindAtAnyMoment) {
  Playtest game;
  std::optional<Engine::Stats> afterFirstVisit;
  for (Time stay = 500ms; stay < 50s; stay += 1300ms) {
    SCOPED_TRACE(stay.count());
    game.app().gotoScene("game", fade, lastEggToGo());
    ASSERT_TRUE(game.waitForScene("game"));
    const Engine::Stats left = EggPlayer(game, 200ms).leaveAfter(stay);
    // The first visit sets the figures that all later ones must match, so anything that a visit
    // leaves behind adds up and shows.
    if (!afterFirstVisit) afterFirstVisit = left;
    EXPECT_EQ(left, *afterFirstVisit);
  }
}

}  // namespace
}  // namespace fennel
