/*
 * Checks which channel, file and volume the sound control uses, through the logged sound events
 * and the state of the audio engine. Music plays on channel 1, loops on 2 to 6, sequences on 7 and
 * effects from 8 to 32. The fixture starts a whole game, whose home music is already playing, and
 * drops the events of the start.
 */
#include "support/playtest.h"

namespace fennel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

struct Sounds : testing::Test {
  Sounds() { game.events.clear(); }

  std::vector<int> channelsUsed() {
    std::vector<int> channels;
    for (const event::Sound& sound : game.logged<event::Sound>()) channels.push_back(sound.channel);
    // Empties the whole event log, so a call reports the sounds since the previous one. Anything
    // else wanted from the log must be read before.
    game.events.clear();
    return channels;
  }

  Playtest game;
  SoundControl& sounds = game.app().sound_controls;
  Audio& audio = game.engine().audio;
};

TEST_F(Sounds, EffectsAndLoopsTakeTheirChannelsInTurnWhateverTheSwitchSays) {
  sounds.disable_sounds();
  // Unknown names make no sound but use up their turns: 23 of them take channels 8 to 30. The next
  // two effects get 31 and 32, and the third wraps round to 8.
  for (int i = 0; i < 23; ++i) sounds.play_effect("nobody prepared this");
  sounds.play_effect("swipe");
  sounds.play_effect_single("swipe");
  sounds.play_effect("click");
  EXPECT_THAT(channelsUsed(), ElementsAre(31, 32, 8));
  EXPECT_THAT((std::array{audio.status(31).volume, audio.status(32).volume}), ElementsAre(0.5, 0.9));

  for (int i = 0; i < 5; ++i) sounds.play_loop("star");
  EXPECT_FALSE(sounds.play_loop2("star"));
  EXPECT_THAT(channelsUsed(), ElementsAre(3, 4, 5, 6, 2));
  game.wait(5s);
  sounds.stop_loop(3);
  sounds.stop_loop2({});
  EXPECT_THAT((std::array{audio.status(3).file, audio.status(4).file}), ElementsAre("", EndsWith("star.mp3")));

  sounds.enable_sounds();
  for (int i = 0; i < 5; ++i) sounds.play_loop2("star");
  // The leading 1 is the music, which starts again when the sounds are enabled. play_loop2 goes
  // from 6 back to 3, where play_loop above went on to 2.
  EXPECT_THAT(channelsUsed(), ElementsAre(1, 3, 4, 5, 6, 3));
  EXPECT_EQ(sounds.get_channel(), 3);
}

TEST_F(Sounds, ASequencePlaysItsSecondSoundWhenTheFirstEnds) {
  int completions = 0;
  game.app().stage().listen(sounds.onSoundComplete, [&] { ++completions; });
  sounds.play_effectseq("cheer", "swipe");
  // Replaces the first sequence on channel 7, so swipe is not heard: the three sounds are cheer,
  // aplause and star. Cancelling the timers below must not keep star from following.
  sounds.play_effectseq("aplause", "star");
  game.app().utils.cancelAllTimersAndTweens();
  game.wait(5s);
  EXPECT_THAT(game.timesHeard("star.mp3"), ElementsAre(testing::DoubleNear(2000, 40)));
  EXPECT_THAT(channelsUsed(), ElementsAre(7, 7, 7));
  EXPECT_EQ(completions, 1);
}

// A scene's key is gone with the scene, but one of the app's own keys comes back to the app's sound.
TEST_F(Sounds, AKeyIsReplacedAndDisposedForEveryone) {
  const int loaded = game.engine().stats().sounds;
  sounds.prepare_effect({{"click", "Assets/Sounds/pop.mp3"}, {"pop", "Assets/Sounds/pop.mp3"}});
  sounds.play_effect("click");
  sounds.dispose_sounds(std::vector<std::string>{"click", "pop", "unknown"});
  // Makes no sound, since the key has just been disposed. The click after it plays the app's own
  // file again.
  sounds.play_effect("pop");
  sounds.play_effect("click");
  EXPECT_THAT(game.logged<event::Sound>(), ElementsAre(testing::Field(&event::Sound::file, EndsWith("/pop.mp3")),
                                                       testing::Field(&event::Sound::file, EndsWith("/click.mp3"))));
  EXPECT_EQ(game.engine().stats().sounds, loaded + 1);  // The pop that plays until it ends.

  game.wait(1s);
  sounds.dispose_added_sounds();
  // The one sound left here goes with dispose, not with dispose_added_sounds.
  EXPECT_EQ(game.engine().stats().sounds, 1);
  sounds.dispose();
  EXPECT_FALSE(sounds.isLoaded());
  EXPECT_EQ(game.engine().stats().sounds, 0);
}

TEST_F(Sounds, MusicGoesOnWhenAskedForAgainAndRestartsWithoutAPath) {
  game.wait(2500ms);
  EXPECT_NEAR(audio.status(1).volume, 0.05, 1e-6);
  // The same file is already playing, so no new sound may be logged.
  sounds.play_music(homeMusic);
  EXPECT_THAT(channelsUsed(), IsEmpty());

  const int loop = sounds.play_loop("star").channel;
  sounds.set_stream("Assets/Sounds/PipeSliding/loop.mp3");
  // Starts the file that set_stream named, and silences the running loop as well.
  sounds.play_music();
  EXPECT_THAT((std::array{audio.status(1).file, audio.status(loop).file}), ElementsAre(EndsWith("loop.mp3"), ""));

  sounds.increase_music();
  game.wait(500ms);
  EXPECT_EQ(audio.status(1).volume, 0.4);
  sounds.decrease_music();
  game.wait(500ms);
  EXPECT_EQ(audio.status(1).volume, 0.15);
}

}  // namespace
}  // namespace fennel
