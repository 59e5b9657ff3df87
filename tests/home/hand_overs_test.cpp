/*
 * Follows the scenes that only pass the player on to another one, with and without an advert. The
 * fixture enters a probe scene first, whose label shows how often its module was entered and which
 * parameter reached it. The tests then go to a hand-over scene and compare the label, the console
 * and the times in entries() with what is expected.
 */
#include "services/actor.h"
#include "support/playtest.h"

namespace fennel {
namespace {

using testing::Contains;
using testing::ElementsAre;

struct HandOvers : testing::Test {
  // Tells how often its module has been entered, and with which wrapper.
  struct Probe : AppScene {
    Probe(const SceneEntry& entry, App& app) : AppScene(entry, app) {
      addLabel(std::to_string(++moduleState<int>()) + params_.wrapName.value_or(""), {});
    }
  };

  HandOvers() {
    // The probe is entered once here, so a label that begins with 1 later on proves that its
    // module was discarded in between.
    game.engine().scenes.define("probe",
                                [this](const SceneEntry& entry) -> Ref<Scene> { return *new Probe(entry, app); });
    app.gotoScene("probe");
    game.events.clear();
  }

  void haveAnAdvertReady() {
    app.ads = std::make_unique<Ads>(app.grayRect, game.engine(), 9);
    app.ads->loadInterstitial();
  }

  // The scenes entered since the events were cleared, with their times rounded to whole
  // milliseconds so that they can be compared exactly.
  std::vector<std::pair<std::string, long>> entries() const {
    std::vector<std::pair<std::string, long>> all;
    for (const auto& [time, event] : game.events) {
      if (const auto* scene = std::get_if<event::Scene>(&event))
        all.emplace_back(scene->name, std::lround(time.count()));
    }
    return all;
  }

  Playtest game;
  // Must stay below the game, as members are initialised in the order of their declaration.
  App& app = game.app();
};

TEST_F(HandOvers, BothRestartsGiveAFreshModuleItsParametersAndOnlyOneShowsAnAdvert) {
  haveAnAdvertReady();
  // The console is not cleared between the rounds, so the hand-over without an advert has to come
  // first.
  for (const auto& [handOver, adverts] : {std::pair{"redirect", 0}, {"scene-redirect", 1}}) {
    app.gotoScene(handOver, atOnce,
                  {.screen = "probe", .params = std::make_shared<SceneParams>(SceneParams{.wrapName = "w"})});
    const Time asked = game.now();
    ASSERT_TRUE(game.waitForScene("probe"));
    EXPECT_NEAR((game.now() - asked).count(), 400, 1);
    EXPECT_TRUE(game.sees("1w"));
    EXPECT_THAT(game.console, Contains("plug-in: showInterstitial").Times(adverts));
  }
}

TEST_F(HandOvers, OneThatHasNowhereToGoLeadsHome) {
  for (const char* handOver : {"redirect", "scene-redirect", "transition-helper-ADS"}) {
    for (const auto& target : {std::optional<std::string>(), {"attic"}, {handOver}}) {
      // The restarts read their target from screen and the transition helper reads next_scene, so
      // both are set to serve all three.
      app.gotoScene(handOver, atOnce, {.screen = target, .next_scene = target});
      EXPECT_TRUE(game.waitForScene("mainMenu")) << handOver;
    }
  }
}

TEST_F(HandOvers, WithoutAnAdvertTheWholeParameterTableIsHandedOnAtOnce) {
  // The helper goes to next_scene, and the redirect entered there finds its own target in screen,
  // which reaches it only if the whole table is passed on. It takes 400 ms more, from 400 to 800.
  app.gotoScene("transition-helper-ADS", crossFade, {.screen = "probe", .next_scene = "redirect"});
  game.wait(2s);
  EXPECT_THAT(entries(),
              ElementsAre(std::pair("transition-helper-ADS", 0), std::pair("redirect", 400), std::pair("probe", 800)));
}

TEST_F(HandOvers, AnAdvertIsSatOutDeafToTheBackKey) {
  haveAnAdvertReady();
  app.gotoScene("transition-helper-ADS", atOnce, {.next_scene = "probe"});
  game.wait(1s);
  EXPECT_THAT(game.console, Contains("plug-in: showInterstitial"));
  EXPECT_EQ(game.find("loading.png").alpha, 1);
  EXPECT_EQ(game.pixelAt(game.engine().screenshot(), {5, 600}), (Bitmap::Pixel{11, 75, 160, 255}));
  // Pressed at 1000 ms, while the loading picture is up. The probe still comes at 2500 and nothing
  // else is entered.
  for (int i = 0; i < 3; ++i) game.back();
  game.wait(3s);
  EXPECT_THAT(entries(), ElementsAre(std::pair("transition-helper-ADS", 0), std::pair("probe", 2500)));
}

TEST_F(HandOvers, ComingBackFromAnAdvertMovesOnAtOnceAndOnlyOnce) {
  haveAnAdvertReady();
  app.gotoScene("transition-helper-ADS");
  game.wait(1s);
  // Stands for the advert covering the game and closing again. The move comes at 1000 ms instead
  // of 2500, and the wait below runs past 2500 to show that no second one follows.
  game.engine().setResting(true);
  game.engine().setResting(false);
  game.wait(3s);
  EXPECT_THAT(entries(), ElementsAre(std::pair("transition-helper-ADS", 0), std::pair("mainMenu", 1000)));
}

TEST_F(HandOvers, TheReplayHelperReturnsToAFreshPreviousSceneAndLeavesTheBackKeyDead) {
  app.gotoScene("replay-helper");
  ASSERT_TRUE(game.waitForScene("probe"));
  EXPECT_TRUE(game.sees("1"));
  game.back();
  EXPECT_FALSE(game.hasQuit());
}

}  // namespace
}  // namespace fennel
