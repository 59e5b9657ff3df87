#pragma once

#include "services/app.h"

namespace fennel::roll {

// The hum of the rolling egg. It starts at once, and has the pitch of the egg's speed.
class EngineSound {
 public:
  explicit EngineSound(App& app) : app_(app), loop_(app.sound_controls.play_loop("engine")) {}

  // Once the loop has stopped, its channel may be somebody else's.
  void setPitch(double pitch) const {
    if (loop_.source.running()) app_.engine.audio.setPitch(loop_.channel, std::max(0.1, pitch));
  }
  void stop() const {
    if (loop_.source.running()) app_.sound_controls.stop_loop(loop_.channel);
  }

 private:
  App& app_;
  const SoundControl::Loop loop_;
};

}  // namespace fennel::roll
