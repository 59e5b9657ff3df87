#include "eggs/openers/opener.h"

#include <fmt/core.h>

namespace fennel {

std::string eggPartPicture(std::string_view name) { return fmt::format("Assets/Images/EggParts/{}.png", name); }

CapsuleOpener::CapsuleOpener(Group& parent, App& app, const Egg& egg, const Farewell& farewell)
    : EggPart(parent, app), egg_(egg), farewell_(farewell) {
  visible = false;
  addTapArea();
}

Script CapsuleOpener::show() {
  visible = true;
  // Machines and deliveries leave their egg at different heights. It glides from there, so as not to jump.
  parts_->moveTo(egg_.arrivedAt - Vec2{cx, cy});
  tween(parts_, {.to = Vec2{}, .time = settlingTime, .ease = inOutQuad});

  co_await open();
  co_await toy_->success(chooseReveal(), farewell_.revealScale);
  co_await toy_->finishToy(nextTap());
  co_await toy_->successLastStep(farewell_.landing);
}

void CapsuleOpener::addToy(const Place& place) { toy_ = parts_->add<Toy>(app_, egg_.collection, egg_.index, place); }

Move CapsuleOpener::throwAway(std::optional<double> scale) {
  return {.to = Vec2{random_.between(-150, 150), -200},
          .rotation = random_.between(-200, 200),
          .scale = scale,
          .time = random_.between(400ms, 600ms),
          .ease = inOutQuad};
}

// The area reaches down over the collection, whose icons must still get their taps.
void CapsuleOpener::addTapArea() {
  onTap(addHitArea(app_.utils.getImageSize(eggPartPicture("play2-egg1.1")), {.at = {cx, cy}}), [this](const Tap&) {
    tapped_.emit();
    app_.grayRect->toFront();
    return false;
  });
}

}  // namespace fennel
