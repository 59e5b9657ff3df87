#pragma once

#include "services/sound_control.h"

namespace fennel {

// The effects that the six-egg games prepare.
SoundKeys eggGameSounds();  // Deliveries, unwrapping, the toy and the closing show.
SoundKeys machineSounds();
SoundKeys openerSounds();
SoundKeys prizeGameSounds();  // Most of the three lists above, and a "chest-open" of its own.

}  // namespace fennel
