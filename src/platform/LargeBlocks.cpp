#include "platform/LargeBlocks.h"

#include <sys/mman.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace {
constexpr uintptr_t largePage = uintptr_t(2) << 20;
// Under this the saving is small and the rounding would leave little to advise.
constexpr size_t worthIt = size_t(2) * largePage;

// Large pages can be switched off for the whole system ("[never]"); the hint is then accepted and ignored.
bool systemHasLargePages() {
  std::ifstream mode("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string line;
  if (!std::getline(mode, line)) return false;
  return line.find("[never]") == std::string::npos;
}
}  // namespace

void preferLargePages(void* begin, size_t bytes, BlockFill fill) {
#ifdef MADV_HUGEPAGE
  if (!begin || bytes < worthIt) return;
  uintptr_t from = (reinterpret_cast<uintptr_t>(begin) + largePage - 1) & ~(largePage - 1);
  uintptr_t to = (reinterpret_cast<uintptr_t>(begin) + bytes) & ~(largePage - 1);
  if (to <= from) return;
  static const bool largePages = systemHasLargePages();
  if (largePages && ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE) == 0) return;
#ifdef MADV_POPULATE_WRITE
  // Older systems refuse it; the block then fills page by page as before.
  if (fill == BlockFill::whole)
    (void)::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
#else
  (void)fill;
#endif
#else
  (void)begin;
  (void)bytes;
  (void)fill;
#endif
}
