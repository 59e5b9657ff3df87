#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/motion/owner.h"

namespace fennel {

class Clip;
class Mixer;
class Workers;

// A loaded sound, or none. It is released with its last handle.
using Sound = std::shared_ptr<Clip>;

// Plays sounds on channels 1 to 32. It keeps time on the game clock, so sounds end on time with or without a device.
class Audio : private Owner {
 public:
  enum class Output { soundCard, silence, recording };
  static constexpr int channelCount = 32;

  struct Playing {
    bool loop = false;
    Time fadeIn{};
  };

  Audio(Scheduler& scheduler, const Folder& media, Journal& journal, Output output);
  ~Audio() override;

  // Both return at once; a sound is decoded in the background, and a stream as it plays.
  Sound loadSound(const std::string& file);
  Sound loadStream(const std::string& file);
  std::optional<Time> length(const Sound& sound);

  // Replaces what the channel plays. The task finishes when the sound has played to its end, and is cancelled when it
  // is stopped or there is nothing to play.
  Task play(int channel, const Sound& sound, Playing how);
  Task play(int channel, const Sound& sound) { return play(channel, sound, {}); }
  void stop(int channel);
  void stopAll();
  void pause(int channel);
  void pauseAll();

  // A channel keeps its volume from sound to sound; its pitch is that of one playing.
  void setVolume(int channel, double volume);
  void fade(int channel, double volume, Time time);
  void setPitch(int channel, double pitch);

  struct Status {
    std::string file;  // Empty on an idle channel.
    double volume, pitch;
    bool loop, paused;
  };
  Status status(int channel) const;
  int loadedCount() const;

  // While one of these lives, a sound that is played is not heard, and what plays goes on.
  class Hush {
   public:
    explicit Hush(Audio& audio) : audio_(audio) { ++audio_.hushes_; }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() { --audio_.hushes_; }

   private:
    Audio& audio_;
  };

  // Everything rests while the game does.
  void setResting(bool resting);
  void advance();

  // The stereo mix at 44100 Hz since the last call, with the output `recording`.
  std::vector<float> takeRecording() { return std::exchange(recording_, {}); }

 private:
  struct Fade {
    double from, to;
    Time start, time;
  };
  struct Channel {
    Sound sound;
    std::shared_ptr<Activity> playing;
    Time left{};
    bool loop = false;
    bool paused = false;
    double volume = 1;
    double pitch = 1;
    std::optional<Fade> fade;
  };

  Sound load(const std::string& file, bool streamed);
  Channel& at(int channel) { return channels_.at(channel - 1); }
  void applyVolume(int channel, double volume);

  const Folder& media_;
  Journal& journal_;
  Output output_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<Workers> loader_;
  std::array<Channel, channelCount> channels_;
  std::map<std::pair<std::string, bool>, std::weak_ptr<Clip>> loaded_;
  int hushes_ = 0;
  std::vector<float> recording_;
};

}  // namespace fennel
