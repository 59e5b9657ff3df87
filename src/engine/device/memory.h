#pragma once

#include <cstddef>

namespace fennel {

// What the program has allocated and not yet freed.
std::size_t heapBytesInUse();

}  // namespace fennel
