/*
 * Builds a capsule in two halves around a toy and plays its opening, which the inherited show()
 * awaits. The toy, halves, prop and speed lines share parts_ and so glide into place as one, while
 * the glow and stars belong to effects_ and stay put. open() takes seven taps: four for the prop's
 * shuffled moves, one to throw the prop away, one to lift the top and one to clear the bottom.
 */
#include "eggs/openers/prop_capsule.h"

#include "catalogue/gamedata.h"
#include "toolkit/emitters.h"

namespace fennel {
namespace {

constexpr Color blue = Color::bytes(0, 168, 255), red = Color::bytes(255, 32, 32).faded(0.8);
constexpr EmitterSettings dots{.radiusRange = 160,
                               .particleDuration = 800ms,
                               .endAlpha = 0.3,
                               .particleImage = "common/Images/circle.png",
                               .particleImageSize = {6, 6}};
// The times add up to 700 + 600 + 500 + 200 = 2000 ms, the 2 s for which removeTop() raises the
// top, so the lines vanish as it flies off. Change both together.
constexpr std::pair<std::string_view, Time> gears[] = {
    {"notslow", 700ms}, {"normal", 600ms}, {"fast", 500ms}, {"turbo", 200ms}};

}  // namespace

Gameplay4::Gameplay4(Group& parent, App& app, const Egg& egg, std::optional<int> tint)
    : CapsuleOpener(parent, app, egg, {}), halfAndHalf_(!tint) {
  // This group is added after parts_, so without this call the glow would lie over the capsule.
  effects_->toBack();
  glow_ = effects_->addImage(eggPartPicture("glow-egg"), {.size = Vec2{328, 447}, .at = {cx, cy}, .alpha = 0});

  addToy({.at = {cx, cy + 20}, .scale = 0.4});
  // A given tint below 0 makes blue and any other makes red; without one, chance decides.
  const Color color = (tint ? *tint : app_.utils.plusOrMinus()) < 0 ? blue : red;
  bottom_ = parts_->add<TintedHalf>(eggPartPicture("play4-bottom"), Place{.size = Vec2{228, 168}, .at = {cx, cy + 70}},
                                    color);
  top_ =
      parts_->add<TintedHalf>(eggPartPicture("play4-top"), Place{.size = Vec2{221, 168}, .at = {cx, cy - 75}}, color);

  const gamedata::Prop prop = random_.pick(gamedata::props);
  prop_ = parts_->addImage("Assets/Images/Props/" + std::string(prop.name),
                           {.at = {cx + prop.x, cy + prop.y}, .scale = 0.5});
  const ImageSheetDescriptor& lines = app_.sheets[sheet::lines];
  lines_ = parts_->addSprite(lines.getSheet(), lines.getSequenceData(),
                             {.at = {cx, cy - 35}, .scale = 0.65, .visible = false});
}

Script Gameplay4::open() {
  play("show");
  app_.grayRect->toFront();
  if (halfAndHalf_) {
    // Both halves end in the one colour picked in the constructor, and turn during the settling
    // glide.
    top_->turnFrom(red, settlingTime);
    bottom_->turnFrom(blue, settlingTime);
  }
  for (const PropMove move : moves_) {
    co_await nextTap();
    co_await moveProp(move);
  }
  co_await nextTap();
  // Not awaited, so the tap for the top already counts while the prop is in flight.
  tween(prop_, throwAway(0.3));
  co_await nextTap();
  co_await removeTop();
  co_await nextTap();
  bottom_->visible = false;
}

Task Gameplay4::moveProp(PropMove move) {
  switch (move) {
    case PropMove::popUp: playOneOf("popup-", 2); return app_.utils.moveZoomIn(prop_, 300ms);
    case PropMove::upDown: playOneOf("moveupdown-", 2); return Utils::moveShakeIt(prop_);
    case PropMove::leftRight: playOneOf("moveleftright-", 2); return Utils::moveBounce(prop_);
    default: playOneOf("shakeleftright-", 2); return Utils::moveUpDown(prop_);
  }
}

Script Gameplay4::removeTop() {
  play("open");
  glow();
  sprayStars(*effects_, app_, {cx, 0.3 * H}, dots, {.interval = 50ms, .ticks = 25});
  speedUp();
  co_await tween(top_, {.y = top_->y - 20, .time = 2s, .ease = inOutQuad});
  co_await tween(top_, throwAway(0.3));
}

Script Gameplay4::glow() {
  // The glow takes 1 s to rise, holds for 0.5 s and fades for 1 s, 2.5 s in all.
  co_await tween(glow_, {.alpha = 1, .time = 1s});
  tween(glow_, {.alpha = 0, .time = 1s, .delay = 500ms});
}

Script Gameplay4::speedUp() {
  lines_->visible = true;
  for (const auto& [sequence, time] : gears) {
    lines_->play(sequence);
    co_await wait(time);
  }
  lines_.remove();
}

}  // namespace fennel
