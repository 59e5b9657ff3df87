#pragma once

#include "services/sound_control.h"

namespace fennel::kit {

// The kit's sound service. Its switch silences effects and loops too, and its music plays at full volume.
class SoundControl : private fennel::SoundControl {
  using Base = fennel::SoundControl;

 public:
  SoundControl(Engine& engine, Switch& sound) : Base(engine, sound) { musicVolume_ = 1; }

  // Answers the channel.
  std::optional<int> play_effect(std::string_view key);
  // Does not start the effect again while it plays. Only this emits `onSoundComplete`.
  void play_effect_single(const std::string& key);
  void play_effectseq(std::string_view first, const std::string& second);
  std::optional<Loop> play_loop(std::string_view key);

  using Base::construct, Base::dispose, Base::onSoundComplete;
  using Base::decrease_music, Base::increase_music, Base::play_music, Base::set_stream, Base::stop_music;
  using Base::disable_sounds, Base::enable_sounds;
  using Base::dispose_added_sounds, Base::dispose_sounds, Base::prepare_effect;
  using Base::get_channel, Base::play_loop2, Base::stop_loop, Base::stop_loop2;

 private:
  void playInSequence(std::string_view key);
  Time timeFor(std::string_view key) const;

  std::optional<std::string> single_;
  Task singleTimer_;
};

}  // namespace fennel::kit
