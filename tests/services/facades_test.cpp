/*
 * Exercises the services that stand between the game and the device: the stack of back-key
 * handlers, the advert facades and the analytics. The handlers write letters into a string, so
 * their order can be read off at the end. The advert and analytics tests read the console, where
 * calls to the plug-in show up, along with counters and logged events.
 */
#include "support/playtest.h"

namespace fennel {
namespace {

using testing::Contains;
using testing::ElementsAre;

TEST(BackKey, RunsTheTopHandlerThenRemovesThatOneAndQuitsOnAnEmptyStack) {
  Playtest game;
  Backbutton& stack = game.app().backbutton;
  Group& stage = game.app().stage();
  std::string ran;
  const auto gone = stage.addGroup();
  stack.push(stage, [&] { ran += "a"; });
  stack.pushRearming(stage, [&] { ran += "r"; });
  stack.push(*gone, [&] { ran += "!"; });
  // Removing the node that owns the top handler takes the handler out of play, so no "!" is ever
  // written.
  gone->remove();

  EXPECT_FALSE(game.engine().input.key({Key::Name::back, Key::Phase::up}));
  EXPECT_FALSE(game.engine().input.key({Key::Name::other, Key::Phase::down}));
  // The rearming handler stays on top through all three presses, giving "rrr". pop then takes it
  // off, and the first simulate_back reaches "a". The second finds the stack empty and, unlike the
  // real key, does not quit.
  for (int i = 0; i < 3; ++i) game.back();
  stack.pop();
  for (int i = 0; i < 2; ++i) stack.simulate_back();
  EXPECT_EQ(ran, "rrra");

  // What a handler pushes, as the scene that it enters does, stays when the handler's own entry goes.
  stack.push(stage, [&] {
    stack.reset();
    stack.push(stage, [&] { ran += "b"; });
  });
  stack.push(stage, [&] { stack.push(stage, [&] { ran += "c"; }); });
  // The first press runs the upper handler, which pushes "c"; the second runs "c". The third comes
  // while the listener is off and does nothing. Once it is back on, the lower handler clears the
  // stack and pushes "b", the next press runs "b", and the last finds nothing left and quits.
  game.back();
  game.back();
  stack.removelistener();
  game.back();
  EXPECT_FALSE(game.hasQuit());
  stack.initlistener();
  for (int i = 0; i < 2; ++i) game.back();
  EXPECT_EQ(ran, "rrracb");
  EXPECT_FALSE(game.hasQuit());
  game.back();
  EXPECT_TRUE(game.hasQuit());
}

TEST(Adverts, TheAdapterSparesEarlyRunsAndSpacesInterstitialsOut) {
  for (const auto& [runCount, interval] : {std::pair{2, 0s}, {4, 120s}, {5, 60s}}) {
    Playtest game;
    Ads ads(game.app().grayRect, game.engine(), runCount);
    ads.loadInterstitial();
    EXPECT_EQ(ads.interstitialDue(), runCount > 2);
    if (runCount == 2) continue;

    ads.showInterstitial();
    game.wait(interval);
    // Exactly the interval after the first advert is still too early, so the count stays at 1. One
    // frame later the second is shown.
    ads.showInterstitial();
    EXPECT_EQ(ads.interstitialsShown(), 1);
    game.frame();
    ads.showInterstitial();
    EXPECT_EQ(ads.interstitialsShown(), 2);
    ads.resetTimer();
    EXPECT_EQ(ads.canShowInterstitial(), runCount == 5);
  }
}

TEST(Adverts, OnlyTheNullFacadeKeepsTheBandHiddenAndGivesItNoRoom) {
  Playtest game;
  App& app = game.app();
  PlaceholderAds placeholder(app.grayRect, game.engine());
  Ads adapter(app.grayRect, game.engine(), 9);
  game.console.clear();
  // The first two facades show the band and take 115 units of height; the app's own is the null
  // one and does neither.
  for (AdFacade* ads : std::array<AdFacade*, 3>{&placeholder, &adapter, app.ads.get()}) {
    const bool real = ads != app.ads.get();
    ads->showAds();
    EXPECT_EQ(app.grayRect->visible, real);
    EXPECT_EQ(ads->getHeight(), real ? 115 : 0);
    ads->hideAd();
    // These calls must leave the band hidden and the console untouched. The exact list at the end
    // would show any line that they wrote.
    for (const auto idle : {&AdFacade::show, &AdFacade::hide, &AdFacade::loadAds, &AdFacade::loadPanel,
                            &AdFacade::showPanel, &AdFacade::hidePanel, &AdFacade::loadRewarded}) {
      (ads->*idle)();
    }
    EXPECT_FALSE(app.grayRect->visible);
    ads->showInterstitial();
    ads->showRewarded();
  }
  EXPECT_THAT(game.console, ElementsAre("comp_ads.showInterstitial", "comp_ads.showRewarded", "plug-in: showBanner",
                                        "plug-in: hideBanner", "plug-in: showInterstitial"));
}

TEST(Analytics, ReachThePluginOnADeviceAndNothingInTheSimulator) {
  for (const bool simulator : {false, true}) {
    Playtest game({.device = {.environment = simulator ? "simulator" : "device"}});
    game.app().analytics.selectContent("kind", "item");
    EXPECT_THAT(game.console, Contains("plug-in: ainit").Times(simulator ? 0 : 1));
    EXPECT_EQ(game.logged<event::Analytics>().size(), simulator ? 0u : 1u);
  }
}

}  // namespace
}  // namespace fennel
