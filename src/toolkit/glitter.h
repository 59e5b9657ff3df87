#pragma once

#include "services/app.h"

namespace fennel {

// Sprays sixty sparkles out of a point. When they have faded they stay in the parent, unseen.
void generateGlitterFoam(Group& parent, App& app, Vec2 at);

}  // namespace fennel
