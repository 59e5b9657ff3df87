#pragma once

#include <concepts>

#include "engine/core/error.h"
#include "engine/core/journal.h"

namespace fennel {

// Does work whose failure must not stop the game: an Error is printed. Answers whether the work was done.
bool attempt(const Journal& journal, const std::invocable auto& work) {
  try {
    work();
    return true;
  } catch (const Error& fault) {
    journal.print(fault.what());
    return false;
  }
}

}  // namespace fennel
