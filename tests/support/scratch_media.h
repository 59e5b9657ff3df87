#pragma once

#include <filesystem>

#include "support/playtest.h"

namespace fennel {

// A throw-away media folder of links to the game's own, in which one folder is empty and for the test to fill. Files at
// the top and in that folder can be replaced without harm to the game's.
struct ScratchMedia : ScratchFolder {
  explicit ScratchMedia(const std::filesystem::path& emptyFolder) {
    namespace fs = std::filesystem;
    fs::path baked = fs::absolute(Playtest().engine().media.root()), twin = root();
    for (const fs::path& step : emptyFolder) {
      for (const auto& entry : fs::directory_iterator(baked)) {
        if (entry.path().filename() != step) fs::create_symlink(entry, twin / entry.path().filename());
      }
      baked /= step;
      fs::create_directory(twin /= step);
    }
  }
};

}  // namespace fennel
