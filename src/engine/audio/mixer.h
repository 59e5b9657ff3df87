#pragma once

#include <AL/alc.h>

#include <array>

#include "engine/audio/clip.h"

namespace fennel {

// The voices of OpenAL Soft, on the sound card or rendered into memory. It keeps no time: Audio tells it what to do.
//
// A voice that is stopped or paused while it sounds is first turned down to silence, which the mixer spreads over its
// next update (a frame when recording, a period of the device on a sound card), so that it ends without a click; a
// stopped voice goes on falling silent on a source of its own, while the next sound on that voice starts at once.
class Mixer {
 public:
  static constexpr int voiceCount = 32;
  static constexpr int rate = 44100;

  // Null when there is no such device.
  static std::unique_ptr<Mixer> openSoundCard();
  static std::unique_ptr<Mixer> openLoopback();

  Mixer(ALCdevice* device, ALCcontext* context);
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  void play(int voice, Clip& clip, bool loop);
  void stop(int voice);
  void setPaused(int voice, bool paused);
  // Silences every voice at once, or lets those play again that are not paused.
  void setResting(bool resting);
  void setGain(int voice, double gain);
  void setPitch(int voice, double pitch);

  // Also ends the falling silent of voices that have been mixed silent since.
  void feedStreams();
  // Appends stereo frames of the mix; for the loopback device only.
  void render(std::vector<float>& mix, int frames);

 private:
  struct Voice {
    unsigned source = 0;
    std::array<unsigned, 4> buffers{};
    std::unique_ptr<Decoder> stream;
    bool loop = false;
    bool paused = false;
    float gain = 1;
    int quietFeeds = 0;  // Counts the feeds since it was turned down to pause or stop; 0 while it is not.
  };

  static std::unique_ptr<Mixer> open(ALCdevice* device, const int* attributes);
  Voice& select(int voice);
  static Voice makeVoice();
  static void release(Voice& voice);
  static bool sounding(const Voice& voice);
  void queueNextBlock(Voice& voice, unsigned buffer);

  ALCdevice* device_;
  ALCcontext* context_;
  std::array<Voice, voiceCount> voices_;
  std::vector<Voice> stopping_, spare_;
  bool resting_ = false;
  std::vector<std::int16_t> block_;
};

}  // namespace fennel
