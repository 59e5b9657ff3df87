/*
 * Drives one OpenAL source with four buffers for each voice, filled with a whole clip or, for a
 * stream, block by block. `feedStreams` has to be called once a frame, as it refills the streams
 * and counts how long voices have been falling silent. A voice stopped while it sounds moves to
 * `stopping_`, another takes its place, and once silent it waits in `spare_` for reuse. OpenAL
 * source calls act on the current context, so methods that make them go through `select` first.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

namespace fennel {
namespace {

// At 44100 Hz a block is 8820 frames, a fifth of a second, so four full buffers hold 0.8 seconds.
constexpr int blocksPerSecond = 5;
// A voice turned down is left to sound, silent, for this many feeds, one a frame, before it stops or pauses: the sound
// card mixes the turning down over its next update, which comes within a frame or two.
constexpr int feedsToFallSilent = 3;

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
  // `render` makes room for two floats a frame, which has to agree with the format asked for here.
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
  for (Voice& voice : voices_) voice = makeVoice();
}

Mixer::~Mixer() {
  alcMakeContextCurrent(context_);
  const auto remove = [](Voice& voice) {
    // The source goes first, since OpenAL refuses to delete a buffer that a source still uses.
    alDeleteSources(1, &voice.source);
    alDeleteBuffers(static_cast<ALsizei>(voice.buffers.size()), voice.buffers.data());
  };
  std::ranges::for_each(voices_, remove);
  std::ranges::for_each(stopping_, remove);
  std::ranges::for_each(spare_, remove);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

Mixer::Voice& Mixer::select(int voice) {
  if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
  return voices_.at(voice);
}

Mixer::Voice Mixer::makeVoice() {
  Voice voice;
  alGenSources(1, &voice.source);
  alGenBuffers(static_cast<ALsizei>(voice.buffers.size()), voice.buffers.data());
  alSourcei(voice.source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  return voice;
}

// Stops it at once, and leaves it ready to play again.
void Mixer::release(Voice& voice) {
  alSourceStop(voice.source);
  // Detaching the buffers empties the queue, which is only allowed once the source has stopped.
  alSourcei(voice.source, AL_BUFFER, 0);
  voice.stream.reset();
  voice.paused = false;
  voice.quietFeeds = 0;
}

bool Mixer::sounding(const Voice& voice) { return query(voice.source, AL_SOURCE_STATE) == AL_PLAYING; }

void Mixer::play(int index, Clip& clip, bool loop) {
  stop(index);
  Voice& voice = select(index);
  voice.loop = loop;
  // Looping the source would repeat just the few blocks queued, so a stream loops in
  // `queueNextBlock` instead.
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
  if (resting_ || !sounding(voice)) {
    release(voice);
    return;
  }
  // A voice already turned down for a pause keeps its count.
  if (voice.quietFeeds == 0) {
    alSourcef(voice.source, AL_GAIN, 0);
    voice.quietFeeds = 1;
  }
  voice.stream.reset();
  Voice next;
  if (spare_.empty()) {
    next = makeVoice();
  } else {
    next = std::move(spare_.back());
    spare_.pop_back();
  }
  // A spare still has the pitch and the zero gain of its last use, so both are carried over from
  // the voice it replaces.
  ALfloat pitch = 1;
  alGetSourcef(voice.source, AL_PITCH, &pitch);
  alSourcef(next.source, AL_PITCH, pitch);
  alSourcef(next.source, AL_GAIN, next.gain = voice.gain);
  stopping_.push_back(std::exchange(voice, std::move(next)));
}

void Mixer::setPaused(int index, bool paused) {
  Voice& voice = select(index);
  // Noted even at rest, so that `setResting` knows which voices to leave paused afterwards.
  voice.paused = paused;
  if (resting_) return;
  if (paused) {
    if (voice.quietFeeds > 0 || !sounding(voice)) return;
    alSourcef(voice.source, AL_GAIN, 0);
    voice.quietFeeds = 1;
  } else if (voice.quietFeeds > 0) {
    // It has not been paused yet, so turning it up again is enough.
    voice.quietFeeds = 0;
    alSourcef(voice.source, AL_GAIN, voice.gain);
  } else if (query(voice.source, AL_SOURCE_STATE) == AL_PAUSED) {
    alSourcePlay(voice.source);
  }
}

void Mixer::setResting(bool resting) {
  select(0);
  resting_ = resting;
  for (Voice& voice : stopping_) {
    release(voice);
    spare_.push_back(std::move(voice));
  }
  stopping_.clear();
  for (Voice& voice : voices_) {
    if (!resting) {
      if (!voice.paused && query(voice.source, AL_SOURCE_STATE) == AL_PAUSED) alSourcePlay(voice.source);
      continue;
    }
    if (voice.quietFeeds > 0) {
      // There will be no wait for silence, so the gain is put back for when it plays again.
      voice.quietFeeds = 0;
      alSourcef(voice.source, AL_GAIN, voice.gain);
    }
    if (sounding(voice)) alSourcePause(voice.source);
  }
}

void Mixer::setGain(int index, double gain) {
  Voice& voice = select(index);
  voice.gain = static_cast<float>(gain);
  // While a voice falls silent the new gain is only remembered, or a fade would turn it up again.
  if (voice.quietFeeds == 0) alSourcef(voice.source, AL_GAIN, voice.gain);
}

void Mixer::setPitch(int voice, double pitch) { alSourcef(select(voice).source, AL_PITCH, static_cast<float>(pitch)); }

void Mixer::feedStreams() {
  select(0);
  for (auto voice = stopping_.begin(); voice != stopping_.end();) {
    // `stop` sets the count to 1, two feeds take it to 3, and the third makes it 4, which ends the
    // voice.
    if (++voice->quietFeeds <= feedsToFallSilent) {
      ++voice;
      continue;
    }
    release(*voice);
    spare_.push_back(std::move(*voice));
    voice = stopping_.erase(voice);
  }
  for (Voice& voice : voices_) {
    if (voice.quietFeeds > 0 && ++voice.quietFeeds > feedsToFallSilent) {
      // Paused before its gain returns, or it could be heard again for a moment.
      alSourcePause(voice.source);
      alSourcef(voice.source, AL_GAIN, voice.gain);
      voice.quietFeeds = 0;
    }
    if (!voice.stream || voice.paused) continue;
    for (int spent = query(voice.source, AL_BUFFERS_PROCESSED); spent > 0; --spent) {
      ALuint buffer = 0;
      alSourceUnqueueBuffers(voice.source, 1, &buffer);
      queueNextBlock(voice, buffer);
    }
    // A source stops by itself when its queue runs out. If blocks have been queued since, it was
    // only fed too late and starts again; at the true end the queue stays empty.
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
  // When 3000 of 8820 frames are left, the other 5820 come from the start of the file in the same
  // block, so the loop has no gap.
  if (const std::int64_t got = stream.read(block_, wanted); got < wanted && voice.loop) {
    stream.rewind();
    stream.read(block_, wanted - got);
  }
  // The stream has ended, and the buffer stays out of the queue.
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
