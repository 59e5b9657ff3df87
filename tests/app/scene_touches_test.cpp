#include "support/playtest.h"

namespace fennel {
namespace {

constexpr int held = 1;  // The finger that stays down while the scene changes.

struct Change {
  const char* how;
  Start start;
  // Puts the held finger down, changes the scene, and answers where to lift the finger in the scene that came.
  Vec2 (*press)(Playtest&);
  const char* arrives;
  // What the lift would have set off.
  const char* unheard;
};

// Far enough towards the page before to turn to it.
void swipeInTheGallery(Playtest& game) {
  game.down({10, 300}, held);
  game.move({game.app().screen.width / 2, 300}, held);
}

Vec2 swipeInTheGalleryAndGoBack(Playtest& game) {
  swipeInTheGallery(game);
  game.back();
  game.wait(700ms);
  return game.centreOf("btn-play.png");
}

// Far enough towards the next slide to turn to it, ending over the corner where the gallery has its home button.
Vec2 swipeInMoreApps(Playtest& game) {
  const Vec2 corner = game.centreOf("btn-home.png");
  game.tapOn("btn-more-apps.png");
  EXPECT_TRUE(game.waitForScene("common.scene-more-apps"));
  game.down(game.app().screen.middle(), held);
  game.move(corner, held);
  return corner;
}

Vec2 swipeInMoreAppsAndGoBack(Playtest& game) {
  const Vec2 corner = swipeInMoreApps(game);
  game.back();
  EXPECT_TRUE(game.waitForScene("slider"));
  return corner;
}

Vec2 holdWhileAnotherFingerTapsATile(Playtest& game) {
  game.down({30, 30}, held);
  game.tapOn("game-3");
  EXPECT_TRUE(game.waitForScene("Scenes.BirdGame"));
  game.wait(1s);
  return {30, 30};
}

Vec2 holdWhileTheWheelSpins(Playtest& game) {
  game.tapOn("btn-spin.png");
  const Vec2 egg{182, 330};
  game.down(egg, held);
  EXPECT_TRUE(game.waitForScene("Scenes.EggGames", 20s));
  EXPECT_TRUE(game.waitToSee("wrap38-step1.png"));
  game.wait(5s);  // Until it has come to rest and waits for its first tap.
  return egg;
}

// Whether the scene changes by the back key, by a button or by time, a finger that was down in the old scene does
// nothing in the new one, though it is lifted over something that acts on a release there.
TEST(SceneChanges, AFingerPressedInOneSceneNeverActsInTheNext) {
  const Change changes[] = {
      {"the back key", {.scene = "slider"}, swipeInTheGalleryAndGoBack, "mainMenu", "click.mp3"},
      {"the back key", {.scene = "slider"}, swipeInMoreAppsAndGoBack, "slider", "click.mp3"},
      {"a button", {}, holdWhileAnotherFingerTapsATile, "Scenes.BirdGame", "jump.mp3"},
      {"time", {.seed = 8, .scene = "daily_spin"}, holdWhileTheWheelSpins, "Scenes.EggGames", "unwrap4.mp3"},
  };
  for (const auto& [how, start, press, arrives, unheard] : changes) {
    SCOPED_TRACE(std::string(how) + " into " + arrives);
    Playtest game(start);
    ASSERT_TRUE(game.waitForScene(start.scene.empty() ? "mainMenu" : start.scene));
    const Vec2 lift = press(game);
    ASSERT_EQ(game.scene(), arrives);
    game.events.clear();
    game.up(lift, held);
    game.wait(1s);
    EXPECT_EQ(game.scene(), arrives);
    EXPECT_THAT(game.logged<event::Scene>(), testing::IsEmpty());
    EXPECT_EQ(game.heard(unheard), 0);
  }
}

// The number of the page whose dot is lit, in a row of dots where the others are plain.
int pageOfLitDot(Playtest& game, std::string_view lit, std::string_view plain) {
  const double x = game.centreOf(lit).x;
  return 1 + static_cast<int>(std::ranges::count_if(game.all(plain),
                                                    [x](const Sight& dot) { return dot.bounds.centre().x < x - 1; }));
}

// The back key in the middle of a swipe cancels the touch in a scene that is leaving. The page turns, as a cancelled
// swipe that has gone far enough does, but the swish of the turn is not heard.
TEST(SceneChanges, ASwipeCutShortByTheBackKeyLeavesInSilence) {
  const struct {
    const char* where;
    void (*swipe)(Playtest&);
    const char *litDot, *plainDot;
    int from, to;
    const char* arrives;
  } swipes[] = {
      {"the gallery", swipeInTheGallery, "slide-indicator-active.png", "slide-indicator.png", 6, 5, "mainMenu"},
      {"more apps", [](Playtest& game) { swipeInMoreApps(game); }, "pg-active.png", "pg-inactive.png", 1, 2, "slider"},
  };
  for (const auto& [where, swipe, litDot, plainDot, from, to, arrives] : swipes) {
    SCOPED_TRACE(where);
    Playtest game({.scene = "slider"});
    ASSERT_TRUE(game.waitForScene("slider"));
    swipe(game);
    EXPECT_EQ(pageOfLitDot(game, litDot, plainDot), from);
    game.back();
    // Seen in the scene that is leaving.
    EXPECT_EQ(pageOfLitDot(game, litDot, plainDot), to);
    EXPECT_TRUE(game.waitForScene(arrives));
    EXPECT_EQ(game.heard("swipe.mp3"), 0);
  }
}

}  // namespace
}  // namespace fennel
