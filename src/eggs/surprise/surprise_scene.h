/*
 * Declares the scene, whose members also fix its random choices and its stacking order.
 */
#pragma once

#include "eggs/deliveries/delivery.h"
#include "eggs/egg_game.h"
#include "eggs/surprise/surprise_egg.h"

namespace fennel {

// Six wrapped eggs, each brought by a different delivery and unwrapped tap by tap.
class SurpriseScene : public EggGame {
 public:
  SurpriseScene(const SceneEntry& entry, App& app);

  void show(Phase phase) override;

 private:
  static Setup setup(App& app);

  Script startEgg(int egg) override;
  void playAgain() override;

  const double eggLift_ = app_.config.aspect == Aspect::sq ? 40 : 10;
  // Indexed by egg. There are seven kinds for six eggs, so none repeats and one sits out.
  const std::array<Delivery::Kind, 7> deliveryOrder_;
  const std::array<bool, eggsPerGame> eatFlags_ = random_.shuffled(std::array{true, false, true, false, true, false});
  // Later groups lie above earlier ones: front shards pass over the eaters, and the eaters over
  // the egg.
  Ref<Group> eggLayer_ = playLayer_->addGroup();
  Ref<EatingAnimals> eaters_ = playLayer_->add<EatingAnimals>(app_);
  Ref<Group> frontShardLayer_ = playLayer_->addGroup();
  Ref<Node> tapArea_;
  Ref<SurpriseEgg> egg_;
};

}  // namespace fennel
