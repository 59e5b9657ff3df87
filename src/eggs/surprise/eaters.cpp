/*
 * Keeps three hidden sprites and sends up one per shard to swallow it.
 */
#include "eggs/surprise/eaters.h"

namespace fennel {

EatingAnimals::EatingAnimals(Group& parent, App& app) : Actor(parent, app) {
  for (const SheetFiles& files : {sheet::eat, sheet::green, sheet::yellow}) {
    const ImageSheetDescriptor& descriptor = app_.sheets[files];
    animals_.push_back(
        addSprite(descriptor.getSheet(), descriptor.getSequenceData(), {.at = {cx, 0.9 * H}, .visible = false}));
  }
}

Script EatingAnimals::showEattingObj(Shard shard) {
  const Ref<Sprite> animal = animals_[nextAnimal_];
  // The turn passes on before the first wait, so a call that overlaps this one gets another
  // animal. The index runs 0, 1, 2, 0.
  nextAnimal_ = (nextAnimal_ + 1) % animals_.size();
  const double hidingPlace = H + 100;
  animal->place({.at = {shard.picture->x + shard.push, hidingPlace}});
  co_await tween(animal, {.y = H - 130, .time = 200ms, .ease = outExpo});

  play("eat");
  co_await wait(300ms);
  // Not awaited, so that the shard shrinks into the mouth while the animal chews.
  swallow(shard, animal->position() + Vec2{0, 18});
  animal->toFront();
  animal->play("eatting");
  co_await next(animal->ended);

  co_await wait(1s);
  tween(animal, {.y = hidingPlace, .time = 300ms, .ease = outExpo});
}

Script EatingAnimals::swallow(Shard shard, Vec2 mouth) {
  // A body that physics still moved would pull the picture away from the tween.
  shard.body.setType(BodyType::fixed);
  co_await tween(shard.picture, {.to = mouth, .scale = 0, .time = 500ms, .ease = outExpo});
  shard.picture->x = -100;
}

}  // namespace fennel
