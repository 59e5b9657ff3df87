#pragma once

#include <sys/resource.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/journal.h"

namespace fennel {

// Runs a part of the game in a child process whose bounds are not those of the tests: a disk that fills, a folder that
// takes no second name for a file, a user who is not the administrator, a disk mounted read-only.
struct ChildRun {
  int exit = 0;  // Or -1, where the child was killed.
  std::vector<std::string> console;
};

// The exit code of a child whose bounds could not be set here.
inline constexpr int unbounded = 2;

// `bound` sets the child's bounds and answers whether it could; `run` answers whether the child did what it should.
ChildRun inChild(const std::function<bool()>& bound, const std::function<bool(Journal&)>& run);

// Files may grow by `bytes` at most. A write past that fails, or, where `killed`, kills the child.
std::function<bool()> writingAtMost(rlim_t bytes, bool killed);
// No file can be given a second name, as in a memory card's folder.
bool withoutSecondNames();
// Not the administrator, who may open any file: where the tests run as the administrator, nobody.
inline constexpr uid_t nobody = 65534;
bool asSomeoneElse();
// Nothing under the folder can be written.
std::function<bool()> readOnly(const std::string& folder);

}  // namespace fennel
