/*
 * Stacks a whole shell, its two halves and a hidden toy in one place. Opening hides the whole
 * shell and starts three scripts side by side, for the bottom, the top and the toy, which are
 * timed to fit together; prize() then gives the toy to the game.
 */
#include "minigames/basket/egg.h"

namespace fennel::basket {
namespace {

constexpr double eggScale = 0.8;
constexpr Vec2 sunkInBasket{0, 25};
constexpr Time topTiltTime = 400ms;

}  // namespace

Egg::Egg(Group& parent, App& app, const std::string& toyName, const std::string& eggFrame) : BasketObject(parent, app) {
  whole_ = addImage(frame(eggFrame), {.at = sunkInBasket, .anchor = Anchor::topLeft, .scale = eggScale});
  const Vec2 size = whole_->size() * eggScale;

  const auto halves = addGroup({.at = sunkInBasket});
  bottom_ = halves->addImage(frame(eggFrame + "-bottom"),
                             {.at = {0, size.y}, .anchor = Anchor::bottomLeft, .scale = eggScale});
  top_ = halves->addImage(frame(eggFrame + "-top"), {.scale = eggScale});
  // Placed by its centre, the top needs half its drawn size to put its corner at the group's
  // origin.
  top_->moveTo(top_->size() * eggScale / 2);

  if (toyName.empty()) return;
  toy_ = add<Toy>(toyName, 80);
  toy_->place({.at = sunkInBasket + size / 2, .scale = eggScale, .visible = false});
  toy_->toBack();
}

Ref<Toy> Egg::prize() {
  // An unopened egg and an opened one without a toy both give an empty Ref.
  if (!isOpen_) return {};
  setToyFront();
  return toy_;
}

void Egg::setToyFront() {
  if (toy_) toy_->toFront();
}

void Egg::onOpened() {
  play("egg-open");
  whole_->visible = false;
  dropBottom();
  throwTop();
  if (toy_) raiseToy();
}

Script Egg::dropBottom() {
  co_await tween(bottom_, {.y = bottom_->y + bottom_->height(), .time = 200ms});
  bottom_.remove();
}

Script Egg::throwTop() {
  co_await tween(top_, {.to = top_->position() - Vec2{30, 50}, .rotation = -30, .time = topTiltTime, .ease = outExpo});
  co_await tween(top_, {.to = Vec2{-100, -100}, .time = 500ms, .ease = outExpo});
  top_.remove();
}

Script Egg::raiseToy() {
  toy_->visible = true;
  // As long as the top's first tween, so the toy rises when the top starts to fly off.
  co_await hold(topTiltTime);
  co_await tween(toy_, {.y = toy_->y - toy_->height() / 2, .scale = eggScale * 1.2, .time = 500ms, .ease = inQuad});
  Utils::shakeObject(toy_, 15);
}

}  // namespace fennel::basket
