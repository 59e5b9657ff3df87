#pragma once

#include "services/actor.h"

namespace fennel {

// One toy's place in the gallery. A toy that has been found dances when it is tapped; a shadow only rattles its lock.
class ToyCell : public Actor {
 public:
  static constexpr Vec2 cellSize{125, 135};
  static constexpr Vec2 feet = cellSize / 2 + Vec2{0, 49};  // The bottom edge of the picture.

  ToyCell(Group& parent, App& app, std::string_view toy);

 private:
  Script dance();

  Task dance_;
};

}  // namespace fennel
