#pragma once

#include "services/app.h"

namespace fennel {

// Gives every scene its name, which is all that scenes know of each other.
void defineScenes(App& app);

std::vector<std::string> sceneNames();

}  // namespace fennel
