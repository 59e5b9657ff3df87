#include "engine/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace fennel {
namespace {

constexpr int blocksPerSecond = 5;

void fill(ALuint buffer, const std::vector<std::int16_t>& samples, int channels, int rate) {
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(std::span(samples).size_bytes()), rate);
}

ALint query(ALuint source, ALenum what) {
  ALint value = 0;
  alGetSourcei(source, what, &value);
  return value;
}

}  // namespace

std::unique_ptr<Mixer> Mixer::openSoundCard() {
  constexpr ALCint attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, 0};
  return open(alcOpenDevice(nullptr), attributes);
}

std::unique_ptr<Mixer> Mixer::openLoopback() {
  constexpr ALCint attributes[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, rate, 0};
  return open(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
}

std::unique_ptr<Mixer> Mixer::open(ALCdevice* device, const int* attributes) {
  if (!device) return nullptr;
  if (ALCcontext* context = alcCreateContext(device, attributes)) return std::make_unique<Mixer>(device, context);
  alcCloseDevice(device);
  return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
  alcMakeContextCurrent(context_);
  for (Voice& voice : voices_) {
    alGenSources(1, &voice.source);
    alGenBuffers(static_cast<ALsizei>(voice.buffers.size()), voice.buffers.data());
    alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  }
}

Mixer::~Mixer() {
  alcMakeContextCurrent(context_);
  for (Voice& voice : voices_) {
    alDeleteSources(1, &voice.source);
    alDeleteBuffers(static_cast<ALsizei>(voice.buffers.size()), voice.buffers.data());
  }
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

Mixer::Voice& Mixer::select(int voice) {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
  return voices_.at(voice);
}

void Mixer::play(int index, Clip& clip, bool loop) {
  stop(index);
  Voice& voice = select(index);
  voice.loop = loop;
  alSourcei(voice.source, AL_LOOPING, loop && !clip.streamed());
  if (clip.streamed()) {
    voice.stream = std::make_unique<Decoder>(clip.path());
    for (const ALuint buffer : voice.buffers) queueNextBlock(voice, buffer);
  } else {
    const Clip::Samples& samples = clip.samples();
    fill(voice.buffers[0], samples.data, samples.channels, samples.rate);
    alSourceQueueBuffers(voice.source, 1, voice.buffers.data());
  }
  alSourcePlay(voice.source);
}

void Mixer::stop(int index) {
  Voice& voice = select(index);
  alSourceStop(voice.source);
  alSourcei(voice.source, AL_BUFFER, 0);
  voice.stream.reset();
  voice.paused = false;
}

void Mixer::setPaused(int index, bool paused) {
  Voice& voice = select(index);
  voice.paused = paused;
  if (paused) {
    alSourcePause(voice.source);
  } else if (query(voice.source, AL_SOURCE_STATE) == AL_PAUSED) {
    alSourcePlay(voice.source);
  }
}

void Mixer::setGain(int voice, double gain) { alSourcef(select(voice).source, AL_GAIN, static_cast<float>(gain)); }

void Mixer::setPitch(int voice, double pitch) { alSourcef(select(voice).source, AL_PITCH, static_cast<float>(pitch)); }

void Mixer::feedStreams() {
  for (int index = 0; index < voiceCount; ++index) {
    Voice& voice = select(index);
    if (!voice.stream || voice.paused) continue;
    for (int spent = query(voice.source, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(voice.source, 1, &buffer);
      queueNextBlock(voice, buffer);
    }
    const bool ranDry =
        query(voice.source, AL_SOURCE_STATE) == AL_STOPPED && query(voice.source, AL_BUFFERS_QUEUED) > 0;
    if (ranDry) alSourcePlay(voice.source);
  }
}

void Mixer::queueNextBlock(Voice& voice, unsigned buffer) {
  Decoder& stream = *voice.stream;
  if (!stream) return;
  block_.clear();
  const std::int64_t wanted = stream.rate() / blocksPerSecond;
  if (const std::int64_t got = stream.read(block_, wanted); got < wanted && voice.loop) {
    stream.rewind();
    stream.read(block_, wanted - got);
  }
  if (block_.empty()) return;
  fill(buffer, block_, stream.channels(), stream.rate());
  alSourceQueueBuffers(voice.source, 1, &buffer);
}

void Mixer::render(std::vector<float>& mix, int frames) {
  const std::size_t start = mix.size();
  mix.resize(start + 2 * static_cast<std::size_t>(frames));
  alcRenderSamplesSOFT(device_, mix.data() + start, frames);
}

}  // namespace fennel
