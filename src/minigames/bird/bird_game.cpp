#include "minigames/bird/bird_game.h"

#include "minigames/bird/mother_egg.h"

namespace fennel::bird {
namespace {

// The share of the screen's height at which a settled egg's bottom is shown.
constexpr double baseline = 0.9;

}  // namespace

BirdGame::BirdGame(Group& parent, App& app) : Actor(parent, app) {
  app_.sound_controls.prepare_effect({{"fall", "Assets/Sounds/BirdGame/fall.mp3"},
                                      {"end-fail-panel", "Assets/Sounds/BirdGame/end-fail-panel.mp3"},
                                      {"end-success", "Assets/Sounds/BirdGame/end-success.mp3"},
                                      {"aplauz", "Assets/Sounds/aplauz-2sec.mp3"}});
  app_.physics.start();
  app_.physics.setGravity({0, 9.7});

  stage_ = add<Stage>(app_);
  stage_->y = 100;
  egg_ = stage_->add<Egg>(app_);
  egg_->moveTo(stage_->currentBasket().seat());
  egg_->toBack();

  progress_ = add<ProgressIndicator>(app_);
  progress_->moveTo({W - 1.5 * progress_->width(), H / 2});
  showProgress();

  board_ = add<EndBoard>(app_);
  board_->moveTo({W / 2, H * 0.65});
  addFloor();

  jumpListener_ = listen(app_.engine.input.screenTouched, [this](const Touch&) {
    if (egg_->canJump()) jump();
    return false;
  });
  listen(egg_->eggInTheBasket, [this] { settle(); });
  listen(egg_->onNewYPosition, [this] { scroll(); });
  listen(board_->endBoardBtnClicked, [this](EndBoard::Button button) { onBoardButton(button); });
}

void BirdGame::addFloor() {
  floor_ = addRect({3 * W, 10}, white, {.at = {-W, H * baseline}, .anchor = Anchor::left, .visible = false});
  listen(app_.physics.addBody(floor_, BodyType::fixed).collided(), [this](const Collision&) { lose(); });
}

void BirdGame::jump() {
  const std::optional<Vec2> target = stage_->getNextBasketCoords();
  if (!target) return;
  stage_->insert(egg_);
  egg_->moveTo(stage_->currentBasket().seat());
  egg_->JumpUp(*target);
  stage_->setNextBasket();
}

void BirdGame::settle() {
  stage_->currentBasket().receive(egg_);
  if (stage_->atTheTop()) win();
}

// Scrolling the stage leaves its bodies where they are, so the floor has to climb after the egg. Once the egg has
// fallen there is no floor, and nothing to follow.
void BirdGame::scroll() {
  if (floor_ && !stage_->atTheTop()) {
    const double distance = H * baseline - egg_->contentBounds().yMax;
    floor_->y -= distance;
    stage_->moveYBy(distance);
  }
  showProgress();
}

void BirdGame::showProgress() { progress_->setPC(static_cast<double>(stage_->currentNumber()) / Stage::numBaskets); }

Script BirdGame::win() {
  reset();
  showProgress();
  co_await wait(250ms);

  app_.utils.cancelAllTweens();
  tween(egg_, {.alpha = 0, .time = 350ms, .ease = inExpo});
  const auto baby = stage_->currentBasket().add<MotherEgg>(app_);
  baby->toBack();
  baby->show();
  play("end-success");
  co_await wait(3s);

  play("aplauz");
  showBoard();
}

Script BirdGame::lose() {
  reset();
  egg_->giveUp();
  play("fall");
  floor_.remove();
  co_await wait(1s);

  showBoard();
  play("end-fail-panel");
  egg_->remove();
}

// The board stands in front of a row of nests. Where its top edge would cut through a nest, as on a squat screen, it
// is raised until it hides the whole of it. After a fall the nests go on swinging, so one that is beside the board
// now counts as well if its swing can take it behind.
void BirdGame::showBoard() {
  const Rect board = board_->contentBounds();
  double raise = 0;
  for (const Rect& nest : stage_->nestsOnScreen()) {
    const bool across = nest.xMax > board.xMin && nest.xMin < board.xMax;
    if (across && nest.yMin < board.yMin && board.yMin < nest.yMax) raise = std::max(raise, board.yMin - nest.yMin);
  }
  board_->y -= raise;
  board_->show();
}

void BirdGame::onBoardButton(EndBoard::Button button) {
  app_.utils.cancelAllTweens();
  egg_->closeAll();
  (button == EndBoard::Button::restart ? onGameRestart : onGameGoHome).emit();
}

}  // namespace fennel::bird
