/*
 * Rolls an egg along its track to the pan and checks the layout, lanes, obstacles, turbos and the
 * engine's sound. RollPlaytest opens the scene and adds two probes, the pitch of the sounding
 * engines and the egg's speed, while its RollPlayer steers. Measuring the speed runs a frame, so
 * the order of readings matters. The last test records the mixed sound of two equal races, one
 * with the engine muted, and subtracts them to get the engine alone.
 */
#include <deque>
#include <numeric>

#include "support/roll_player.h"

namespace fennel {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr const char* eggRoll = "Scenes.EggRoll";

struct RollPlaytest : Playtest {
  explicit RollPlaytest(Vec2 pixels = phone, std::uint64_t seed = 1, Audio::Output sound = Audio::Output::silence)
      : Playtest({.pixels = pixels, .seed = seed, .scene = eggRoll, .sound = sound}) {
    // The scene gets its first frame here, so that tests can look for the egg and the buttons at
    // once.
    frame();
  }

  // The pitch of every engine that sounds.
  std::vector<double> engines() {
    std::vector<double> pitches;
    for (int channel = 1; channel <= Audio::channelCount; ++channel) {
      const Audio::Status status = engine().audio.status(channel);
      if (status.file.ends_with("engine.wav")) pitches.push_back(status.pitch);
    }
    return pitches;
  }
  // Along the track, over the next frame.
  double speed() {
    // This moves the game on by one frame, so a value to be compared with the speed should be read
    // after the call.
    const auto egg = find("egg").node;
    const double before = egg->x;
    frame();
    return (egg->x - before) * framesPerSecond;
  }

  RollPlayer player{*this};
};

TEST(Roll, IsPlayedToThePanReplayedAndLeftOnEveryScreenShape) {
  for (std::uint64_t seed = 1; const Vec2 pixels : screenShapes) {
    SCOPED_TRACE(testing::PrintToString(pixels));
    RollPlaytest game(pixels, seed++);
    const Rect screen = game.app().screen.bounds();
    EXPECT_TRUE(game.paintsWholeScreen());
    EXPECT_LT(game.find("bar-bg").bounds.yMax, game.find("wood-pattern").bounds.yMin);

    ASSERT_TRUE(game.player.steerUntil([&] { return game.heard("omelette1.mp3") > 0; }));
    game.wait(300ms);
    EXPECT_GE(game.all("particle-star-small").size(), 14u);
    ASSERT_TRUE(game.player.finish());
    const double leap = game.timesHeard("endjump2.mp3").at(0);
    EXPECT_EQ(game.heard("endjump2.mp3"), 1);
    EXPECT_NEAR(game.timesHeard("omelette1.mp3").at(0) - leap, 1000, 1);
    EXPECT_NEAR(game.timesHeard("cheer.mp3").at(0) - leap, 2000, 1);
    // All three must be gone: one that is still seen makes the whole condition true and fails the
    // check.
    EXPECT_FALSE(game.sees("egg") || game.sees("btn-up") || game.sees("btn-down"));
    EXPECT_TRUE(screen.encloses(game.find("egg-pan").bounds));
    EXPECT_THAT(game.centreOf("bar-indicator"), IsAt(game.centreOf("bar-end"), 3));
    EXPECT_TRUE(game.engines().empty());
    game.wait(2s);
    EXPECT_TRUE(game.paintsWholeScreen());

    game.tapOn("btn-replay.png");
    game.wait(2s);
    EXPECT_GT(game.speed(), 30);
    // Exactly one engine means that the finished race did not leave its own sounding under the new
    // one.
    EXPECT_EQ(game.engines().size(), 1u);
    game.tapOn("btn-home.png");
    EXPECT_TRUE(game.waitForScene("mainMenu"));
  }
}

TEST(Roll, TilesThreeToThirtyOneHoldOneItemEachWithStarsSixToNineApart) {
  for (std::uint64_t seed = 1; seed <= 10; ++seed) {
    RollPlaytest game(phone, seed);
    // Tiles are counted from 0, so the first item is expected on index 2, at 231 * 2 + 116 - 50 =
    // 528. The count goes up with every item, so the items have to be found in track order, with
    // no tile left out.
    int tile = 2, lastStar = 2;
    for (const Sight& item : game.all()) {
      if (item.frame != "star" && !item.frame.starts_with("obs")) continue;
      EXPECT_NEAR(item.bounds.centre().x, 231 * tile++ + 116 - 50, 0.01);
      if (item.frame == "star") {
        // The exchange returns the previous star's count and stores this one. The first star is
        // measured from 2, as if a star had stood just before the first item.
        EXPECT_THAT(tile - std::exchange(lastStar, tile), AllOf(Ge(6), Le(9)));
      }
    }
    EXPECT_EQ(tile, 31);
    // With the count ending at 31, a last star above 22 leaves less than a full gap of nine behind
    // it, so the stars do not stop early.
    EXPECT_GT(lastStar, 22);
  }
}

TEST(Roll, AnObstacleStopsTheEggWithOneBumpUntilItChangesLane) {
  RollPlaytest game;
  // The egg starts in the upper lane, so this tap has nowhere to take it and no move is heard.
  game.tapOn("btn-up");
  EXPECT_EQ(game.heard("move1.mp3"), 0);
  ASSERT_TRUE(game.waitUntil([&] { return game.heard("hit3.mp3") > 0; }));
  game.wait(3s);
  const double stoppedAt = game.find("egg").node->x;
  game.wait(10s);
  EXPECT_NEAR(game.find("egg").node->x, stoppedAt, 10);
  // The player sees the egg at its place on the screen, which stays near 50, while the node's own
  // x runs along the track.
  EXPECT_NEAR(game.player.egg().x, 50, 5);
  EXPECT_EQ(game.heard("hit3.mp3"), 1);

  game.tapOn("btn-down");
  game.wait(3s);
  EXPECT_EQ(game.heard("move1.mp3"), 1);
  EXPECT_EQ(game.player.lane(), 1);
  EXPECT_GT(game.find("egg").node->x, stoppedAt + 100);
}

TEST(Roll, TheEnginesPitchFollowsTheSpeedFromStandstillToTurbo) {
  RollPlaytest game;
  double lowest = 1, highest = 1, error = 0;
  int samples = 0;
  ASSERT_TRUE(game.player.steerUntil([&] {
    // The speed comes first because it runs a frame, and the pitch is then read from that same
    // frame. A speed of 180 gives pitch 1 and 270 gives 1.5, while anything below 18 is held at
    // 0.1.
    const double expected = std::max(0.1, game.speed() / 180), pitch = game.engines().at(0);
    lowest = std::min(lowest, pitch), highest = std::max(highest, pitch);
    error += std::abs(pitch - expected), ++samples;
    return game.heard("turbo1.mp3") == 2;
  }));
  EXPECT_EQ(lowest, 0.1);
  EXPECT_GT(highest, 1.5);
  // The egg's middle wobbles round its centre of mass, whose speed the engine hears.
  EXPECT_LT(error / samples, 0.08);
}

TEST(Roll, ATurboLeavesATrailHopsObstaclesAndHoldsBackEveryButtonUntilItEnds) {
  int hops = 0;
  for (std::uint64_t seed = 1; seed <= 4; ++seed) {
    RollPlaytest game(phone, seed);
    ASSERT_TRUE(game.player.reachTurbo());
    const Time start(game.timesHeard("star1.mp3").at(0));
    // Counted before the buttons are tapped, since earlier steering has made moves of its own.
    // Equal counts at the end mean that no tap was obeyed and no obstacle was hit.
    const int moves = game.heard("move1.mp3"), hits = game.heard("hit3.mp3");
    for (const char* button : {"btn-up", "btn-down", "btn-home.png"}) game.tapOn(button);
    game.back();
    game.wait(500ms);
    const double ground = game.player.egg().y;
    // Upwards is towards smaller y, so this waits for the egg to rise 45 above its height on the
    // ground. The wait ends 2.9 s after the star, and its result adds 1 or 0 to the hops.
    hops += game.waitUntil([&] { return game.player.egg().y < ground - 45; }, start + 2900ms - game.now());
    game.wait(start + 3200ms - game.now());
    // At 3.2 s the turbo still holds the key back. The same key works after another 50 ms, which
    // pins down the turbo's end.
    game.back();
    EXPECT_EQ(game.scene(), eggRoll);
    EXPECT_EQ(game.heard("move1.mp3"), moves);
    EXPECT_EQ(game.heard("hit3.mp3"), hits);
    // Starting 1 ms early keeps the star that began the turbo in the list, so a size of one means
    // that no second star was taken.
    EXPECT_THAT(game.timesHeard("star1.mp3", start - 1ms), testing::SizeIs(1));
    EXPECT_THAT(game.timesHeard("turbo1.mp3", start), testing::ElementsAre(testing::DoubleNear(300, 1)));
    EXPECT_NEAR(game.all("particle-star-small").size(), 19, 2);

    game.wait(50ms);
    game.back();
    EXPECT_TRUE(game.waitForScene("mainMenu"));
  }
  // One hop in the four races is enough, as a turbo need not meet an obstacle.
  EXPECT_GT(hops, 0);
}

TEST(Roll, HoweverTheButtonsAreMashedTheEggKeepsToItsTrackAndReachesThePan) {
  // The upper limit of a draw made each frame, in which a 1 means a tap. Seed 4 takes the first
  // entry and taps about every sixth draw, seed 1 the second and about every twentieth.
  constexpr int framesBetweenTaps[] = {6, 20, 45, 120};
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    RollPlaytest game(phone, seed);
    Random whim(seed);
    const auto egg = game.find("egg").node;
    const std::array buttons{game.centreOf("btn-up"), game.centreOf("btn-down")};
    const double floor = game.app().screen.height;
    const Rect track{0, floor - 380, 8000, floor - 90};
    // The egg stays fully opaque while it rolls, and a change of its alpha marks the arrival at
    // the pan.
    while (egg->alpha == 1) {
      whim.between(1, framesBetweenTaps[seed % 4]) == 1 ? game.tap(whim.pick(buttons)) : game.frame();
      ASSERT_TRUE(track.contains(egg->position())) << testing::PrintToString(egg->position());
      // An egg stuck for good would keep this loop running, so the race fails after 300 s of game
      // time.
      ASSERT_LT(game.now(), 300s);
    }
    EXPECT_TRUE(game.find("pan").bounds.contains(egg->contentPosition()));
  }
}

TEST(Roll, TheEngineFallsSilentHoweverAndWheneverTheSceneIsLeft) {
  const std::function<void(Playtest&)> ways[] = {
      [](Playtest& game) { game.tapOn("btn-home.png"); },
      [](Playtest& game) { game.back(); },
      [](Playtest& game) { game.app().gotoScene("Scenes.BirdGame"); },
  };
  for (const auto& leave : ways) {
    for (const Time moment : {0ms, 1000ms, 9000ms}) {
      RollPlaytest game;
      game.wait(moment);
      // The engine must be sounding before the scene is left, even at 0 ms, or the silence
      // afterwards would prove nothing.
      ASSERT_EQ(game.engines().size(), 1u);
      leave(game);
      game.wait(1s);
      EXPECT_NE(game.scene(), eggRoll);
      EXPECT_TRUE(game.engines().empty());
    }
  }
}

// The mix round the moment at which the engine falls silent as the egg reaches the pan, and that moment.
struct RaceEnd {
  std::vector<float> mix;
  // An index into the mix, where the frame in which the engine was first found silent begins.
  std::size_t stop = 0;
};

RaceEnd raceToThePan(bool engineHeard) {
  RollPlaytest game(phone, 1, Audio::Output::recording);
  Audio& audio = game.engine().audio;
  // The loop runs just for the muted race. Setting the volume to 0 leaves the channel playing, so
  // the engine's end is still found in the same way.
  for (int channel = 1; !engineHeard && channel <= Audio::channelCount; ++channel) {
    if (audio.status(channel).file.ends_with("engine.wav")) audio.setVolume(channel, 0);
  }
  std::deque<std::vector<float>> frames;
  // Stays at -1 while an engine sounds, becomes 0 in the first frame without one and then counts
  // on.
  int framesSinceStop = -1;
  game.aroundFrame = [&](const std::function<void()>& frame) {
    frame();
    frames.push_back(audio.takeRecording());
    // The last 20 frames are enough: when the count reaches 10 they hold nine from before the
    // stop, the frame of the stop and ten after it.
    if (frames.size() > 20) frames.pop_front();
    if (framesSinceStop >= 0 || game.engines().empty()) ++framesSinceStop;
  };
  EXPECT_TRUE(game.player.steerUntil([&] { return framesSinceStop >= 10; }));
  RaceEnd end;
  for (std::size_t n = 0; n < frames.size(); ++n) {
    // Counts back from the newest frame. With 20 frames and a count of 10, n = 9 is the frame of
    // the stop.
    if (n + framesSinceStop + 1 == frames.size()) end.stop = end.mix.size();
    end.mix.insert(end.mix.end(), frames[n].begin(), frames[n].end());
  }
  return end;
}

TEST(Roll, TheEngineFadesOutRatherThanClickingAsTheEggReachesThePan) {
  // Seed and steering are the same in both, so everything but the engine cancels out when one mix
  // is taken from the other. That needs equal lengths and the same stop, which are checked first.
  const RaceEnd heard = raceToThePan(true), muted = raceToThePan(false);
  ASSERT_EQ(heard.stop, muted.stop);
  ASSERT_EQ(heard.mix.size(), muted.mix.size());
  // The left channel of the engine alone, in the two races that differ by it.
  const auto engine = [&](double fromMs, double toMs) {
    std::vector<float> part;
    // The mix alternates left and right at 44.1 samples a millisecond, so 10 ms is 441 samples or
    // 882 places. A negative time wraps round as an unsigned number, and adding the stop wraps it
    // back to a place before the stop.
    const auto sample = [&](double ms) { return heard.stop + 2 * static_cast<std::size_t>(std::lround(ms * 44.1)); };
    for (std::size_t i = sample(fromMs); i < sample(toMs); i += 2) part.push_back(heard.mix[i] - muted.mix[i]);
    return part;
  };
  // The projection compares magnitudes, but the maximum returned is the sample itself, which may
  // be negative, hence the outer abs. The part must not be empty.
  const auto peak = [](const std::vector<float>& part) { return std::abs(std::ranges::max(part, {}, ::fabsf)); };
  const auto strength = [](const std::vector<float>& part) {
    // The root of the mean square. Starting from 0.0 rather than 0 keeps the sum in floating
    // point.
    return std::sqrt(std::inner_product(part.begin(), part.end(), part.begin(), 0.0) / part.size());
  };
  // The engine has to be audible before the stop, or the comparisons that follow would measure
  // near silence against itself.
  ASSERT_GT(peak(engine(-30, 0)), 0.003);
  // It goes on from where it was, and dies away within the mixer's next update, of a frame here.
  EXPECT_GT(peak(engine(0, 1)), 0.3 * peak(engine(-1, 0)));
  EXPECT_GT(strength(engine(0, 16)), 0.2 * strength(engine(-16, 0)));
  // From 20 ms after the stop the two mixes must agree almost exactly, so the fade is over by
  // then.
  EXPECT_LT(peak(engine(20, 100)), 1e-5);
}

}  // namespace
}  // namespace fennel
