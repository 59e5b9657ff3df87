/*
 * Keeps a row of invisible slot circles and a group of toy icons laid over them. The constructor
 * builds the slots and restores finished eggs; collect() records a new find. Both go through
 * fillSlot(), and lineUp() later moves the icons to the panel.
 */
#include "eggs/collection.h"

namespace fennel {
namespace {

constexpr Vec2 iconSize{42, 42 * 246.5 / 240};
// No icon is drawn larger in its slot than a restored one.
constexpr double restoredIconScale = 1.2, panelIconScale = 2;
constexpr double slotRise = 40;

}  // namespace

Collection::Collection(Group& parent, App& app, std::vector<EggEntry> entries, std::vector<std::string> toys)
    : Actor(parent, app), entries_(std::move(entries)), toys_(std::move(toys)) {
  for (int egg = 0; egg < eggsPerGame; ++egg) {
    slots_->addCircle(20, white, {.at = {W * (egg + 0.5) / eggsPerGame, H - slotRise}, .alpha = 0});
    // The circle has to exist first, because restore() looks its slot up by egg number.
    if (entry(egg).isFinished) restore(egg);
  }
}

Rect Collection::roomAbove() const {
  // The icon's half height is about 26, so the room ends about 66 above H, before conversion to
  // content coordinates.
  return {0, 0, W, slots_->toContent({0, H - slotRise - iconSize.y * restoredIconScale / 2}).y};
}

void Collection::collect(int egg, double iconScale, Answers answers) {
  // insert() reports true only for a toy that was not in the set, so a repeated find saves
  // nothing.
  if (app_.played_objects.insert(toy(egg)).second) app_.preference.save("played_objects", app_.played_objects);
  entries_.at(egg).isFinished = true;
  const Ref<Node> icon = fillSlot(egg, iconScale);
  onTap(icon, [this, icon, answers](const Tap&) {
    if (iconsLive || answers == Answers::always) {
      playOneOf("click-toy-", 12);
      app_.utils.doAnimation(icon);
    }
    return true;
  });
}

Task Collection::lineUp(double middleRow, double rowGap) {
  Task lastMove;
  for (int i = 0; i < icons_->count(); ++i) {
    const Ref<Node>& icon = icons_->child(i);
    // Integer division makes rows of two: icons 0 and 1 go above the middle row, 2 and 3 on it, 4
    // and 5 below. Icon 3 lands at 0.3 W on the middle row.
    const Vec2 place{W * (i % 2 == 0 ? 0.7 : 0.3), middleRow + (i / 2 - 1) * rowGap};
    // From now on the icon is at home on the panel: no canned tween, running or to come, may take it back to its slot.
    icon->cancelTweens();
    icon->rotation = 0;
    icon->rest = {place, panelIconScale};
    lastMove = tween(icon, {.to = place, .scale = panelIconScale, .time = 500ms, .delay = i * 300ms});
  }
  // Equal times and growing delays make the last tween the last to finish.
  return lastMove;
}

Ref<Image> Collection::fillSlot(int egg, double iconScale) {
  const Ref<Node>& slot = slots_->child(egg);
  slot->visible = false;
  const auto icon =
      icons_->addImage(toyPicture(toy(egg)), {.size = iconSize, .at = slot->position(), .scale = iconScale});
  // Each new icon becomes the first child, which gives lineUp() its last-found-first order.
  icon->toBack();
  return icon;
}

void Collection::restore(int egg) {
  const Ref<Node> icon = fillSlot(egg, restoredIconScale);
  onTap(icon, [this, icon](const Tap&) {
    playOneOf("click-toy-", 12);
    switch (random_.between(1, 3)) {
      case 1: Utils::shakeObject(icon, 15); break;
      case 2: Utils::moveUpDown(icon); break;
      default: Utils::moveLeftRightSideways(icon);
    }
    return true;
  });
}

}  // namespace fennel
