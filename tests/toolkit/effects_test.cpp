/*
 * Checks the particle effects by counting what they leave on the bench's table and when it goes.
 * Two counts matter: shown() lists what can be seen, while the table's own count also includes
 * pieces that have faded but still exist. Random spread is checked by ranges, fixed paths by exact
 * places. The device flags and the cheer, which draw nothing here, are read from their fields and
 * from the event log.
 */
#include "bench.h"
#include "toolkit/cartoon_fx.h"
#include "toolkit/comp_device.h"
#include "toolkit/comp_fx.h"
#include "toolkit/functions.h"
#include "toolkit/glitter.h"

namespace fennel {
namespace {

using Effects = Bench;
constexpr Vec2 spot{200, 300};

TEST_F(Effects, EveryBurstHasItsParticlesAndIsGoneOnTime) {
  const CartoonFX fx(app());
  const GamesCartoonFX games(app());
  Group& in = *table;
  // The bursts start together as this table is built, each with its particle count and the age in
  // milliseconds at which it must be empty.
  const struct {
    Ref<Group> burst;
    int count, goneAt;
  } presets[]{
      {fx.emitSmallStarsFromPoint(in, spot), 15, 800},
      {games.emitSmallCirclesFromPointWithColor(in, spot, {"ff0000"}), 25, 875},
      {fx.emitSmallStarsFromPointWithColor(in, spot, "green"), 15, 1100},
      {games.emitSmallStarsFromPoint(in, spot), 15, 1100},
      {games.emitSmallStarsFromPointWithColor(in, spot, "red"), 30, 1400},
      {games.emitCardsStars(in, spot), 20, 1400},
      {fx.emitSmallCirclesFromPoint(in, spot), 10, 1500},
      {games.emitMicroStarsFromPoint(in, spot), 15, 1650},
      {fx.emitSmallStarsFromPointUpAndDown(in, spot), 30, 1800},
      {games.emitSmallCirclesFromPoint(in, spot, {"ff0000"}), 20, 1800},
      {games.emitSmallHeartsFromPoint(in, spot, {"ff0000"}), 20, 3000},
      {games.emitHearts(in, spot), 20, 6200},
  };
  EXPECT_TRUE(shown().empty());
  for (const auto& preset : presets) EXPECT_EQ(preset.burst->count(), preset.count);
  const Time start = now();
  // Runs just past the longest life, 6200.
  while (now() < start + 6300ms) {
    frame();
    const double age = (now() - start).count();
    for (const auto& [burst, count, goneAt] : presets) {
      // A frame within 1 ms of the due time may fall on either side of it. At any other, a burst
      // that ends too early fails just as one that lingers.
      if (std::abs(age - goneAt) > 1) {
        ASSERT_EQ(burst->count() == 0, age > goneAt) << goneAt;
      }
    }
  }
}

TEST_F(Effects, ConfettiLeavesEachSideOfABoxByAFixedWay) {
  const auto sides = CartoonFX(app()).emitConfettiAround(*table, {50, 100, 350, 500});
  // Each child of the result is a burst, itself a group; the cast is unchecked and relies on that.
  const auto firstOf = [&](int burst) { return static_cast<Group&>(*sides->child(burst)).child(0); };
  const auto top = firstOf(0), right = firstOf(4);
  wait(1100ms);
  // The top edge is at 100 and its pieces rise 150; the right edge is at 350 and its pieces go 90
  // outwards. The references keep the pieces readable whatever the table does with them.
  EXPECT_EQ(top->y, 100 - 150);
  EXPECT_EQ(right->x, 350 + 90);
  GamesCartoonFX(app()).emitSmallStarsAround(*table, 200, 50, 100, 20);
  wait(2750ms);
  EXPECT_TRUE(shown().empty());
}

TEST_F(Effects, OnlyThePastelBurstsTintWhenNoColourIsGiven) {
  BurstConfig config{.count = 1, .time = 1s, .max = {-5, 5}, .pImage = "particle-star"};
  CartoonFX(app()).emitSmallStars(*table, config);
  GamesCartoonFX(app()).emitSmallStars(*table, config);
  frame();
  // The negative x of the range was turned positive in the caller's own config, so the second
  // burst already gets {5, 5}.
  EXPECT_EQ(config.max, Vec2(5, 5));
  EXPECT_NE(shown().at(0).node->fill, white);
  EXPECT_EQ(shown().at(1).node->fill, white);
}

TEST_F(Effects, ThirtyStarsLandInARingAndGo) {
  functions::SprayStyleEmitter(*table, app(), spot);
  wait(120ms);
  // Taken while the stars are visible, because their resting places are read after they have gone.
  const auto stars = shown();
  EXPECT_EQ(stars.size(), 30u);
  wait(800ms);
  EXPECT_TRUE(shown().empty());
  // The ring is 120 wide in radius, give or take 36, so from 84 to 156.
  for (const Sight& star : stars) EXPECT_NEAR(distance(star.node->position(), spot), 120, 36.01);
}

TEST_F(Effects, AnEmitterNeedsAPlaceAndToBeActive) {
  auto emitter = createEmitter<StarsEmitter>(app(), {.particleDuration = 1s});
  emitter.setColor(1, 0, 0);
  // Of the three calls to emit, the first has no place and the second comes after Destroy(), so
  // only the third may leave a star. It also shows that the colour outlives Destroy() and
  // Activate().
  emitter.emit(*table, std::nullopt);
  emitter.Destroy();
  emitter.emit(*table, spot);
  emitter.Activate();
  emitter.emit(*table, spot);
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].node->fill, (Color{1, 0, 0}));
}

TEST_F(Effects, GlitterFadesAndStays) {
  generateGlitterFoam(*table, app(), spot);
  wait(150ms);
  EXPECT_EQ(shown().size(), 60u);
  wait(2s);
  EXPECT_TRUE(shown().empty());
  // The faded pieces are still children of the table; only their visibility is gone.
  EXPECT_EQ(table->count(), 60);
}

TEST_F(Effects, ConfettiFallsFromAboveTheScreenAndIsLetGoBelowIt) {
  // The count before the confetti is the measure for the end, as the running game may have bodies
  // of its own.
  const int bodies = engine().stats().bodies;
  app().physics.start();
  app().module<CompFx>().play_confetti(*table);
  ASSERT_EQ(shown().size(), 9u);
  for (const Sight& piece : shown()) EXPECT_LT(piece.bounds.yMax, 0);
  wait(2s);
  for (const Sight& piece : shown()) EXPECT_GT(piece.bounds.yMin, 0);
  EXPECT_EQ(table->count(), 9);
  // The pieces must go by leaving the screen, and take their physics bodies with them.
  EXPECT_TRUE(waitUntil([&] { return table->count() == 0; }, 5s)) << "long before the end of their minute";
  EXPECT_EQ(engine().stats().bodies, bodies);
}

TEST_F(Effects, ThereIsOneSteamAtATime) {
  auto& fx = app().module<CompFx>();
  const auto pot = table->addHitArea({80, 40}, {.at = spot});
  fx.generateSteam(*table, pot);
  // The second call must not add a second stream: 10 puffs are what one gives in this time.
  fx.generateSteam(*table, pot);
  wait(1050ms);
  fx.stopSteam();
  EXPECT_EQ(all("foam.png").size(), 10u);
  fx.play_stars(*table, spot);
  wait(5s);
  // What remains is the hit area of the pot; puffs and stars have all been removed.
  EXPECT_EQ(table->count(), 1);
}

TEST_F(Effects, TheSmileyCheersAndGivesWayToBalloonsThatPop) {
  auto& fx = app().module<CompFx>();
  const Vec2 corner{20, app().screen.height - 20};
  fx.show_smily(*table);
  tap(corner);
  // The smiley keeps the tap from reaching the cloth beneath.
  EXPECT_EQ(touchesBeneath + tapsBeneath, 0);
  wait(2700ms);
  EXPECT_TRUE(allFrom("balloons_").empty());
  wait(2500ms);
  ASSERT_EQ(allFrom("balloons_").size(), 30u);
  fx.clean();
  down(std::ranges::max(shown(), {}, [](const Sight& balloon) { return balloon.bounds.yMax; }).bounds.centre());
  // Pressing is enough to pop a balloon, with no lift of the finger, and its body goes at once: 30
  // become 29.
  EXPECT_EQ(app().physics.bodyCount(), 29);
  wait(5s);
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(fx.get_blurred_image(*table)->contentBounds(), app().screen.bounds());
  EXPECT_FALSE(app().module<CompDevice>().hasEffects);
}

TEST(DeviceFlags, FollowTheModelName) {
  using Flags = std::array<bool, 5>;
  // Flags in the order of the list below: an iPad sets both of the first two, an iPod the Apple
  // one alone.
  for (const auto& [model, flags] : {std::pair("iPad4", Flags{1, 1, 0, 0, 0}),
                                     {"iPod", {1, 0, 0, 0, 0}},
                                     {"desktop", {0, 0, 1, 0, 0}},
                                     {"KFTT", {0, 0, 0, 1, 0}},
                                     {"BNRV200", {0, 0, 0, 0, 1}}}) {
    Playtest game({.device = {.model = model}});
    const CompDevice device(game.app());
    EXPECT_EQ((Flags{device.isApple, device.is_iPad, device.isGoogle, device.isKindleFire, device.isNook}), flags);
  }
}

TEST_F(Effects, ACheerWithoutAListIsApplauseAlone) {
  functions::play_cheer(app());
  EXPECT_EQ(heard("aplauz-2sec.mp3"), 1);
  // The word has no recording, and the event for the missing file reveals the path built from
  // language and word. Without this flag the game would fail the test for it.
  missingFilesExpected = true;
  functions::play_cheer(app(), {[] { return std::vector<std::string>{"bravo"}; }, "en"});
  wait(1s);
  EXPECT_EQ(logged<event::Missing>().at(0).file, "Assets/Sounds/Speech/en/cheer/bravo.mp3");
}

}  // namespace
}  // namespace fennel
