/*
 * Opens single eggs with the four kinds of opener and checks when the toy may be seen, how many
 * steps the taps cause and how the pictures change on the way. OpeningTable stages a collection
 * whose eggs share one wrapper and one toy; open() starts an opener on the third egg and keeps its
 * script in running. The tests then tap the centre and read the result from the pictures, the
 * sound log or the pixels of a screenshot. Slow taps bring out the steps one by one, while fast
 * ones show which taps are dropped.
 */
#include <fmt/core.h>

#include <set>

#include "eggs/openers/animal_egg.h"
#include "eggs/openers/face_capsule.h"
#include "eggs/openers/prop_capsule.h"
#include "eggs/openers/wrapped_capsule.h"
#include "eggs/sound_keys.h"
#include "support/shows_through.h"
#include "toolkit/overlay.h"

namespace fennel {
namespace {

using testing::ElementsAre;

// An opener with the third egg of a game, in front of a home scene that gets no touches.
struct OpeningTable : Playtest {
  explicit OpeningTable(const Start& start = {}) : Playtest(start) {
    app().sound_controls.prepare_effect(eggGameSounds() + openerSounds());
    app().stage().add<Blocker>();
    collection = app().stage().add<Collection>(app(), std::vector<EggEntry>(eggsPerGame, {"wrap33"}),
                                               std::vector<std::string>(eggsPerGame, "7.png"));
    events.clear();
  }

  template <class Opener>
  void open(auto... options) {
    // The egg is handed over 30 units below the centre, and the glide to the centre is the
    // opener's own work. The options go to the opener's constructor after the egg.
    const CapsuleOpener::Egg egg{*collection, 2, centre + Vec2{0, 30}};
    running = app().stage().add<Opener>(app(), egg, options...)->show();
  }
  void openKind(int gameplay) {
    if (gameplay == 1) open<Gameplay1>();
    if (gameplay == 2) open<Gameplay2>(1);
    if (gameplay == 3) open<Gameplay3>();
    if (gameplay == 4) open<Gameplay4>();
  }

  void taps(int count, Time pause) {
    for (int i = 0; i < count; ++i) tap(centre), wait(pause);
  }
  // How many sounds have played whose file holds this text.
  auto heardFrom(std::string_view partOfFile) const {
    return std::ranges::count_if(logged<event::Sound>(), [&](const event::Sound& sound) {
      return sound.file.find(partOfFile) != std::string::npos;
    });
  }

  const Vec2 centre{app().screen.cx, app().screen.cy};
  Ref<Collection> collection;
  Script running;
};

TEST(Openers, HideTheToyUntilItsTimeAndSendItHomeByThemselves) {
  const struct {
    int gameplay, tapsWhileHidden, tapsToReveal;
    double iconWidth;
  } cases[] = {{1, 4, 6, 50.4}, {2, 1, 4, 50.4}, {3, 3, 5, 42}, {4, 5, 7, 42}};
  for (const auto& [gameplay, tapsWhileHidden, tapsToReveal, iconWidth] : cases) {
    SCOPED_TRACE(gameplay);
    OpeningTable table({.pixels = {360, 640}});
    table.openKind(gameplay);
    table.wait(3s);
    for (int taps = 0; taps < tapsToReveal; ++taps) {
      // The check runs before the tap. With kind 1 the toy must stay hidden after 0 to 4 taps and
      // show after 5, and the sixth tap sets it swinging.
      EXPECT_EQ(showsThrough(table, "Toys/7.png"), taps > tapsWhileHidden) << "after " << taps << " taps";
      EXPECT_EQ(table.heardFrom("toy-swing"), 0);
      table.taps(1, 3s);
    }
    EXPECT_EQ(table.heardFrom("toy-swing"), 1);
    EXPECT_NEAR(table.find("Toys/7.png").bounds.width(), 216, 1);

    // The leaf is held from before the flight, so that its final place can be compared with that
    // of the icon found under the same file name.
    const Ref<Leaf> toy = table.find("Toys/7.png").node;
    ASSERT_TRUE(table.waitUntil([&] { return table.running.finished(); }, 10s));
    const Rect icon = table.find("Toys/7.png").bounds;
    EXPECT_THAT(icon.centre(), IsAt(table.collection->slotOnScreen(2)));
    EXPECT_THAT(toy->contentBounds().centre(), IsAt(icon.centre(), 0.5));
    EXPECT_NEAR(icon.width(), iconWidth, 0.01);
    EXPECT_EQ(table.saves("played_objects"), 1);
  }
}

TEST(Openers, TakeEachStepOnceUnderDrummingFingers) {
  const struct {
    int gameplay;
    std::string_view sounds;
    int count;
  } cases[] = {{1, "unwrap", 4}, {2, "brake", 3}, {3, "faces/", 4}, {4, "type4/", 5}};
  for (const auto& [gameplay, sounds, count] : cases) {
    SCOPED_TRACE(gameplay);
    OpeningTable table;
    table.openKind(gameplay);
    // With no pause between them, many taps fall into a running animation. A tap that was stored
    // up or counted twice would raise the number of sounds.
    table.taps(500, 0ms);
    EXPECT_TRUE(table.running.finished());
    EXPECT_EQ(table.heardFrom(sounds), count);
    EXPECT_EQ(table.heardFrom("toy-swing"), 1);
    EXPECT_EQ(table.heard("toy-in-place.mp3"), 1);
  }
}

TEST(AnimalEgg, GlidesIntoPlaceAndBreaksWhereItStands) {
  for (const Vec2 pixels : screenShapes) {
    OpeningTable table({.pixels = pixels});
    table.open<Gameplay2>(3);
    // The group is kept because its pictures are exchanged as the egg breaks, while the group
    // itself can still be measured afterwards.
    const Ref<Group> whole = *table.find("play2-egg3.1.png").node->parent();
    EXPECT_THAT(whole->contentBounds().centre(), IsAt(table.centre + Vec2{0, 30}));
    table.wait(300ms);
    EXPECT_THAT(whole->contentBounds().centre(), IsAt(table.centre));
    table.taps(2, 1s);
    for (const char* shell : {"play2-egg3.4.png", "play2-egg3.4-back.png"}) {
      EXPECT_THAT(table.find(shell).node->parent()->contentBounds().point(Anchor::bottom),
                  IsAt(whole->contentBounds().point(Anchor::bottom)));
    }
  }
}

// When the toy comes out, the back of the shell comes in front of its front, and the egg must look the same for it.
TEST(AnimalEgg, KeepsItsLookAsTheToyComesOutOfTheShell) {
  for (const int eggType : {1, 2, 3}) {
    SCOPED_TRACE(eggType);
    OpeningTable table;
    table.open<Gameplay2>(eggType);
    table.taps(2, 1s);
    // The egg without its toy, and upright although it rocks with the toy in it.
    const auto shell = [&] {
      const Ref<Leaf> toy = table.find("Toys/7.png").node;
      Node& egg = *toy->parent();
      // Rotation and visibility are put back right after the screenshot, so the running animation
      // is not disturbed and shell() can be called again after the next tap.
      const double tilt = std::exchange(egg.rotation, 0);
      toy->visible = false;
      Bitmap shot = table.engine().screenshot();
      toy->visible = true;
      egg.rotation = tilt;
      return shot;
    };
    const Bitmap before = shell();
    const Rect bounds = table.find(fmt::format("play2-egg{}.4.png", eggType)).bounds;
    table.taps(1, 0ms);
    EXPECT_LT(changedShare(table, before, shell(), bounds), 0.01);
  }
}

TEST(AnimalEgg, DropsTapsWhileItBreaks) {
  OpeningTable table;
  table.open<Gameplay2>(1);
  const Time start = table.now() + frameTime;
  // A tap lasts two frames, so this pause makes one tap every 50 ms. The first break sounds at 600
  // ms and the next ones 900 ms apart, but a break can start only with the first tap after the one
  // before is over. That adds up to 50 ms each time, hence the margins of 51 and 101.
  table.taps(70, 50ms - 2 * frameTime);
  table.wait(2s);
  using testing::DoubleNear;
  EXPECT_THAT(table.timesHeard("brake.mp3", start), ElementsAre(600, DoubleNear(1500, 51), DoubleNear(2400, 101)));
}

TEST(FaceCapsule, ShowsNoFifthFaceAndSkipsNoStepWheneverTheTapsCome) {
  for (const std::optional<int> worn : {std::optional<int>(), std::optional(1)}) {
    // Steps of 50 ms put the first tap at 24 different moments of the opening 1200 ms. The tapping
    // gives up at 5 s, so a capsule that never pops fails the test and does not hang it.
    for (Time first = 0ms; first < 1200ms; first += 50ms) {
      SCOPED_TRACE(testing::Message() << first.count() << " ms, " << worn.has_value());
      OpeningTable table;
      table.open<Gameplay3>(worn);
      table.wait(first);
      while (table.heardFrom("pop-plastic") == 0 && table.now() < 5s) table.taps(1, 50ms);
      table.wait(3s);
      EXPECT_EQ(table.heardFrom("pop-plastic"), 1);
      EXPECT_THAT(table.heardFrom("faces/"), testing::AnyOf(4, 5)) << "only a face that is fading in may speak twice";
      EXPECT_TRUE(table.allFrom("/Faces/").empty());
      EXPECT_TRUE(table.sees("play3-bottom.png"));
      table.taps(1, 0ms);
      EXPECT_EQ(table.heard("toy-swing-bounce.mp3"), 1);
    }
  }
}

// A capsule from a machine comes with a face on, which gives way to its first own one as the stars burst.
TEST(FaceCapsule, KeepsTheFaceThatItCameWithUntilItShowsItsOwn) {
  OpeningTable table;
  table.open<Gameplay3>(1);
  EXPECT_TRUE(table.sees("Faces/face-1.png"));
  for (Time time = 0ms; time < 1200ms; time += frameTime) {
    double faces = 0;
    for (const Sight& face : table.allFrom("/Faces/")) faces += face.alpha;
    // The two faces cross-fade, so their alphas add up to 1, as 0.3 and 0.7 do. A gap between them
    // would fall below that, and two full faces would reach 2.
    EXPECT_NEAR(faces, 1, 0.02) << time.count();
    table.wait(frameTime);
  }
  EXPECT_EQ(table.allFrom("/Faces/").size(), 1u);
  EXPECT_EQ(table.heardFrom("faces/"), 1);
}

TEST(PropCapsule, WearsOneTintAndMakesEachMoveOnce) {
  for (const std::optional<int> tint : {std::optional(-1), std::optional(1), std::optional<int>()}) {
    OpeningTable table;
    table.open<Gameplay4>(tint);
    table.taps(4, 1500ms);
    const Color top = table.find("play4-top.png").node->fill;
    EXPECT_EQ(top, table.find("play4-bottom.png").node->fill);
    EXPECT_EQ(top.b > top.r, tint ? *tint < 0 : top.a == 1);
    for (const char* move : {"popup", "moveupdown", "moveleftright", "shakeleftright"}) {
      EXPECT_EQ(table.heardFrom(move), 1) << move;
    }

    // Taps five and six follow without a pause and set off the opening. After 1900 ms its lines
    // and glow still show, and 800 ms later they are gone and the top has flown off past the upper
    // edge.
    table.taps(2, 0ms);
    table.wait(1900ms);
    EXPECT_TRUE(table.sees("lines.png") && table.sees("glow-egg.png") && table.sees("circle.png"));
    table.wait(800ms);
    EXPECT_FALSE(table.sees("lines.png") || table.sees("glow-egg.png"));
    EXPECT_LT(table.find("play4-top.png").bounds.yMax, 0);
  }
}

// A capsule from a machine wears a red top and a blue bottom, and one of them turns into the colour of the other.
TEST(PropCapsule, TurnsIntoItsTintThroughCleanColours) {
  std::set<bool> blue;
  for (std::uint64_t seed = 1; seed < 20 && blue.size() < 2; ++seed) {
    OpeningTable table({.seed = seed});
    table.open<Gameplay4>();
    // Plain white plastic in each half, where nothing else is drawn.
    const auto halves = [&] {
      const Rect top = table.find("play4-top.png").bounds, bottom = table.find("play4-bottom.png").bounds;
      const Bitmap shot = table.engine().screenshot();
      return std::array{table.pixelAt(shot, top.point(Anchor::topLeft) + Vec2{172.5, 79}),
                        table.pixelAt(shot, bottom.point(Anchor::topLeft) + Vec2{114, 96})};
    };
    const auto [firstTop, firstBottom] = halves();
    EXPECT_GT(firstTop.r, 240);
    EXPECT_GT(firstBottom.b, 240);
    EXPECT_LT(firstBottom.r, 20);
    int vividness = 255;
    for (Time time = 0ms; time < 400ms; time += frameTime) {
      for (const Bitmap::Pixel pixel : halves()) {
        // The gap between the strongest and the weakest channel tells colour from grey: (250, 40,
        // 60) gives 210 and (128, 128, 128) gives 0. The lowest value over both halves and all
        // sampled frames is kept.
        vividness = std::min(vividness, std::max({pixel.r, pixel.g, pixel.b}) - std::min({pixel.r, pixel.g, pixel.b}));
      }
      table.wait(frameTime);
    }
    EXPECT_GT(vividness, 100) << "grey on the way";
    const auto [top, bottom] = halves();
    EXPECT_LE(std::max({std::abs(top.r - bottom.r), std::abs(top.g - bottom.g), std::abs(top.b - bottom.b)}), 4);
    blue.insert(bottom.b > bottom.r);
  }
  EXPECT_EQ(blue.size(), 2u);
}

TEST(WrappedCapsule, DrawsEveryStepOfItsFoilAtOneSize) {
  OpeningTable table;
  table.open<Gameplay1>();
  table.wait(300ms);
  for (const char* foil : {"wrap33-step1.png", "wrap33-step2.png", "wrap33-step3.png", "wrap33-step4.png"}) {
    EXPECT_THAT(table.find(foil).bounds.size(), IsAt({336, 327}));
    EXPECT_THAT(table.centreOf(foil), IsAt(table.centre));
    // The tap comes after the check, so the fourth one takes off the last foil.
    table.taps(1, 0ms);
  }
  EXPECT_TRUE(table.allFrom("wrap33").empty());
}

}  // namespace
}  // namespace fennel
