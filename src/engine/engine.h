#pragma once

#include "engine/audio/audio.h"
#include "engine/core/error.h"
#include "engine/core/random.h"
#include "engine/device/ad_plugin.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "engine/display/display.h"
#include "engine/physics/physics.h"
#include "engine/scenes/scene_manager.h"

namespace fennel {

// All that a run depends on from outside. The same surroundings and the same touches give the same run.
struct Surroundings {
  std::string mediaFolder;
  std::string dataFolder;
  Vec2 pixels{720, 1280};
  std::uint64_t seed = 1;
  Audio::Output sound = Audio::Output::silence;
  Device::Traits device;
  Journal::Outlets journal;
  std::shared_ptr<Window> window;  // Without one, a hidden window is opened when something is first drawn.
};

struct ContentArea {
  Vec2 size;
  double twinsFromScale = 1.3;  // From this many pixels to a unit on, "-hd" pictures are drawn.
};

// The platform on which the game runs, and its frame.
class Engine {
  std::shared_ptr<Window> window_;  // First, because every texture has to go before it does.

 public:
  // `stored` is what the game keeps in its preferences, and of what type.
  Engine(Surroundings surroundings, const ContentArea& content, std::span<const Preferences::Known> stored = {});
  ~Engine();

  const Folder media;
  const Folder data;
  Journal journal;
  Random random;
  Scheduler scheduler;
  Display display;
  Audio audio;
  Input input;
  SceneManager scenes;
  Physics physics;
  Preferences preferences;
  Device device;
  AdPlugin plugin;

  // Advances the game clock by one frame: physics, timers and tweens, sprites, sounds, scene effects, frame listeners.
  void step();
  // A resting game is minimised: it is told so and falls silent, and is not to be stepped.
  void setResting(bool resting);
  bool resting() const { return resting_; }

  Window& window();
  void draw();
  // Does what can wait until a frame has been shown, in the time left before the next: deletes the next few pictures
  // that are no longer drawn, and once a scene that left has gone, pictures and all, hands back the room that it took.
  void afterFrame();
  Bitmap screenshot();

  // Removes everything from the stage and stops whatever runs, while the game's own services are still there.
  void shutDown();

  struct Stats {
    int nodes, tweens, timers, listeners, bodies, sounds;
    std::size_t textureBytes;
    friend bool operator==(const Stats&, const Stats&) = default;
  };
  Stats stats() const;

 private:
  void endEvent();

  std::int64_t frames_ = 0;
  bool resting_ = false;
  bool freeMemoryDue_ = false;
};

}  // namespace fennel
