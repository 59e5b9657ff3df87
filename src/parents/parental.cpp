/*
 * Asks for the sum of two small numbers and compares each key's value with it. A match emits
 * `onCorrect`; anything else shakes the panel and brings a new question after a second. The
 * constructor asks before it places the keypad, which is laid out below the question, and calls
 * `enter` last, when the panel has its full size.
 */
#include "parents/parental.h"

#include <fmt/core.h>

#include "toolkit/drag.h"
#include "toolkit/overlay.h"

namespace fennel {
namespace {

constexpr double enlarged = 1.25;
constexpr Vec2 panelSize = Vec2{249.5, 315} * enlarged;
constexpr Rect title = Rect::at({15, 10}, Vec2{213, 36.5} * enlarged);
constexpr Vec2 keySize = Vec2{48.5, 49.5} * enlarged;
constexpr Vec2 keyPitch = keySize + Vec2{12, 12};
constexpr const char* keyColor = "b3afcf";

}  // namespace

Parental::Parental(Group& parent, App& app) : ModalPanel(parent, app) {
  panel_->addImage("common/Images/V2/parental-panel.png", {.size = panelSize, .anchor = Anchor::topLeft});
  panel_->addImage("common/Images/V2/parental-title.png", {.size = title.size(), .at = title.centre()});
  addCloseButton(Vec2{35.4, 36.6} * enlarged, {panelSize.x - 5 * enlarged, 5 * enlarged});
  ask();

  const auto keypad = panel_->addGroup();
  for (int value = 1; value <= 9; ++value) addKey(*keypad, value);
  keypad->moveTo({(panelSize.x - keypad->width()) / 2, question_->y + question_->height() + 15 * enlarged});
  enter();
}

void Parental::guard(Group& parent, App& app, Owner& owner, std::function<void()> action) {
  Parental& gate = *parent.add<Parental>(app);
  gate.listen(gate.onClose, [&gate] { gate.remove(); });
  // The gate can outlast the owner that opened it, so the action runs only if the owner still
  // lives when the answer comes.
  gate.listen(gate.onCorrect, [&gate, ownerLives = owner.life(), action = std::move(action)] {
    gate.remove();
    if (*ownerLives) action();
  });
}

void Parental::addKey(Group& keypad, int value) {
  // Keys fill rows of three: 6 lands in column 2 of row 1, both counted from 0. Half a key is
  // added because the position is that of the key's centre.
  const auto key = keypad.addGroup({.at = keyPitch * Vec2{(value - 1) % 3, (value - 1) / 3} + keySize / 2});
  const auto picture = key->addImage("common/Images/V2/parental-number.png", {.size = keySize});
  const auto digit = classesText.renderWithStyle(*key, app_, std::to_string(value), 30,
                                                 {.ax = 0.5, .ay = 0.5, .shadow = false, .color = keyColor});
  const auto lookPressed = [=](bool pressed) {
    picture->fill = pressed ? hex2rgb(keyColor) : white;
    digit->setTextColor(pressed ? "ffffff" : keyColor);
  };
  // The key answers the release of any finger over it, and looks pressed from its own press until that touch is over,
  // wherever the finger is by then.
  const auto press = std::make_shared<Drag>();
  onTouch(key, [=, this](const Touch& touch) {
    if (!touch.began() && !touch.ended()) return false;
    if (touch.began()) {
      press->takeOver(touch);
      lookPressed(true);
    }
    if (touch.ended()) answer(value);
    // The darkness beneath takes the touch, unless the right answer has just taken the darkness away.
    return !alive();
  });
  key->listen(app_.engine.input.touchOver, [=](const Touch& touch) {
    if (press->follows(touch)) lookPressed(false);
  });
}

void Parental::ask() {
  // The sum runs from 3 + 2 = 5 to 5 + 4 = 9, so a single key can always answer it.
  const int first = random_.between(3, 5), second = random_.between(2, 4);
  sum_ = first + second;
  question_.remove();
  question_ = classesText.renderWithStyle(*panel_, app_, fmt::format("{}+{}=", first, second), 65,
                                          {.shadow = false, .color = "a092c7"});
  question_->moveTo({(panelSize.x - question_->width()) / 2, title.yMax + 10});
}

void Parental::answer(int value) {
  if (value == sum_) return onCorrect.emit();
  no();
  // The gate may be closed during this second, so the callback holds a `Ref` and checks it before
  // asking again.
  app_.module<Overlay>().overlayAndWait(1s, [gate = Ref(*this)] {
    if (gate) gate->ask();
  });
}

}  // namespace fennel
