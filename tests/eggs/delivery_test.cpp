/*
 * Plays each kind of egg delivery alone and checks its sounds, its length, its response to taps
 * and where the egg ends up. Stage builds the delivery and starts its show, and the timetables
 * give what should be heard before and after the tap. Most tests walk through those timetables, so
 * a new kind added there is covered by them as well. Times are in milliseconds of game time.
 */
#include "eggs/deliveries/delivery.h"

#include <set>

#include "eggs/sound_keys.h"
#include "support/playtest.h"
#include "toolkit/overlay.h"

namespace fennel {
namespace {

using enum Delivery::Kind;
using testing::DoubleNear;
using testing::Pointwise;

// One delivery by itself, in front of a home scene that cannot be touched.
struct Stage : Playtest {
  // The blocker is added before the delivery and so lies behind it, where it keeps taps from the
  // home scene. The events of the first second are cleared and the start time is taken just before
  // the show begins, so cues count from there.
  Stage(Delivery::Kind kind, const Start& start = {}, const Delivery::Egg& load = {"wrap33"}, double lift = 0)
      : Playtest(start), egg(load) {
    app().sound_controls.prepare_effect(eggGameSounds());
    app().stage().add<Blocker>();
    delivery = Delivery::construct(app().stage(), app(), kind, egg);
    delivery->y -= lift;
    wait(1s);
    events.clear();
    began = now();
    show = delivery->show();
  }

  // A mesh is seen as four quarters.
  Rect boundsOf(std::string_view name) {
    // Starts from one quarter and widens to take in the rest. A picture drawn whole keeps its own
    // bounds.
    Rect bounds = find(name).bounds;
    for (const Sight& quarter : all(name)) bounds = bounds.joined(quarter.bounds);
    return bounds;
  }

  const Delivery::Egg egg;
  Ref<Delivery> delivery;
  Time began;
  Script show;
};

struct Cue {
  const char* sound;
  std::vector<double> times;
};

// Untouched cues count from the start of the show, the later ones from the tap that is accepted.
// Kinds without a target need no tap, so their done counts from the start.
struct Timetable {
  Delivery::Kind kind;
  const char* target;  // What the child taps, too early at first, and again after a long while.
  std::vector<Cue> untouched, afterTap;
  Time done;  // After the tap, if one is needed.
};

// Reaches the latest untouched cue in the table, the chicken's third at 13500. The test waits 50
// ms more so that this one is heard as well.
constexpr Time longWhile = 13500ms;

const Timetable timetables[] = {
    {pipe,
     "sc1-pipe.png",
     {{"pipe-show.mp3", {1000}}, {"pipe-pick.mp3", {6000, 9900}}},
     {{"pipe-to-place.mp3", {0}}},
     500ms},
    {chicken,
     "sc4-chicken.png",
     {{"chicken-show.mp3", {0}}, {"chicken-pock.mp3", {3500, 8500, 13500}}},
     {{"chicken-hit.mp3", {0}}, {"chicken-elements-fade.mp3", {3400}}},
     4100ms},
    {chest,
     "sc7-chest.png",
     {{"chest-show.mp3", {200, 1000, 1800}},
      {"chest-jump.mp3", {5500, 6300, 7100}},
      {"chest-jump-low.mp3", {10800, 11600, 12400}}},
     {{"chest-open.mp3", {0}}, {"chest-egg-show.mp3", {2800}}},
     3800ms},
    {blow,
     "sc8-pump-bottom.png",
     {{"rabbit-end.mp3", {500}}},
     {{"blowingUp.mp3", {100, 600, 1100}}, {"leaving.mp3", {1900}}},
     2900ms},
    {airballoon, nullptr, {{"balloon-swing.mp3", {500}}, {"balloon-egg-show.mp3", {3200}}}, {}, 4820ms},
    {rabbit,
     nullptr,
     {{"rabbit-show.mp3", {0}}, {"rabbit-egg-down.mp3", {1500}}, {"rabbit-end.mp3", {2700}}},
     {},
     3100ms},
    {train, nullptr, {{"train-chuff.mp3", {0}}, {"train-egg.mp3", {5000}}}, {}, 8400ms},
};

// Each cue may be 35 ms off. The total must match too, so a sound that is not in the list fails
// the test. Clearing the events lets the next call count from nothing.
void expectOnly(Playtest& game, const std::vector<Cue>& cues, Time since) {
  std::size_t count = 0;
  for (const auto& [sound, times] : cues) {
    EXPECT_THAT(game.timesHeard(sound, since), Pointwise(DoubleNear(35), times)) << sound;
    count += times.size();
  }
  EXPECT_EQ(game.logged<event::Sound>().size(), count);
  game.events.clear();
}

TEST(Delivery, KeepsItsTimetableAndTakesOneTapOnceItIsReady) {
  for (const auto& [kind, target, untouched, afterTap, done] : timetables) {
    SCOPED_TRACE(untouched.front().sound);
    Stage game(kind);
    Time since = game.began;
    if (target) {
      // This tap comes before the delivery is ready and must have no effect: all untouched cues
      // are still expected afterwards. The wait that follows is shortened by the time already
      // spent.
      game.wait(kind == chicken ? 300ms : 1100ms);
      game.tapOn(target);
      game.wait(since + longWhile + 50ms - game.now());
      expectOnly(game, untouched, since);
      since = game.now();
      game.tapOn(target);
    }
    // The spot is tapped over and over until the show ends, and the sounds must still be those of
    // a single tap. The limit of 10 s stops the loop if the show never finishes.
    const Vec2 spot = target ? game.centreOf(kind == chest ? "sc7-chest-front.png" : target) : game.delivery->eggSpot();
    while (game.show.running() && game.now() < since + 10s) game.tap(spot);
    EXPECT_NEAR((game.now() - since).count(), done.count(), 70);
    expectOnly(game, target ? afterTap : untouched, since);
    EXPECT_FALSE(game.sees(game.egg.picture));
    EXPECT_EQ(game.delivery->wrapper(), "wrap33");
  }
}

TEST(Delivery, LeavesAnyEggAtFullSizeOnTheEggSpotOfEveryScreen) {
  const Delivery::Egg prize{"wrap31", "Assets/Images/EggParts/play3-egg.png"};
  for (const Vec2 pixels : screenShapes) {
    for (const Timetable& timetable : timetables) {
      SCOPED_TRACE(testing::PrintToString(pixels) + timetable.untouched.front().sound);
      // Tablets get the prize with its own picture and the other shapes a wrapped egg, so both
      // kinds of load are measured.
      Stage game(timetable.kind, {.pixels = pixels}, pixels == tablet ? prize : Delivery::Egg{"wrap38"});
      if (timetable.target) {
        game.wait(4500ms);
        game.tapOn(timetable.target);
      }
      // The egg is gone by the time the show finishes, so its bounds are noted at each check and
      // the last ones are compared.
      Rect lastSeen;
      ASSERT_TRUE(game.waitUntil([&] {
        if (game.sees(game.egg.picture)) lastSeen = game.boundsOf(game.egg.picture);
        return game.show.finished();
      }));
      EXPECT_THAT(lastSeen.centre(), IsAt(game.delivery->eggSpot(), 1));
      EXPECT_THAT(lastSeen.size(), IsAt(eggSize, 1));
    }
  }
}

TEST(Delivery, ThePipeComesAndGoesOutOfSightAndItsEggRisesFromWithin) {
  for (const Vec2 pixels : screenShapes) {
    // The delivery is raised by 40, and the pipe must still start and end below the screen. The
    // margin of 0.01 allows for rounding.
    Stage game(pipe, {.pixels = pixels}, {"wrap33"}, 40);
    const double bottom = game.app().screen.height - 0.01;
    EXPECT_GT(game.boundsOf("sc1-pipe.png").yMin, bottom);
    ASSERT_TRUE(game.waitToSee(game.egg.picture));
    EXPECT_TRUE(game.boundsOf("sc1-pipe.png").grown(15).encloses(game.boundsOf(game.egg.picture)));
    game.wait(1500ms);
    // Smaller y is higher, so the egg's top has to stand more than 40 above the pipe's.
    EXPECT_LT(game.boundsOf(game.egg.picture).yMin, game.boundsOf("sc1-pipe.png").yMin - 40);
    game.tapOn("sc1-pipe.png");
    game.wait(600ms);
    EXPECT_GT(game.boundsOf("sc1-pipe.png").yMin, bottom);
  }
}

// The finger goes down and is not lifted. The count must equal the comparison, so 1 for the pump
// and 0 for the others; 200 ms is enough for the pump's first sound at 100.
TEST(Delivery, OnlyThePumpActsOnThePress) {
  for (const Timetable& timetable : timetables) {
    if (!timetable.target) continue;
    Stage game(timetable.kind);
    game.wait(3200ms);
    game.down(game.centreOf(timetable.target));
    game.wait(200ms);
    EXPECT_EQ(game.heard(timetable.afterTap.front().sound), timetable.kind == blow) << timetable.target;
  }
}

TEST(Delivery, TheEggIsInWhicheverChestIsChosen) {
  for (int choice = 0; choice < 3; ++choice) {
    Stage game(chest);
    game.wait(2200ms);
    // The places are noted before the first tap, because the chosen chest then changes its
    // picture.
    const std::vector<Sight> chests = game.all("sc7-chest.png");
    game.tap(chests[choice].bounds.centre());
    // A second chest is tapped at once, for choice 2 the first one again by the remainder. Two
    // closed chests must be left, so this tap opens nothing.
    game.tap(chests[(choice + 1) % 3].bounds.centre());
    EXPECT_EQ(game.all("sc7-chest.png").size(), 2u);
    EXPECT_TRUE(chests[choice].bounds.encloses(game.boundsOf(game.egg.picture)));
  }
}

// The seats are drawn at random, so twelve seeds are tried. Within each, the animals must differ
// and sit more than 50 away from the egg.
TEST(Delivery, TheTrainSeatsTwoDifferentAnimalsBesideTheEgg) {
  std::set<double> eggPlaces;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    Stage game(train, {.pixels = tablet, .seed = seed});
    game.wait(4200ms);
    EXPECT_GT(game.boundsOf("sc3-tracks.png").xMax, game.app().screen.width - 0.01);
    const std::vector<Sight> animals = game.allFrom("/Animals/");
    ASSERT_EQ(animals.size(), 2u);
    EXPECT_NE(animals[0].file, animals[1].file);
    const double eggX = game.boundsOf(game.egg.picture).centre().x;
    for (const Sight& animal : animals) EXPECT_GT(std::abs(animal.bounds.centre().x - eggX), 50);
    eggPlaces.insert(eggX);
    EXPECT_EQ(game.all("smoke.png").size(), 2u);
  }
  // Over all the seeds the egg must have been seen in exactly three places. The set compares exact
  // numbers, so a seat has to come out at the same x each time.
  EXPECT_EQ(eggPlaces.size(), 3u);
}

}  // namespace
}  // namespace fennel
