#pragma once

#include <cstddef>

namespace fennel {

// What the program has allocated and not yet freed.
std::size_t heapBytesInUse();

// Left to itself, the allocator keeps the room of every decoded picture on each thread that has decoded one.
void returnLargeBlocksAtOnce();

}  // namespace fennel
