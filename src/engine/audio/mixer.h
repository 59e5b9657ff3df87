#pragma once

#include <AL/alc.h>

#include <array>

#include "engine/audio/clip.h"

namespace fennel {

// The voices of OpenAL Soft, on the sound card or rendered into memory. It keeps no time: Audio tells it what to do.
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
  void setGain(int voice, double gain);
  void setPitch(int voice, double pitch);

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
  };

  static std::unique_ptr<Mixer> open(ALCdevice* device, const int* attributes);
  Voice& select(int voice);
  void queueNextBlock(Voice& voice, unsigned buffer);

  ALCdevice* device_;
  ALCcontext* context_;
  std::array<Voice, voiceCount> voices_;
  std::vector<std::int16_t> block_;
};

}  // namespace fennel
