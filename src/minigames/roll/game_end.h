#pragma once

#include "minigames/roll/art.h"

namespace fennel::roll {

// The frying pan at the end of the track.
class GameEnd : public Actor {
 public:
  static constexpr std::string_view wallName = "gameEnd";

  GameEnd(Group& track, App& app) : Actor(track, app) {
    addImage(art(app_, "pan"));
    friedEgg_ = addImage(art(app_, "egg-pan"), {.at = {-60, 20}, .alpha = 0});
  }

  // Builds the unseen wall across all lanes at which the egg leaps into the pan.
  void generateSensor() {
    const auto wall = parent()->addRect({100, 400}, white, {.at = {x - 100, y}, .visible = false});
    wall->name = wallName;
    app_.physics.addBody(wall, BodyType::fixed);
  }

  // The fried egg's top-left corner on the screen.
  Vec2 getEndCoordinates() const { return friedEgg_->contentBounds().point(Anchor::topLeft); }
  void showEndEgg() { tween(friedEgg_, {.alpha = 1, .time = 100ms}); }

 private:
  Ref<Image> friedEgg_;
};

}  // namespace fennel::roll
