#include "eggs/openers/face_capsule.h"

#include <fmt/core.h>

#include "toolkit/emitters.h"

namespace fennel {
namespace {

constexpr int facesPerCapsule = 4;
constexpr Time faceFadeTime = 150ms;

}  // namespace

Gameplay3::Gameplay3(Group& parent, App& app, const Egg& egg, std::optional<int> worn)
    : CapsuleOpener(parent, app, egg, {}) {
  back_ = parts_->addImage(eggPartPicture("play3-back"), {.size = Vec2{242, 66}, .at = {cx, cy + 30}});
  addToy({.at = {cx, cy + 20}, .scale = 0.4});
  bottom_ = parts_->addImage(eggPartPicture("play3-bottom"), {.size = Vec2{250, 148}, .at = {cx, cy + 85}});
  top_ = parts_->addImage(eggPartPicture("play3-top"), {.size = Vec2{253, 216}, .at = {cx, cy - 47}});
  if (worn) worn_ = addFace(*worn);
}

Script Gameplay3::open() {
  play("show");
  intro();
  co_await nextTap();
  while (hasFacesLeft()) {
    showFace();
    ++facesShown_;
    co_await nextTap();
  }
  co_await removeTop();
  co_await nextTap();
  bottom_->visible = back_->visible = false;
}

// The child may tap all through this, and may have used up the faces by the time it shows its own.
Script Gameplay3::intro() {
  co_await wait(800ms);
  sprayStars(*this, app_, {cx, 0.8 * cy});
  co_await wait(100ms);
  if (!hasFacesLeft()) co_return;
  // The face that it came with gives way to its first own one as that one fades in, unless a tap takes it first.
  const Ref<Image> worn = std::exchange(worn_, {});
  showFace();
  worn_ = worn;
  face_->alpha = 0;
  tween(face_, {.alpha = 1, .time = faceFadeTime});
  tween(worn_, {.alpha = 0, .time = faceFadeTime});
  co_await hold(faceFadeTime);
  worn_.remove();
  ++facesShown_;
}

bool Gameplay3::hasFacesLeft() const { return facesShown_ < facesPerCapsule; }

void Gameplay3::showFace() {
  const int face = faceOrder_[facesShown_];
  play(fmt::format("face-{}", face));
  face_.remove();
  worn_.remove();
  face_ = addFace(face);
}

Ref<Image> Gameplay3::addFace(int number) {
  return parts_->addImage(fmt::format("Assets/Images/Faces/face-{}.png", number), {.at = {cx, cy - 40}, .scale = 0.5});
}

Script Gameplay3::removeTop() {
  playOneOf("popPlastic", 3);
  face_.remove();
  worn_.remove();
  co_await tween(top_, {.to = Vec2{random_.between(200, 250), 50},
                        .rotation = random_.between(-200, 200),
                        .scale = 0.5,
                        .time = random_.between(400ms, 600ms),
                        .ease = outQuart});
  co_await tween(top_, {.to = Vec2{random_.between(300, 400), H + 200},
                        .rotation = random_.between(-200, 200),
                        .scale = 1.1,
                        .time = 750ms,
                        .ease = inQuart});
}

}  // namespace fennel
