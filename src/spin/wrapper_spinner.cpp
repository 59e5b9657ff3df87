/*
 * Rolls a wheel of wrapped eggs in from the left, waits for a touch, spins it and reports the
 * wrapper of the egg at the pin. The wrappers are kept in slot order, so the winning slot leads
 * back to the wrapper's name.
 */
#include "spin/wrapper_spinner.h"

#include "eggs/deliveries/delivery.h"
#include "toolkit/pulse.h"

namespace fennel {
namespace {

constexpr int wrapperCount = 12;

// Each place is a share of the disc's size: {0.21, 0.13} lies about 61 to the right of the hub and
// 38 below it.
constexpr PrizeWheel::Slot slots[] = {{{-0.005, -0.25}, 0}, {{0.21, -0.13}, 60},  {{0.21, 0.13}, 120},
                                      {{0.005, 0.25}, 180}, {{-0.21, 0.13}, 240}, {{-0.21, -0.13}, 300}};

constexpr PrizeWheel::Design design{
    .picture = "Assets/Images/Scenes/sc5-wheel.png",
    .size = {289.5, 292},
    .slots = slots,
    .notch = 1,
    .prizeDrop = 70,
    .prizeGrowsFor = 1s,
};

}  // namespace

WrapperSpinner::WrapperSpinner(Group& parent, App& app) : EggBringer(parent, app) {
  // Shuffling twelve names and keeping the first six gives each slot a different wrapper.
  for (int n = 1; n <= wrapperCount; ++n) wrappers_.push_back("wrap" + std::to_string(n));
  random_.shuffle(wrappers_);
  wrappers_.resize(std::size(slots));

  wheel_ = add<PrizeWheel>(app, design);
  wheel_->place({.at = {-500, cy + 80}, .rotation = -2000});
  playButton_ = wheel_->addImage("Assets/Images/UI/btn-play.png", {.size = Vec2{127, 118}, .scale = 0.5});
  for (const std::string& wrap : wrappers_) wheel_->addEgg(wrapperPicture(wrap), 0.2);
  pin_ = addImage("Assets/Images/Scenes/sc5-pin.png",
                  {.size = Vec2{81, 32.5}, .at = {cx + design.size.x / 2 - 20, wheel_->y}, .visible = false});
}

Script WrapperSpinner::show() {
  play("spinner-roll");
  co_await tween(wheel_, {.x = cx, .rotation = 0, .time = 3s, .ease = outExpo});
  pin_->visible = true;

  const Script pulsing = pulse(*playButton_, 0.05, [this] { play("spinner-btn-pullse"); });
  co_await wheel_->pushed();
  // Without this the pulse and its sound would go on behind the hidden button.
  pulsing.cancel();
  playButton_->visible = false;

  co_await wheel_->spin(pin_);
  pin_->visible = false;
  co_await wheel_->presentPrize();
  wheel_->prize()->visible = false;
  wrapper_ = wrappers_[wheel_->prizeSlot()];
}

}  // namespace fennel
