#pragma once

#include "services/actor.h"

namespace fennel {

// The six eggs of a game with their toys, and the slots along the bottom of the screen that fill with the toys' icons.
// Eggs count from 0.
class Collection : public Actor {
 public:
  enum class Answers { always, exceptDuringShow };

  // An egg that is already finished gets its icon at once.
  Collection(Group& parent, App& app, std::vector<EggEntry> entries, std::vector<std::string> toys);

  const EggEntry& entry(int egg) const { return entries_.at(egg); }
  const std::string& toy(int egg) const { return toys_.at(egg); }
  Vec2 slotOnScreen(int egg) const { return slots_->child(egg)->contentPosition(); }
  // The screen above the row of slots, where no icon reaches.
  Rect roomAbove() const;
  bool complete() const { return std::ranges::all_of(entries_, &EggEntry::isFinished); }

  // Puts the egg's toy into its slot, and among the toys that have ever been found.
  void collect(int egg, double iconScale, Answers answers);

  // Moves the icons, last found first, into two columns around a row. Finishes when the last has arrived.
  Task lineUp(double middleRow, double rowGap);

  bool iconsLive = true;

 private:
  Ref<Image> fillSlot(int egg, double iconScale);
  void restore(int egg);

  std::vector<EggEntry> entries_;
  std::vector<std::string> toys_;
  Ref<Group> icons_ = addGroup();
  Ref<Group> slots_ = addGroup();
};

inline std::string toyPicture(const std::string& toy) { return "Assets/Images/Toys/" + toy; }

}  // namespace fennel
