#include "engine/device/memory.h"

#include <malloc.h>

namespace fennel {

std::size_t heapBytesInUse() {
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

void shareOneHeap() {
  constexpr int smallestBackdrop = 4 << 20;
  // The pixels of a picture of 256 by 256: little but pixels and decoded sounds comes in blocks as large.
  constexpr int smallestOwnBlock = 256 << 10;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, smallestOwnBlock);
  mallopt(M_TRIM_THRESHOLD, 4 * smallestBackdrop);
}

void handBackFreeMemory() { malloc_trim(0); }

}  // namespace fennel
