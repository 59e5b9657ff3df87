#pragma once

#include "toolkit/emitters.h"

namespace fennel::functions {

// Where spoken cheers come from.
struct Cheers {
  std::function<std::vector<std::string>()> get_random_cheer;
  std::string GSelectedLanguage;
};

inline void SprayStyleEmitter(Group& parent, App& app, Vec2 at) { sprayStars(parent, app, at); }

// One of the cheers, which becomes the whole app's "cheer", and then applause. Without any, the applause alone.
inline void play_cheer(App& app, const Cheers& cheers = {}) {
  SoundControl& sound = app.sound_controls;
  const auto names = cheers.get_random_cheer ? cheers.get_random_cheer() : std::vector<std::string>();
  if (names.empty()) return sound.play_effect("aplause");

  const std::string folder = "Assets/Sounds/Speech/" + cheers.GSelectedLanguage + "/cheer/";
  sound.prepare_effect({{"cheer", folder + app.random.pick(names) + ".mp3"}});
  sound.play_effectseq("cheer", "aplause");
}

}  // namespace fennel::functions
