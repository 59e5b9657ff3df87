/*
 * Finds the game's folders from the program's own place and from the user's environment, without
 * making any.
 */
#include "engine/device/locations.h"

#include <fmt/core.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/error.h"

namespace fennel {

namespace fs = std::filesystem;

std::string findMediaFolder(const std::string& gameName) {
  // The program is either installed in bin/, or lies in its build folder beside the baked media.
  const fs::path above = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path installed = above / "share" / gameName / "media", built = above / "media";
  for (const fs::path& folder : {installed, built}) {
    // The installed folder wins if both exist. With an error code, a folder that cannot be looked
    // up is passed over instead of throwing.
    if (std::error_code error; fs::is_directory(folder / "Assets", error)) return folder;
  }
  throw Error(
      fmt::format("no media folder at {} or {}: build the game with scripts/run", built.string(), installed.string()));
}

std::string findDataFolder(const std::string& gameName) {
  // A relative or empty XDG_DATA_HOME is ignored, so the result does not hang on the working
  // directory.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') return fs::path(data) / gameName;
  const char* home = std::getenv("HOME");
  // The user database is asked only when HOME is unset or empty.
  if (const passwd* user = home && home[0] ? nullptr : getpwuid(getuid())) home = user->pw_dir;
  if (!home || !home[0]) throw Error("no home folder to keep the game's data in: give one with --data-dir");
  return fs::path(home) / ".local/share" / gameName;
}

}  // namespace fennel
