#pragma once

#include "services/actor.h"

namespace fennel {

// Canned celebrations. Reach them with App::module.
class CompFx : InApp {
 public:
  explicit CompFx(App& app);

  void play_stars(Group& group, Vec2 at);
  // Nine pieces at once, until a scene puts a shower of its own here, for every caller.
  std::function<void(Group&)> play_confetti;
  Task play_baloons(Group& group);

  // Puffs rise from the object until they are stopped. There is one steam at a time.
  void generateSteam(Group& group, const Ref<Node>& object);
  void stopSteam() { steam_.cancel(); }
  Time steam_spray_count = 100ms;

  // A smiley amid turning rays, and then balloons.
  void show_smily(Group& group);
  void clean();

  // A half-transparent black cover.
  Ref<Shape> get_blurred_image(Group& parent);

 private:
  Task steam_;
  Ref<Node> smiley_, cornerGuard_;
};

}  // namespace fennel
