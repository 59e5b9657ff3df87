#pragma once

#include <string>

namespace fennel {

// An egg that can be won. It is the same egg on the wheel, in its delivery and when it is opened.
struct Prize {
  // Numbered as their openers are.
  enum class Kind { wrap = 1, animal = 2, plastic = 3, color = 4 };
  static constexpr int blue = -1, red = 1;

  // Of the egg while it is whole.
  std::string picture() const;

  Kind kind;
  std::string wrap;  // Each of these three shows on one kind only.
  int eggType;
  int tint;
};

}  // namespace fennel
