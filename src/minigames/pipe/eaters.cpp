/*
 * Sets the monsters out from left to right and reports each touch with the colour number that the
 * monster eats.
 */
#include "minigames/pipe/eaters.h"

namespace fennel::pipe_game {
namespace {

constexpr struct {
  SheetFiles sheet;
  int index;
} monsters[] = {{sheet::yellow, 3}, {sheet::green, 2}, {sheet::eat, 1}};
constexpr double monsterGap = 10;

constexpr struct {
  double offset;
  Time time;
} shakeSteps[] = {{20, 150ms}, {-20, 150ms}, {10, 100ms}, {-10, 100ms}, {0, 50ms}};

}  // namespace

Eaters::Eaters(Group& parent, App& app) : Actor(parent, app) {
  double left = 0;
  for (const auto& kind : monsters) {
    const ImageSheetDescriptor& faces = app.sheets[kind.sheet];
    Sprite& monster =
        *addSprite(faces.getSheet(), faces.getSequenceData(), {.at = {left, 0}, .anchor = Anchor::bottomLeft});
    onRelease(monster, [this, index = kind.index, &monster] { onEaterTouched.emit(index, monster); });
    left += monster.width() + monsterGap;
  }
}

void Eaters::shake(Sprite& monster) {
  // The resting place is stored once. A shake begun during another would otherwise take a
  // displaced spot for home, and the monster would drift.
  if (!monster.rest.position) monster.rest.position = monster.position();
  Time delay = 0ms;
  for (const auto& [offset, time] : shakeSteps) {
    // The steps start at 0, 150, 300, 400 and 500 ms, and the last brings the monster home.
    monster.tween({.x = monster.rest.position->x + offset, .time = time, .delay = delay, .ease = outBack});
    delay += time;
  }
}

}  // namespace fennel::pipe_game
