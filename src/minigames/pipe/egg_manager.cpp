/*
 * Makes eggs one by one at random gaps and turns their collisions into signals. The eggs_ list is
 * never shortened, because its length sets the pace, numbers the next egg and ends the spawning.
 * Whether an egg still counts is told by its inPlay task, which both ways of removal cancel.
 */
#include "minigames/pipe/egg_manager.h"

#include "catalogue/pipe_shapes.h"

namespace fennel::pipe_game {
namespace {

constexpr double eggScale = 0.28;

// The gaps after the first ten eggs, the second ten and the last ten.
constexpr struct { Time shortest, longest; } gaps[] = {{3000ms, 7000ms}, {2000ms, 6000ms}, {1500ms, 4000ms}};

}  // namespace

Egg::Egg(Group& parent, App& app, Vec2 at, int colorNumber, int number)
    : Image(parent, app.sheets[sheet::pipeGame].frame("egg" + std::to_string(colorNumber))),
      color(colorNumber),
      index(number) {
  name = "egg";
  place({.at = at, .scale = eggScale});
  body = app.physics.addBody(*this, BodyType::dynamic, shapes::pipe.physicsData(eggScale / 2).get("egg1"));
}

void Egg::softRemove() {
  inPlay.cancel();
  body.remove();
}

void Egg::delayedRemove() {
  inPlay.cancel();
  hasFinished = false;
  after(2500ms, [this] { remove(); });
}

EggManager::EggManager(Group& parent, App& app, Vec2 spawnPoint) : Actor(parent, app), spawnPoint_(spawnPoint) {
  spawning_ = spawn();
}

Ref<Egg> EggManager::getFirstEgg() const {
  const auto first = std::ranges::find_if(eggs_, [](const Ref<Egg>& egg) { return egg->inPlay.running(); });
  return first == eggs_.end() ? Ref<Egg>() : *first;
}

Script EggManager::spawn() {
  co_await hold(1s);
  while (std::ssize(eggs_) < eggsInAGame) {
    // The gap is drawn before the egg joins the list, so the last draw sees 29 eggs and reads
    // gaps[2]. Drawn afterwards it would read past the table.
    const Time gap = drawGap();
    eggCreated.emit();
    createEgg();
    co_await hold(gap);
  }
}

Time EggManager::drawGap() {
  const auto [shortest, longest] = gaps[eggs_.size() / 10];
  return random_.between(shortest, longest);
}

void EggManager::createEgg() {
  Egg& egg = *eggs_.emplace_back(add<Egg>(app_, spawnPoint_, colorBag_.deal(), static_cast<int>(eggs_.size()) + 1));
  play("egg-coming");

  listen(egg.body.collided(), [this, &egg](const Collision& contact) {
    // An egg resting on the flap may touch it repeatedly, but hasFinished lets only the first
    // contact through.
    if (!contact.began() || contact.other->name != "cap" || egg.hasFinished) return;
    onCapTouched.emit(egg);
    egg.hasFinished = true;
  });
  egg.inPlay = listen(egg.body.preCollided(), [this, &egg](const Collision& contact) {
    if (auto* other = dynamic_cast<Egg*>(contact.other.get())) bump(egg, *other);
  });
}

// Each of the two eggs comes here. The older one is knocked out, and falls through everything.
void EggManager::bump(Egg& egg, Egg& other) {
  // Marked on both, so that the flap's sound does not follow when either reaches it.
  egg.hasTouchedCap = other.hasTouchedCap = true;
  play("egg-hitting-other-egg");
  // When eggs 4 and 5 meet, only the call with 4 as egg passes, so one miss is reported. Egg 5
  // stays in play.
  if (egg.index < other.index) {
    egg.body.setSensor(true);
    egg.delayedRemove();
    egg.toBack();
    onEggMissed.emit(egg);
  }
  hold(200ms).then([this] { play("egg-falling-not-eaten"); });
}

}  // namespace fennel::pipe_game
