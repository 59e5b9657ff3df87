#pragma once

#include <string_view>

#include "engine/render/bitmap.h"

namespace fennel {

// Decodes at the fewest eighths of the full size that are still this high, which saves both time and memory.
std::optional<Bitmap> decodeJpeg(std::string_view bytes, double enoughHeight);

}  // namespace fennel
