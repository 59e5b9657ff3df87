/*
 * Watches the two prize wheels from outside, by what is on screen, which sounds start and what is
 * saved. The DailySpin tests go through the whole daily_spin scene, from the tap to the prize or
 * the back key, and one of them catches the prize by defining its own scene in place of the next.
 * The spinner tests clear that scene and add a single spinner to the stage, so that its events,
 * timing and destruction can be seen alone. The sound chest-open.mp3 is taken as the moment when
 * the wheel stands still.
 */
#include <set>

#include "spin/daily_spinner.h"
#include "spin/wrapper_spinner.h"
#include "support/playtest.h"

namespace fennel {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;

// The picture of an egg that is nearest to a point.
Sight eggNearest(Playtest& game, Vec2 point) {
  // Needs at least one egg on the screen, as min must not be given an empty range.
  return std::ranges::min(game.allFrom("Images/Egg"), {},
                          [point](const Sight& egg) { return distance(egg.bounds.centre(), point); });
}

std::set<std::string> eggPictures(Playtest& game) {
  std::set<std::string> pictures;
  for (const Sight& egg : game.allFrom("Images/Egg")) pictures.insert(egg.file);
  return pictures;
}

std::string pictureOf(const SceneParams& prize) {
  // A call of value() throws when a field that the kind needs is not set, so an incomplete prize
  // ends the test here.
  switch (prize.gameplay.value()) {
    case 1: return prize.wrapName.value() + "-step1.png";
    case 2: return "play2-egg" + std::to_string(prize.eggType.value()) + ".png";
    case 3: return "play3-egg.png";
    default: return prize.rgbRandom.value() < 0 ? "play4-blue.png" : "play4-red.png";
  }
}

// Stands in for the prize scene, and keeps what it is given.
void catchPrize(Playtest& game, SceneParams& prize) {
  game.engine().scenes.define("Scenes.EggGames", [&prize](const SceneEntry& entry) -> Ref<Scene> {
    prize = std::any_cast<SceneParams>(entry.params);
    return *new Scene(entry);
  });
}

TEST(DailySpin, TheEggUnderThePointerGrowsAndOpensThePrizeScene) {
  std::set<int> kinds;
  for (std::uint64_t seed = 1; kinds.size() < 4; ++seed) {
    ASSERT_LT(seed, 30U);
    // Declared before the game and so destroyed after it, as catchPrize leaves a reference to it
    // in the game's scene table.
    SceneParams prize;
    Playtest game({.pixels = screenShapes[(seed + 2) % screenShapes.size()], .seed = seed, .scene = "daily_spin"});
    catchPrize(game, prize);
    ASSERT_TRUE(game.waitForScene("daily_spin"));
    EXPECT_EQ(eggPictures(game).size(), 7U) << "only the two plastic eggs look alike";

    const Vec2 hub = game.centreOf("btn-spin.png");
    EXPECT_NEAR(hub.x, game.app().screen.width / 2, 0.01);
    game.tap(hub);
    // The second tap must change nothing, as the count of wheel-spinning.mp3 below shows.
    game.tap(hub);
    ASSERT_TRUE(game.waitUntil([&] { return game.heard("chest-open.mp3") == 1; }, 9100ms));
    const Time stopped = game.now();
    const Sight egg = eggNearest(game, game.centreOf("indicator-spin.png"));
    EXPECT_THAT(egg.bounds.centre(), IsAt(hub - Vec2{0, 111}, 3));

    game.wait(4400ms);
    // Times count from stopped, so the pop is due one second after the wheel has come to rest, to
    // within 17 ms.
    EXPECT_THAT(game.timesHeard("egg-pop.mp3", stopped), ElementsAre(DoubleNear(1000, 17)));
    EXPECT_EQ(game.all().size(), 2U) << "the backdrop and the prize";
    EXPECT_THAT(game.centreOf(egg.file), IsAt(hub + Vec2{0, 30}));
    ASSERT_TRUE(game.waitForScene("Scenes.EggGames", 700ms));

    EXPECT_THAT(egg.file, testing::EndsWith(pictureOf(prize)));
    EXPECT_EQ(prize.eggType.has_value(), prize.gameplay == 2);
    EXPECT_EQ(prize.rgbRandom.has_value(), prize.gameplay == 4);
    EXPECT_EQ(game.heard("wheel-spinning.mp3"), 1);
    EXPECT_EQ(game.app().preference.text("free_spin"), "Mar07");
    kinds.insert(*prize.gameplay);
  }
}

TEST(DailySpin, TheBackKeyLeavesAtAnyMomentWithoutAPrize) {
  Playtest game;
  for (const auto& [sound, stay] : {std::pair{"wheel-spinning.mp3", 2s}, {"chest-open.mp3", 0s}, {"egg-pop.mp3", 3s}}) {
    game.app().gotoScene("daily_spin");
    ASSERT_TRUE(game.waitForScene("daily_spin"));
    EXPECT_TRUE(game.paintsWholeScreen());
    game.tapOn("btn-spin.png");
    ASSERT_TRUE(game.waitUntil([&, awaited = sound] { return game.heard(awaited) == 1; }));
    game.wait(stay);
    game.back();
    // From here on the home scene has to be silent, so any sound in the next 15 s fails the test.
    game.events.clear();
    game.wait(15s);
    EXPECT_EQ(game.scene(), "mainMenu");
    EXPECT_THAT(game.logged<event::Sound>(), IsEmpty());
  }
}

TEST(DailySpin, TheBackKeyAroundTheFadeToThePrizeLeavesNothingBehind) {
  Playtest game;
  std::optional<Engine::Stats> afterFirstVisit;
  // The longest stay comes first, since the prize scene keeps the sounds that it loads.
  for (Time stay = 4200ms; stay > 3300ms; stay -= 50ms) {
    SCOPED_TRACE(stay.count());
    game.events.clear();
    game.app().gotoScene("daily_spin");
    ASSERT_TRUE(game.waitForScene("daily_spin"));
    game.tapOn("btn-spin.png");
    ASSERT_TRUE(game.waitUntil([&] { return game.heard("egg-pop.mp3") == 1; }));
    game.wait(stay);
    game.back();
    // This leaves time for a change of scene under way to end, so that the next check can tell
    // whether the first key counted; at home another one would quit the game.
    game.wait(1s);
    // The key is not heard while the scenes change.
    if (game.scene() != "mainMenu") game.back();
    game.wait(11s);
    ASSERT_FALSE(game.hasQuit());
    EXPECT_EQ(game.scene(), "mainMenu");
    if (!afterFirstVisit) afterFirstVisit = game.engine().stats();
    EXPECT_EQ(game.engine().stats(), *afterFirstVisit);
  }
}

TEST(DailySpinner, BreathesUntilATouchOnAnEggSpinsItAndReportsOnce) {
  Playtest game({.scene = "daily_spin"});
  game.wait(1s);
  game.engine().scenes.currentScene()->removeChildren();
  Group& stage = game.app().stage();
  const auto spinner = stage.add<DailySpinner>(game.app());
  int starts = 0, results = 0;
  stage.listen(spinner->onSpinStart, [&] { ++starts; });
  stage.listen(spinner->onResult, [&](const SceneParams&) { ++results; });

  const std::vector<Sight> eggs = game.allFrom("Images/Egg");
  ASSERT_EQ(eggs.size(), 8U);
  // Cut at the first hyphen or 3, which drops what varies within a kind: play2-egg3.png becomes
  // play2, play3-egg.png becomes play, and wrap31 and wrap35 both become wrap.
  const auto kindOf = [](const Sight& egg) { return egg.file.substr(0, egg.file.find_first_of("-3")); };
  for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(kindOf(eggs[slot]), kindOf(eggs[slot + 4]));

  spinner->show();
  for (const double scale : {0.95, 0.85, 0.95}) {
    game.wait(1s);
    EXPECT_NEAR(game.find("onbtn-spin-play.png").node->xScale, scale, 0.002);
  }

  const Vec2 onAnEgg = eggs.front().bounds.centre();
  game.down(onAnEgg);
  EXPECT_EQ(starts, 0);
  game.up(onAnEgg);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(game.sees("onbtn-spin-play.png"));
  for (int second = 0; second < 25; ++second) {
    game.tap(onAnEgg);
    game.wait(1s);
  }
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(results, 1);
  EXPECT_EQ(game.saves("free_spin"), 1);

  // A task of the stage, not of the spinner, so it has to survive the spinner's end.
  const Task bystander = stage.wait(1s);
  spinner->destroy();
  EXPECT_THAT(game.all(), IsEmpty());
  EXPECT_TRUE(bystander.running());
}

TEST(WrapperSpinner, RollsInIsSpunOnceAndBringsTheEggAtItsPin) {
  Playtest game({.scene = "daily_spin"});
  game.wait(1s);
  game.engine().scenes.currentScene()->removeChildren();
  const Time start = game.now();
  const auto spinner = game.app().stage().add<WrapperSpinner>(game.app());
  const Script show = spinner->show();
  const Vec2 hub = game.app().screen.centre() + Vec2{0, 80};

  game.wait(2s);
  // Too early: this tap must neither spin the wheel nor be kept for later.
  game.tap(hub);
  EXPECT_FALSE(game.sees("sc5-pin.png"));
  game.wait(5s);
  EXPECT_EQ(eggPictures(game).size(), 6U);
  // By now 7 s have passed. At this pace the next beat would come at 8 s, but the spin ends the
  // beats first, as the count of two further down shows.
  EXPECT_THAT(game.timesHeard("spinner-btn-pullse.mp3", start), ElementsAre(4000, 6000));
  EXPECT_EQ(game.heard("wheel-spinning.mp3"), 0);

  game.tap(hub);
  game.tap(hub);
  ASSERT_TRUE(game.waitUntil([&] { return game.heard("chest-open.mp3") == 1; }, 9100ms));
  const Sight egg = eggNearest(game, game.centreOf("sc5-pin.png"));
  game.wait(1950ms);
  EXPECT_THAT(game.centreOf(egg.file), IsAt(hub - Vec2{0, 10}, 1));
  // At 1950 ms the script still runs and at 2050 ms it has ended, which pins its end to those 100
  // ms.
  EXPECT_FALSE(show.finished());
  game.wait(100ms);
  EXPECT_TRUE(show.finished());
  EXPECT_THAT(game.allFrom("Images/Egg"), IsEmpty());
  EXPECT_EQ(egg.file, "Assets/Images/Egg/" + spinner->wrapper() + "-step1.png");
  EXPECT_EQ(game.heard("wheel-spinning.mp3"), 1);
  EXPECT_EQ(game.heard("spinner-btn-pullse.mp3"), 2);

  // Here the waiting task of the stage is expected to end with the spinner, unlike with
  // DailySpinner above.
  const Task bystander = game.app().stage().wait(1s);
  spinner->destroy();
  EXPECT_FALSE(bystander.running());
}

}  // namespace
}  // namespace fennel
