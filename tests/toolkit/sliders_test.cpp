/*
 * Works the sliders by finger and by call, and checks where pages come to rest and what the
 * callbacks report. The fixture gives each test its own game, and the waits decide whether a check
 * sees a glide under way or finished. Steps start from the page that the last one left, so moving
 * one changes the expected lists.
 */
#include "support/playtest.h"
#include "toolkit/object_slider.h"
#include "toolkit/overlay.h"
#include "toolkit/screen_slider.h"
#include "toolkit/slider.h"

namespace fennel {
namespace {

using testing::ElementsAre;

struct Sliders : testing::Test {
  Sliders() { stage.add<Blocker>(); }

  // The anchor makes x the left edge, so for a page W wide, 0 means filling the screen and W means
  // just past its right edge.
  std::vector<Ref<Node>> pages(Vec2 size) {
    std::vector<Ref<Node>> made;
    for (int page = 0; page < 3; ++page) made.push_back(stage.addRect(size, black, {.anchor = Anchor::topLeft}));
    return made;
  }
  void swipe(double way, Time rest = 500ms) {
    game.drag({180, 180}, {180 + way, 180});
    game.wait(rest);
  }

  // Members are initialised in this order and the later ones read the earlier, so game has to stay
  // first.
  Playtest game;
  App& app = game.app();
  Group& stage = app.stage();
  const double W = app.screen.width;
};

TEST_F(Sliders, ObjectSliderSnapsToAPageAndSpringsBackFromItsEnd) {
  const auto screens = pages({W, 400});
  std::vector<int> placed;
  const auto slider = stage.add<ObjectSlider>(app, screens, [&](int page) { placed.push_back(page); });
  // A drag of 50 springs back, while the drags of 70 below turn the page.
  swipe(-50);
  EXPECT_EQ(screens[0]->x, 0);

  swipe(-70, 0ms);
  EXPECT_FALSE(slider->ready());
  EXPECT_GT(screens[0]->x, -W / 2) << "the old page glides on from where the finger left it";
  game.wait(400ms);
  EXPECT_TRUE(slider->ready());
  slider->nextImage(true);
  game.wait(400ms);
  swipe(-70);
  EXPECT_EQ(screens[2]->x, 0);
  EXPECT_EQ(game.heard("swipe.mp3"), 1);

  slider->prevImage();
  slider->jumpToImage(1);
  slider->initImage(1);
  slider->cleanUp();
  swipe(-70);
  // Pages count from 1. The swipe gives 2, nextImage 3, the swipe past the last page nothing,
  // prevImage 2, and jumpToImage and initImage 1 each. The swipe after cleanUp is ignored.
  EXPECT_THAT(placed, ElementsAre(2, 3, 2, 1, 1));
  EXPECT_EQ(screens[0]->x, 0);
  EXPECT_NEAR(screens[1]->x, W, 0.01);
}

TEST_F(Sliders, AGlideIsCancelledByTheSecondCallAfterIt) {
  const auto screens = pages({W, 400});
  const auto slider = stage.add<ObjectSlider>(app, screens, [](int) {});
  slider->nextImage(true);
  slider->setSlideNumber();
  slider->cancelTween();
  game.wait(50ms);
  const double caughtAt = screens[1]->x;
  EXPECT_LT(caughtAt, W);
  // The first cancelTween let the glide run on, as the page has moved by now. This one stops it
  // where it is.
  slider->cancelTween();
  game.wait(400ms);
  EXPECT_EQ(screens[1]->x, caughtAt);

  slider->cancelMove();
  game.wait(400ms);
  EXPECT_EQ(screens[1]->x, 0);
}

TEST_F(Sliders, CarouselGoesRoundBySwipeAndTapAndReportsItsCentre) {
  std::vector<std::string> files, reports;
  for (const std::string toy : {"1", "2", "3", "4"}) files.push_back("Assets/Images/Toys/" + toy + ".png");
  const std::vector<std::string> names{"bear", "duck", "car", "robot"};
  const auto carousel = stage.add<ScreenSlider>(app, files, names, "car", [&](const auto& name, int number) {
    reports.push_back(name.value_or("") + std::to_string(number));
  });

  swipe(-70, 0ms);
  // This comes while the first swipe still glides and turns no page, so picture 2 is in the centre
  // and not 3.
  swipe(-70);
  EXPECT_THAT(game.centreOf("1.png"), IsAt({0, W / 2}));
  EXPECT_THAT(game.centreOf("2.png"), IsAt({W / 2, W / 2}));
  EXPECT_THAT(game.centreOf("3.png"), IsAt({W, W / 2}));
  EXPECT_FALSE(game.sees("4.png"));

  game.tap({W - 5, 180});
  game.wait(400ms);
  game.tapOn("3.png");
  for (const double way : {-70, -70, 70}) swipe(way);
  game.tap({5, 180});
  game.wait(400ms);
  // Swipes and edge taps report a bare number, and the tap on the centred picture adds its name,
  // car3. From 4 a swipe left goes round to 1, and one right goes back to 4.
  EXPECT_THAT(reports, ElementsAre("2", "3", "car3", "4", "1", "4", "3"));

  carousel->cleanUpListeners();
  carousel->jumpToImage(2);
  EXPECT_THAT(game.centreOf("2.png"), IsAt({W / 2 - 20, W / 2}));
  carousel->cancelMove();
  swipe(-70);
  EXPECT_THAT(game.centreOf("2.png"), IsAt({W / 2, W / 2}));
  carousel->setSlideNumber();
  EXPECT_THAT(game.console.back(), testing::HasSubstr("setSlideNumber"));
  carousel->cleanUp();
  EXPECT_FALSE(game.sees("2.png"));
}

TEST_F(Sliders, PagedSliderLetsItsNeighboursPeekIn) {
  EXPECT_FALSE(Slider::construct(stage, app, std::nullopt));
  EXPECT_THAT(game.console, testing::Contains("invalid slider config"));

  const auto contents = pages({200, 100});
  const auto slider = Slider::construct(stage, app, {{.images = contents, .sensitivity = 40, .showNext = true}});
  EXPECT_NEAR(slider->getMinHeight() + slider->getMaxHeight(), app.screen.height, 0.01);
  const Vec2 home = contents[0]->position();
  game.tapOn("arrow-shelf-r.png");
  game.wait(500ms);
  EXPECT_THAT(contents[0]->position(), IsAt(home + Vec2{0.45 * W, 25}));
  EXPECT_THAT(contents[1]->contentPosition(), IsAt(home));
  EXPECT_THAT(contents[2]->position(), IsAt(home + Vec2{-0.25 * W, 25}));

  slider->cleanUp();
  // After cleanUp the arrow turns nothing, so current stays at the 2 that the first tap brought.
  game.tapOn("arrow-shelf-r.png");
  EXPECT_EQ(slider->current(), 2);
}

}  // namespace
}  // namespace fennel
