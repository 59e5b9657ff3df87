/*
 * Plays the egg basket game through BasketPlayer, which finds what has popped up and taps it, and
 * follows the rounds largely by the times of their sounds. A round ends at 92.5 s with a panel
 * whose stars depend on the toys won, and those toys gather in a row of six slots. LoneBasket then
 * sets a single basket in front of a stilled game, so that its stay, its opening and its prize can
 * be timed alone. The last test runs Shelfs by itself.
 */
#include "minigames/basket/shelfs.h"
#include "support/basket_player.h"
#include "support/end_panel.h"

namespace fennel {
namespace {

using basket::Kind;
using testing::ElementsAre;

const Start eggBasket{.scene = "Scenes.EggBasket"};

std::vector<Sight> toyIcons(Playtest& game) {
  std::vector<Sight> icons = game.allFrom("/Toys/");
  // A toy in its slot is 42 units wide. One that is still on its way has another width and is left
  // out.
  std::erase_if(icons, [](const Sight& toy) { return std::abs(toy.bounds.width() - 42) > 0.01; });
  return icons;
}

TEST(EggBasket, IsPlayedToItsEndAndAgainOnEveryScreen) {
  constexpr std::pair<int, int> toysAndStars[] = {{0, 1}, {10, 1}, {11, 2}, {12, 2}};
  std::uint64_t seed = 0;
  for (const Vec2 pixels : screenShapes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    // The seed is raised only on the next line, so the four cases take turns from screen to
    // screen, beginning with no toys.
    const auto [toys, stars] = toysAndStars[seed % std::size(toysAndStars)];
    Playtest game({.pixels = pixels, .seed = ++seed, .scene = eggBasket.scene});
    // Squat screens, less than 1.3 times as high as they are wide, are let off this check.
    EXPECT_TRUE(pixels.y / pixels.x < 1.3 || game.paintsWholeScreen());
    ASSERT_TRUE(BasketPlayer(game).playToEndPanel(toys));
    EXPECT_EQ(game.heard("egg-open.mp3"), toys);
    EXPECT_EQ(starsOnEndPanel(game), stars);
    EXPECT_THAT(game.timesHeard("appear.mp3"), ElementsAre(500));
    EXPECT_THAT(game.timesHeard("endPanel.mp3"), ElementsAre(92'500));

    game.tapOn("btn-replay");
    game.wait(1s);
    EXPECT_TRUE(toyIcons(game).empty());
    ASSERT_TRUE(BasketPlayer(game).playToEndPanel(1));
    EXPECT_EQ(starsOnEndPanel(game), 1);
    game.tapOn("btn-home");
    EXPECT_TRUE(game.waitForScene("mainMenu"));
  }
}

// Even a child who opens every egg needs luck to be offered twenty in time. The search starts at a seed that was lucky,
// and records the one that it finds.
TEST(EggBasket, TwentyToysWonInTimeGiveThreeStars) {
  for (std::uint64_t seed = 356; seed <= 3000; ++seed) {
    Playtest game({.seed = seed, .scene = eggBasket.scene});
    ASSERT_TRUE(BasketPlayer(game).playToEndPanel());
    // star.mp3 is heard for a toy won and again for the stars on the panel, hence the limit in
    // time.
    const auto toys = std::ranges::count_if(game.timesHeard("star.mp3"), [](double time) { return time < 90'500; });
    if (toys < 19) continue;
    ASSERT_EQ(starsOnEndPanel(game), toys >= 20 ? 3 : 2) << seed;
    if (toys >= 20) return RecordProperty("luckySeed", static_cast<int>(seed));
  }
  FAIL() << "no game offered twenty toys";
}

TEST(EggBasket, ToysFillSixSlotsWhichThenClear) {
  Playtest game(eggBasket);
  const Screen& screen = game.app().screen;
  const auto winToy = [&] {
    const int won = game.heard("star.mp3");
    return BasketPlayer(game).openEggs(1) == 1 && game.waitUntil([&] { return game.heard("star.mp3") > won; }, 5s);
  };
  // On a screen 360 wide, slot 1 is centred at 60 - 30 = 30 and slot 6 at 360 - 30 = 330.
  const auto slot = [&](int i) { return IsAt({screen.width / 6 * i - screen.width / 12, screen.height - 40}); };

  std::set<std::string> toys;
  for (int i = 1; i <= 6; ++i) {
    ASSERT_TRUE(winToy());
    EXPECT_THAT(toyIcons(game).back().bounds.centre(), slot(i));
    toys.insert(toyIcons(game).back().file);
  }
  EXPECT_EQ(toys.size(), 6U);
  // The full row stays for more than 950 ms and is gone by 1050 ms.
  game.wait(950ms);
  EXPECT_EQ(toyIcons(game).size(), 6U);
  game.wait(100ms);
  EXPECT_TRUE(toyIcons(game).empty());
  ASSERT_TRUE(winToy());
  EXPECT_THAT(toyIcons(game).at(0).bounds.centre(), slot(1));
}

TEST(EggBasket, EveryFourthTurnIsTheRopesAndEveryThirdOfThoseIsEmpty) {
  Playtest game(eggBasket);
  game.wait(93s);
  // s for a shelf, R for the rope with an egg, and r for the rope without one.
  const std::vector<double> drops = game.timesHeard("floor.mp3");
  std::map<double, char> turnAt;
  for (const double drop : drops) turnAt[drop] = 'r';
  for (const double rise : game.timesHeard("slide.mp3")) {
    // An egg on the rope slides 1200 ms after the drop. A drop at 8000 with a slide at 9200 turns
    // its r into R, while a slide with no drop 1200 ms before it is a shelf's turn.
    turnAt.contains(rise - 1200) ? turnAt[rise - 1200] = 'R' : turnAt[rise] = 's';
  }
  std::string turns, visits;
  for (const auto& [time, turn] : turnAt) turns += turn;
  std::ranges::remove_copy(turns, std::back_inserter(visits), 's');

  ASSERT_GE(turns.size(), 28U);
  EXPECT_EQ(turns.substr(0, 3), "sss");
  // Three shelves in a group of four leave exactly one rope, which the check above puts last in
  // the first group.
  for (int i = 0; i < 28; i += 4) EXPECT_EQ(std::ranges::count(turns.substr(i, 4), 's'), 3) << turns;
  for (int i = 0; i < 6; i += 3) EXPECT_EQ(std::ranges::count(visits.substr(i, 3), 'r'), 1) << turns;

  EXPECT_THAT(game.heard("bird.mp3"), testing::AllOf(testing::Ge(6), testing::Le(9)));
  game.events.clear();
  game.wait(20s);
  EXPECT_EQ(game.heard("slide.mp3") + game.heard("floor.mp3") + game.heard("bird.mp3"), 0);
}

TEST(EggBasket, ABirdFliesAcrossFromBeyondTheLeftEdgeToBeyondTheRight) {
  for (const Vec2 pixels : {phone, tallPhone}) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    Playtest game({.pixels = pixels, .scene = eggBasket.scene});
    ASSERT_TRUE(game.waitToSee("bird1", 11s));
    EXPECT_EQ(game.heard("bird.mp3"), 1);
    // The handle to the whole bird turns false when the bird is removed, which ends the loop below
    // before its limit of 8 s.
    const Ref<Node> bird(*game.find("bird1").node->parent());
    EXPECT_LE(bird->contentBounds().xMax, 0);
    const Time start = game.now();
    Rect lastSeen;
    for (; bird && game.now() < start + 8s; game.frame()) lastSeen = bird->contentBounds();
    EXPECT_FALSE(bird);
    EXPECT_GE(game.now() - start, 5s);
    EXPECT_LE(game.now() - start, 7s + 20ms);
    EXPECT_GE(lastSeen.xMin, game.app().screen.width) << "a sliver of the bird was still in sight";
  }
}

TEST(EggBasket, TheClockFillsClockwise) {
  Playtest game(eggBasket);
  const Vec2 clock{game.app().screen.width * 0.9, 37};
  const auto redAt = [&](Vec2 offset) {
    const Bitmap::Pixel pixel = game.pixelAt(game.engine().screenshot(), clock + offset);
    return pixel.r > 200 && pixel.g < 120;
  };
  EXPECT_FALSE(redAt({12, 0}));
  // Halfway through the round the right side is red and the left is not. By 92 s, just before the
  // panel, the left side has filled too.
  game.wait(46s);
  EXPECT_TRUE(redAt({12, 0}));
  EXPECT_FALSE(redAt({-12, 0}));
  game.wait(46s);
  EXPECT_TRUE(redAt({-12, 0}));
}

TEST(EggBasket, TheRopeNeverShowsItsEnd) {
  Playtest game({.pixels = tallPhone, .scene = eggBasket.scene});
  ASSERT_TRUE(game.waitUntil([&] { return game.heard("floor.mp3") > 0; }));
  // This wait has to run out: a top edge below the top of the screen would bare the rope's end.
  EXPECT_FALSE(game.waitUntil([&] { return game.all("rope").front().bounds.yMin > 0; }, 1s));
}

// The child wins some toys, and near the end of the time taps the first thing of its kind to pop up. When the end panel
// is up, that tap has had its whole effect, though the game stopped: the toy is in its slot, a full row has cleared, a
// decoy has ducked out of sight. Nothing new pops up.
TEST(EggBasket, WhatTheLastTapsStartedEndsBehindTheEndPanel) {
  const struct {
    std::uint64_t seed;
    Vec2 pixels;
    int toysBefore;
    std::string_view frame;
    Time from;
  } cases[] = {
      {7, phone, 0, "egg", 89'500ms},      // Handed over after the game stopped.
      {5, tallPhone, 0, "egg", 89'500ms},  // On a tall screen.
      {1, phone, 0, "eggc", 89'500ms},     // From the rope.
      {6, phone, 0, "egg", 89'500ms},      // On its way to its slot when the game stopped.
      {10, phone, 5, "egg", 90'000ms},     // The sixth toy, whose row clears after the game stopped.
      {2, phone, 0, "flo1", 91'800ms},     // Still dancing when the game stopped.
      {47, phone, 0, "rabbit", 91'750ms},  // Still shaking its head.
  };
  for (const auto& [seed, pixels, toysBefore, frame, from] : cases) {
    SCOPED_TRACE(testing::Message() << "seed " << seed << ", " << frame);
    Playtest game({.pixels = pixels, .seed = seed, .scene = eggBasket.scene});
    ASSERT_EQ(BasketPlayer(game).openEggs(toysBefore), toysBefore);
    game.wait(from - game.now());
    std::optional<Vec2> spot;
    ASSERT_TRUE(game.waitUntil([&] { return (spot = BasketPlayer(game).poppedUp(frame)).has_value(); }, 1s));
    game.tap(*spot);
    const Time tapped = game.now();
    // "eggc" begins with "egg" as well, so the rope's egg also wins a toy, while the flower and
    // the rabbit win none.
    const int won = frame.starts_with("egg") ? 1 : 0;
    ASSERT_EQ(game.heard("egg-open.mp3"), toysBefore + won);

    ASSERT_TRUE(game.waitToSee("end-panel", 5s));
    const Time panelUp = game.now();
    game.wait(4s);
    EXPECT_EQ(game.timesHeard("slide.mp3", panelUp).size() + game.timesHeard("floor.mp3", panelUp).size(), 0U);
    // One for the toy, if the tap won it, and one for each star on the panel.
    EXPECT_EQ(game.timesHeard("star.mp3", tapped).size(), won + starsOnEndPanel(game));
    // With five toys before and one more, 6 % 6 = 0: the full row has cleared.
    EXPECT_EQ(toyIcons(game).size(), (toysBefore + won) % 6);
    for (const Sight& toy : game.allFrom("/Toys/")) EXPECT_NEAR(toy.bounds.width(), 42, 0.01) << "a toy in mid-air";
    for (const Sight& sight : game.all()) {
      // Three letters take in the whole kind: "egg" also matches egg-top and egg-bottom, so no
      // part of an egg may be left here.
      EXPECT_FALSE(sight.frame.starts_with(frame.substr(0, 3)) && sight.bounds.contains(*spot)) << sight.frame;
    }
  }
}

// One basket in front of the game, whose own are still empty, with something in it that has just risen.
struct LoneBasket {
  LoneBasket(Kind kind, std::string_view frame) {
    // Stills the game's own movements first, so that the first slide heard belongs to this basket.
    game.engine().scheduler.cancelAllTweens();
    basket->moveTo({120, 200});
    basket->addObject(kind, "1.png");
    showing = basket->showObject(basket::Basket::Pace::slow);
    EXPECT_TRUE(game.waitUntil([&] { return BasketPlayer(game).poppedUp(frame).has_value(); }));
    spot = BasketPlayer(game).poppedUp(frame).value_or(Vec2{});
    rose = Time(game.timesHeard("slide.mp3").at(0));
  }

  Time finish() {
    EXPECT_TRUE(game.waitUntil([&] { return showing.finished(); }));
    return game.now() - rose;
  }

  Playtest game{eggBasket};
  Ref<basket::Basket> basket = game.app().stage().add<basket::Basket>(game.app());
  Task showing;
  Vec2 spot;
  Time rose;
};

TEST(Basket, HandsOverOnlyAnEggOpenedInTime) {
  {
    Playtest game(eggBasket);
    EXPECT_FALSE(game.app().stage().add<basket::Basket>(game.app())->prize()) << "a basket that has held nothing";
  }
  LoneBasket untouched(Kind::egg, "egg");
  // The last 600 ms come after the stay, so this is the moment when the stay ends, counted from
  // the rise.
  const Time stayEnds = untouched.finish() - 600ms;
  EXPECT_FALSE(untouched.basket->prize());

  LoneBasket opened(Kind::egg, "egg");
  opened.game.tap(opened.spot);
  opened.game.tap(opened.spot);
  EXPECT_EQ(opened.game.heard("egg-open.mp3"), 1);
  // An opened egg finishes 1500 ms after the normal end of the stay instead of 600, give or take a
  // frame of about 17 ms.
  EXPECT_NEAR((opened.finish() - stayEnds).count(), 1500, 17);
  EXPECT_EQ(opened.basket->prize()->name, "1.png");
  EXPECT_FALSE(opened.game.sees("egg-top") || opened.game.sees("egg-bottom"));

  LoneBasket late(Kind::egg, "egg");
  // Waits until 30 ms after the stay has ended, when a tap is too late to open the egg.
  late.game.wait(late.rose + stayEnds + 30ms - late.game.now());
  late.game.tap(late.spot);
  EXPECT_EQ(late.game.heard("egg-open.mp3"), 0);
}

TEST(Basket, ADecoyCountsAsOpenForASecondAndWinsNothing) {
  for (const auto& [kind, frame, sound] :
       {std::tuple{Kind::flower, "flo1", "flower.mp3"}, {Kind::rabbit, "rabbit", "hit.mp3"}}) {
    const Time stayEnds = LoneBasket(kind, frame).finish() - 600ms;
    // A tap 1100 ms before the stay ends has used up its second by then, so the basket finishes at
    // the usual time, 600 ms after. A tap 200 ms before still counts at the end of the stay, and
    // puts the finish off to 1500 ms.
    for (const auto& [lead, afterStay] : {std::pair{1100ms, 600}, {200ms, 1500}}) {
      LoneBasket lone(kind, frame);
      lone.game.wait(lone.rose + stayEnds - lead - lone.game.now());
      lone.game.tap(lone.spot);
      lone.game.tap(lone.spot);
      EXPECT_EQ(lone.game.heard(sound), 1);
      EXPECT_NEAR((lone.finish() - stayEnds).count(), afterStay, 17) << frame;
      EXPECT_FALSE(lone.basket->prize());
      EXPECT_FALSE(lone.game.sees(frame));
    }
  }
}

TEST(Shelfs, RunsByItselfAndClearsAwayWhatItShowed) {
  Playtest game(eggBasket);
  // Takes the game away from around Shelfs, so that the eggs opened below bring no toy to a slot.
  game.engine().scenes.currentScene()->removeChildren();
  game.app().stage().add<basket::Shelfs>(game.app());
  // Counted before anything is shown. The last check allows ten nodes more, so things shown and
  // not cleared away would soon exceed it.
  const int emptyNodes = game.engine().stats().nodes;
  EXPECT_TRUE(game.app().screen.bounds().encloses(game.find("swingingBasket").bounds));

  EXPECT_GE(BasketPlayer(game).openEggs(3), 3);
  EXPECT_TRUE(game.allFrom("/Toys/").empty());
  game.wait(60s);
  EXPECT_GE(game.heard("slide.mp3"), 15);
  EXPECT_LE(game.engine().stats().nodes, emptyNodes + 10);
}

}  // namespace
}  // namespace fennel
