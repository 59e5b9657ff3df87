#include "engine/device/memory.h"

#include <malloc.h>

namespace fennel {

std::size_t heapBytesInUse() {
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

void shareOneHeap() {
  constexpr int largerThanAnyPicture = 32 << 20;
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_THRESHOLD, largerThanAnyPicture);
  mallopt(M_TRIM_THRESHOLD, 4 * largerThanAnyPicture);
}

}  // namespace fennel
