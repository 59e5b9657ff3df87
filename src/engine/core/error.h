#pragma once

#include <stdexcept>

namespace fennel {

// A fault in the game's input or surroundings, worded in one line for the person who can mend it.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace fennel
