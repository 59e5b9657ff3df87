/*
 * Holds seven physics eggs between two fixed bowl halves, tosses them, and moves one to the slot
 * with a tween. The shared constructor builds the bowl, and each machine then adds its own
 * pictures, slot and button, where the order of the calls decides what covers what. The inherited
 * show calls dropEggs before dispense, and dispense has to leave chosen_ set, because show goes on
 * to enlarge that egg.
 */
#include "eggs/gumball/bowl_machines.h"

#include "eggs/gumball/bowl_shapes.h"

namespace fennel {

BowlMachine::BowlMachine(Group& parent, App& app, const Layout& layout)
    : GumballMachine(parent, app, layout.eggDrop),
      contentLayer_(addGroup({.at = {0, cramped_ ? layout.crampedOffset : layout.offset}, .alpha = 0})),
      layout_(layout) {
  app_.physics.start();
  addBowlHalf(layout.floor, bowl::floor(layout.shoulder));
  addBowlHalf(layout.dome, bowl::dome());
  // Inside the content layer both layers share its offset and its fade. The content layer was
  // added after the top layer, so the top layer has to be brought forward again.
  contentLayer_->insert(chuteLayer_);
  contentLayer_->insert(machineLayer_);
  topLayer_->toFront();
}

void BowlMachine::addBowlHalf(double height, const std::vector<Fixture>& fixtures) {
  app_.physics.addBody(contentLayer_->addGroup({.at = {cx, cy + height}}), BodyType::fixed, fixtures);
}

// Hidden walls turn the slot picture into a cup that is open at the top. With a slot of 56 by 70,
// the sides cover 0 to 5 and 50 to 55 across, and the floor lies from 70 to 75 down.
void BowlMachine::addSlot(Group& layer) {
  slot_ = addPicture(layer, "slot", {.size = slotSize, .at = {cx, cy + layout_.slot}});
  const Vec2 corner = slot_->position() - slotSize / 2;
  const auto walls = chuteLayer_->addGroup({.alpha = 0});
  addWall(*walls, corner, {5, slotSize.y});
  addWall(*walls, corner + Vec2{50, 0}, {5, slotSize.y});
  addWall(*walls, corner + Vec2{0, slotSize.y}, {slotSize.x, 5});
}

void BowlMachine::dropEggs() {
  const std::vector<Fixture> shape = bowl::egg();
  for (const Vec2 start : layout_.eggStarts) {
    // The count of eggs so far serves as the index, so the seven eggs take the first seven of the
    // eight shuffled wrappers and the last goes unused.
    eggs_.push_back(addEgg(pool_[eggs_.size()], Vec2{cx, cy} + start, 0.18, shape));
  }
}

Task BowlMachine::sendNearestEggToSlot() {
  const Vec2 button = buttons_.front()->position();
  chosen_ = std::ranges::min(eggs_, {}, [&](const Egg& egg) { return distance(egg.picture->position(), button); });
  // In the chute layer the egg is drawn behind the machine layer on its way to the slot.
  chuteLayer_->insert(chosen_.picture);
  return tween(chosen_.picture, {.to = slot_->position(), .time = 800ms, .ease = outBounce});
}

// The bowl's lowest inner point lies 50 below the floor height and its highest 50 above the dome
// height. Here that is 105 below the centre and 106 above it, close to the edge of the 210 high
// glass.
const BowlMachine::Layout Gumball1::layout{
    .offset = -30,
    .crampedOffset = -55,
    .floor = 55,
    .shoulder = 0,
    .dome = -56,
    .slot = 220,
    .eggDrop = 30,
    .eggStarts = {{{20, 0}, {-25, -40}, {0, 75}, {60, 30}, {-70, 0}, {-50, 50}, {60, -40}}},
};

Gumball1::Gumball1(Group& parent, App& app) : BowlMachine(parent, app, layout) {
  glassBack_ = addPicture(*machineLayer_, "gmball1-glass-back", {.size = Vec2{210, 210.5}, .at = {cx, cy}});
  addPicture(*machineLayer_, "gmball1-glass-front", {.size = Vec2{210, 210.5}, .at = {cx, cy}});
  addSlot(*machineLayer_);
  addPicture(*machineLayer_, "gmball1-body", {.size = Vec2{201.5, 174.5}, .at = {cx, cy + 175}});
  addPicture(*machineLayer_, "gmball1-cap", {.size = Vec2{139, 46}, .at = {cx, cy - 100}});
  addButton({cx, cy + 126});
  // The top layer now moves with the content layer, which shifts the grown egg too: 30 - 30 leaves
  // it at the centre, and 30 - 55 puts it 25 above on a cramped screen.
  contentLayer_->insert(topLayer_);
}

void Gumball1::dropEggs() {
  BowlMachine::dropEggs();
  // Each new egg is sent to the back, behind this picture, so the rear glass has to go behind them
  // again.
  glassBack_->toBack();
}

Script Gumball1::dispense(int button) {
  buttons_[button]->setScale(1);
  co_await wait(600ms);
  play("eggs-shake1");
  toss(eggs_, {.xMin = -10, .yMin = -25, .xMax = 10, .yMax = -10});
  co_await Utils::moveShake(machineLayer_, 1);
  chuteLayer_->insert(slot_);
  co_await wait(1400ms);
  play("egg-selected-fall4");
  co_await sendNearestEggToSlot();
  topLayer_->insert(chosen_.picture);
}

const BowlMachine::Layout Gumball3::layout{
    .offset = 75,
    .crampedOffset = 45,
    .floor = 43,
    .shoulder = 5,
    .dome = -76,
    .slot = -205,
    .eggDrop = 15,
    .eggStarts = {{{0, 0}, {-30, -30}, {0, 50}, {60, 0}, {-60, 0}, {-100, 0}, {100, 0}}},
};

Gumball3::Gumball3(Group& parent, App& app) : BowlMachine(parent, app, layout) {
  addSlot(*chuteLayer_);
  addPicture(*machineLayer_, "gmball3-body", {.size = Vec2{279.5, 349.5}, .at = {cx, cy}});
  addPicture(*machineLayer_, "gmball3-cap", {.size = Vec2{84, 89}, .at = slot_->position()});
  addButton({cx, cy - 100});
}

// The shaking runs alongside the wait. Its seven tosses fall at 0 to 3 seconds, which leaves about
// 3 more for the eggs to settle before the nearest is chosen.
Script Gumball3::dispense(int /*button*/) {
  play("game3-eggs-shake2");
  shake();
  co_await wait(6s);
  play("eggs-suck1");
  co_await sendNearestEggToSlot();
}

Script Gumball3::shake() {
  for (int shakes = 0; shakes < 7; ++shakes) {
    toss(eggs_, {.xMin = -20, .yMin = -30, .xMax = 20, .yMax = 15});
    co_await wait(500ms);
  }
}

}  // namespace fennel
