#include "kit/sound_control.h"

namespace fennel::kit {

std::optional<int> SoundControl::play_effect(std::string_view key) {
  if (!enabled_) return std::nullopt;
  const int channel = effectCursor_;
  playOnNextChannel(key, effectVolume);
  return channel;
}

void SoundControl::play_effect_single(const std::string& key) {
  // A scene that cancels every timer takes away the one that would clear the mark, which then no longer counts.
  const bool marked = key == single_ && (singleTimer_.running() || singleTimer_.finished());
  if (marked || !play_effect(key)) return;
  single_ = key;
  singleTimer_ = after(timeFor(key), [this] {
    onSoundComplete.emit();
    single_.reset();
  });
}

void SoundControl::play_effectseq(std::string_view first, const std::string& second) {
  if (!enabled_) return;
  playInSequence(first);
  after(timeFor(first), [this, second] { playInSequence(second); });
}

std::optional<SoundControl::Loop> SoundControl::play_loop(std::string_view key) {
  return enabled_ ? std::optional(Base::play_loop(key)) : std::nullopt;
}

void SoundControl::playInSequence(std::string_view key) {
  constexpr int channelAfterLast = 4;
  const auto moveOn = [this] {
    effectCursor_ = effectCursor_ == lastEffectChannel ? channelAfterLast : effectCursor_ + 1;
  };
  moveOn();
  engine_.audio.play(effectCursor_, soundOf(key));
  moveOn();
}

// The sound's length and a breath after it.
Time SoundControl::timeFor(std::string_view key) const {
  const std::optional<Time> length = engine_.audio.length(soundOf(key));
  return length ? *length + 200ms : 500ms;
}

}  // namespace fennel::kit
