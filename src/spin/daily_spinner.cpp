/*
 * Builds the wheel with its eggs, button and pointer, then runs a single spin as one coroutine
 * from the push to the prize. Eggs and their prize records are added in the same slot order, so
 * the slot at which the wheel stops picks the record that is sent out. DailySpinScene listens for
 * that result, removes the spinner and passes the record to the next scene.
 */
#include "spin/daily_spinner.h"

#include "catalogue/gamedata.h"
#include "spin/prize.h"
#include "toolkit/pulse.h"

namespace fennel {
namespace {

using Kind = Prize::Kind;

// Clockwise from the top, 45 degrees apart. Opposite slots are four places apart in this order,
// which addEggs relies on.
constexpr PrizeWheel::Slot slots[] = {{{-0.005, -0.33}, 0}, {{0.23, -0.23}, 45},  {{0.33, 0}, 90},
                                      {{0.23, 0.23}, 135},  {{0.005, 0.33}, 180}, {{-0.23, 0.23}, 225},
                                      {{-0.33, 0}, 270},    {{-0.23, -0.23}, 315}};

constexpr PrizeWheel::Design design{
    .picture = "Assets/Images/SpinW/wheel-rotate.png",
    .size = {337.5, 337.5},
    .slots = slots,
    .notch = 45,
    .prizeDrop = 30,
    .prizeGrowsFor = 2s,
};

double scaleOnTheWheel(Kind kind) { return kind == Kind::animal ? 0.18 : kind == Kind::color ? 0.19 : 0.2; }

// Every prize carries an animal and a tint, but they are recorded only for the kind that uses
// them.
SceneParams recordOf(const Prize& prize) {
  SceneParams record{.wrapName = prize.wrap, .gameplay = static_cast<int>(prize.kind)};
  if (prize.kind == Kind::animal) record.eggType = prize.eggType;
  if (prize.kind == Kind::color) record.rgbRandom = prize.tint;
  return record;
}

}  // namespace

DailySpinner::DailySpinner(Group& parent, App& app) : Actor(parent, app) {
  app.sound_controls.prepare_effect({{"egg-pop", "Assets/Sounds/Unlock/egg-pop.mp3"}});

  title_ = addImage("Assets/Images/SpinW/wheel-title.png", {.size = Vec2{208, 147}, .at = {cx, cy - 170}});
  wheel_ = add<PrizeWheel>(app, design);
  wheel_->place({.at = {cx, cy}, .rotation = -2002});
  addEggs();
  button_ = addImage("Assets/Images/SpinW/btn-spin.png", {.size = Vec2{116, 115}, .at = {cx, cy}});
  label_ = addImage("Assets/Images/SpinW/onbtn-spin-play.png", {.size = Vec2{97, 55}, .at = {cx, cy}, .scale = 0.9});
  pointer_ = addImage(
      "Assets/Images/SpinW/indicator-spin.png",
      {.size = Vec2{51, 49.5}, .at = {cx + 4, cy - design.size.y / 2 - 10}, .anchor = Anchor::top, .scale = 0.85});
  run();
}

void DailySpinner::show() { pulsing_ = pulse(*label_, 0.05); }

// Eggs of one kind lie opposite each other, and differ in wrapper, tint or animal.
void DailySpinner::addEggs() {
  const auto kinds = random_.shuffled(std::array{Kind::wrap, Kind::plastic, Kind::color, Kind::animal});
  const auto wrappers = random_.shuffled(gamedata::eggWrappers);
  const auto tints = random_.shuffled(std::array{Prize::blue, Prize::red});
  const auto animals = random_.shuffled(std::array{1, 2, 3});

  for (std::size_t slot = 0; slot < std::size(slots); ++slot) {
    // Slots 0 to 3 are side 0 and 4 to 7 side 1. Slots 1 and 5 thus share kinds[1] but take
    // different animals and tints; the third animal is left out.
    const std::size_t side = slot / kinds.size();
    const Prize prize{kinds[slot % kinds.size()], std::string(wrappers[slot]), animals[side], tints[side]};
    wheel_->addEgg(prize.picture(), scaleOnTheWheel(prize.kind));
    prizes_.push_back(recordOf(prize));
  }
}

Script DailySpinner::run() {
  co_await wheel_->pushed();
  onSpinStart.emit();
  label_->visible = false;
  pulsing_.cancel();
  // Saved before the spin is awaited, so it is stored even when the scene is left while the wheel
  // turns.
  app_.preference.save("free_spin", app_.device.date("%b%d"));

  co_await wheel_->spin(pointer_);
  play("egg-pop");
  pointer_->visible = button_->visible = title_->visible = false;
  co_await wheel_->presentPrize();
  // The record belongs to this spinner, so a listener that outlives it needs a copy, as
  // DailySpinScene::award takes.
  onResult.emit(prizes_[wheel_->prizeSlot()]);
}

}  // namespace fennel
