/*
 * Plays whole rounds of the bird game, in which an egg jumps from basket to basket towards the
 * top, and checks the pictures, sounds and times that come of it. BirdPlaytest starts the scene
 * and owns a BirdPlayer, whose jumps report that the egg landed, fell or hung, and whose win() and
 * lose() lead to the end board. Tests that go through the screen shapes raise the seed with each
 * one, so that layouts meet different games. The last test checks stored physics outlines without
 * a game.
 */
#include "catalogue/egg_physics.h"
#include "minigames/bird/bird_game.h"
#include "support/bird_player.h"

namespace fennel {
namespace {

using testing::ElementsAre;
using Outcome = BirdPlayer::Outcome;

constexpr const char* birdGame = "Scenes.BirdGame";

struct BirdPlaytest : Playtest {
  explicit BirdPlaytest(Vec2 pixels = phone, std::uint64_t seed = 1)
      : Playtest({.pixels = pixels, .seed = seed, .scene = birdGame}) {
    wait(100ms);
  }

  // Numbered from 1, the lowest.
  double speedOfBasket(int number) {
    const auto x = [&] { return all("basket").at(number - 1).bounds.xMin; };
    double fastest = 0;
    // A basket that turns round within a frame covers less ground in it, so the fastest of three
    // frames counts. At 60 frames a second, a step of 2 units would make 120 units a second.
    for (int i = 0; i < 3; ++i) {
      const double before = x();
      frame();
      fastest = std::max(fastest, std::abs(x() - before) * framesPerSecond);
    }
    return fastest;
  }
  // How far the nests behind the end board show above its top edge.
  double nestsAboveTheBoard() {
    const Rect board = find("end-panel-bg").bounds;
    double most = 0;
    for (const Sight& nest : all("basket")) {
      // Counts a nest that overlaps the board from left to right and crosses its top edge. With
      // the board's top at 200, a nest from 180 to 230 shows by 20, while one from 100 to 190 is
      // wholly above the board and is left out.
      const bool behind = nest.bounds.xMax > board.xMin && nest.bounds.xMin < board.xMax;
      if (behind && nest.bounds.yMin < board.yMin && board.yMin < nest.bounds.yMax)
        most = std::max(most, board.yMin - nest.bounds.yMin);
    }
    return most;
  }
  double timeBetween(std::string_view first, std::string_view second) {
    // Runs from the last time the first sound was heard to the first time of the second, in
    // milliseconds. A landing plays egg-sitting.mp3, so in a won game it is the final landing that
    // counts.
    return timesHeard(second).at(0) - timesHeard(first).back();
  }

  BirdPlayer player{*this};
};

TEST(Bird, IsWonReplayedLostAndLeftOnEveryScreenShape) {
  for (std::uint64_t seed = 1; const Vec2 pixels : screenShapes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    BirdPlaytest game(pixels, seed++);
    const Rect screen = game.app().screen.bounds();
    ASSERT_TRUE(game.player.win());
    EXPECT_TRUE(game.paintsWholeScreen());
    EXPECT_FALSE(game.sees("egg-player"));
    for (const char* thing : {"babay-bird", "mother-bird", "sun", "end-panel-bg", "progress-bg"})
      EXPECT_TRUE(screen.encloses(game.find(thing).bounds)) << thing;
    EXPECT_THAT(game.centreOf("progress-egg"), IsAt(game.centreOf("progress-end"), 7));
    EXPECT_NEAR(game.timeBetween("egg-sitting.mp3", "end-success.mp3"), 450, 1);
    EXPECT_NEAR(game.timeBetween("end-success.mp3", "aplauz-2sec.mp3"), 3000, 1);

    game.tapOn("btn-replay");
    game.wait(1200ms);
    ASSERT_FALSE(game.sees("end-panel-bg"));
    ASSERT_TRUE(game.player.lose());
    EXPECT_NEAR(game.timeBetween("fall.mp3", "end-fail-panel.mp3"), 1000, 1);
    game.tapOn("btn-home");
    EXPECT_TRUE(game.waitForScene("mainMenu"));
  }
}

TEST(Bird, TheBoardOfALostGameHidesTheNestsBehindIt) {
  // The board's rounded corners are the only clear parts of its frame; its edge is smoothed over a pixel or so.
  constexpr double corner = 16, edge = 1;
  int nestsBehind = 0;
  for (std::uint64_t seed = 1; const Vec2 pixels : screenShapesAndSquatSizes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    BirdPlaytest game(pixels, seed++);
    ASSERT_TRUE(game.player.lose());
    const Rect board = game.find("end-panel-bg").bounds.grown(-edge);
    const Bitmap withNests = game.engine().screenshot();
    for (const Sight& nest : game.all("basket")) {
      nestsBehind += nest.bounds.meets(board);
      // Hidden between the two pictures without a frame passing, so that the nests are the one
      // difference between them.
      nest.node->visible = false;
    }
    const Bitmap withoutNests = game.engine().screenshot();
    int showing = 0;
    // Two overlapping rectangles form a cross that leaves out the four corner squares of 16 by 16
    // units.
    const Rect parts[] = {{board.xMin + corner, board.yMin, board.xMax - corner, board.yMax},
                          {board.xMin, board.yMin + corner, board.xMax, board.yMax - corner}};
    for (const Rect& part : parts) {
      for (double y = part.yMin; y < part.yMax; y += 0.5) {
        for (double x = part.xMin; x < part.xMax; x += 0.5) {
          showing += game.pixelAt(withNests, {x, y}) != game.pixelAt(withoutNests, {x, y});
        }
      }
    }
    EXPECT_EQ(showing, 0);
  }
  // Keeps the test from passing without a single nest behind a board.
  EXPECT_GT(nestsBehind, 0);
}

TEST(Bird, NoNestBehindTheBoardPokesOutAboveItWonOrLost) {
  for (std::uint64_t seed = 1; const Vec2 pixels : screenShapesAndSquatSizes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    BirdPlaytest game(pixels, seed++);
    ASSERT_TRUE(game.player.win());
    EXPECT_EQ(game.nestsAboveTheBoard(), 0);
    game.tapOn("btn-replay");
    game.wait(1200ms);
    ASSERT_TRUE(game.player.lose());
    EXPECT_EQ(game.nestsAboveTheBoard(), 0);
  }
}

// After a fall the baskets go on swinging, and one that was beside the board as it came up can come behind it.
TEST(Bird, NoNestThatSwingsBehindTheBoardOfALostGamePokesOutAboveIt) {
  int lost = 0;
  for (const Vec2 pixels : {Vec2{800, 800}, Vec2{900, 900}}) {
    // The third basket swings across and back in under 10 s: these jumps catch it all along its way.
    for (Time delay = 0ms; delay < 10s; delay += 400ms) {
      SCOPED_TRACE(testing::PrintToString(pixels) + " after " + testing::PrintToString(delay));
      // Tries on one screen share the same seed, so the delay alone decides where the third basket
      // is at the jump.
      BirdPlaytest game(pixels);
      ASSERT_EQ(game.player.jump(), Outcome::landed);
      game.wait(delay);
      if (game.player.jumpNow() != Outcome::fell) continue;
      ++lost;
      ASSERT_TRUE(game.waitToSee("end-panel-bg", 5s));
      game.wait(750ms);
      double most = 0;
      // As the swing takes under 10 s, this sees the basket in each place that it passes.
      for (Time watched = 0ms; watched < 10s; watched += frameTime) {
        most = std::max(most, game.nestsAboveTheBoard());
        game.frame();
      }
      EXPECT_EQ(most, 0);
    }
  }
  // Of 50 tries, 25 delays on each of two screens, more than 20 must end in a fall, or the test
  // has watched too little.
  EXPECT_GT(lost, 20);
}

TEST(Bird, TheEggPeaksAboveTheNextBasketAndOneTouchMakesOneJump) {
  BirdPlaytest game;
  const Screen& screen = game.app().screen;
  const Vec2 target = game.player.nextBasket();
  // This is where the hidden board's replay button is.
  game.drag({screen.width / 2 + 61, screen.height * 0.65}, screen.middle(), 22);
  // Looked at as soon as the drag ends, when the egg should be at its peak, 90 units above the
  // basket.
  EXPECT_THAT(game.player.egg(), IsAt(target - Vec2{0, 90}));
  game.wait(3s);
  EXPECT_EQ(game.heard("jump.mp3"), 1);
  EXPECT_EQ(game.heard("egg-sitting.mp3"), 1);
  EXPECT_NEAR(game.find("egg-player").bounds.yMax, screen.height * 0.9, 0.01);
  // The marker climbs 278 units in 20 steps from 136 below the middle. On the second basket it has
  // risen by 27.8 and stands 108.2 below.
  EXPECT_NEAR(game.centreOf("progress-egg").y, screen.height / 2 + 136 - 278 * 2 / 20.0, 0.01);
}

TEST(Bird, BasketsSwingBeforeAndAfterTheLandingAsTheirLevelsSay) {
  // From the second basket to the nineteenth.
  constexpr std::string_view empty = "-~~~----~~~~---~~~", withEgg = "---~~~~----~~~~~~~";
  for (const auto& [pixels, slowest] : {std::pair(phone, 5.0), std::pair(tablet, 6.25)}) {
    BirdPlaytest game(pixels);
    for (int number = 2; number < 20; ++number) {
      // The way is the screen's width less 103, and its time gets 0.1 s shorter with each basket.
      // For basket 10 that is 5 - 1 = 4 s on the phone and 5.25 s on the tablet.
      const double swing = (game.app().screen.width - 103) / (slowest - 0.1 * number);
      EXPECT_NEAR(game.speedOfBasket(number), empty[number - 2] == '~' ? swing : 0, 0.01) << number;
      ASSERT_EQ(game.player.jump(), Outcome::landed);
      EXPECT_NEAR(game.speedOfBasket(number), withEgg[number - 2] == '~' ? swing : 0, 0.01) << number;
      EXPECT_EQ(game.speedOfBasket(number - 1), 0) << number;
    }
  }
}

// No touch reaches these: the jumps end at the top, and a fallen egg sends no news. Should either ever happen, the game
// stays as it was.
TEST(Bird, AGameAtTheTopHasNoBasketToAimAtAndALostOneNoFloorToMove) {
  BirdPlaytest game;
  ASSERT_TRUE(game.player.win());
  bird::Stage& stage = *firstOfKind<bird::Stage>(*game.engine().scenes.currentScene());
  ASSERT_TRUE(stage.atTheTop());
  EXPECT_EQ(stage.getNextBasketCoords(), std::nullopt);
  stage.setNextBasket();
  EXPECT_EQ(stage.currentNumber(), bird::Stage::numBaskets);

  game.tapOn("btn-replay");
  game.wait(1200ms);
  ASSERT_TRUE(game.player.lose());
  const Rect sun = game.find("sun").bounds, basket = game.find("basket").bounds;
  firstOfKind<bird::BirdGame>(*game.engine().scenes.currentScene())->egg().onNewYPosition.emit();
  game.wait(1s);
  EXPECT_THAT(game.find("sun").bounds.centre(), IsAt(sun.centre()));
  EXPECT_THAT(game.find("basket").bounds.centre(), IsAt(basket.centre()));
}

TEST(Bird, EveryScatteredJumpLandsOrFallsAndAFallenEggStaysDown) {
  int falls = 0;
  for (std::uint64_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    BirdPlaytest game(screenShapes[seed % screenShapes.size()], seed);
    Random aim(seed);
    // The first jump is not scattered and has to land. Up to twelve scattered ones follow, until
    // the egg falls.
    Outcome outcome = game.player.jumpNow();
    ASSERT_EQ(outcome, Outcome::landed);
    for (int jump = 0; jump < 12 && outcome == Outcome::landed; ++jump) outcome = game.player.jump(aim.between(0, 60));
    ASSERT_NE(outcome, Outcome::hung);
    if (outcome == Outcome::landed) continue;

    ++falls;
    // Cleared after the fall, so the log should hold the board's sound alone: a jump or a second
    // fall during the sixty taps would add to it.
    game.events.clear();
    for (int i = 0; i < 60; ++i) game.tap({100, 100});
    EXPECT_THAT(game.logged<event::Sound>(),
                ElementsAre(testing::Field(&event::Sound::file, testing::EndsWith("end-fail-panel.mp3"))));
  }
  EXPECT_GT(falls, 5);
}

TEST(Bird, AnEggThatComesToRestWithoutGlancingOffTheBasketSettles) {
  BirdPlaytest game;
  const auto egg = game.find("egg-player").node;
  const auto basket = game.all("basket").at(1).node->parent();
  // A flat ledge under another name stands in for the rare landing that ends no contact with the basket.
  basket->name = "ledge";
  game.app().physics.addBody(*basket, BodyType::fixed);
  EXPECT_EQ(game.player.jumpNow(), Outcome::landed);
  // A settled egg becomes a child of its basket, and so moves along with it.
  EXPECT_EQ(egg->parent(), basket);
}

TEST(Bird, PressingHomeFreezesTheGameAndOnlyReleasingItLeaves) {
  BirdPlaytest game;
  // Pressed on the button but lifted elsewhere, which freezes the game without leaving it.
  game.drag(game.centreOf("btn-home.png"), game.app().screen.middle());
  game.tap(game.app().screen.middle());
  EXPECT_EQ(game.heard("jump.mp3"), 0);
  // Basket 3 is one that swings from the start, so its standing still shows the freeze.
  EXPECT_EQ(game.speedOfBasket(3), 0);
  EXPECT_EQ(game.scene(), birdGame);
  game.tapOn("btn-home.png");
  EXPECT_TRUE(game.waitForScene("mainMenu"));
}

TEST(Bird, HomeAndTheBackKeyLeaveNothingBehindAtAnyMomentOfAJump) {
  for (int step = 0; step < 16; ++step) {
    BirdPlaytest game;
    game.tap(game.app().screen.middle());
    // Covers 0 to 1500 ms after the touch in steps of 100. Odd steps leave by the back key and
    // even ones by the button.
    game.wait(100ms * step);
    step % 2 ? game.back() : game.tapOn("btn-home.png");
    ASSERT_TRUE(game.waitForScene("mainMenu"));
    // From here on, a sound or other event would show that something of the game had outlived it.
    game.events.clear();
    game.tap({1, 1});
    game.wait(4s);
    EXPECT_TRUE(game.events.empty()) << step;
    EXPECT_EQ(game.engine().stats().bodies, 0);
  }
}

TEST(Bird, AReplayThatIsStillWaitingDoesNotFetchBackAChildWhoLeaves) {
  BirdPlaytest game;
  ASSERT_TRUE(game.player.lose());
  game.tapOn("btn-replay");
  game.wait(200ms);
  game.tapOn("btn-home");
  game.wait(3s);
  EXPECT_EQ(game.scene(), "mainMenu");
}

TEST(EggOutlines, AreMadeOfSmallConvexClockwisePiecesAndSpanTheirPictures) {
  const struct {
    const PhysicsShapeModule& module;
    const char* body;
    std::size_t pieces;
    Rect box;
  } cases[] = {{EggPhysics, "egg-player", 5, {-54, -65, 54, 66}},
               {EggPhysics, "basket", 17, {-100.5, -32, 100.5, 31}},
               {EggRollPhysics, "egg", 7, {-80, -97.5, 80, 97.5}},
               {EggRollPhysics, "wood-pattern", 3, {-232, -158.5, 232, 187.5}},
               {EggRollPhysics, "obs3", 1, {-100, -57, 45, 70}}};
  for (const auto& [module, body, pieces, box] : cases) {
    SCOPED_TRACE(body);
    EXPECT_EQ(module.stored.get(body).size(), pieces);
    Rect covered;
    for (const Fixture& fixture : module.stored.get(body)) {
      const auto corner = [&](std::size_t i) { return fixture.shape[i % fixture.shape.size()]; };
      EXPECT_LE(fixture.shape.size(), 8u);
      // A positive cross product at each corner means that the outline keeps turning the same way,
      // clockwise with y pointing down. A dent, or three corners in line, would give 0 or less.
      for (std::size_t i = 0; i < fixture.shape.size(); ++i)
        EXPECT_GT(cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i + 1)), 0);
      covered = covered.joined(Rect::around(fixture.shape));
    }
    EXPECT_EQ(covered, box);
  }
}

}  // namespace
}  // namespace fennel
