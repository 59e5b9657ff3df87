#include "eggs/gumball/machine.h"

#include <fmt/core.h>

#include "catalogue/gamedata.h"
#include "toolkit/pulse.h"

namespace fennel {
namespace {

constexpr std::array<std::string_view, 8> eggPool{"egg-2", "egg-3", "egg-4", "egg-5",
                                                  "egg-3", "egg-4", "egg-1", "egg-2"};

}  // namespace

GumballMachine::GumballMachine(Group& parent, App& app, double eggDrop)
    : EggBringer(parent, app), pool_(random_.shuffled(eggPool)), eggDrop_(eggDrop) {
  preload(sheet::eggTypes.image);
}

Script GumballMachine::show() {
  co_await fadeIn();
  play("egg-fall2");
  dropEggs();
  co_await waitForPress();
  co_await dispense(pressedButton_);
  co_await showEgg();
}

Script GumballMachine::waitForPress() {
  std::vector<Task> pulses;
  for (const auto& button : buttons_) pulses.push_back(pulse(*button));
  inputOpen_ = true;
  co_await next(buttonPressed_);
  inputOpen_ = false;
  for (const Task& pulsing : pulses) pulsing.cancel();
}

Script GumballMachine::showEgg() {
  const Ref<Image> egg = chosen_.picture;
  chosen_.body.remove();
  co_await wait(1s);
  topLayer_->insert(egg);
  egg->rotation = 0;
  // The top layer can show the egg higher than the layer that it leaves. Where that is above the screen, as where the
  // machine was lifted and shrunk to fit a squat one, the egg comes down until it is seen whole.
  if (const double top = egg->contentBounds().yMin; top < 0) {
    egg->moveTo(topLayer_->toLocal(egg->contentPosition() - Vec2{0, top}));
  }
  for (const auto& layer : {machineLayer_, chuteLayer_}) tween(layer, {.alpha = 0, .time = 200ms});
  play(random_.pick(gamedata::soundsEggShow));
  // Where the egg ends if the machine has not been fitted to the screen. The point in the machine's own coordinates is
  // taken for the same point in its parent's: that assumes an unfitted machine stands at its parent's origin, unscaled
  // and unturned, which is how it is built.
  const Vec2 unfitted = parent()->toContent(toLocal(topLayer_->toContent({cx, cy + eggDrop_})));
  co_await tween(egg, {.to = topLayer_->toLocal(unfitted), .scale = 1 / xScale, .time = 1200ms, .ease = outElastic});
  wrapper_ = chosen_.wrap;
  eggSpot_ = egg->contentPosition();
}

Rect GumballMachine::reach() const { return chuteLayer_->contentBounds().joined(machineLayer_->contentBounds()); }

void GumballMachine::fitInto(const Rect& room) {
  const Rect drawn = reach();
  if (drawn.yMin >= room.yMin && drawn.yMax <= room.yMax) return;
  const double scale = std::min(1.0, room.height() / drawn.height());
  const double bottom = std::clamp(drawn.yMax, room.yMin + drawn.height() * scale, room.yMax);
  const Vec2 foot = toLocal({drawn.centre().x, drawn.yMax});
  setScale(scale);
  moveTo(parent()->toLocal({drawn.centre().x, bottom}) - foot * scale);
}

Ref<Image> GumballMachine::addPicture(Group& layer, std::string_view name, const Place& place) {
  return layer.addImage(fmt::format("Assets/Images/Gumball/{}.png", name), place);
}

void GumballMachine::addButton(Vec2 at) {
  const int number = static_cast<int>(buttons_.size());
  buttons_.push_back(addPicture(*machineLayer_, "btn-play", {.size = Vec2{44, 44}, .at = at}));
  onTouch(buttons_.back(), [this, number](const Touch& touch) {
    if (touch.phase != Touch::Phase::ended) return true;
    if (!inputOpen_) return false;
    pressedButton_ = number;
    buttonPressed_.emit();
    return true;
  });
}

void GumballMachine::addWall(Group& layer, Vec2 corner, Vec2 size) {
  const auto wall = layer.addRect(size, white, {.at = corner, .anchor = Anchor::topLeft});
  app_.physics.addBody(wall, BodyType::fixed, {.density = 1.6, .friction = 0.3, .bounce = 0});
}

GumballMachine::Egg GumballMachine::addEgg(std::string_view wrap, Vec2 at, double scale,
                                           std::span<const Fixture> fixtures) {
  const auto picture = machineLayer_->addImage(app_.sheets[sheet::eggTypes].frame(wrap), {.at = at, .scale = scale});
  picture->toBack();
  return {wrap, picture, app_.physics.addBody(picture, BodyType::dynamic, fixtures)};
}

Vec2 GumballMachine::pointIn(const Rect& area) {
  return {random_.between(area.xMin, area.xMax), random_.between(area.yMin, area.yMax)};
}

void GumballMachine::toss(std::span<const Egg> eggs, const Rect& impulses) {
  for (const Egg& egg : eggs) egg.body.applyImpulse(pointIn(impulses));
}

}  // namespace fennel
