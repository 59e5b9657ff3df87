/*
 * Finds a frame by name in the eggRoll sheet.
 */
#pragma once

#include "services/actor.h"

namespace fennel::roll {

inline SheetFrame art(App& app, std::string_view frame) { return app.sheets[sheet::eggRoll].frame(frame); }

}  // namespace fennel::roll
