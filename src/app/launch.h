#pragma once

#include "engine/engine.h"

namespace fennel {

// What the command line says about a run.
struct Launch {
  std::optional<Vec2> size;
  std::optional<std::string> scene;
  std::optional<std::string> dataFolder;
  std::optional<std::uint64_t> seed;
  bool fullscreen = false;

  // With a seed the date is fixed as well, so that the whole run can be repeated.
  void applySeed(Surroundings& surroundings) const;
};

struct Program {
  std::string name;
  std::string description;
  bool opensWindow = true;
};

// The whole of a main(): answers --help and --version, runs `body`, and turns any fault into one line and a status.
int runProgram(const Program& program, int argc, char** argv, const std::function<void(const Launch&)>& body);

}  // namespace fennel
