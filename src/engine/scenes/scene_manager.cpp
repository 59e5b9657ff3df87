/*
 * Runs each change of scene in steps: gotoScene passes a request to begin, which builds or reuses
 * the view through open; update moves the effect on by the scheduler's clock, and end closes the
 * change and starts the request that waited. While change_ holds a value, new requests only go
 * into waiting_. Effects move and fade the frame around a view, never the view itself, and they
 * finish only if update keeps being called.
 */
#include "engine/scenes/scene_manager.h"

#include "engine/display/display.h"

namespace fennel {
namespace {

using Phase = Scene::Phase;

Vec2 directionOf(Effect effect) {
  switch (effect) {
    case Effect::slideLeft: return {-1, 0};
    case Effect::slideRight: return {1, 0};
    case Effect::slideUp: return {0, -1};
    case Effect::slideDown: return {0, 1};
    default: return {};
  }
}

// Null is skipped because the first change has no scene to leave.
void pose(const Ref<Scene>& scene, Vec2 at, double alpha) {
  if (!scene) return;
  scene->parent()->moveTo(at);
  scene->parent()->alpha = alpha;
}

}  // namespace

SceneManager::SceneManager(Display& display, Input& input, Audio& audio, Journal& journal)
    : display_(display),
      input_(input),
      audio_(audio),
      journal_(journal),
      layer_(display.stage().addGroup()),
      veil_(layer_->addRect(display.screen.size(), white, {.anchor = Anchor::topLeft, .alpha = 0})) {}

void SceneManager::define(const std::string& name, Factory factory) { modules_[name].factory = std::move(factory); }

Ref<Scene> SceneManager::currentScene() const { return knows(current_) ? modules_.at(current_).view : Ref<Scene>(); }

bool SceneManager::report(const std::string& name) const {
  if (!knows(name)) journal_.print("there is no scene named \"" + name + '"');
  return !knows(name);
}

void SceneManager::gotoScene(const std::string& name, Transition transition, std::any params) {
  if (report(name)) return;
  waiting_ = Request{name, transition, std::move(params)};
  // The request leaves waiting_ before begin runs, so a hook that calls gotoScene meanwhile fills
  // waiting_ anew and does not disturb the request in progress.
  if (!change_) begin(*std::exchange(waiting_, std::nullopt));
}

void SceneManager::begin(const Request& request) {
  change_ = Change{request.transition, display_.scheduler.now(), currentScene()};
  {
    // The scene is on its way out: a page that the cancel turns, say, turns without a sound.
    const Audio::Hush leaving(audio_);
    input_.cancelTouches();
  }
  input_.locked = true;
  // Has to come before open: a scene that is just now the overlay is then built afresh, without
  // the barrier in its old frame.
  hideOverlay();
  if (change_->leaving) change_->leaving->hide(Phase::will);

  // A scene that is entered from itself has to be gone before it can be made again.
  if (change_->leaving && request.name == current_) {
    change_->leaving->hide(Phase::did);
    removeScene(current_, Removal::recycleOnly);
  }
  previous_ = std::exchange(current_, request.name);
  try {
    change_->entering = open(current_, request.params);
  } catch (...) {
    // A factory that throws leaves no change pending, so input works and the next gotoScene starts
    // at once.
    current_ = previous_;
    change_.reset();
    input_.locked = false;
    throw;
  }
  change_->entering->show(Phase::will);
  // Shows the effect's first moment. With Effect::none it ends the whole change before begin
  // returns.
  update();
}

Ref<Scene> SceneManager::open(const std::string& name, const std::any& params) {
  journal_.note(event::Scene{name});
  Module& module = modules_.at(name);
  // A view that was kept is shown again as it is, and params then go unused.
  if (!module.view) {
    module.frame.remove();
    module.frame = layer_->add<Container>(display_.screen.size(), Container::Origin::anchor);
    module.frame->anchor = Anchor::topLeft;
    module.view = module.factory({*module.frame, name, params, module.state});
  }
  module.frame->visible = true;
  module.frame->toFront();
  veil_->toFront();
  return module.view;
}

void SceneManager::update() {
  if (!change_) return;
  const auto [effect, time] = change_->transition;
  const Time elapsed = display_.scheduler.now() - change_->start;
  // The margin also covers a time of zero: 0 > -1us holds, so the division below is not reached.
  if (effect == Effect::none || elapsed > time - 1us) return end();
  showEffect(elapsed / time);
}

void SceneManager::showEffect(double progress) {
  const auto& [transition, start, leaving, entering] = *change_;
  if (transition.effect == Effect::fade) {
    // A veil of the background colour fades each scene as a whole, so that none of its layers shows through another.
    veil_->fill = display_.background;
    // Rises from 0 to 1 at half time and falls again: progress 0.25 gives 0.5, and 0.5 gives 1.
    // The scenes are swapped at that peak, behind the opaque veil.
    veil_->alpha = 1 - std::abs(2 * progress - 1);
    pose(leaving, {}, progress < 0.5 ? 1 : 0);
    pose(entering, {}, progress < 0.5 ? 0 : 1);
  } else if (transition.effect == Effect::crossFade) {
    pose(entering, {}, progress);
  } else {
    const Vec2 way = directionOf(transition.effect) * display_.screen.size();
    // Both frames stay one screen apart. Sliding left on a screen 320 wide, an eased share of 0.25
    // puts the leaving one at -80 and the entering one at 240.
    pose(leaving, way * inOutQuad(progress), 1);
    pose(entering, way * (inOutQuad(progress) - 1), 1);
  }
}

void SceneManager::end() {
  const Change change = *change_;
  veil_->alpha = 0;
  pose(change.entering, {}, 1);
  if (change.leaving) {
    change.leaving->parent()->visible = false;
    change.leaving->hide(Phase::did);
  }
  // change_ is still set while these hooks run, so a gotoScene from one of them waits for the end
  // of this function.
  if (change.entering) change.entering->show(Phase::did);
  if (change.leaving && recycleOnSceneChange) removeScene(previous_, Removal::recycleOnly);

  change_.reset();
  input_.locked = false;
  if (waiting_) begin(*std::exchange(waiting_, std::nullopt));
}

void SceneManager::showOverlay(const std::string& name, const std::any& params) {
  if (report(name) || change_ || name == current_) return;
  hideOverlay();
  input_.cancelTouches();
  overlay_ = name;
  const Ref<Scene> overlay = open(name, params);
  const auto barrier = overlay->parent()->addHitArea(display_.screen.size(), {.anchor = Anchor::topLeft});
  // Behind the overlay's own objects, the barrier gets only what they leave unanswered.
  barrier->toBack();
  barrier->onTouch([](const Touch&) { return true; });
  barrier->onTap([](const Tap&) { return true; });
  for (const Phase phase : {Phase::will, Phase::did}) {
    if (overlay) overlay->show(phase);
  }
}

void SceneManager::hideOverlay(Removal removal) {
  if (overlay_.empty()) return;
  // Emptied before the hooks run, so a hook that calls hideOverlay again finds nothing to hide.
  const std::string name = std::exchange(overlay_, {});
  const Ref<Scene> overlay = modules_.at(name).view;
  for (const Phase phase : {Phase::will, Phase::did}) {
    if (overlay) overlay->hide(phase);
  }
  removeScene(name, removal);
  input_.cancelTouches();
}

void SceneManager::removeScene(std::string_view name, Removal removal) {
  const auto found = modules_.find(name);
  if (found == modules_.end()) return;
  Module& module = found->second;
  // The view is taken out of the module first, so destroy cannot run twice for it, and the frame
  // goes only afterwards, while destroy still has its objects.
  if (const Ref<Scene> view = std::exchange(module.view, {})) view->destroy();
  module.frame.remove();
  if (removal == Removal::entirely) module.state.reset();
}

void SceneManager::removeHidden(Removal removal) {
  for (const auto& [name, module] : modules_) {
    // The visible frame spares a scene that is still leaving under an effect. removeScene empties
    // modules but does not erase them, so the loop's iterator stays valid.
    if (name != current_ && name != overlay_ && !(module.frame && module.frame->visible)) removeScene(name, removal);
  }
}

}  // namespace fennel
