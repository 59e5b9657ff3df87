/*
 * Starts whole games under different screens, stored data and windows, and checks the state they
 * come up in. The cases build a fresh Playtest for each start, so nothing carries over except what
 * a test passes on purpose, such as a data folder used for two runs in a row.
 */
#include "engine/render/window.h"
#include "support/playtest.h"

namespace fennel {
namespace {

// The ratio is height over width cut to one decimal, not rounded: 1000 / 800 is 1.25 and counts as
// 1.2, and 1799 / 1000 counts as 1.7. The platform is the same in every case, yet IsiPhone holds
// only for the wi shapes.
TEST(StartUp, TheContentAreaFollowsTheScreensShape) {
  const struct {
    Vec2 pixels;
    double aspectRatio;
    Vec2 content;
    double globalScale;
    Aspect aspect;
    double band;
  } cases[] = {
      {{800, 800}, 1.0, {487, 486.4}, 1.25, Aspect::sq, 80},   {{800, 1000}, 1.2, {406, 486.4}, 1.25, Aspect::sq, 80},
      {{768, 1024}, 1.3, {473, 614.4}, 1.2, Aspect::sq, 80},   {{640, 960}, 1.5, {325, 548}, 1.25, Aspect::sq, 80},
      {{800, 1280}, 1.6, {364.8, 584}, 1.25, Aspect::wi, 80},  {{1000, 1799}, 1.7, {364.8, 621}, 1.25, Aspect::wi, 115},
      {{720, 1440}, 2.0, {364.8, 730}, 1.25, Aspect::wi, 115},
  };
  for (const auto& [pixels, aspectRatio, content, globalScale, aspect, band] : cases) {
    Playtest game({.pixels = pixels, .device = {.platform = "ios"}});
    const App& app = game.app();
    EXPECT_EQ(std::tie(app.config.aspectRatio, app.config.globalScale, app.config.aspect),
              std::tie(aspectRatio, globalScale, aspect));
    EXPECT_EQ(app.config.IsiPhone(), aspect == Aspect::wi);
    EXPECT_THAT(app.screen.content, IsAt(content));
    EXPECT_THAT(app.grayRect->size(), IsAt({app.screen.width, band}));
    EXPECT_NEAR(app.screen.height / app.screen.width, pixels.y / pixels.x, 1e-9);
    // The content fills the screen in at least one direction. For 800 by 1000 it is the width: 406
    // wide makes the screen 507.5 high, and the content takes 486.4 of that.
    EXPECT_NEAR(std::min(app.screen.width - content.x, app.screen.height - content.y), 0, 1e-9);
  }
}

// Played objects without a run count make the first run number 11. Text in place of a number, a
// list in place of an object and unreadable data all start again at 1.
TEST(StartUp, RunsAreCountedFromWhatIsStoredAndValuesOfTheWrongTypeCountAsMissing) {
  const std::pair<const char*, int> cases[] = {{"{}", 1},
                                               {R"({"RunCount": 6})", 7},
                                               {R"({"played_objects": {"1.png": true}})", 11},
                                               {R"({"RunCount": "6", "played_objects": ["1.png"], "sound": 3})", 1},
                                               {"garbage", 1}};
  for (const auto& [stored, firstCount] : cases) {
    const ScratchFolder data;
    replaceFile(data.path(Preferences::fileName), stored);
    // The second game reads the folder that the first one left, so it proves that the new count
    // was stored.
    for (const int count : {firstCount, firstCount + 1}) {
      Playtest game({.dataFolder = data.root()});
      EXPECT_THAT(game.console, testing::Contains("---> " + std::to_string(count)));
      EXPECT_EQ(game.app().played_objects.size(), firstCount == 11 ? 1u : 0u);
      EXPECT_EQ(game.app().preference.text("sound"), "on");
    }
  }
}

// The egg game brings more pictures than a slide has frames to copy them in.
TEST(StartUp, PicturesDecodedInTheBackgroundGiveTheSameScreen) {
  // The two runs differ only in the window they are given, and must end with equal pixels after 30
  // frames, each drawn before the game moves on.
  for (const char* scene : {"Scenes.EggRoll", "eggsgame"}) {
    const auto afterSlidingIn = [scene](std::shared_ptr<Window> window) {
      Playtest game({.window = std::move(window)});
      game.app().gotoScene(scene, slideLeft);
      for (int i = 0; i < 30; ++i, game.frame()) game.engine().draw();
      return game.engine().screenshot().pixels;
    };
    const auto waitedFor = afterSlidingIn(nullptr);
    const auto decodedAhead =
        afterSlidingIn(std::make_shared<Window>(Window::Options{.mode = Window::Mode::offscreen, .size = phone}));
    // Compared inside EXPECT_TRUE, so a failure prints the scene and not two whole screens of
    // pixels.
    EXPECT_TRUE(decodedAhead == waitedFor) << scene;
  }
}

TEST(StartUp, TheGameAsksForTheWholeScreenAgainWheneverItComesBack) {
  Playtest game;
  game.frame();
  // Taken after the first frame, so that requests made while starting up are not counted. One rest
  // and return must then add exactly two.
  const int before = game.app().device.immersiveRequests;
  game.engine().setResting(true);
  game.engine().setResting(false);
  EXPECT_TRUE(game.app().device.statusBarHidden);
  EXPECT_EQ(game.app().device.immersiveRequests, before + 2);
}

}  // namespace
}  // namespace fennel
