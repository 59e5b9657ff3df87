#include "engine/device/memory.h"

#include <malloc.h>

namespace fennel {

std::size_t heapBytesInUse() {
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

void returnLargeBlocksAtOnce() { mallopt(M_MMAP_THRESHOLD, 256 * 1024); }

}  // namespace fennel
