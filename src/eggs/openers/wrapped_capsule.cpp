/*
 * Opens an egg wrapped in four layers of foil around a two-part capsule. The constructor lays out
 * everything from the foot of the egg, with the toy at the back and the foil in front. open() then
 * takes six taps: four tear the foil, the fifth throws off the top and the sixth clears both
 * halves, after which the inherited show() goes on with the toy.
 */
#include "eggs/openers/wrapped_capsule.h"

#include "eggs/deliveries/delivery.h"

namespace fennel {
namespace {

constexpr Color green = Color::bytes(101, 255, 81), yellow = Color::bytes(255, 245, 81);
constexpr Vec2 toySize{240, 246.5};
constexpr int foilSteps = 4;

}  // namespace

Gameplay1::Gameplay1(Group& parent, App& app, const Egg& egg)
    : CapsuleOpener(parent, app, egg,
                    {.revealScale = 0.9, .landing = {.scale = 0.21, .belowSlot = 26, .iconScale = 1.2}}) {
  const double base = cy + eggSize.y / 2;
  touchArea_ = addHitArea(app_.utils.getImageSize("Assets/Images/Egg/egg-chocolate-step1.png"),
                          {.at = {cx + 10, base}, .anchor = Anchor::bottom});

  addToy({.size = toySize, .at = {cx, base - 30}, .anchor = Anchor::bottom, .scale = 0.7});
  const Color tint = app_.utils.plusOrMinus() < 0 ? green : yellow;
  const auto addHalf = [&](std::string_view name, Vec2 at) {
    return parts_->add<TintedHalf>(eggPartPicture(name), Place{.at = at, .anchor = Anchor::bottom, .scale = 0.96},
                                   tint);
  };
  bottom_ = addHalf("play1-bottom", {cx + 7, base - 10});
  top_ = addHalf("play1-top", {cx + 8, cy + 10});

  // The layers are added last so that they cover the capsule, and start hidden because open()
  // shows one at a time.
  for (int step = 1; step <= foilSteps; ++step) {
    foil_.push_back(parts_->addImage(wrapperPicture(egg.collection.entry(egg.index).wrap, step),
                                     {.size = eggSize, .at = {cx, base}, .anchor = Anchor::bottom, .visible = false}));
  }
}

Script Gameplay1::open() {
  playOneOf("eggShow", 2);
  for (const Ref<Image>& foil : foil_) {
    foil->visible = true;
    co_await nextTap();
    playOneOf("unwrap", 4);
    foil->visible = false;
  }

  co_await nextTap();
  playOneOf("popPlastic", 3);
  // Nothing waits for this flight, so the next tap may come at once and hide the top in mid-air.
  after(1ms, [this] { tween(top_, throwAway()); });

  co_await nextTap();
  playOneOf("popPlastic", 3);
  top_->visible = bottom_->visible = false;
}

}  // namespace fennel
