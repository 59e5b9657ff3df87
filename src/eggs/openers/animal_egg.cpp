/*
 * Stacks four shell pictures around the toy and shows them in stages, one tap for each step: the
 * whole egg cracks, breaks open, loses its front and then its back. All the shells exist from the
 * start, and a step only changes which are visible.
 */
#include "eggs/openers/animal_egg.h"

#include <fmt/core.h>

namespace fennel {
namespace {

constexpr Wobble strain{.to = OffsetMatrix::of({0, 0, 0, 0, 8, 0, -5, 0, -5, 0, -5, 0, 0, 0, 8, 0, -5, 0, -5, 0, 8, 0}),
                        .squash = {.time = 600ms, .delay = 100ms, .ease = outBack},
                        .settle = {.time = 600ms, .delay = 600ms, .ease = outElastic}};
constexpr Time breakingTime = 600ms;

}  // namespace

Gameplay2::Gameplay2(Group& parent, App& app, const Egg& egg, int eggType)
    : CapsuleOpener(parent, app, egg, {.landing = {.scale = 0.11, .iconScale = 1.2}}) {
  const auto addShell = [&](std::string_view stage) {
    return parts_->add<Multimesh>(eggPartPicture(fmt::format("play2-egg{}.{}", eggType, stage)));
  };
  // The order of these calls is the drawing order. The toy has to come after the back and before
  // the front to sit inside the broken shell.
  back_ = addShell("4-back");
  addToy({.at = {cx, cy}, .scale = 0.4});
  front_ = addShell("4");
  cracked_ = addShell("3");
  whole_ = addShell("1");

  // The broken shell stands on the base of the whole egg.
  const Vec2 base{cx, cy + whole_->height() / 2};
  for (const auto& shell : {back_, front_, cracked_, whole_}) {
    shell->moveTo(base - shell->size() * Anchor::bottom);
    shell->visible = shell == whole_;
  }
}

Script Gameplay2::open() {
  play("show");
  co_await nextTap();
  co_await crack(whole_, cracked_);
  co_await nextTap();
  // The back appears while the cracked shell is still in front of it, so it is already there when
  // the front takes over.
  back_->visible = true;
  co_await crack(cracked_, front_);
  co_await nextTap();
  co_await loseFront();
  co_await nextTap();
  co_await loseBack();
}

Toy::Reveal Gameplay2::chooseReveal() {
  return random_.pick(std::array{Toy::Reveal::spin, Toy::Reveal::shake, Toy::Reveal::bounce});
}

// The wobble is not awaited: the shells are swapped 600 ms into it, and the script ends after 900
// ms, before which open does not ask for the next tap.
Script Gameplay2::crack(Ref<Multimesh> before, Ref<Multimesh> after) {
  before->wobble(strain);
  co_await wait(breakingTime);
  before->visible = false;
  after->visible = true;
  play("brake");
  co_await wait(300ms);
}

Script Gameplay2::loseFront() {
  // The front slips behind the toy at once, and vanishes after 600 ms of shaking.
  front_->toBack();
  Utils::shakeObject(parts_, 1);
  co_await wait(breakingTime);
  front_->visible = false;
  play("brake");
  co_await wait(150ms);
}

// The toy stands free at once, and the script holds for another 1.6 s with the sound in between.
Script Gameplay2::loseBack() {
  back_->visible = false;
  co_await wait(breakingTime);
  playOneOf("firstseen", 3);
  co_await wait(1s);
}

}  // namespace fennel
