#pragma once

#include <string>
#include <string_view>

namespace fennel {

// Whether this is a relative path that cannot leave the folder it starts from.
bool staysInside(std::string_view path);

// Answers a name that is safe as one step of a path, and throws Error for any other. `what` says what it is a name of.
const std::string& plainName(std::string_view what, const std::string& name);

// Whether anything is there, readable or not.
bool exists(const std::string& path);

// Neither minds when its work is done already. Both throw Error.
void makeFolder(const std::string& path);
void deleteFile(const std::string& path);

}  // namespace fennel
