/*
 * Drops three closed chests, lets them hop until one is chosen, and opens that one. A single
 * hidden set of back, egg and front serves whichever chest it is: open() moves the set there and
 * hides the closed picture. opened_ then wakes awaitChoice(), and show() goes on to fade the
 * chests and bring out the egg.
 */
#include "eggs/deliveries/chest.h"

#include "toolkit/glitter.h"

namespace fennel {
namespace {

constexpr Vec2 chestSize{296, 310};
constexpr double chestScale = 0.4;

}  // namespace

ChestDelivery::ChestDelivery(Group& parent, App& app, const Egg& egg) : Delivery(parent, app, egg) {
  Place chest{.size = chestSize, .anchor = Anchor::bottom, .scale = chestScale, .visible = false};
  back_ = addImage(prop("sc7-chest-back"), chest);
  // Added between back and front, so that the egg appears to sit inside the chest.
  egg_ = Multimesh::construct(*this, egg.picture, {.size = eggSize, .scale = 0.3, .visible = false});
  front_ = addImage(prop("sc7-chest-front"), chest);

  chest.visible = true;
  for (const double column : {0.2 * W, cx, 0.8 * W}) {
    chest.at = {column, -100};
    chests_.push_back(addImage(prop("sc7-chest"), chest));
  }
}

Script ChestDelivery::show() {
  drop(chests_[0], 0ms);
  drop(chests_[1], 800ms);
  // The last chest lands at 2100ms, after the others. By then hopping_ holds all three hop
  // scripts, which open() must cancel.
  co_await drop(chests_[2], 1600ms);
  co_await awaitChoice();

  co_await wait(1500ms);
  constexpr Move fadeOut{.alpha = 0, .time = 800ms};
  for (const Ref<Image>& chest : chests_) tween(chest, fadeOut);
  tween(back_, fadeOut);
  co_await tween(front_, fadeOut);

  co_await wait(500ms);
  play("chest-egg-show");
  co_await toEggSpot(egg_, 1s, outExpo);
  egg_->visible = false;
}

Script ChestDelivery::drop(Ref<Image> chest, Time delay) {
  after(delay + 200ms, [this] { play("chest-show"); });
  co_await tween(chest, {.y = floor_, .time = 500ms, .delay = delay, .ease = outBounce});
  hopping_.push_back(hopNowAndThen(chest));
}

Script ChestDelivery::hopNowAndThen(Ref<Image> chest) {
  for (const char* sound = "chest-jump";; sound = "chest-jump-low") {
    co_await wait(5s);
    play(sound);
    tween(chest, {.y = floor_ - 50, .time = 150ms, .ease = outQuint});
    co_await tween(chest, {.y = floor_, .time = 150ms, .delay = 150ms, .ease = outQuint});
  }
}

Script ChestDelivery::awaitChoice() {
  std::vector<Task> choices;
  for (const Ref<Image>& chest : chests_) choices.push_back(released(chest).then([this, chest] { open(*chest); }));
  co_await next(opened_);
  // The choices not taken are cancelled, or a later tap would open a second chest.
  for (const Task& choice : choices) choice.cancel();
}

void ChestDelivery::open(Image& chest) {
  for (const Script& hops : hopping_) hops.cancel();
  play("chest-open");
  chest.visible = false;
  back_->visible = egg_->visible = front_->visible = true;
  back_->moveTo({chest.x, floor_});
  front_->moveTo({chest.x, floor_});
  // The egg is placed by its top-left corner. At scale 0.3 it is about 101 wide, so 55 to the left
  // roughly centres it.
  egg_->moveTo(chest.position() - Vec2{55, 100});
  // The glitter starts at the chest's top edge, 0.4 * 310 = 124 above the floor.
  generateGlitterFoam(*this, app_, {chest.x, floor_ - chestScale * chestSize.y});
  opened_.emit();
}

}  // namespace fennel
