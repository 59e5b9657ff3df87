/*
 * Plays the gallery in the whole game: its toys, its paging and its ways out. Most tests enter
 * through openAt(), which leaves the wanted page at rest and no events recorded, so sounds are
 * counted from there. pageShown() then tells from the position of one toy how far the strip has
 * moved.
 */
#include "support/playtest.h"

namespace fennel {
namespace {

// Pages count from 1 and the dots from 0, and at() throws if there is no such dot.
Vec2 dotOf(Playtest& game, int page) { return game.allFrom("slide-indicator").at(page - 1).bounds.centre(); }

// A failed ASSERT leaves this helper but not the test that called it. The events are cleared last,
// so that the sounds of getting here are not counted.
void openAt(Playtest& game, int page) {
  game.app().gotoScene("slider");
  ASSERT_TRUE(game.waitForScene("slider"));
  game.tap(dotOf(game, page));
  game.wait(500ms);
  game.events.clear();
}

// The page that is at rest on the screen, counting from 1, or a fraction between two.
double pageShown(Playtest& game) {
  const double W = game.app().screen.width;
  // 2.png stands in the middle of the first page. At x = W / 2 the result is 1, and one screen
  // further left, at -W / 2, it is 2.
  return 1 + (W / 2 - game.centreOf("2.png").x) / W;
}

TEST(Gallery, ShowsTheToysOfAnEarlierRunAndOnlyTheyDance) {
  const ScratchFolder data;
  // This first game ends with the statement, and the next one reads what it saved in the shared
  // folder.
  Playtest({.dataFolder = data.root()}).app().preference.save("played_objects", Preferences::Flags{"5.png", "93.png"});
  Playtest game({.dataFolder = data.root()});
  openAt(game, 1);
  // The closing slash keeps the shadows' folder out of the count. The 2 toys and 52 shadows make
  // 54 places, which is 6 pages of 9.
  EXPECT_EQ(game.allFrom("/small-toys/").size(), 2);
  EXPECT_EQ(game.allFrom("/small-toys-shadow/").size(), 52);
  EXPECT_TRUE(game.sees("small-toys/93.png"));

  game.tapOn("small-toys-shadow/1.png");
  EXPECT_EQ(game.heard("slider-lock.mp3"), 1);

  // However wildly it is tapped, the toy ends upright in its place.
  const Rect place = game.find("small-toys/5.png").bounds;
  for (int round = 0; round < 20; ++round) {
    game.tap(place.centre());
    game.wait(50ms);
    EXPECT_NE(game.find("small-toys/5.png").bounds, place);
    // This second tap hits the toy while it is still away from its place, and it must come to rest
    // there all the same.
    game.tapOn("small-toys/5.png");
    game.wait(2s);
    ASSERT_THAT(game.centreOf("small-toys/5.png"), IsAt(place.centre()));
  }
  EXPECT_THAT(game.logged<event::Sound>().back().file, testing::HasSubstr("click-toy-"));
  EXPECT_NEAR(pageShown(game), 1, 1e-6);
}

TEST(Gallery, IsPagedByDragArrowAndDot) {
  Playtest game;
  openAt(game, 1);
  EXPECT_FALSE(game.sees("arrow-shelf-l.png"));

  // Each drag starts on the page where the one before ended. A move of 40 is no swipe and is
  // silent, while 41 is one. A swipe back from the first page is heard too, but stays there.
  const struct {
    double y, way;
    int page, sounds;
  } drags[] = {{220, 41, 1, 2}, {220, -40, 1, 0}, {220, -41, 2, 2}, {600, -41, 3, 2}, {220, 41, 2, 2}};
  for (const auto& [y, way, page, sounds] : drags) {
    game.events.clear();
    game.drag({180, y}, {180 + way, y});
    game.wait(500ms);
    EXPECT_NEAR(pageShown(game), page, 1e-6) << way;
    EXPECT_EQ(game.heard("swipe.mp3"), sounds) << way;
  }

  game.tap(dotOf(game, 3));
  game.wait(250ms);
  EXPECT_NEAR(pageShown(game), 3, 1e-6);
  game.tap(dotOf(game, 6));
  game.wait(500ms);
  EXPECT_FALSE(game.sees("arrow-shelf-r.png"));
  game.tapOn("arrow-shelf-l.png");
  game.wait(500ms);
  EXPECT_NEAR(pageShown(game), 5, 1e-6);
  EXPECT_THAT(game.centreOf("slide-indicator-active.png"), IsAt(dotOf(game, 5)));
}

// The strip holds a swipe until the finger is lifted, over whatever that may be.
TEST(Gallery, ASwipeTurnsThePageWhereverTheFingerIsLifted) {
  const struct {
    int from;
    std::string liftedOver;  // A dot by its page's number.
    int to;
  } swipes[] = {
      {1, "1", 2}, {1, "4", 2}, {1, "btn-home.png", 2}, {2, "arrow-shelf-r.png", 1}, {2, "btn-more-apps.png", 1}};
  for (const auto& [from, liftedOver, to] : swipes) {
    SCOPED_TRACE(liftedOver);
    Playtest game;
    openAt(game, from);
    const double W = game.app().screen.width;
    // A name that begins with a digit means a dot, so "4" is the dot of page 4. Lifting there must
    // still turn just one page, from 1 to 2.
    const Vec2 lift = std::isdigit(liftedOver[0]) ? dotOf(game, std::stoi(liftedOver)) : game.centreOf(liftedOver);
    game.drag({from == 1 ? W - 10 : 10, 300}, lift);
    game.wait(500ms);
    EXPECT_NEAR(pageShown(game), to, 1e-6);
    EXPECT_EQ(game.heard("swipe.mp3"), 2);
    EXPECT_EQ(game.scene(), "slider");
  }
}

TEST(Gallery, ToysStandOnTheShelvesOfEveryScreen) {
  for (const Vec2 pixels : screenShapes) {
    Playtest game({.pixels = pixels});
    openAt(game, 1);
    // Without a closing slash this takes toys and shadows alike, so all nine places of the page
    // are found whichever of them have been played.
    const auto shelves = game.all("gallery-shelf.png"), toys = game.allFrom("/small-toys");
    for (int place = 0; place < 9; ++place) {
      // Three toys stand on a shelf, so places 3 to 5 belong to shelf 1.
      const Rect shelf = shelves.at(place / 3).bounds, toy = toys.at(place).bounds;
      EXPECT_NEAR(toy.yMax, shelf.centre().y, 2.01) << pixels.y;
      EXPECT_TRUE(toy.xMin > shelf.xMin && toy.xMax < shelf.xMax) << pixels.y;
    }
    EXPECT_TRUE(game.paintsWholeScreen());
  }
}

TEST(Gallery, LeadsToTheOtherAppsAndBackAndHome) {
  Playtest game;
  openAt(game, 1);
  game.tapOn("btn-more-apps.png");
  ASSERT_TRUE(game.waitForScene("common.scene-more-apps"));
  game.tapOn("btn-back.png");
  ASSERT_TRUE(game.waitForScene("slider"));
  game.tapOn("btn-home.png");
  ASSERT_TRUE(game.waitForScene("mainMenu"));
  // This has to come before openAt(), which clears the events that are counted here.
  EXPECT_EQ(game.heard("click.mp3"), 3);
  openAt(game, 1);
  game.back();
  EXPECT_TRUE(game.waitForScene("mainMenu"));
}

}  // namespace
}  // namespace fennel
