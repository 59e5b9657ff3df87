/*
 * Checks the toolkit's small parts by the frames they show, the sounds they log and the touches
 * that get past them, and then the directions of a scene change. The Bench tests put their parts
 * on a table and read counters that add up over a test, so later figures include earlier taps. The
 * last test starts a whole game for each direction and reads what a scene of its own writes down.
 */
#include "bench.h"
#include "toolkit/button.h"
#include "toolkit/director.h"
#include "toolkit/lives.h"
#include "toolkit/overlay.h"
#include "toolkit/performance_watch.h"

namespace fennel {
namespace {

using Widgets = Bench;
using testing::ElementsAre;
using testing::MatchesRegex;
constexpr Vec2 onButton{20, 20};

TEST_F(Widgets, ABlockerSwallowsInputUntilItIsCleaned) {
  const auto blocker = Overlay::getOverlay(*table);
  tap(app().screen.size() - Vec2{1, 1});
  EXPECT_EQ(touchesBeneath + tapsBeneath, 0);
  blocker->clean();
  tap(onButton);
  EXPECT_EQ(tapsBeneath, 1);
}

TEST_F(Widgets, ATimedBlockCallsBackAndGoes) {
  auto& overlay = app().module<Overlay>();
  int calls = 0;
  for (const bool hidden : {false, true}) {
    overlay.overlayAndWait(
        1s, [&] { ++calls; }, hidden);
    tap(onButton);
    // A visible block stops the tap and a hidden one lets it through, so the count is 0 in the
    // first round and 1 in the second.
    EXPECT_EQ(tapsBeneath, hidden);
    wait(1s);
    EXPECT_TRUE(overlay.global_overlays.empty());
  }
  overlay.overlayAndWait(1s, [&] { ++calls; });
  overlay.clean();
  overlay.overlayAndWait(1s, [&] { ++calls; });
  app().utils.cancelAllTimers();
  wait(2s);
  tap(onButton);
  // Both calls come from the loop. Of the two later blocks, clean stopped the first, and
  // cancelling the timers stopped the second.
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(tapsBeneath, 2);
}

TEST_F(Widgets, ASheetButtonShowsItsPressAndClicks) {
  const ButtonOptions options{.on = "btn-replay", .off = "btn-home", .disabled = "star", .sc = 1};
  EXPECT_THROW(ClassesButton(app()).constructFromSheet(*table, options), Error);
  const auto button = ClassesButton(app(), &app().sheets[sheet::pipeGame]).constructFromSheet(*table, options);
  EXPECT_EQ(button->on->xScale, 1.35);
  app().sound_controls.prepare_effect({{"button", "Assets/Sounds/star.mp3"}});
  // Cleared here so that the count at the end holds the one press. The button is enabled again
  // before clean, so the last tap is silent because of clean and not because of disable.
  events.clear();
  down(onButton);
  EXPECT_EQ(shown().at(0).frame, "btn-replay");
  up(onButton);
  EXPECT_EQ(shown().at(0).frame, "btn-home");
  button->disable();
  EXPECT_FALSE(button->isEnabled());
  EXPECT_EQ(shown().at(0).frame, "star");
  button->enable();
  button->clean();
  tap(onButton);
  EXPECT_EQ(logged<event::Sound>().size(), 1u);
}

TEST_F(Widgets, ALatchingButtonNeedsAWholePress) {
  GraphicsButton(app()).constructFromSheet(*table, {.on = "btn-replay", .off = "btn-home", .onClickedOver = true});
  // A release on the button after a press elsewhere must not latch it, and neither must the press
  // alone.
  drag({300, 300}, onButton);
  down(onButton);
  EXPECT_EQ(shown().at(0).frame, "btn-home");
  up(onButton);
  EXPECT_EQ(shown().at(0).frame, "btn-replay");
}

TEST_F(Widgets, PictureButtonsShowTheirPicturesAndLabels) {
  const GraphicsButton maker(app());
  maker.constructWithLabel(*table, {.on = "common/Images/star.png", .w = 120, .h = 60, .label = "Go"});
  ClassesButton(app()).constructWithLabel(*table,
                                          {.file_on = "common/Images/star.png", .w = 120, .h = 60, .label = "On"});
  EXPECT_EQ(shown().at(0).bounds, (Rect{0, 0, 120, 60}));
  // The label's left edge starts at half the picture's width, 120 / 2 = 60.
  EXPECT_EQ(find("Go").bounds.xMin, 60);
  EXPECT_EQ(find("On").node->fill, white);
  EXPECT_EQ(maker.getHomeSmall(table)->size(), maker.getImage(*table, "btn-home")->size());
  EXPECT_THROW(maker.getHomeSmall({}), Error);
}

TEST_F(Widgets, HeartsEmptyFromTheLeft) {
  const auto lives = table->add<Lives>();
  for (const double left : {0, 66, 132}) {
    lives->decrease();
    EXPECT_EQ(find("life-empty.png").bounds.xMin, left);
    // This is true after the first loss and false from the second on, while the heart at 132 is
    // still full.
    EXPECT_EQ(lives->hasLeft(), left == 0);
  }
  lives->decrease();
  EXPECT_FALSE(sees("life-full.png"));
}

TEST_F(Widgets, TheMeterReadsEveryTwentiethFrameAndStaysInFront) {
  const auto meter = table->add<PerformanceWatch>(app());
  table->addGroup();
  EXPECT_TRUE(sees("FPS: 60.00"));
  // Nineteen frames leave the starting figures up, and the twentieth takes the first reading.
  for (int i = 0; i < 19; ++i) frame();
  EXPECT_TRUE(sees("MEM: 0.00"));
  frame();
  EXPECT_THAT(meter->memoryText->text(), MatchesRegex("MEM: [0-9]+\\.[0-9]{2} Kb"));
  EXPECT_THAT(meter->textText->text(), MatchesRegex("TEX: [0-9]+\\.[0-9] MB"));
  EXPECT_EQ(table->children().back(), meter);

  // 5 ms would be 200 frames a second, which is capped at 60.
  EXPECT_EQ(meter->shownRate(5ms), 60);
  meter->options.fps.multipleOf30 = true;
  EXPECT_EQ(meter->shownRate(50ms), 20);
  using enum PerformanceWatch::RoundMode;
  // 25 ms is 40 frames a second, which is 10 from 30 and 20 from 60, so nearest gives 30. The
  // enum's down and up hide the fixture's methods of the same names here.
  for (const auto& [mode, rate] : {std::pair(down, 30), {up, 60}, {nearest, 30}, {none, 40}}) {
    meter->options.fps.roundMode = mode;
    EXPECT_EQ(meter->shownRate(25ms), rate);
  }
}

struct Diary : OlderScene {
  Diary(const SceneEntry& entry, App& app, std::vector<std::string>& into) : OlderScene(entry, app), lines(into) {}
  void enter() override { lines.push_back("enter from " + params_.coming_from.value_or("nowhere")); }
  void exit() override { lines.push_back("exit"); }
  std::vector<std::string>& lines;
};

TEST(Directing, EachDirectionBringsTheSceneInFromItsSideAndCanGoBack) {
  for (const auto& [go, side] : {std::pair(&Director::animateLeftTo, Vec2{1, 0}),
                                 {&Director::animateRightTo, {-1, 0}},
                                 {&Director::animateTopTo, {0, 1}},
                                 {&Director::animateBottomTo, {0, -1}},
                                 {&Director::animateFadeTo, {}}}) {
    // Declared before game, so that it is destroyed after it: the diary scene holds only a
    // reference to this list.
    std::vector<std::string> lines;
    Playtest game;
    App& app = game.app();
    ASSERT_TRUE(game.waitForScene("mainMenu"));
    app.engine.scenes.define("diary",
                             [&](const SceneEntry& entry) -> Ref<Scene> { return *new Diary(entry, app, lines); });
    auto& director = app.module<Director>();
    (director.*go)("diary", {.coming_from = "home"});
    // Checked before the test lets time pass, so the new scene still stands where it starts. For
    // animateLeftTo that is one full screen width along x, and for the fade it is already in
    // place.
    EXPECT_THAT(app.engine.scenes.currentScene()->contentPosition(), IsAt(side * app.screen.size()));
    game.wait(420ms);
    director.animateFadeTo(director.previousScene);
    // The exit is in the list as soon as the change back has been asked for, before any wait.
    EXPECT_THAT(lines, ElementsAre("enter from home", "exit"));
    EXPECT_TRUE(game.waitForScene("mainMenu"));
    EXPECT_EQ(director.previousScene, "diary");
  }
}

}  // namespace
}  // namespace fennel
