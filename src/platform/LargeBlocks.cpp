#include "platform/LargeBlocks.h"

#include <sys/mman.h>

#include <cstdint>

namespace {
constexpr uintptr_t largePage = uintptr_t(2) << 20;
// Under this the saving is small and the rounding would leave little to advise.
constexpr size_t worthIt = size_t(2) * largePage;
}  // namespace

void preferLargePages(void* begin, size_t bytes) {
#ifdef MADV_HUGEPAGE
  if (!begin || bytes < worthIt) return;
  uintptr_t from = (reinterpret_cast<uintptr_t>(begin) + largePage - 1) & ~(largePage - 1);
  uintptr_t to = (reinterpret_cast<uintptr_t>(begin) + bytes) & ~(largePage - 1);
  if (to <= from) return;
  // Refused when the system has no large pages: the block then fills page by page as before.
  (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#else
  (void)begin;
  (void)bytes;
#endif
}
