/*
 * Checks what the mini games share around their play: leaving them, replaying them and the adverts
 * in between. The tests walk from the home scene into a game and back, then compare engine
 * statistics, the back button's stack and the scenes entered. The event log is cleared just before
 * each step under test, so that what it holds afterwards comes from that step.
 */
#include "support/catch_player.h"
#include "support/end_panel.h"

namespace fennel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A facade that has one interstitial to show.
struct OneAdvert : AdFacade {
  using AdFacade::AdFacade;

  // Showing the advert uses it up, so each offer can interrupt one change of scene at most.
  bool hasInterstitial() const override { return !shown; }
  bool canShowInterstitial() const override { return true; }
  void showInterstitial() override { shown = true; }

  bool shown = false;
};

void offerAdvert(Playtest& game) {
  game.app().ads = std::make_unique<OneAdvert>(game.app().grayRect);
  game.events.clear();
}

std::vector<std::string> scenesEntered(const Playtest& game) {
  std::vector<std::string> names;
  for (const auto& entered : game.logged<event::Scene>()) names.push_back(entered.name);
  return names;
}

TEST(MiniGameFrame, LeavingAtAnyMomentLeavesNothingBehind) {
  for (const auto& [tile, scene] : {std::pair{"game-2", "Scenes.EggCatch"}, {"game-5", "Scenes.EggBasket"}}) {
    Playtest game;
    game.wait(1s);
    // Taken once, before the first visit, so that anything the visits leave behind adds up and
    // shows.
    const Engine::Stats atHome = game.engine().stats();
    bool byKey = false;
    // The egg basket's time is up after 90.5 s, and its panel comes 2 s later.
    for (const Time stay : {0ms, 0ms, 700ms, 2500ms, 4200ms, 13'000ms, 90'500ms, 91'900ms}) {
      SCOPED_TRACE(testing::Message() << scene << " after " << stay.count());
      game.tapOn(tile);
      ASSERT_TRUE(game.waitForScene(scene));
      game.wait(stay);
      game.events.clear();
      // The way out alternates, starting with the back key. That is why a stay of 0 ms is listed
      // twice: once for the key and once for the button, which alone clicks and logs analytics.
      byKey = !byKey;
      byKey ? game.back() : game.tapOn("btn-home.png");
      EXPECT_EQ(game.heard("click.mp3"), byKey ? 0 : 1);
      EXPECT_EQ(game.logged<event::Analytics>().size(), byKey ? 0U : 1U);

      // A sound logged from here on, through the change of scene and 5 s at home, fails the test.
      game.events.clear();
      ASSERT_TRUE(game.waitForScene("mainMenu"));
      game.wait(5s);
      EXPECT_THAT(game.logged<event::Sound>(), IsEmpty());
      const Engine::Stats after = game.engine().stats();
      EXPECT_EQ(after.nodes, atHome.nodes);
      EXPECT_EQ(after.timers + after.tweens, atHome.timers + atHome.tweens);
      EXPECT_EQ(after.listeners, atHome.listeners);
      EXPECT_EQ(after.bodies, 0);
    }
    game.back();
    EXPECT_TRUE(game.hasQuit());
  }
}

TEST(MiniGameFrame, TheBackHandlerThatAReplayLeavesBehindDoesNothing) {
  for (const char* scene :
       {"Scenes.GamePipe", "Scenes.EggCatch", "Scenes.BirdGame", "Scenes.EggRoll", "Scenes.EggBasket"}) {
    Playtest game({.scene = scene});
    game.app().gotoScene("scene-redirect", atOnce, {.screen = scene});
    game.wait(1s);
    Backbutton& stack = game.app().backbutton;
    ASSERT_EQ(stack.depth(), 2) << scene;
    // The redirect has entered the scene a second time, which makes two handlers. Popping the
    // newer one lets the simulated key reach the older, which must not leave the scene.
    stack.pop();
    stack.simulate_back();
    game.wait(1s);
    EXPECT_EQ(game.scene(), scene);
  }
}

TEST(MiniGameFrame, ADueAdvertComesBeforeReplayAndHomeButNotTheEggCatchsBackKey) {
  Playtest game({.scene = "Scenes.EggCatch"});
  ASSERT_TRUE(CatchPlayer(game).playToEndPanel());
  EXPECT_EQ(starsOnEndPanel(game), 3);
  offerAdvert(game);
  game.tapOn("btn-replay");
  game.wait(5s);
  EXPECT_THAT(scenesEntered(game), ElementsAre("transition-helper-ADS", "Scenes.EggCatch"));
  ASSERT_TRUE(CatchPlayer(game).catchEggs(1));

  offerAdvert(game);
  game.tapOn("btn-home.png");
  game.wait(5s);
  EXPECT_THAT(scenesEntered(game), ElementsAre("transition-helper-ADS", "mainMenu"));

  game.tapOn("game-2");
  game.wait(1s);
  offerAdvert(game);
  // An advert is due here too, yet the back key leads straight to the menu.
  game.back();
  EXPECT_THAT(scenesEntered(game), ElementsAre("mainMenu"));
}

}  // namespace
}  // namespace fennel
