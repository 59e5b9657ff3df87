#pragma once

#include <vector>

#include "engine/core/files.h"

namespace fennel {

struct Property {
  std::string name;
  std::string value;

  friend bool operator==(const Property&, const Property&) = default;
};

// The top dictionary of an XML property list, in the file's order and as text. Throws Error, naming the file.
std::vector<Property> readPropertyList(const Folder& folder, const std::string& file);

}  // namespace fennel
