/*
 * Plays the more-apps scene in a simulated game: scene changes, drags, taps and the back key go
 * in, and picture positions, sounds, links and scene names are checked. Most tests build a fresh
 * Playtest and wait for the scene before touching it. The first test shares one data folder
 * between two runs instead, because the count of visits outlives a run. The last one puts a bare
 * SlideView on the stage to reach its jumps and its reports. The waits of 400 ms let a glide end
 * before positions are read.
 */
#include "parents/slide_view.h"
#include "support/playtest.h"

namespace fennel {
namespace {

constexpr const char* moreApps = "common.scene-more-apps";

// The order of the apps on one visit, which ends by the back key.
std::vector<std::string> visit(Playtest& game) {
  game.app().gotoScene(moreApps);
  EXPECT_TRUE(game.waitForScene(moreApps));
  std::vector<std::string> order;
  for (const Sight& banner : game.allFrom("/appdata/")) order.push_back(banner.file);
  game.back();
  EXPECT_TRUE(game.waitForScene("mainMenu"));
  return order;
}

TEST(MoreAppsScene, ShufflesOnceARunFromTheFourthVisitEver) {
  const ScratchFolder data;
  // The lambda destroys the first run's game before the second opens the same folder. It makes
  // visits one and two and keeps the order seen on the second.
  const auto given = [&] {
    Playtest firstRun({.dataFolder = data.root()});
    visit(firstRun);
    return visit(firstRun);
  }();
  Playtest game({.dataFolder = data.root()});
  // Visit three still shows the given order. Visit four shuffles it, and visit five, in the same
  // run, must repeat the shuffled order.
  EXPECT_EQ(visit(game), given);
  const auto shuffled = visit(game);
  EXPECT_NE(shuffled, given);
  EXPECT_THAT(shuffled, testing::UnorderedElementsAreArray(given));
  EXPECT_EQ(visit(game), shuffled);
}

TEST(MoreAppsScene, KnowsTheHomeSceneByItsOlderName) {
  Playtest game;
  game.app().gotoScene(moreApps, atOnce, {.previous = "mainMenuMiniGamesSelection"});
  ASSERT_TRUE(game.waitForScene(moreApps));
  game.tapOn("btn-back.png");
  EXPECT_TRUE(game.waitForScene("mainMenu"));
}

TEST(MoreAppsScene, LeadsToTheSceneItWasGivenOrElseHomeAndTheBackKeyGoesOnFromThere) {
  // An empty name, an unknown one and the scene's own name fall back to the main menu; the other
  // three are led to as named.
  const struct {
    std::string previous, leadsTo;
  } cases[] = {
      {"", "mainMenu"},
      {"nope", "mainMenu"},
      {moreApps, "mainMenu"},
      {"slider", "slider"},
      {"Scenes.EggBasket", "Scenes.EggBasket"},
      {"scene-privacy", "scene-privacy"},
  };
  for (const bool byArrow : {false, true}) {
    for (const auto& [previous, leadsTo] : cases) {
      SCOPED_TRACE(previous + (byArrow ? " by the arrow" : " by the key"));
      Playtest game;
      game.app().gotoScene(moreApps, atOnce, {.previous = previous});
      ASSERT_TRUE(game.waitForScene(moreApps));
      byArrow ? game.tapOn("btn-back.png") : game.back();
      ASSERT_TRUE(game.waitForScene(leadsTo));
      game.back();
      EXPECT_TRUE(game.waitForScene("mainMenu"));
      // The scene is mainMenu in both outcomes, so hasQuit tells them apart: from slider the key
      // goes home and the game stays open, while from the main menu the same key quits.
      EXPECT_EQ(game.hasQuit(), leadsTo == "mainMenu");
    }
  }
}

TEST(MoreAppsScene, PagesByDragAndButtonAndOpensTheAppThatIsTapped) {
  Playtest game({.scene = moreApps});
  ASSERT_TRUE(game.waitForScene(moreApps));
  const Vec2 middle = game.app().screen.middle();
  EXPECT_FALSE(game.sees("prev.png"));
  // Just one of the four drags may turn the page: 60 pulls towards a page before the first, 10 and
  // 40 to the left are too short, 41 is enough.
  for (const double way : {60, -10, -40, -41}) {
    game.drag(middle, middle + Vec2{way, 0});
    game.wait(400ms);
  }
  EXPECT_THAT(game.centreOf("dino-dig.png"), IsAt(middle));
  EXPECT_EQ(game.heard("swipe.mp3"), 1);

  while (game.sees("next.png")) game.tapOn("next.png");
  game.tapOn("prev.png");
  game.wait(400ms);
  // Index 7 counts from zero, so one step back from the last page the active dot must lie on the
  // eighth inactive one.
  EXPECT_THAT(game.centreOf("pg-active.png"), IsAt(game.all("pg-inactive.png").at(7).bounds.centre()));
  game.tap(middle);
  ASSERT_EQ(game.logged<event::Link>().size(), 1);
  EXPECT_EQ(game.logged<event::Link>()[0].url, "market://details?id=org.example.blocktown");
}

TEST(MoreAppsScene, ASwipeTurnsTheSlideWhereverTheFingerIsLifted) {
  for (const Vec2 pixels : {phone, tallPhone, Vec2{900, 900}}) {
    // The finger comes down elsewhere, so lifting it over a button must not press that button: one
    // sound, one page on, same scene.
    for (const char* liftedOver : {"kidssil.png", "pg-inactive.png", "next.png", "btn-back.png"}) {
      SCOPED_TRACE(testing::PrintToString(pixels) + " " + liftedOver);
      Playtest game({.pixels = pixels, .scene = moreApps});
      ASSERT_TRUE(game.waitForScene(moreApps));
      const Vec2 middle = game.app().screen.middle();
      // Low on the silhouette, below the slides.
      game.drag({game.app().screen.width - 10, 150}, game.find(liftedOver).bounds.point({0.5, 0.9}));
      game.wait(400ms);
      EXPECT_THAT(game.centreOf("dino-dig.png"), IsAt(middle));
      EXPECT_LT(game.find("bath-time.png").bounds.xMax, 0);
      EXPECT_EQ(game.heard("swipe.mp3"), 1);
      EXPECT_EQ(game.scene(), moreApps);
    }
  }
}

// The arrows keep their press when the finger slides off them, act on a release less than 15 units sideways at any
// height, and look pressed exactly while the finger is down that near.
TEST(MoreAppsScene, AnArrowLooksPressedExactlyWhileItsReleaseWouldAct) {
  // The last point of a way is where the finger lifts, and its sideways distance alone decides:
  // {14, 90} acts, while {15, 60} does not although it is nearer. {60, 0} followed by {0, 0} shows
  // that the press survives a trip outside.
  const struct {
    std::vector<Vec2> way;  // From the arrow's centre.
    bool turns;
  } presses[] = {{{{0, -60}}, true},        {{{0, 60}, {14, 90}}, true},  {{{0, -60}, {0, 0}}, true},
                 {{{60, 0}, {0, 0}}, true}, {{{0, 60}, {15, 60}}, false}, {{{-40, 0}, {-15, 0}}, false},
                 {{{60, 0}}, false},        {{{14, 0}, {-60, 30}}, false}};
  for (const auto& [way, turns] : presses) {
    SCOPED_TRACE(testing::PrintToString(way));
    Playtest game({.scene = moreApps});
    ASSERT_TRUE(game.waitForScene(moreApps));
    const Sight next = game.find("next.png");
    const Vec2 arrow = next.bounds.centre();
    const Ref<Leaf> face = next.node;
    game.down(arrow);
    EXPECT_NE(face->fill, white);
    for (const Vec2 step : way) {
      game.move(arrow + step);
      EXPECT_EQ(face->fill != white, std::abs(step.x) < 15) << "at " << testing::PrintToString(step);
    }
    game.up(arrow + way.back());
    game.wait(400ms);
    EXPECT_EQ(face->fill, white);
    EXPECT_EQ(game.heard("swipe.mp3"), turns ? 1 : 0);
    EXPECT_THAT(game.centreOf(turns ? "dino-dig.png" : "bath-time.png"), IsAt(game.app().screen.middle()));
  }
}

TEST(SlideView, JumpsAtOnceOrWithAGlideThatCannotBeInterrupted) {
  Playtest game;
  Group& stage = game.app().stage();
  std::vector<Ref<Node>> slides;
  for (int slide = 0; slide < 3; ++slide)
    slides.push_back(stage.addRect(game.app().screen.size(), black, {.anchor = Anchor::topLeft}));
  const auto view = stage.add<SlideView>(game.app(), slides, SlideView::Config{});
  std::vector<int> reported;
  // The view counts its slides from 1 and the vector from 0, so image 3 is slides[2].
  view->listen(view->onSlide, [&](int index) { reported.push_back(index); });

  game.drag({200, 100}, {150, 100});
  EXPECT_EQ(view->dragDistance(), -50);
  // Comes while the glide that the drag began is still running. The jump must win, and slide 2 has
  // been reported by then.
  view->jumpToImage(3);
  game.wait(400ms);
  EXPECT_EQ(slides[2]->x, -20);
  EXPECT_LT(slides[1]->contentBounds().xMax, 0) << "the glide that was running does not bring its slide back";

  EXPECT_TRUE(view->quickJumpTo(1));
  game.wait(350ms);
  // The glide lasts longer than 350 ms, so this jump is refused with false and leaves no report.
  // By 450 ms slide 1 is at rest.
  EXPECT_FALSE(view->quickJumpTo(2));
  game.wait(100ms);
  EXPECT_EQ(slides[0]->x, 0);
  EXPECT_THAT(reported, testing::ElementsAre(2, 3, 1));
}

}  // namespace
}  // namespace fennel
