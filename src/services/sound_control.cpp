/*
 * Keeps a table of loaded effects by key and gives sounds out to the audio channels: music on 1,
 * loops on 2 to 6, two-part sequences on 7 and effects from 8 up. The table exists only between
 * construct and dispose; outside that time loading effects does nothing and a lookup gives a null
 * sound. Shared keys are remembered with their files apart from the table, so that they can be
 * loaded anew. The music follows a remembered path, and the switch is written both to the app's
 * variable and to the preferences.
 */
#include "services/sound_control.h"

#include <fmt/core.h>

namespace fennel {

SoundKeys numberedSounds(const std::string& stem, const std::string& fileStem, int count) {
  SoundKeys keys;
  for (int n = 1; n <= count; ++n) keys.push_back({stem + std::to_string(n), fmt::format("{}{}.mp3", fileStem, n)});
  return keys;
}

SoundKeys operator+(SoundKeys a, const SoundKeys& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void SoundControl::dispose() {
  engine_.audio.stop(musicChannel);
  music_.reset();
  effects_.reset();
}

void SoundControl::prepare_effect(const SoundKeys& keys) {
  if (!effects_) return;
  for (const auto& [key, file] : keys) (*effects_)[key] = engine_.audio.loadSound(file);
}

void SoundControl::prepare_shared(const SoundKeys& keys) {
  for (const auto& [key, file] : keys) shared_[key] = file;
  prepare_effect(keys);
}

void SoundControl::dispose_sounds(const std::vector<std::string>& keys) {
  if (!effects_) return;
  for (const std::string& key : keys) {
    // A scene may have put another sound under a shared key, so the key is loaded again from its
    // remembered file. Erasing it would silence it for the other scenes.
    if (const auto shared = shared_.find(key); shared != shared_.end()) {
      (*effects_)[key] = engine_.audio.loadSound(shared->second);
    } else {
      effects_->erase(key);
    }
  }
}

void SoundControl::dispose_sounds(const SoundKeys& keys) {
  std::vector<std::string> names;
  for (const SoundKey& entry : keys) names.push_back(entry.key);
  dispose_sounds(names);
}

void SoundControl::dispose_added_sounds() {
  if (effects_) effects_->clear();
}

Sound SoundControl::soundOf(std::string_view key) const {
  if (!effects_) return nullptr;
  const auto found = effects_->find(key);
  return found == effects_->end() ? nullptr : found->second;
}

Task SoundControl::playOnNextChannel(std::string_view key, double volume) {
  // Effects take the channels in turn, from 8 to the last and back to 8, without asking whether
  // one is still busy.
  const int channel = effectCursor_;
  effectCursor_ = channel == lastEffectChannel ? firstEffectChannel : channel + 1;
  engine_.audio.setVolume(channel, volume);
  return engine_.audio.play(channel, soundOf(key));
}

void SoundControl::play_effect(std::string_view key) {
  // Only "swipe" has a volume of its own, 0.5; other keys play at 0.9.
  const auto own = std::ranges::find(effectVolumes, key, &std::pair<std::string_view, double>::first);
  playOnNextChannel(key, own == effectVolumes.end() ? effectVolume : own->second).then([this] {
    onSoundComplete.emit();
  });
}

std::string SoundControl::one_of(std::string_view stem, int count) {
  return fmt::format("{}{}", stem, engine_.random.between(1, count));
}

void SoundControl::play_effect_single(std::string_view key) {
  playOnNextChannel(key, effectVolume).then([this] { onSoundComplete.emit(); });
}

// The keys are taken by value because the coroutine still needs the second after waiting for the
// first sound.
Script SoundControl::play_effectseq(std::string first, std::string second) {
  engine_.audio.stop(sequenceChannel);
  co_await engine_.audio.play(sequenceChannel, soundOf(first));
  co_await engine_.audio.play(sequenceChannel, soundOf(second));
  onSoundComplete.emit();
}

SoundControl::Loop SoundControl::startLoop(std::string_view key, int channelAfterLast) {
  // The cursor moves before it is used, so the first loop plays on channel 3. After 6, play_loop
  // goes back to 2 but play_loop2 to 3.
  if (++loopCursor_ > lastLoopChannel) loopCursor_ = channelAfterLast;
  engine_.audio.setVolume(loopCursor_, loopVolume);
  return {loopCursor_, engine_.audio.play(loopCursor_, soundOf(key), {.loop = true})};
}

void SoundControl::stop_loop(std::optional<int> channel) {
  if (channel) engine_.audio.stop(*channel);
}

std::optional<SoundControl::Loop> SoundControl::play_loop2(std::string_view key) {
  return enabled_ ? std::optional(startLoop(key, firstLoopChannel + 1)) : std::nullopt;
}

void SoundControl::play_music(const std::optional<std::string>& path) {
  if (path && path == musicPath_) return;
  if (path) musicPath_ = path;
  if (!musicPath_) return;
  Audio& audio = engine_.audio;
  // This stops effects and loops too, not just the old music.
  audio.stopAll();
  music_ = audio.loadStream(*musicPath_);
  audio.setVolume(musicChannel, musicVolume_);
  audio.play(musicChannel, music_, {.loop = true, .fadeIn = 5s});
}

void SoundControl::stop_music() {
  if (music_) {
    engine_.audio.pause(musicChannel);
  } else {
    engine_.audio.pauseAll();
  }
}

void SoundControl::decrease_music() {
  if (enabled_) engine_.audio.fade(musicChannel, 0.15, 500ms);
}

void SoundControl::increase_music() { engine_.audio.fade(musicChannel, 0.4, 500ms); }

void SoundControl::enable_sounds() {
  enabled_ = true;
  // Without a path, the check for music already playing is passed over and the remembered music is
  // loaded afresh.
  play_music();
  storeSwitch(sound_ = Switch::on);
}

void SoundControl::disable_sounds() {
  enabled_ = false;
  stop_music();
  storeSwitch(sound_ = Switch::off);
}

Switch SoundControl::storedSwitch() const {
  return engine_.preferences.text("sound") == "off" ? Switch::off : Switch::on;
}

void SoundControl::storeSwitch(Switch position) {
  engine_.preferences.save("sound", position == Switch::on ? "on" : "off");
}

}  // namespace fennel
