/*
 * Lays the whole track once, from left to right, and then shifts itself each frame to follow the
 * egg. The constructor builds the tiles, the items and the pan; `addPlayer` must come before any
 * lane change, which needs the egg.
 */
#include "minigames/roll/stage.h"

#include "catalogue/egg_physics.h"

namespace fennel::roll {
namespace {

constexpr int tileCount = 35, firstItemTile = 3, lastItemTile = 31;
constexpr double tileStep = 231;

// How high above the bottom of the screen the centres of the egg and of an item are.
struct Lane {
  double egg, item;
};
constexpr std::array<Lane, 3> lanes{{{270, 280}, {186, 195}, {100, 110}}};

constexpr double cameraEasing = 0.1;

}  // namespace

Stage::Stage(Group& parent, App& app) : Actor(parent, app) {
  const auto starGap = [this] { return random_.between(6, 9); };
  // The first star lies on tile 8 to 11 and each later one 6 to 9 tiles further on. The other
  // tiles from 3 to 31 get an obstacle.
  int starTile = 2 + starGap();
  Ref<Image> tile;
  for (int number = 1; number <= tileCount; ++number) {
    tile = addTile(number);
    if (number < firstItemTile || number > lastItemTile) continue;
    if (number == starTile) {
      add<Star>(app_, spotOnAnyLane(*tile));
      starTile += starGap();
    } else {
      add<Obstacle>(app_, spotOnAnyLane(*tile));
    }
  }
  rightEdge_ = tile->x + tile->width();

  pan_ = add<GameEnd>(app_);
  pan_->moveTo({tile->x + 80, H - 0.75 * tileHeight});
  pan_->generateSensor();
}

Ref<Image> Stage::addTile(int number) {
  const auto tile =
      addImage(art(app_, "wood-pattern"), {.at = {tileStep * (number - 1), H}, .anchor = Anchor::bottomLeft});
  app_.physics.addBody(tile, BodyType::fixed, EggRollPhysics.physicsData(0.5).get("wood-pattern"));
  return tile;
}

Vec2 Stage::spotOnAnyLane(const Image& tile) { return {tile.x + tile.width() / 2, H - random_.pick(lanes).item}; }

void Stage::addPlayer(const Ref<Player>& egg) {
  player_ = egg;
  insert(egg);
  egg->moveTo({30, H - lanes[lane_].egg});
  camera_ = onFrame([this] { followPlayer(); });
}

void Stage::changeLane(int step) {
  const int lane = lane_ + step;
  if (!player_->canSteer() || lane < 0 || lane >= std::ssize(lanes)) return;
  lane_ = lane;
  updatePlayerY();
}

void Stage::updatePlayerY() {
  player_->positionY(H - lanes[lane_].egg);
  play("move");
}

void Stage::followPlayer() {
  // With the egg at 500 the target is -400 - 50 = -450, which shows it 50 from the left. The lower
  // limit stops the track's right end from coming inside the screen.
  const double target = std::max(std::min(0.0, 100 - player_->x) - 50, W - rightEdge_);
  // The first frame starts on the target; later ones cover a tenth of the remaining way.
  lastX_ = x = std::lerp(lastX_.value_or(target), target, cameraEasing);
  onProgress.emit(player_->x / (width() - 200));
}

}  // namespace fennel::roll
