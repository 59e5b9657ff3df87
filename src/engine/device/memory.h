#pragma once

#include <cstddef>

namespace fennel {

// What the program has allocated and not yet freed.
std::size_t heapBytesInUse();

// Has every thread allocate from one heap, rather than each from its own, and take the pixels of pictures, decoded or
// drawn, straight from the system, which has them back as soon as they are freed. In the heap, a picture decoded for a
// few frames would leave room between the textures that outlast it, room that the system cannot take back: ten
// megabytes by the end of an egg game.
void shareOneHeap();
void handBackFreeMemory();

}  // namespace fennel
