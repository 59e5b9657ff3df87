#pragma once

#include <string>

namespace fennel {

// The baked media that belong to the running program, whatever the working directory. Throws Error without them.
std::string findMediaFolder(const std::string& gameName);

// The game's folder among the user's data, which need not exist yet. Throws Error for a user without a home.
std::string findDataFolder(const std::string& gameName);

}  // namespace fennel
