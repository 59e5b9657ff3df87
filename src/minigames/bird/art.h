/*
 * Fetches a frame by name from the bird game's sprite sheet.
 */
#pragma once

#include "services/actor.h"

namespace fennel::bird {

inline SheetFrame art(App& app, std::string_view frame) { return app.sheets[sheet::birdGame].frame(frame); }

}  // namespace fennel::bird
