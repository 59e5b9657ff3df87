#pragma once

#include <cstddef>

namespace fennel {

// What the program has allocated and not yet freed.
std::size_t heapBytesInUse();

// Has every thread allocate from one heap, in which the room of one picture is used again for the next. Left to itself,
// the allocator either keeps such room once for each thread or asks the system for it anew, which stalls a frame.
// Backdrops and large sheets, which come and go only with their scenes, are still handed back at once.
void shareOneHeap();
void handBackFreeMemory();

}  // namespace fennel
