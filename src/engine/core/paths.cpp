/*
 * Judges paths by their text alone, and does file system work through error codes, which become
 * Error where the work must succeed.
 */
#include "engine/core/paths.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/error.h"

namespace fennel {

bool staysInside(std::string_view path) {
  const std::filesystem::path steps = path;
  const auto odd = [](char c) { return c == '\0' || c == '\\' || c == ':'; };
  // Steps are compared whole, so "a..b" passes, while "a/../b" is refused although it would end up
  // inside.
  return !path.empty() && steps.is_relative() && std::ranges::none_of(path, odd) &&
         std::find(steps.begin(), steps.end(), "..") == steps.end();
}

const std::string& plainName(std::string_view what, const std::string& name) {
  // "." stays inside but names the folder itself.
  if (staysInside(name) && name != "." && name.find('/') == std::string::npos) return name;
  throw Error(fmt::format("the {} \"{}\" is refused: it is empty or could leave its folder", what, name.c_str()));
}

bool exists(const std::string& path) {
  std::error_code fault;
  // A fault, such as a folder that may not be searched, counts as something being there.
  return std::filesystem::exists(path, fault) || fault;
}

void makeFolder(const std::string& path) {
  std::error_code fault;
  std::filesystem::create_directories(path, fault);
  if (fault) throw Error(fmt::format("cannot make {}: {}", path, fault.message()));
}

void deleteFile(const std::string& path) {
  std::error_code fault;
  std::filesystem::remove(path, fault);
  if (fault) throw Error(fmt::format("cannot delete {}: {}", path, fault.message()));
}

}  // namespace fennel
