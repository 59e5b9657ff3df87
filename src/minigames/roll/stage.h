#pragma once

#include "minigames/roll/game_end.h"
#include "minigames/roll/player.h"

namespace fennel::roll {

// The track: three lanes of obstacles and stars with the pan at their end. It slides along to keep the egg in view.
class Stage : public Actor {
 public:
  static constexpr double tileHeight = 329;

  Stage(Group& parent, App& app);

  // Puts the egg at the start of the top lane, and starts following it.
  void addPlayer(const Ref<Player>& egg);
  void movePlayerUp() { changeLane(-1); }
  void movePlayerDown() { changeLane(1); }
  void stopStage() { camera_.cancel(); }

  Vec2 getEndCoordinates() const { return pan_->getEndCoordinates(); }
  void showEndEgg() { pan_->showEndEgg(); }

  Signal<double> onProgress;  // How far the egg has come, as a fraction.

 private:
  Ref<Image> addTile(int number);
  Vec2 spotOnAnyLane(const Image& tile);
  void changeLane(int step);
  void updatePlayerY();
  void followPlayer();

  Ref<GameEnd> pan_;
  Ref<Player> player_;
  int lane_ = 0;  // From the top.
  double rightEdge_ = 0;
  std::optional<double> lastX_;
  Task camera_;
};

}  // namespace fennel::roll
