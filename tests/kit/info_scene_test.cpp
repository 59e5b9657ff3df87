/*
 * Opens the information scene by name and moves through its slides by tabs, arrows and swipes.
 * What a link does is read from the events it logs, not from anything opened outside the game. A
 * turned slide glides for a while, so a test waits before it looks for or taps what the new slide
 * holds.
 */
#include "support/playtest.h"

namespace fennel {
namespace {

// The wait outlasts the glide, during which a tap on a tab does nothing.
void turnTo(Playtest& game, std::string_view control) {
  game.tapOn(control);
  game.wait(400ms);
}

TEST(InfoScene, LinksLieUnderTheirPicturesOnEveryScreen) {
  for (const Vec2 pixels : screenShapes) {
    SCOPED_TRACE(pixels.y);
    Playtest game({.pixels = pixels, .scene = "scene-info"});
    ASSERT_TRUE(game.waitForScene("scene-info"));
    turnTo(game, "btn-rate.png");
    game.tapOn("review.png");
    turnTo(game, "arrow-next.png");
    // The links are places within one picture, given as fractions of it, so they move and scale
    // with it on each screen shape.
    game.tap(game.find("about.png").bounds.point({0.7, 0.86}));
    game.drag({200, 100}, {150, 100});
    game.wait(400ms);
    EXPECT_FALSE(game.sees("arrow-next.png"));
    game.tap(game.find("connect.png").bounds.point({0.18, 0.48}));
    game.tap(game.find("connect.png").bounds.point({0.74, 0.48}));

    // The tap on review.png and the three within pictures must add up to one rating, two mails and
    // one link; a tap that missed would leave a count short.
    EXPECT_EQ(game.logged<event::Rate>().size(), 1);
    EXPECT_EQ(game.logged<event::Mail>().size(), 2);
    ASSERT_EQ(game.logged<event::Link>().size(), 1);
    EXPECT_EQ(game.logged<event::Link>()[0].url, game.app().settings.socialAppLink);
    game.back();
    EXPECT_TRUE(game.waitForScene("mainMenu"));
  }
}

TEST(InfoScene, ADragScrollsTheAppsAndATapOpensOne) {
  Playtest game({.scene = "common.scene-info"});
  ASSERT_TRUE(game.waitForScene("common.scene-info"));
  EXPECT_FALSE(game.sees("arrow-prev.png"));
  game.drag({180, 400}, {180, 100});
  game.wait(1s);
  // The last app comes to rest with its lower edge on the list's, at 425, however far the drag
  // would have carried it.
  EXPECT_NEAR(game.find("ocean-pals.png").bounds.yMax, 75 + 350, 0.01);
  game.tapOn("ocean-pals.png");
  ASSERT_EQ(game.logged<event::Link>().size(), 1);
  EXPECT_EQ(game.logged<event::Link>()[0].url, "market://details?id=org.example.oceanpals");

  // No wait follows this tap, so the one on btn-rate.png falls within the glide.
  game.tapOn("btn-info.png");
  turnTo(game, "btn-rate.png");
  EXPECT_THAT(game.centreOf("about.png").x, testing::DoubleNear(182, 10)) << "a tab does nothing during a glide";
  game.tapOn("button-home.png");
  EXPECT_TRUE(game.waitForScene("mainMenu"));
}

// A swipe on the first slide that goes up into the list of apps is the slides', as is one lifted over a tab or a
// button.
TEST(InfoScene, ASwipeTurnsTheSlideWhereverTheFingerIsLifted) {
  for (const Vec2 pixels : {phone, tallPhone, Vec2{900, 900}}) {
    for (const char* liftedOver : {"", "btn-moreapps.png", "button-home.png"}) {
      SCOPED_TRACE(testing::PrintToString(pixels) + " " + liftedOver);
      Playtest game({.pixels = pixels, .scene = "scene-info"});
      ASSERT_TRUE(game.waitForScene("scene-info"));
      const double W = game.app().screen.width;
      const Rect firstApp = game.allFrom("/appdata/").front().bounds;
      // Both drags start at 440, 15 below the list, so the touch begins on the slide and not on an
      // app.
      constexpr double listBottom = 75 + 350;
      if (*liftedOver) {
        game.drag({W - 10, listBottom + 15}, game.centreOf(liftedOver));
      } else {
        // The list goes along with its slide, so that only a finger that goes up or down can come into it.
        game.drag({W / 2, listBottom + 15}, {10, listBottom - 100}, 12);
      }
      game.wait(400ms);
      // The slide moves sideways only, so any change in height would come from the list.
      EXPECT_EQ(game.allFrom("/appdata/").front().bounds.yMin, firstApp.yMin) << "the list has not scrolled";
      // In the middle of the screen means that the swipe turned one slide, not two.
      EXPECT_NEAR(game.centreOf("review.png").x, W / 2, 0.01);
      EXPECT_EQ(game.find("btn-rate.png").node->fill, Color::bytes(255, 44, 0));
      EXPECT_EQ(game.heard("swipe.mp3"), 1);
      // A swipe that also pressed button-home.png would have left the scene.
      ASSERT_EQ(game.scene(), "scene-info");
    }
  }
}

}  // namespace
}  // namespace fennel
