/*
 * Runs a game of eggs as one scene, from the first egg to the final show. The constructor prepares
 * sounds, physics and layers; show() starts the playEggs() script, which takes the unfinished eggs
 * in turn. When the collection is complete, endShow() plays the confetti and balloons, lines up
 * the toys and reveals the buttons. hide() stops all this, and both ways out by button pass
 * through leaveFor().
 */
#include "eggs/egg_game.h"

#include "catalogue/gamedata.h"
#include "toolkit/background.h"
#include "toolkit/comp_fx.h"
#include "toolkit/emitters.h"

namespace fennel {
namespace {

// Four hundred pieces over six seconds.
void playShower(App& app, Group& group) {
  spray(createEmitter<ConfettiEmitter>(app, {.particleDuration = 100s}), group, {0, app.screen.content.y},
        {.interval = 30ms, .ticks = 200, .perTick = 2});
}

}  // namespace

EggGame::EggGame(const SceneEntry& entry, App& app, Setup setup) : AppScene(entry, app), setup_(std::move(setup)) {
  app_.module<CompFx>().play_confetti = [&app](Group& group) { playShower(app, group); };
  app_.sound_controls.prepare_effect(setup_.ownSounds + setup_.keptSounds);
  app_.physics.start();
  app_.backbutton.reset();
  app_.backbutton.push(*this, [this] { app_.gotoScene("mainMenu", setup_.backKey); });
  addLayers();
  // The buttons are created in addLayers(), so listening has to come after it.
  listen(buttons_->homeChosen, [this] { goHome(); });
  listen(buttons_->nextChosen, [this] { playAgain(); });
}

void EggGame::show(Phase phase) {
  app_.device.askForImmersiveFullScreen();
  if (phase == Phase::will) return;
  app_.engine.scenes.removeHidden();
  game_ = playEggs();
  app_.ads->showAds();
}

void EggGame::hide(Phase phase) {
  if (phase == Phase::did) return;
  // The game script is stopped first, so that it cannot go on to another egg during the teardown.
  // Between eggs part_ is empty, hence the test.
  game_.cancel();
  if (part_) part_->destroy();
  app_.utils.cancelAllTimersAndTweens();
  app_.physics.stop();
  if (setup_.hidesAdWhenLeft) app_.ads->hideAd();
}

void EggGame::destroy() {
  part_.remove();
  // The kept sounds were prepared too, but stay loaded for after the scene.
  app_.sound_controls.dispose_sounds(setup_.ownSounds);
}

void EggGame::goHome() {
  play("click");
  app_.backbutton.pop();
  leaveFor("mainMenu", slideRight);
}

void EggGame::playAgain() {
  play("click");
  leaveFor("redirect", atOnce, {.screen = name});
}

Script EggGame::perform(Ref<EggPart> part) {
  part_ = part;
  co_await part->show();
  part->destroy();
  // Cleared so that hide() does not destroy the same part again.
  part_ = {};
}

std::vector<EggEntry> EggGame::drawEggs() {
  std::vector<EggEntry> eggs;
  for (int egg = 0; egg < eggsPerGame; ++egg) {
    // Only the first eggsInWrapName eggs take the given wrapper: with 2, eggs 0 and 1 do and the
    // rest are drawn at random.
    const bool given = params_.wrapName && egg < setup_.eggsInWrapName;
    eggs.push_back({given ? *params_.wrapName : std::string(random_.pick(gamedata::eggWrappers))});
  }
  return eggs;
}

std::vector<std::string> EggGame::drawToys() {
  return Utils::table_chunk(random_.shuffled(gamedata::toyNames()), eggsPerGame);
}

void EggGame::addLayers() {
  const auto background = add<Background>(setup_.background);
  panel_ = addImage("Assets/Images/UI/pannel.png",
                    {.size = panelSize, .at = {cx, panelYOn(app_.screen, setup_.panelY)}, .alpha = 0});
  panel_->xScale = setup_.panelXScale;
  collection_ = add<Collection>(app_, params_.eggWrapsTop.value_or(drawEggs()), params_.toysTable.value_or(drawToys()));
  // Decoded as the scene comes in, so that no egg's arrival waits for its toy.
  for (int egg = 0; egg < eggsPerGame; ++egg) preload(toyPicture(collection_->toy(egg)));
  playLayer_ = addGroup();
  const double band = app_.grayRect->height();
  balloons_ =
      add<BalloonFlyBy>(app_, setup_.balloons.value_or(BalloonFlyBy::Course{{band + 150, band + 220, band + 300}}));
  buttons_ = add<EndButtons>(app_, setup_.home, setup_.next);

  // These belong to the edges of the screen, and stay there when the view is lowered.
  y = setup_.lowered;
  // With lowered at 50 the scene moves down 50 and these layers sit 50 higher within it. The play
  // layer and the balloons are left out and do move.
  for (const Ref<Node>& layer : std::array<Ref<Node>, 4>{background, panel_, collection_, buttons_}) layer->y -= y;
}

void EggGame::leaveFor(const std::string& scene, Transition transition, SceneParams params) {
  const bool advertFirst = app_.ads->interstitialDue();
  // The advert scene comes first and receives the real destination as a parameter.
  if (advertFirst) params.next_scene = scene;
  app_.gotoScene(advertFirst ? "transition-helper-ADS" : scene, transition, std::move(params));
}

// A game that is taken up in the middle goes round until no egg is left.
Script EggGame::playEggs() {
  // currentWrap counts from 1: a value of 3 starts at egg 2 and goes 2, 3, 4, 5, 0, 1.
  for (int egg = params_.currentWrap.value_or(1) - 1; !checkFinishGame(); egg = (egg + 1) % eggsPerGame) {
    if (!collection_->entry(egg).isFinished) co_await startEgg(egg);
  }
}

bool EggGame::checkFinishGame() {
  // Each call on a complete collection starts the show, so a caller must stop at the first true,
  // as the loop in playEggs() does.
  if (collection_->complete()) endShow();
  return collection_->complete();
}

Script EggGame::endShow() {
  collection_->iconsLive = false;
  playLayer_->visible = false;

  co_await wait(1500ms);
  play("cheer");
  buttons_->disable();
  app_.module<CompFx>().play_confetti(*addGroup({.at = {0, -setup_.lowered}}));
  if (setup_.raisesBandAtCheer) app_.grayRect->toFront();
  // Not awaited: the balloons rise 7s into the 19s wait below.
  after(7s, [this] { balloons_->start(); });

  co_await wait(19s);
  tween(panel_, {.alpha = 1, .time = 600ms});
  play("toys-show-all");
  buttons_->enable();
  buttons_->toFront();
  // Panel and collection were both raised by lowered. Adding it back to the panel's y gives the
  // same height in the collection's own coordinates: 300 becomes 250, and 250 + 50 is 300 again.
  co_await collection_->lineUp(panel_->y + setup_.lowered, setup_.rowGap);
  collection_->iconsLive = true;
  buttons_->reveal();
}

}  // namespace fennel
