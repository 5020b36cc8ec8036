#include "platform/PageMemory.h"

#include <cstdint>
#include <sys/mman.h>

namespace Orbel::Platform {

void* mapAlignedPages(std::size_t bytes, std::size_t alignment)
{
  // Mapped with room for the alignment, then the parts before and after the
  // aligned region are unmapped again.
  const std::size_t span = bytes + alignment;
  void* mapped = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED)
    return nullptr;
  const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(mapped);
  const std::uintptr_t start = (at + alignment - 1) & ~std::uintptr_t(alignment - 1);
  if (start > at)
    ::munmap(mapped, start - at);
  if (const std::size_t tail = at + span - (start + bytes))
    ::munmap(reinterpret_cast<void*>(start + bytes), tail);
  void* region = reinterpret_cast<void*>(start);
#ifdef MADV_HUGEPAGE
  // Only a request: refused where huge pages are off, which changes nothing
  // but the speed.
  ::madvise(region, bytes, MADV_HUGEPAGE);
#endif
  return region;
}

void unmapPages(void* region, std::size_t bytes)
{
  if (region)
    ::munmap(region, bytes);
}

void discardPages(void* first, std::size_t bytes)
{
  ::madvise(first, bytes, MADV_DONTNEED);
}

} // namespace Orbel::Platform
