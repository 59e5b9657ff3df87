/*
 * Asks a multiplication and signals `onComplete` or `onCancel`. `addPanel` makes the labels empty,
 * and `ask` fills them, again after each wrong answer. The close button, the darkness and the back
 * button all cancel. The gate puts a handler on the app's back button stack, and `onBackStack_`
 * records whether it still has to be popped.
 */
#include "kit/parental_gate.h"

#include <fmt/core.h>

namespace fennel::kit {
namespace {

constexpr Lettering figures{.font = "arial", .size = 56, .color = Color::bytes(64, 64, 64)};
constexpr double largestScale = 1.2;
constexpr double screenMargin = 4;

}  // namespace

ParentalGate::ParentalGate(Group& parent, App& app) : Actor(parent, app) {
  app.reseedFromTheTime();
  addDarkness();
  addPanel();
  ask();
  app.backbutton.push(*this, [this] {
    onBackStack_ = false;
    onCancel.emit();
  });
}

void ParentalGate::addDarkness() {
  onTouch(addRect({W, H}, black, {.anchor = Anchor::topLeft, .alpha = 0.75}), [this](const Touch& touch) {
    if (touch.ended()) cancelAfter(100ms);
    return touch.ended();
  });
}

void ParentalGate::addPanel() {
  const auto panel = addGroup();
  // Keeps a touch on the panel from reaching the darkness behind, which would cancel.
  onTouch(panel->addImage("common/Images/parent-gate/parent_lock.png", {.size = Vec2{538, 366}}),
          [](const Touch&) { return true; });
  onRelease(panel->addImage("common/Images/parent-gate/pl_close.png", {.size = Vec2{42, 42}, .at = {279, -153}}),
            [this] { cancelAfter(50ms); });
  question_ = panel->addLabel("", figures, {.at = {40, 50}});

  for (int place = 1; Answer & answer : answers_) {
    // The centres are at -124, -20, 84 and 188, which leaves gaps of 12 between the buttons.
    const auto button = panel->addGroup({.at = {-228 + 104 * place++, 120}});
    button->addImage("common/Images/parent-gate/answer-button.png", {.size = Vec2{92, 60}});
    answer.number = button->addLabel("", figures);
    answer.errorMark =
        button->addImage("common/Images/parent-gate/button_error.png", {.size = Vec2{44, 44}, .alpha = 0});
    onRelease(button, [this, &answer] { choose(answer); });
  }

  // The close button sticks out to the right, and so decides how large the centred panel can be.
  const double reach = panel->boundsUnder({})->xMax;
  // The reach is 279 + 21 = 300. With W at 480 the scale is 236 / 300, about 0.79; with W at 800
  // the limit of 1.2 holds.
  panel->place({.at = {W / 2, H / 2 - 50}, .scale = std::min(largestScale, (W / 2 - screenMargin) / reach)});
}

std::pair<int, int> ParentalGate::drawFactors() {
  const int first = random_.between(4, 9);
  // The second factor is never below the first, so a pair comes in one order only.
  return {first, random_.between(first, 9)};
}

void ParentalGate::ask() {
  const auto [a, b] = drawFactors();
  product_ = a * b;
  question_->setText(fmt::format("{} x {} =", a, b));

  std::vector<int> products{product_};
  while (products.size() < answers_.size()) {
    const auto [c, d] = drawFactors();
    // Compares products, not factors: 4 x 9 and 6 x 6 both give 36, and two buttons would show the
    // same number.
    if (std::ranges::count(products, c * d) == 0) products.push_back(c * d);
  }
  random_.shuffle(products);
  for (int i = 0; Answer & answer : answers_) {
    answer.value = products[i++];
    answer.number->setText(std::to_string(answer.value));
    answer.errorMark->visible = false;
  }
}

// After the right answer the gate stays busy for good.
Script ParentalGate::choose(const Answer& answer) {
  // Drops further choices while an error mark is showing.
  if (std::exchange(busy_, true)) co_return;
  if (answer.value == product_) {
    // Comes before the signal, as the owner may remove the gate in answer to it.
    leaveBackStack();
    onComplete.emit();
    co_return;
  }
  answer.errorMark->visible = true;
  co_await tween(answer.errorMark, {.alpha = 1, .time = 200ms});
  co_await wait(400ms);
  busy_ = false;
  ask();
}

void ParentalGate::cancelAfter(Time delay) {
  after(delay, [this] {
    leaveBackStack();
    onCancel.emit();
  });
}

// A second way out, taken before the owner has removed the gate, must not pop the handler of the scene beneath.
void ParentalGate::leaveBackStack() {
  if (std::exchange(onBackStack_, false)) app_.backbutton.pop();
}

}  // namespace fennel::kit
