/*
 * Tracks what each channel plays by counting its length down on the game clock, and passes every
 * change on to the mixer if there is one. `play` clears the channel through `stop`, fills in its
 * state and hands back a task. Each call of `advance` then stands for one frame: it moves the
 * fades, takes the frame off what is left and finishes the task at the end. Channels count from 1
 * here but voices from 0 in the mixer, hence each `channel - 1`.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <filesystem>

#include "engine/audio/mixer.h"
#include "engine/core/workers.h"

namespace fennel {

namespace {

// A file this large is a tune. Scenes may prepare one as an effect, but it is not worth decoding on the off chance.
constexpr std::uintmax_t largestEffect = 256 * 1024;

void decodeAhead(const std::weak_ptr<Clip>& wanted) {
  std::error_code error;
  const Sound sound = wanted.lock();
  // The sound may have been released while it waited, and then there is nothing to do. A size that
  // cannot be read comes back as the largest number there is, so such a file is passed over too.
  if (sound && std::filesystem::file_size(sound->path(), error) <= largestEffect) sound->decode();
}

}  // namespace

Audio::Audio(Scheduler& scheduler, const Folder& media, Journal& journal, Output output)
    : Owner(scheduler), media_(media), journal_(journal), output_(output) {
  if (output == Output::recording) mixer_ = Mixer::openLoopback();
  if (output != Output::soundCard) return;
  mixer_ = Mixer::openSoundCard();
  if (mixer_) {
    loader_ = std::make_unique<Workers>(1);
  } else {
    journal_.print("no sound card: playing silently");
  }
}

// Defined here because the header only declares `Mixer` and `Workers`, which must be complete to
// be deleted.
Audio::~Audio() = default;

Sound Audio::loadSound(const std::string& file) { return load(file, false); }

Sound Audio::loadStream(const std::string& file) { return load(file, true); }

Sound Audio::load(const std::string& file, bool streamed) {
  // This adds an empty entry even for a file that turns out to be missing; `loadedCount` leaves
  // those out. Streamed and whole versions of one file are separate entries.
  std::weak_ptr<Clip>& known = loaded_[{file, streamed}];
  if (Sound sound = known.lock()) return sound;
  if (!media_.holds(file)) {
    journal_.missing(file);
    return nullptr;
  }
  Sound sound = std::make_shared<Clip>(file, media_.path(file),
                                       mixer_ && !streamed ? Clip::Keep::samples : Clip::Keep::lengthOnly);
  known = sound;
  // The lambda copies the weak pointer, so a waiting job does not keep the sound alive.
  if (loader_) loader_->add([known] { decodeAhead(known); });
  return sound;
}

std::optional<Time> Audio::length(const Sound& sound) {
  if (!sound) return std::nullopt;
  const auto length = sound->length();
  if (!length) journal_.missing(sound->file());
  return length;
}

Task Audio::play(int channel, const Sound& sound, Playing how) {
  const auto soundLength = length(sound);
  // Leaving before `stop` means that a broken sound does not cut off what the channel is playing.
  if (!soundLength || hushes_ > 0) return {};
  stop(channel);

  Channel& state = at(channel);
  state.sound = sound;
  state.left = *soundLength;
  state.loop = how.loop;
  state.playing = std::make_shared<Activity>(life());
  scheduler().addOther(state.playing);
  // The mixer's voice keeps its pitch from the sound before, so it has to be set back.
  setPitch(channel, 1);
  if (how.fadeIn > 0ms) {
    // The channel's own volume is the target, so it must be read before it is set to 0.
    state.fade = Fade{0, state.volume, now(), how.fadeIn};
    applyVolume(channel, 0);
  }
  if (mixer_) mixer_->play(channel - 1, *sound, how.loop);
  journal_.note(event::Sound{sound->file(), channel});
  return Task(state.playing);
}

void Audio::stop(int channel) {
  Channel& state = at(channel);
  if (mixer_) mixer_->stop(channel - 1);
  if (state.playing) state.playing->cancel();
  // A fade cut short jumps to its target, or a sound stopped while fading in would leave the
  // channel too quiet for the next. The mixer stops first, so the jump does not reach the sound
  // that is ending.
  if (state.fade) applyVolume(channel, state.fade->to);
  state = {.volume = state.volume};
}

void Audio::stopAll() {
  for (int channel = 1; channel <= channelCount; ++channel) stop(channel);
}

void Audio::pauseAll() {
  for (int channel = 1; channel <= channelCount; ++channel) pause(channel);
}

void Audio::pause(int channel) {
  if (!at(channel).sound) return;
  at(channel).paused = true;
  if (mixer_) mixer_->setPaused(channel - 1, true);
}

void Audio::setVolume(int channel, double volume) {
  at(channel).fade.reset();
  applyVolume(channel, volume);
}

void Audio::fade(int channel, double volume, Time time) {
  at(channel).fade = Fade{at(channel).volume, volume, now(), time};
}

void Audio::applyVolume(int channel, double volume) {
  at(channel).volume = std::clamp(volume, 0.0, 1.0);
  if (mixer_) mixer_->setGain(channel - 1, at(channel).volume);
}

void Audio::setPitch(int channel, double pitch) {
  // At zero or below, the countdown in `advance` would stand still or run backwards, and the sound
  // would never end.
  at(channel).pitch = std::max(pitch, 0.01);
  if (mixer_) mixer_->setPitch(channel - 1, at(channel).pitch);
}

Audio::Status Audio::status(int channel) const {
  const Channel& state = channels_.at(channel - 1);
  return {state.sound ? state.sound->file() : "", state.volume, state.pitch, state.loop, state.paused};
}

int Audio::loadedCount() const {
  return static_cast<int>(std::ranges::count_if(loaded_, [](const auto& entry) { return !entry.second.expired(); }));
}

void Audio::setResting(bool resting) {
  if (mixer_) mixer_->setResting(resting);
}

void Audio::advance() {
  if (mixer_) mixer_->feedStreams();
  if (mixer_ && output_ == Output::recording) mixer_->render(recording_, Mixer::rate / framesPerSecond);

  for (int channel = 1; channel <= channelCount; ++channel) {
    Channel& state = at(channel);
    if (const auto fade = state.fade) {
      // A fade of no time takes the second branch and is never divided by. Half a second into a
      // fade of two seconds from 0 to 0.8, progress is 0.25 and the volume 0.2.
      const double progress = now() < fade->start + fade->time ? (now() - fade->start) / fade->time : 1;
      applyVolume(channel, std::lerp(fade->from, fade->to, progress));
      if (progress == 1) state.fade.reset();
    }
    if (!state.sound || state.paused || state.loop) continue;
    // At pitch 2 each frame uses up two frames of the sound, so one of a second ends after half a
    // second.
    state.left -= frameTime * state.pitch;
    if (state.left > 1us) continue;
    // The voice is left to ring out, as the sound card runs a little behind the game clock.
    state.sound.reset();
    // The channel lets go of the activity first, so it is already idle while `finish` runs, and a
    // later `stop` has nothing to cancel.
    std::exchange(state.playing, nullptr)->finish();
  }
}

}  // namespace fennel
