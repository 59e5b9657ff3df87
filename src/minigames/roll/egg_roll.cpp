/*
 * Joins track, egg, progress bar and buttons into one game. The steering buttons speak to the
 * stage, which moves the player and reports progress to the bar. When the player reports the end,
 * it is sent to the coordinates that the stage gives, and once that animation is complete,
 * celebrate swaps the steering buttons for the replay button. Replaying only emits a signal, and
 * the new game is left to the listener.
 */
#include "minigames/roll/egg_roll.h"

#include "minigames/roll/progress_indicator.h"

namespace fennel::roll {
namespace {

constexpr double barScale = 0.85, buttonMargin = 10;

// Prepared once a run, when the game is first played.
struct Sounds {
  explicit Sounds(App& app) {
    app.sound_controls.prepare_effect({{"cheer", "Assets/Sounds/cheer.mp3"},
                                       {"engine", "Assets/Sounds/Game/engine.wav"},
                                       {"endjump", "Assets/Sounds/Game/endjump2.mp3"},
                                       {"omelette", "Assets/Sounds/Game/omelette1.mp3"},
                                       {"star", "Assets/Sounds/Game/star1.mp3"},
                                       {"turbo", "Assets/Sounds/Game/turbo1.mp3"},
                                       {"move", "Assets/Sounds/Game/move1.mp3"},
                                       {"hit", "Assets/Sounds/Game/hit3.mp3"}});
  }
};

}  // namespace

EggRoll::EggRoll(Group& parent, App& app) : Actor(parent, app) {
  app_.module<Sounds>();
  // Physics is started before the stage and the player are made.
  app_.physics.start();
  app_.physics.setGravity({0, 9.7});

  // On a square screen the track is tall enough to hide the bar, which then has to move up.
  const auto bar = add<ProgressIndicator>(app_);
  // The smaller y is the higher place. With H at 320 the bar would sit at 96, but if tiles and bar
  // leave only 80, it goes to 80.
  const double lowest = H - Stage::tileHeight - bar->height();
  // Centring needs the width as drawn, so the bar's own width is multiplied by its scale.
  bar->place({.at = {(W - barScale * bar->width()) / 2, std::min(0.3 * H, lowest)}, .scale = barScale});

  stage_ = add<Stage>(app_);
  listen(stage_->onProgress, [bar](double fraction) { bar->setPC(fraction); });

  player_ = stage_->add<Player>(app_);
  stage_->addPlayer(player_);
  // The coordinates are asked for when the end is reached, not when this listener is set up.
  listen(player_->onEndReached, [this] { player_->playEndAnimation(stage_->getEndCoordinates()); });
  listen(player_->onEndAnimationComplete, [this] { celebrate(); });

  addButtons();
}

void EggRoll::addButtons() {
  const double bottom = H - buttonMargin, replaySize = 45 * app_.config.globalScale;
  up_ = addImage(art(app_, "btn-up"), {.at = {W - buttonMargin, bottom}, .anchor = Anchor::bottomRight});
  down_ = addImage(art(app_, "btn-down"), {.at = {buttonMargin, bottom}, .anchor = Anchor::bottomLeft});
  replay_ = addImage(
      "Assets/Images/UI/btn-replay.png",
      {.size = Vec2{replaySize, replaySize}, .at = {W / 2, bottom}, .anchor = Anchor::bottom, .visible = false});
  onRelease(up_, [this] { stage_->movePlayerUp(); });
  onRelease(down_, [this] { stage_->movePlayerDown(); });
  onRelease(replay_, [this] {
    stopGame();
    onGameRestart.emit();
  });
}

Script EggRoll::celebrate() {
  stage_->showEndEgg();
  // The fried egg gets a second to itself before the buttons change and the cheer sounds.
  co_await wait(1s);
  up_->visible = down_->visible = false;
  replay_->visible = true;
  play("cheer");
}

bool EggRoll::stopGame() {
  // The mode is checked before anything is stopped, so on false both egg and stage carry on
  // untouched. A caller that needs the game halted has to look at the answer.
  if (player_->mode() == Player::Mode::jump) return false;
  player_->stopRoll();
  stage_->stopStage();
  return true;
}

}  // namespace fennel::roll
