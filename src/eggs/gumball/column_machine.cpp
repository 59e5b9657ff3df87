/*
 * Drops round physics eggs into three walled columns, rocks the whole machine when a button is
 * pressed, and lets a random egg of that button's column fall into its hatch. Columns, buttons and
 * egg lists share one index from 0 to 2, so the buttons must be added in the order of the table.
 * The egg bodies rest on the upper chambers' floors until a tween carries the chosen one down.
 */
#include "eggs/gumball/column_machine.h"

namespace fennel {
namespace {

struct Column {
  double chambers;  // From the body's left edge.
  double slot;      // From the body's centre, as is the button.
  double button;
  Rect eggStarts;  // From the body's top-left corner.
  int leastRock, mostRock;
};

constexpr Column columns[] = {
    {1, -80, -78.6, {30, 40, 70, 110}, -10, 15},
    {80, -1, 0, {110, 50, 150, 110}, -5, 10},
    {160, 78, 78.6, {190, 50, 230, 110}, -5, 20},
};
constexpr int eggsPerColumn = 3;

// Measured from the column's own origin. For the third column, at 160, the side walls start 170
// and 250 from the body's left edge. The floor at 170 down lies below the lowest starting height,
// 110, so the eggs fall onto it.
constexpr Rect upperChamber[] = {Rect::at({10, 40}, {5, 130}), Rect::at({90, 40}, {5, 130}),
                                 Rect::at({20, 170}, {65, 5}), Rect::at({20, 30}, {65, 5})};
constexpr Rect lowerChamber[] = {Rect::at({25, 250}, {5, 90}), Rect::at({70, 250}, {5, 90}),
                                 Rect::at({20, 330}, {65, 5})};

constexpr Vec2 bodySize{262, 429};
constexpr double bodyRock = 2;  // Degrees.
constexpr Rect jolt{.xMin = -15, .yMin = -12, .xMax = 15, .yMax = -6};

}  // namespace

Gumball2::Gumball2(Group& parent, App& app)
    : GumballMachine(parent, app, 30), corner_(Vec2{cx, cy + 40} - bodySize / 2) {
  chuteLayer_->place({.at = {0, cramped_ ? 0 : 30}, .alpha = 0});
  machineLayer_->place({.at = {0, cramped_ ? -25 : 0}, .alpha = 0});
  for (const Column& column : columns) {
    addPicture(*chuteLayer_, "slot", {.size = slotSize, .at = {cx + column.slot, cy + 95}, .scale = 1.2});
    addChambers(corner_ + Vec2{column.chambers, 0});
  }
  body_ = addPicture(*machineLayer_, "gmball2-body", {.size = bodySize, .at = corner_ + bodySize / 2});
  for (const Column& column : columns) addButton({cx + column.button, cy + 60});
}

void Gumball2::addChambers(Vec2 origin) {
  const auto add = [&](Group& layer, std::span<const Rect> walls) {
    for (const Rect& wall : walls) addWall(layer, origin + wall.point(Anchor::topLeft), wall.size());
  };
  // The upper walls are drawn, but the body picture is added after them and lies in front. The
  // lower walls are hidden by their group's alpha and still act as bodies.
  add(*machineLayer_, upperChamber);
  add(*machineLayer_->addGroup({.alpha = 0}), lowerChamber);
}

// The rock turns the body about its centre, which takes its top corners above where they stand at rest. What it turns
// inside the body stays within it, and its feet swing down behind the found toys' icons, which stand in front.
Rect Gumball2::reach() const {
  const double turn = Utils::moveShakeTurn(bodyRock);
  const Transform turned = machineLayer_->contentTransform() * Transform::of(body_->position(), turn, {1, 1});
  Rect reach = GumballMachine::reach();
  reach.yMin = std::min(reach.yMin, turned.around(Rect::centred(bodySize)).yMin);
  return reach;
}

Task Gumball2::fadeIn() {
  // The delay of 500 ms and the fade of 1500 ms end together with the machine's 2 s fade, so
  // waiting for the returned task covers both.
  tween(chuteLayer_, {.alpha = 1, .time = 1500ms, .delay = 500ms});
  return tween(machineLayer_, {.alpha = 1, .time = fadeInTime});
}

void Gumball2::dropEggs() {
  const Fixture ball[] = {{.radius = 20, .density = 1, .friction = 0.3, .bounce = 0}};
  for (int i = 0; i < std::ssize(pool_); ++i) {
    // The eight wrappers fill the columns in turn: 0 to 2 go to the first, 3 to 5 to the second,
    // and 6 and 7 to the third, which gets only two eggs. No column may stay empty, since dispense
    // picks from it.
    const int column = i / eggsPerColumn;
    eggs_[column].push_back(addEgg(pool_[i], corner_ + pointIn(columns[column].eggStarts), 0.17, ball));
  }
}

Script Gumball2::dispense(int button) {
  co_await wait(300ms);
  co_await tween(buttons_[button], {.scale = 1.1, .time = 200ms});
  buttons_[button]->setScale(1);
  rock();
  toss(eggs_.front(), jolt);
  toss(eggs_[button], jolt);
  co_await wait(1400ms);
  chosen_ = random_.pick(eggs_[button]);
  play("egg-selected-fall4");
  // The body's top is at cy - 174.5, so the egg ends 314.5 below it, past the upper floor at 170
  // and just above the hatch floor at 330.
  co_await tween(chosen_.picture, {.y = cy + 140, .time = 1s, .ease = outBounce});
}

// Nothing here is awaited, so all the parts rock at once while dispense waits 1400 ms. Each egg
// draws its own turn from its column's range.
void Gumball2::rock() {
  play("machine-shake1");
  Utils::moveShake(body_, bodyRock);
  for (const auto& button : buttons_) Utils::moveShake(button, 5);
  for (int i = 0; i < std::ssize(columns); ++i) {
    for (const Egg& egg : eggs_[i]) {
      Utils::moveShake(egg.picture, random_.between(columns[i].leastRock, columns[i].mostRock));
    }
  }
}

}  // namespace fennel
