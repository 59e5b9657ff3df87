/*
 * Plays the surprise-egg scene from the first delivery to the closing show, on many screens, at
 * different paces and with early exits. An egg is delivered, loses its wrapper and chocolate tap
 * by tap, and pops its plastic capsule, and then the toy swings and flies to its slot. deliver()
 * brings a game to the start of the tapping and finishEgg() past the landing, so that tests can
 * jump between these stages. Surprise fixes wrappers and toys in advance, which lets a test name
 * its pictures. Sounds are read from an event log, and clearing it restarts the counts.
 */
#include "catalogue/gamedata.h"
#include "eggs/collection.h"
#include "eggs/egg_part.h"
#include "eggs/surprise/eaters.h"
#include "support/egg_player.h"
#include "support/shows_through.h"

namespace fennel {
namespace {

using testing::_;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;
using Names = std::vector<std::string>;

auto About(double milliseconds) { return DoubleNear(milliseconds, 40); }
std::string lastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Gives the delivery its one tap, and stops when the egg is there.
bool deliver(Playtest& game) {
  // The tap is held back for 3500 ms and left out if the egg has come by then, since a tap given
  // too late would already open the wrapper.
  if (!game.waitToSee("egg-chocolate-step1.png", 3500ms)) EggPlayer(game, 0ms).step();
  return game.waitToSee("egg-chocolate-step1.png");
}

// A game whose eggs wear the same wrapper and hold the toys 1 to 6, of which the first few are already found.
struct Surprise : Playtest {
  explicit Surprise(const Start& start = {}, int found = 0) : Playtest(start) {
    // Egg n holds toy n. With found = 5 the first five eggs are flagged as found and the game
    // starts at number 6.
    SceneParams params{.eggWrapsTop = std::vector<EggEntry>(), .toysTable = Names(), .currentWrap = found + 1};
    for (int egg = 0; egg < eggsPerGame; ++egg) {
      params.eggWrapsTop->push_back({"wrap34", egg < found});
      params.toysTable->push_back(std::to_string(egg + 1) + ".png");
    }
    app().gotoScene("eggsgame", atOnce, params);
  }

  void tapEgg() { tap({app().screen.cx, app().screen.cy}); }
  // Stops when the toy has landed.
  bool finishEgg() {
    // The log may already hold earlier landings, so one more than before is waited for.
    const int flights = heard("toy-in-place.mp3");
    if (!EggPlayer(*this, 0ms).playUntil([&] { return heard("toy-in-place.mp3") > flights; })) return false;
    // The last toy in the list is the one that flew. A Ref turns false once its node is gone, so
    // both a removed and a hidden toy end the wait.
    const Ref<Leaf> toy = allFrom("/Toys/").back().node;
    return waitUntil([&] { return !toy || !toy->visible; });
  }

  // Back to front, without the shards.
  Names steps() {
    Names names;
    for (const Sight& sight : all()) {
      // Shards have -part in their names and are left out. Only toy 1 is listed, so this serves
      // the first egg of a Surprise game.
      const bool step = sight.file.find("/Egg/") != std::string::npos && sight.file.find("-part") == std::string::npos;
      if (step || sight.file.ends_with("Toys/1.png")) names.push_back(lastName(sight.file));
    }
    return names;
  }
  // Since the last call, in one line.
  std::string sounds() {
    std::string line;
    for (const event::Sound& sound : logged<event::Sound>()) line += lastName(sound.file) + " ";
    events.clear();
    return line;
  }
};

int deliveriesHeard(Playtest& game) {
  const Names endings{"pipe-to-place.mp3",   "balloon-egg-show.mp3", "chicken-elements-fade.mp3",
                      "rabbit-egg-down.mp3", "chest-egg-show.mp3",   "train-egg.mp3",
                      "leaving.mp3"};
  // Only an ending heard exactly once counts. If one delivery came twice among six eggs, four
  // others would be left with one each, and the result would be 4, not 6.
  return static_cast<int>(std::ranges::count_if(endings, [&](const auto& sound) { return game.heard(sound) == 1; }));
}

TEST(SurpriseGame, IsPlayedPatientlyOrDrummingOnEveryScreenAndAgainAfterNext) {
  std::uint64_t seed = 0;
  for (const Vec2 pixels : screenShapes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    Playtest game({.pixels = pixels, .seed = ++seed});
    const Rect screen = Rect::at({}, {game.app().screen.width, game.app().screen.height});
    game.tapOn("btn-play.png");
    for (int gamesLeft = pixels == phone ? 2 : 1; gamesLeft > 0; --gamesLeft) {
      // On the phone the two games have gamesLeft 2 and 1, so one is patient and the other
      // drummed. Elsewhere only the seed decides: an even one plus 1 is odd and gives the patient
      // pace.
      const Time pace = (seed + gamesLeft) % 2 ? EggPlayer::patient : EggPlayer::drumming;
      game.wait(1s);
      ASSERT_EQ(game.scene(), "eggsgame");
      EXPECT_THAT(game.allFrom("/Toys/"), IsEmpty());
      ASSERT_TRUE(EggPlayer(game, pace).playToNextButton());
      EXPECT_EQ(deliveriesHeard(game), 6);
      EXPECT_EQ(game.heard("eat.mp3"), 3);
      EXPECT_EQ(game.heard("toy-in-place.mp3"), 6);
      EXPECT_EQ(game.allFrom("/Toys/").size(), 6u);
      for (const Sight& icon : game.allFrom("/Toys/"))
        EXPECT_TRUE(game.find("pannel.png").bounds.encloses(icon.bounds));
      EXPECT_TRUE(screen.encloses(game.find("btn-next.png").bounds));
      EXPECT_TRUE(game.paintsWholeScreen());
      // Otherwise the second game would find the first one's sounds in its counts, for example six
      // of eat.mp3 where it expects three.
      game.events.clear();
      game.tapOn(gamesLeft > 1 ? "btn-next.png" : "btn-home.png");
    }
    EXPECT_TRUE(game.waitForScene("mainMenu"));
  }
}

// The hen rests at N - 215 and is lifted to N - 500 where the screen has room for it.
TEST(SurpriseGame, TheHenLiftedByHerEggStaysBelowTheTopEdge) {
  for (const Vec2 pixels : screenShapesAndSquatSizes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    std::unique_ptr<Playtest> game;
    for (std::uint64_t seed = 1; seed < 50 && !(game && game->sees("sc4-chicken.png")); ++seed) {
      game = std::make_unique<Playtest>(Start{.pixels = pixels, .seed = seed, .scene = "eggsgame"});
      game->wait(1500ms);
    }
    ASSERT_TRUE(game->sees("sc4-chicken.png"));
    const auto henTop = [&] {
      return std::ranges::min(game->all("sc4-chicken.png"), {}, [](const Sight& s) { return s.bounds.yMin; })
          .bounds.yMin;
    };
    const double resting = henTop();
    game->tapOn("sc4-chicken.png");
    double highest = resting;
    ASSERT_TRUE(game->waitUntil(
        [&] {
          if (game->heard("chicken-elements-fade.mp3") > 0) return true;
          highest = std::min(highest, henTop());
          return false;
        },
        10s));
    // The lift is 500 - 215 = 285 units, cut short at the top edge: a hen resting with her top at
    // 400 rises to 115, and one at 200 stops at 0.
    EXPECT_NEAR(highest, std::max(0.0, resting - 285), 0.5);
  }
}

TEST(SurpriseGame, HoldsEveryToyFromTheStartSoThatNoEggWaitsForIt) {
  Surprise game;
  game.wait(1s);
  EXPECT_THAT(game.allFrom("/Toys/"), IsEmpty());
  for (int egg = 1; egg <= eggsPerGame; ++egg) {
    // The weak pointer does not keep the picture alive. If load() had only just made it, it would
    // be gone by the end of the statement; it lasts because something in the game holds it.
    const std::weak_ptr<Picture> toy = game.engine().display.pictures.load(toyPicture(std::to_string(egg) + ".png"));
    EXPECT_FALSE(toy.expired()) << egg;
  }
  // The counterpart: a toy that is not in this game is held by nothing but the temporary pointer.
  EXPECT_EQ(game.engine().display.pictures.load(toyPicture("7.png")).use_count(), 1);
}

TEST(SurpriseGame, TenTapsUncoverTheToyAndThoseDuringAnAnimationAreDropped) {
  const std::string chocolate = "egg-chocolate-step1.png", rustle = "unwrap[1-4].mp3 ", crack = "chocolate[12].mp3 ";
  const struct {
    Names steps;
    std::string sounds;
    Time busy = 0ms;
  } taps[] = {
      {{chocolate, "wrap34-step2.png"}, rustle},
      {{chocolate, "wrap34-step3.png"}, rustle},
      {{chocolate, "wrap34-step4.png"}, rustle},
      {{chocolate}, rustle},
      {{"egg-chocolate-step2.png"}, crack},
      {{"egg-chocolate-step3.png"}, crack},
      {{"egg-chocolate-step4.png"}, crack},
      {{"plastic-step1.png"}, crack + "scaleup[^ ]* (eat.mp3 )?", 2s},
      {{"plastic-step2-top.png", "1.png", "plastic-step2-bottom.png"}, "pop-plastic[^ ]* stars[^ ]* ", 2s},
      {{"1.png"}, "toy-swing-bounce.mp3 ", 1200ms},
  };
  Surprise game;
  ASSERT_TRUE(deliver(game));
  EXPECT_THAT(game.steps(), ElementsAre(chocolate, "wrap34-step1.png"));
  game.events.clear();
  for (const auto& [steps, sounds, busy] : taps) {
    // For a step with an animation the taps go on until 50 ms before its end, and all but the
    // first must be dropped. Without one, busy is 0 and the loop taps just once. The wait then
    // carries the clock past the end.
    const Time free = game.now() + busy;
    do game.tapEgg();
    while (game.now() < free - 50ms);
    game.wait(100ms);
    EXPECT_EQ(game.steps(), steps);
    // The expression has to match the whole line, so one extra or missing sound fails the step.
    EXPECT_THAT(game.sounds(), MatchesRegex(sounds));
  }
}

TEST(SurpriseGame, TheToyLeavesOnceAtALastTapOrThreeSecondsWithout) {
  for (const bool tapped : {true, false}) {
    Surprise game;
    ASSERT_TRUE(EggPlayer(game, 0ms).playUntil([&] { return game.heard("toy-swing-bounce.mp3") > 0; }));
    game.events.clear();
    // The swing keeps the toy busy for about 1200 ms, and three quiet seconds after it end at
    // about 4200. So both 1250 and 4100 ms are still silent, and the sound comes within the next
    // moments, by the tap or by itself.
    game.wait(tapped ? 1250ms : 4100ms);
    EXPECT_EQ(game.sounds(), "");
    if (tapped) game.tapEgg();
    game.wait(150ms);
    EXPECT_THAT(game.sounds(), MatchesRegex("[^ ]*toy[^ ]* "));
    ASSERT_TRUE(game.waitUntil([&] { return game.heard("toy-in-place.mp3") > 0; }));
    game.wait(1150ms);
    EXPECT_EQ(game.sounds(), "toy-in-place.mp3 ");

    const Vec2 slot{game.app().screen.width / 12, game.app().screen.height - 40};
    const Rect flying = game.find("Toys/1.png").bounds;
    game.wait(100ms);
    EXPECT_THAT(game.centreOf("Toys/1.png"), IsAt(slot));
    EXPECT_THAT(flying.centre(), IsAt(slot, 1));
    EXPECT_THAT(flying.size(), IsAt(game.find("Toys/1.png").bounds.size(), 1));
  }
}

TEST(SurpriseGame, EveryEggTakesOverWhereItsDeliveryLeftIt) {
  for (const auto& [pixels, lift] : {std::pair{tablet, 40}, {phone, 10}, {tallPhone, 10}}) {
    Surprise game({.pixels = pixels, .seed = static_cast<std::uint64_t>(pixels.x)});
    for (int egg = 0; egg < eggsPerGame; ++egg) {
      Rect delivered;
      // The hook has to call frame() itself. It notes the wrapper's place before a frame for as
      // long as the chocolate egg is absent, so delivered ends up with the delivery's last picture
      // of it. The first and last piece are joined, in case the wrapper is drawn in more than one.
      game.aroundFrame = [&](const auto& frame) {
        const std::vector<Sight> pieces = game.all("wrap34-step1.png");
        if (!pieces.empty() && !game.sees("egg-chocolate-step1.png")) {
          delivered = pieces.front().bounds.joined(pieces.back().bounds);
        }
        frame();
      };
      ASSERT_TRUE(deliver(game));
      // The hook holds a reference to delivered, which dies with this pass of the loop, so it is
      // removed here.
      game.aroundFrame = {};
      const Rect wrapped = game.find("wrap34-step1.png").bounds;
      EXPECT_THAT(wrapped.centre(), IsAt({game.app().screen.cx, game.app().screen.cy + 70 - lift}));
      EXPECT_THAT(delivered.centre(), IsAt(wrapped.centre(), 1));
      EXPECT_THAT(delivered.size(), IsAt(wrapped.size(), 1));
      ASSERT_TRUE(game.finishEgg());
    }
  }
}

TEST(SurpriseGame, EveryWrapperHidesItsChocolateUntilTheFirstTap) {
  for (const std::string_view wrap : gamedata::eggWrappers) {
    Playtest game({.pixels = phone / 2});
    game.app().gotoScene("eggsgame", atOnce, {.wrapName = std::string(wrap)});
    ASSERT_TRUE(game.waitForScene("eggsgame"));
    ASSERT_TRUE(deliver(game));
    EXPECT_TRUE(game.sees(std::string(wrap) + "-step1.png")) << wrap;
    // The two soft edges overlap a little, which no eye can see.
    EXPECT_FALSE(showsThrough(game, "egg-chocolate-step1.png", 8)) << wrap;
  }
}

TEST(SurpriseGame, ThreeMonstersTakeTurnsAtEatingTheFirstShard) {
  Surprise game;
  Names eaters;
  for (int egg = 0; egg < eggsPerGame; ++egg) {
    ASSERT_TRUE(deliver(game));
    // Four taps take the wrapper off and the fifth cracks the chocolate, which breaks off the
    // first shard.
    for (int tap = 0; tap < 5; ++tap) game.tapEgg();
    const Time cracked = game.now();
    game.wait(1650ms);
    for (const char* monster : {"eat.png", "green.png", "yellow.png"}) {
      if (!game.sees(monster) || game.centreOf(monster).y > game.app().screen.height) continue;
      eaters.push_back(monster);
      EXPECT_THAT(game.timesHeard("eat.mp3", cracked), ElementsAre(About(900)));
      EXPECT_THAT(game.centreOf("egg-step2-part1.png"), IsAt(game.find(monster).node->position() + Vec2{0, 18}, 3));
    }
    ASSERT_TRUE(game.finishEgg());
  }
  EXPECT_THAT(eaters, ElementsAre("eat.png", "green.png", "yellow.png"));
}

// A game has three eating eggs, one for each monster; were there a fourth, the first monster would come again.
TEST(EatingAnimals, TakeTurnsRoundAndRound) {
  Playtest game;
  const Screen& screen = game.app().screen;
  const auto eaters = game.app().stage().add<EatingAnimals>(game.app());
  Names upInTurn;
  for (int shard = 0; shard < 4; ++shard) {
    const auto picture = game.app().stage().addImage("Assets/Images/loading.png", {.at = {screen.cx, screen.cy}});
    eaters->showEattingObj({.picture = picture});
    game.wait(500ms);
    for (const char* monster : {"eat.png", "green.png", "yellow.png"}) {
      if (game.sees(monster) && game.centreOf(monster).y < screen.height) upInTurn.push_back(monster);
    }
    // The monster needs time to go down again, or the next pass would count it a second time.
    game.wait(8s);
  }
  EXPECT_THAT(upInTurn, ElementsAre("eat.png", "green.png", "yellow.png", "eat.png"));
}

TEST(SurpriseGame, ANewToyIsOnDiskAsItLandsAndAnOldOneIsNotSavedAgain) {
  const ScratchFolder data;
  // The second game reads the folder that the first one wrote, so the order matters: first a save
  // count of 1 for a new toy, then 0 for the known one.
  for (const bool isNew : {true, false}) {
    Surprise game({.dataFolder = data.root()});
    EXPECT_EQ(game.app().played_objects.contains("1.png"), !isNew);
    ASSERT_TRUE(game.finishEgg());
    EXPECT_EQ(game.saves("played_objects"), isNew);
    EXPECT_THAT(readFile(data.path(Preferences::fileName)), testing::Optional(testing::HasSubstr("1.png")));
  }
}

TEST(SurpriseGame, TheClosingShowKeepsItsTimetable) {
  Surprise game({}, 5);
  ASSERT_TRUE(game.finishEgg());
  const Time landed = game.now();
  const auto soundOfTapOn = [&](const char* toy) {
    // The log is measured and not cleared, because the times since the landing are read from it at
    // the end.
    const std::size_t before = game.logged<event::Sound>().size();
    game.tapOn(toy);
    return game.logged<event::Sound>().size() > before;
  };
  EXPECT_FALSE(soundOfTapOn("Toys/6.png"));
  EXPECT_TRUE(soundOfTapOn("Toys/1.png")) << "an icon from an earlier visit answers until the cheer";
  const int bodies = game.engine().stats().bodies;
  ASSERT_TRUE(game.waitUntil([&] { return game.heard("cheer.mp3") == 1; }));
  game.wait(3s);
  EXPECT_NEAR(game.engine().stats().bodies - bodies, 200, 2) << "two pieces of confetti every 30 ms, none yet fallen";
  game.wait(3500ms);
  EXPECT_FALSE(soundOfTapOn("Toys/1.png"));

  ASSERT_TRUE(game.waitToSee("btn-home.png"));
  EXPECT_THAT(game.timesHeard("cheer.mp3", landed), ElementsAre(About(1500)));
  EXPECT_THAT(game.timesHeard("balloon-anim-up1.mp3", landed), ElementsAre(About(9000), DoubleNear(13000, 540)));
  EXPECT_THAT(game.timesHeard("balloon-anim-up2.mp3", landed), ElementsAre(DoubleNear(14000, 540), _));
  EXPECT_THAT(game.timesHeard("toys-show-all.mp3", landed), ElementsAre(About(20500)));
  EXPECT_THAT(game.timesHeard("egg-show-1.mp3", landed), ElementsAre(About(22500)));
  const Screen& screen = game.app().screen;
  EXPECT_LT(game.centreOf("balloons-1.png").x * game.centreOf("balloons-2.png").x, 0);
  EXPECT_THAT(game.centreOf("Toys/6.png"), IsAt({0.7 * screen.width, screen.cy - 140}));
  EXPECT_THAT(game.centreOf("Toys/1.png"), IsAt({0.3 * screen.width, screen.cy + 140}));
  EXPECT_TRUE(soundOfTapOn("Toys/6.png"));
}

TEST(SurpriseGame, AnIconThatWasTappedInItsSlotStaysOnThePanel) {
  Surprise game({}, 4);
  const auto teaseIcon = [&] {
    for (int tap = 0; tap < 12; ++tap) {
      game.tapOn("Toys/5.png");
      game.wait(2s);
    }
  };
  ASSERT_TRUE(game.finishEgg());
  teaseIcon();
  // Shows that the taps in the slot left a rest position in the icon. Only then do the checks that
  // follow prove that the icon returns to the panel and not to its old slot.
  ASSERT_TRUE(game.find("Toys/5.png").node->rest.position);
  ASSERT_TRUE(EggPlayer(game).playToNextButton());
  const Rect onPanel = game.find("Toys/5.png").bounds;
  teaseIcon();
  EXPECT_THAT(game.centreOf("Toys/5.png"), IsAt(onPanel.centre()));
  EXPECT_THAT(game.find("Toys/5.png").bounds.size(), IsAt(onPanel.size()));
}

// The delivery, machine or opener that the egg is in the hands of, if any.
Ref<EggPart> partIn(const Group& group) {
  EggPart* part = firstOfKind<EggPart>(group);
  return part ? Ref<EggPart>(*part) : Ref<EggPart>();
}

// An icon that is tapped a moment before a delivery, machine or opener goes, which cancels every tween of the app, is
// back in its slot at once, upright and at its own size. The child taps the egg's way forward every 1100 ms, and the
// icon at its own pace.
TEST(CollectionIcon, IsBackInItsSlotWhenItsAnimationIsCutShort) {
  const struct {
    const char* scene;  // The surprise eggs with a toy found in this game, or the gumballs with five found before.
    std::uint64_t seed;
    int part;  // The one during which the icon is tapped, from 1.
    Time pace;
  } cases[] = {{"eggsgame", 1, 1, 950ms}, {"eggsgame", 2, 1, 850ms}, {"eggsgame", 3, 1, 900ms}, {"game", 1, 1, 800ms},
               {"game", 2, 2, 750ms},     {"game", 3, 2, 1000ms},    {"game", 4, 2, 850ms}};
  for (const auto& [scene, seed, partCount, pace] : cases) {
    SCOPED_TRACE(testing::Message() << scene << ", seed " << seed);
    std::unique_ptr<Playtest> game;
    if (scene == std::string("eggsgame")) {
      auto surprise = std::make_unique<Surprise>(Start{.seed = seed});
      ASSERT_TRUE(surprise->finishEgg());
      game = std::move(surprise);
    } else {
      game = std::make_unique<Playtest>(Start{.seed = seed});
      game->app().gotoScene(scene, atOnce, lastEggToGo());
      ASSERT_TRUE(game->waitToSee("Gumball/btn-play.png"));
    }
    const Ref<Node> icon(*game->allFrom("/Toys/").front().node);
    const Rect atRest = icon->contentBounds();

    Time nextStep = game->now(), nextIconTap = game->now(), lastIconTap{};
    // Runs one frame, with whatever taps are due before it. Icon taps are spaced from the last
    // one, so the pace holds however long the wait before the chosen part was.
    const auto play = [&](bool tapIcon) {
      if (tapIcon && game->now() >= nextIconTap) {
        game->tap(icon->contentPosition());
        lastIconTap = game->now();
        nextIconTap = lastIconTap + pace;
      }
      if (game->now() >= nextStep) EggPlayer(*game, 0ms).step(), nextStep = game->now() + 1100ms;
      game->frame();
    };
    for (int part = 1; part <= partCount; ++part) {
      Ref<EggPart> current;
      // Until the next part appears the game is played on, but the icon is left alone. A gap of 10
      // s fails the test.
      for (const Time end = game->now() + 10s; !(current = partIn(game->app().stage())); play(false)) {
        ASSERT_LT(game->now(), end);
      }
      game->events.clear();
      while (current) play(part == partCount);
    }

    // A check on the test itself: unless the icon was tapped shortly before the part ended, no
    // animation would have been cut short and the checks on its place would prove nothing.
    ASSERT_LT(game->now() - lastIconTap, 500ms) << "every animation of an icon lasts longer";
    EXPECT_TRUE(std::ranges::any_of(game->logged<event::Sound>(), [](const event::Sound& sound) {
      return sound.file.find("click-toy-") != std::string::npos;
    })) << "the icon took no tap";
    EXPECT_THAT(icon->contentBounds().centre(), IsAt(atRest.centre()));
    EXPECT_THAT(icon->contentBounds().size(), IsAt(atRest.size()));
    game->wait(1500ms);
    EXPECT_THAT(icon->contentBounds().centre(), IsAt(atRest.centre()));
  }
}

TEST(SurpriseGame, TheBackKeyLeavesNothingBehindAtAnyMoment) {
  Playtest game;
  std::optional<Engine::Stats> afterFirstVisit;
  // Stays are packed closest at the start: 200 ms apart up to 5 s, then 700 ms up to 18 s, then 3
  // s. So 4900 is followed by 5100 and 5800.
  for (Time stay = 500ms; stay < 45s; stay += stay < 5s ? 200ms : stay < 18s ? 700ms : 3s) {
    SCOPED_TRACE(stay.count());
    game.app().gotoScene("eggsgame", fade, lastEggToGo());
    const Engine::Stats left = EggPlayer(game, 100ms).leaveAfter(stay);
    if (!afterFirstVisit) afterFirstVisit = left;
    EXPECT_EQ(left, *afterFirstVisit);
  }
}

}  // namespace
}  // namespace fennel
