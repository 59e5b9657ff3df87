/*
 * Works the overlays of the main menu with drags, taps and waits, and checks the pictures shown,
 * the sounds heard and the links logged. The fixture runs one game, to whose stage a test adds an
 * info page, a more-apps page, its button or a slider. Where a page has to go away, the test
 * listens to its signals and removes it, after which the handle to the page tests false.
 */
#include "kit/info_page.h"
#include "kit/more_apps_page.h"
#include "support/gate_player.h"
#include "toolkit/overlay.h"

namespace fennel {
namespace {

using testing::ElementsAre;

struct Overlays : testing::Test {
  // Gathers afresh from the event log, so the list holds what was opened since the log began, in
  // order.
  std::vector<std::string> links() const {
    std::vector<std::string> urls;
    for (const event::Link& link : game.logged<event::Link>()) urls.push_back(link.url);
    return urls;
  }
  void tapAndWait(std::string_view name, Time time = 500ms) {
    game.tapOn(name);
    game.wait(time);
  }

  Playtest game;
  // app and stage refer into game, which must therefore be declared first.
  App& app = game.app();
  Group& stage = app.stage();
};

TEST_F(Overlays, InfoPageIsPagedByDragAndTabAndHandsItsLinksOver) {
  const auto page = stage.add<InfoPage>(app);
  page->listen(page->onClose, [&] { page->remove(); });
  game.wait(1200ms);
  EXPECT_TRUE(game.sees("info-on.png"));
  EXPECT_FALSE(game.sees("btn-next.png"));

  game.drag({200, 300}, {150, 300});
  game.wait(500ms);
  EXPECT_TRUE(game.sees("heart-on.png") && game.sees("info-off.png"));
  tapAndWait("likeOrReview.png");
  tapAndWait("like-off.png");
  tapAndWait("mail.png");
  tapAndWait("fb.png");
  // Two links and one mail in all: the tap on the tab opens neither.
  EXPECT_THAT(links(), ElementsAre("https://example.org/store/id100000", app.settings.socialAppLink));
  EXPECT_EQ(game.logged<event::Mail>().size(), 1);
  EXPECT_EQ(game.heard("swipe.mp3"), 1);

  tapAndWait("close.png");
  EXPECT_FALSE(page);
  EXPECT_EQ(game.scene(), "mainMenu");
}

TEST_F(Overlays, InfoPageTurnsOnASwipeLiftedOffThePanel) {
  stage.add<InfoPage>(app);
  game.wait(1200ms);
  const Vec2 middle = app.screen.middle();
  game.drag(middle, {middle.x - 100, app.screen.height - 10});
  game.wait(500ms);
  EXPECT_TRUE(game.sees("heart-on.png") && game.sees("info-off.png"));
  EXPECT_NEAR(game.centreOf("like-art.png").x, game.centreOf("panel.png").x, 5) << "at rest in the window";
  EXPECT_EQ(game.heard("swipe.mp3"), 1);
}

// The panel beneath takes every touch, but a swipe is the slides' wherever it is lifted: over a tab, beside them, on
// the panel's lower margin or on the dark layer around it.
TEST(InfoPage, TurnsOnASwipeLiftedAnywhere) {
  // Without a lift function the finger goes up over the centre of the picture named by over. With
  // one, over is just the label in the trace.
  const struct {
    const char* over;
    Vec2 (*lift)(const Rect& board, const Rect& tabs);
  } lifts[] = {
      {"info-on.png", nullptr},
      {"heart-off.png", nullptr},
      {"like-off.png", nullptr},
      {"left of the tabs",
       [](const Rect&, const Rect& tabs) {
         return Vec2{tabs.xMin - 12, tabs.centre().y};
       }},
      {"right of the tabs",
       [](const Rect&, const Rect& tabs) {
         return Vec2{tabs.xMax + 12, tabs.centre().y};
       }},
      {"the lower margin",
       [](const Rect& board, const Rect&) {
         return Vec2{board.centre().x, board.yMax - 4};
       }},
      {"the dark layer",
       [](const Rect& board, const Rect&) {
         return Vec2{board.xMin - 8, board.yMax + 20};
       }},
  };
  for (const auto& [over, lift] : lifts) {
    SCOPED_TRACE(over);
    Playtest game;
    game.app().stage().add<InfoPage>(game.app());
    game.wait(1200ms);
    const Rect board = game.find("panel.png").bounds;
    const Rect tabs = game.find("info-on.png").bounds.joined(game.find("like-off.png").bounds);
    const Vec2 to = lift ? lift(board, tabs) : game.centreOf(over);
    game.drag({board.xMax - 8, board.centre().y}, to);
    game.wait(500ms);
    // Lifting over a tab must not press it as well: the swipe leads to the heart page even when it
    // ends on the like tab.
    EXPECT_TRUE(game.sees("heart-on.png") && game.sees("info-off.png") && game.sees("like-off.png"));
    EXPECT_NEAR(game.centreOf("like-art.png").x, board.centre().x, 5) << "at rest in the window";
    EXPECT_EQ(game.heard("swipe.mp3"), 1);
  }
}

TEST_F(Overlays, MoreAppsPageAsksTheGateOnceAndLeavesWhenHidden) {
  const auto page = stage.add<MoreAppsPage>(app);
  // Closing starts the hiding, and the page is removed once onHide reports, so that it is still
  // there while it leaves.
  page->listen(page->onClose, [&] { page->hide(); });
  page->listen(page->onHide, [&] { page->remove(); });
  page->show();
  game.wait(2500ms);
  const auto frames = game.all("icon-frame.png");
  ASSERT_EQ(frames.size(), 6);
  const Vec2 first = frames.front().bounds.centre(), last = frames.back().bounds.centre();
  // The first and last frames are opposite corners of the grid, so their mean is its middle.
  EXPECT_THAT((first + last) / 2, IsAt(app.screen.middle()));

  game.tap(first);
  game.wait(1200ms);
  // Closing the gate unanswered must open no link, and the next tap on an icon has to ask again.
  tapAndWait("close.png");
  EXPECT_TRUE(links().empty());
  game.tap(first);
  passGate(game);
  game.tap(first);
  game.tap(last);
  EXPECT_THAT(links(), ElementsAre("https://example.org/store/id100001", "https://example.org/store/id100006"));
  // The two loading pictures last for between 1800 and 2000 ms.
  game.wait(1800ms);
  EXPECT_EQ(game.all("loading-white.png").size(), 2);
  game.wait(200ms);
  EXPECT_FALSE(game.sees("loading-white.png"));

  tapAndWait("btn-back.png", 1450ms);
  EXPECT_TRUE(page);
  game.wait(100ms);
  EXPECT_FALSE(page);
}

TEST_F(Overlays, MoreAppsButtonShowsAnIconInItsWindow) {
  stage.addRect({200, 200}, black);
  stage.add<MoreApps>(app);
  const Bitmap::Pixel window = game.pixelAt(game.engine().screenshot(), {30, 15});
  // Black sums to 0 and white to 765, so a value between them shows that the icon covers the black
  // ground at this point.
  EXPECT_THAT(window.r + window.g + window.b, testing::AllOf(testing::Gt(0), testing::Lt(3 * 255)));
}

TEST_F(Overlays, SliderIsWorkedByItsOwnArrowsAndDots) {
  MoreAppsSlider::Config config{.strip = {.pagination_padding = 10, .sensitivity = 40},
                                .pagination_top_padding = 20,
                                .nextAndPrevRepos = {{.prev = {10, 600}, .next = {350, 600}}}};
  stage.add<Blocker>();
  for (int page = 0; page < 3; ++page)
    config.strip.images.push_back(stage.addRect({200, 100}, black, {.anchor = Anchor::topLeft}));
  const auto slider = MoreAppsSlider::construct(stage, app, config);
  std::vector<int> jumps;
  slider->listen(slider->onSlideJump, [&](int index) { jumps.push_back(index); });
  EXPECT_THAT(game.find("btn-next.png").bounds.point(Anchor::right), IsAt({350, 600}));

  tapAndWait("pg-active.png");
  // A move of 50 units to the left, beyond the sensitivity of 40 set above.
  game.drag({200, 100}, {150, 100});
  tapAndWait("btn-prev.png");
  slider->clean();
  tapAndWait("pg-active.png", 0ms);
  EXPECT_THAT(jumps, ElementsAre(3, 3, 2, 2));
  EXPECT_EQ(game.heard("swipe.mp3"), 3);
}

}  // namespace
}  // namespace fennel
