#pragma once

#include "engine/engine.h"

namespace fennel {

enum class Switch { on, off };

struct SoundKey {
  std::string key;
  std::string file;
};
using SoundKeys = std::vector<SoundKey>;

// The keys "stem1" to "stemN" for the files "fileStem1.mp3" to "fileStemN.mp3".
SoundKeys numberedSounds(const std::string& stem, const std::string& fileStem, int count);
SoundKeys operator+(SoundKeys a, const SoundKeys& b);

// The one way in which the game makes sound: effects by key in one table for the whole app, loops, and the music.
class SoundControl : public Owner {
 public:
  // A playing loop. Its pitch can be changed through the audio layer.
  struct Loop {
    int channel;
    Task source;
  };

  // `sound` is the app's own copy of the switch, which the service keeps up to date.
  SoundControl(Engine& engine, Switch& sound) : Owner(engine.scheduler), engine_(engine), sound_(sound) {}

  void construct() { effects_.emplace(); }
  bool isLoaded() const { return effects_.has_value(); }
  void dispose();

  // A key is prepared and disposed for everyone, whoever else uses it. A key without a sound plays nothing.
  void prepare_effect(const SoundKeys& keys);
  // The app's own keys, which every scene may play: disposing one of them brings back its own sound.
  void prepare_shared(const SoundKeys& keys);
  void dispose_sounds(const std::vector<std::string>& keys);
  void dispose_sounds(const SoundKeys& keys);
  void dispose_added_sounds();

  // Effects and loops play whatever the switch says.
  void play_effect(std::string_view key);
  // Plays one of "stem1" to "stemN" at random.
  void play_one_of(std::string_view stem, int count) { play_effect(one_of(stem, count)); }
  std::string one_of(std::string_view stem, int count);
  void play_effect_single(std::string_view key);
  Script play_effectseq(std::string first, std::string second);
  Signal<> onSoundComplete;

  Loop play_loop(std::string_view key) { return startLoop(key, firstLoopChannel); }
  void stop_loop(std::optional<int> channel);
  std::optional<Loop> play_loop2(std::string_view key);
  void stop_loop2(std::optional<int> channel) { stop_loop(channel); }
  int get_channel() const { return loopCursor_; }

  // The music that is already playing goes on. Without a path, the current music starts again.
  void play_music(const std::optional<std::string>& path = {});
  void set_stream(const std::string& path) { musicPath_ = path; }
  void stop_music();
  void decrease_music();
  void increase_music();

  // The switch silences the music only.
  void enable_sounds();
  void disable_sounds();
  Switch storedSwitch() const;
  void storeSwitch(Switch position);

 protected:
  static constexpr int musicChannel = 1;
  static constexpr int firstLoopChannel = 2, lastLoopChannel = 6;
  static constexpr int sequenceChannel = 7;
  static constexpr int firstEffectChannel = 8, lastEffectChannel = Audio::channelCount;
  // The volumes at which the game plays its sounds. The sound check reads them here to hear each file as it is played,
  // so keep them in this form.
  static constexpr double musicVolume = 0.1, loopVolume = 1, effectVolume = 0.9;
  static constexpr std::array<std::pair<std::string_view, double>, 1> effectVolumes{{{"swipe", 0.5}}};

  Sound soundOf(std::string_view key) const;
  Task playOnNextChannel(std::string_view key, double volume);
  Loop startLoop(std::string_view key, int channelAfterLast);

  Engine& engine_;
  bool enabled_ = true;
  int effectCursor_ = firstEffectChannel;
  double musicVolume_ = musicVolume;

 private:
  Switch& sound_;
  std::optional<std::map<std::string, Sound, std::less<>>> effects_;
  std::map<std::string, std::string, std::less<>> shared_;
  int loopCursor_ = firstLoopChannel;
  std::optional<std::string> musicPath_;
  Sound music_;
};

}  // namespace fennel
