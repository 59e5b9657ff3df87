/*
 * Plays generated tones through the engine and judges the recorded mix by its samples: how loud it
 * gets, how often it crosses zero and how far it jumps. The mixing tests change a channel, let it
 * settle and compare a stretch with an earlier one or with the tone's frequency. The last test
 * looks at the scheduler's time and the console instead.
 */
#include "rig.h"

namespace fennel {
namespace {

using testing::ElementsAre;

struct Heard {
  double loudness = 0;
  double hertz = 0;
  double largestJump = 0;
};

struct Mix : testing::Test, Rig {
  Mix() : Rig({100, 100}, Audio::Output::recording) { writeTone("a.wav", 440, 500ms); }

  // Lets a change settle, and then listens to the left channel.
  Heard listen(Time time = 200ms) {
    run(50ms);
    audio.takeRecording();
    run(time);
    const std::vector<float> mix = audio.takeRecording();
    Heard heard;
    // Left and right samples alternate, so a step of 2 stays on the left, and i - 2 is the sample
    // before.
    for (std::size_t i = 2; i < mix.size(); i += 2) {
      heard.loudness = std::max<double>(heard.loudness, mix[i]);
      heard.largestJump = std::max<double>(heard.largestJump, std::abs(mix[i] - mix[i - 2]));
      // A rising crossing marks one cycle. Over 200 ms each adds 5, so the 88 cycles of a 440 Hz
      // tone add up to 440.
      if (mix[i - 2] < 0 && mix[i] >= 0) heard.hertz += 1s / time;
    }
    return heard;
  }

  Audio& audio = engine.audio;
};

TEST_F(Mix, VolumeFadePitchAndPauseAreHeard) {
  audio.play(3, audio.loadSound("a.wav"), {.loop = true});
  const Heard full = listen();
  ASSERT_GT(full.loudness, 0.1);
  EXPECT_NEAR(full.hertz, 440, 6);

  audio.setVolume(3, 0.5);
  audio.setPitch(3, 1.5);
  const Heard changed = listen();
  EXPECT_NEAR(changed.loudness / full.loudness, 0.5, 0.02);
  EXPECT_NEAR(changed.hertz, 660, 6);

  audio.fade(3, 0.1, 1s);
  // With the 50 ms that listen() waits, the fade is half done: 0.5 - 0.4 / 2 = 0.3.
  run(450ms);
  EXPECT_NEAR(listen(50ms).loudness / full.loudness, 0.3, 0.03);
  run(1s);
  EXPECT_NEAR(listen().loudness / full.loudness, 0.1, 0.01);

  engine.setResting(true);
  EXPECT_LT(listen().loudness, 1e-3);
  engine.setResting(false);
  EXPECT_GT(listen().loudness, 0.01);
  audio.pause(3);
  EXPECT_LT(listen().loudness, 1e-3);
}

TEST_F(Mix, AStreamFadesInAndLoopsWithoutASeam) {
  audio.play(1, audio.loadStream("a.wav"), {.loop = true, .fadeIn = 1s});
  const Heard early = listen();
  run(1s);
  const Heard later = listen(3s);
  // The loudest sample lies about 250 ms into the one-second fade, hence near a quarter.
  EXPECT_NEAR(early.loudness / later.loudness, 0.24, 0.03);
  EXPECT_NEAR(later.hertz, 440, 1);
  // A 440 Hz sine moves by at most 2 pi * 440 / rate of its peak per sample, 0.063 at a rate of
  // 44100, so a jump where the loop joins would show.
  EXPECT_LT(later.largestJump, later.loudness * 0.07);
}

TEST_F(Mix, AStoppedOrPausedSoundFadesOutWithinAnUpdateOfTheMixerAndIsThenSilent) {
  const std::function<void()> ways[] = {[&] { audio.stop(3); }, [&] { audio.stopAll(); }, [&] { audio.pause(3); }};
  for (const auto& silence : ways) {
    audio.play(3, audio.loadSound("a.wav"), {.loop = true});
    const Heard playing = listen();
    // listen() has just emptied the recording, so the next one starts where the sound is silenced.
    silence();
    // The left channel, in milliseconds from the moment it was silenced; 440 Hz cycles in a few of them.
    run(100ms);
    const std::vector<float> mix = audio.takeRecording();
    const auto peak = [&](int fromMs, int toMs) {
      float most = 0;
      for (std::size_t i = 2 * fromMs * rate / 1000; i < 2u * toMs * rate / 1000; i += 2) most = std::max(most, mix[i]);
      return most;
    };
    EXPECT_GT(peak(0, 3), 0.8 * playing.loudness);
    EXPECT_LT(peak(12, 16), 0.4 * playing.loudness);
    EXPECT_LT(peak(20, 100), 1e-4);
    audio.stop(3);
    run(100ms);
  }
  // The channel plays the next sound while the one that it replaces falls silent.
  writeTone("b.wav", 1000, 400ms);
  audio.play(3, audio.loadSound("a.wav"), {.loop = true});
  run(50ms);
  audio.play(3, audio.loadSound("b.wav"));
  EXPECT_NEAR(listen().hertz, 1000, 6);
}

TEST_F(Mix, PlayingOnABusyChannelReplacesWhatPlaysThere) {
  writeTone("b.wav", 1000, 400ms);
  audio.play(8, audio.loadSound("a.wav")).then(note("a"));
  audio.play(8, audio.loadSound("b.wav")).then(note("b"));
  EXPECT_NEAR(listen().hertz, 1000, 6);
  // This outlasts both tones, so a note from the replaced one would have come by now.
  run(1s);
  EXPECT_THAT(log, ElementsAre("b"));
}

TEST(Silence, SoundsEndOnTimeWithoutADeviceAndBadFilesAreReportedOnce) {
  Rig rig;
  Audio& audio = rig.engine.audio;
  rig.writeTone("a.wav", 440, 500ms);
  replaceFile(rig.media.path("noise.wav"), "not a sound");
  Time ended{};
  audio.play(8, audio.loadSound("a.wav")).then([&] { ended = rig.engine.scheduler.now(); });
  // One file is missing and one cannot be decoded; the second try of each must add no line.
  for (const char* file : {"none.mp3", "noise.wav", "none.mp3", "noise.wav"}) audio.play(9, audio.loadSound(file));
  rig.run(1s);
  EXPECT_EQ(ended, 500ms);
  EXPECT_THAT(rig.console, ElementsAre("cannot load none.mp3", "cannot load noise.wav"));
}

}  // namespace
}  // namespace fennel
