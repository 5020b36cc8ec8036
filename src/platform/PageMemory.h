#pragma once
// Memory taken from the system by whole pages, outside the heap, for
// allocators of our own that lay out their blocks themselves.

#include <cstddef>

namespace Orbel::Platform {

// A zero-filled region of bytes (a multiple of alignment, which is a power
// of two and a multiple of the page size) whose start is a multiple of
// alignment, or null when the system has no room. Where the system hands
// out huge pages on request, the region asks for them: a walk over it then
// misses the address translation cache once per huge page instead of once
// per page.
void* mapAlignedPages(std::size_t bytes, std::size_t alignment);
// Gives a region of mapAlignedPages back to the system (the whole region).
void unmapPages(void* region, std::size_t bytes);
// Lets the system take back the memory of whole pages inside a mapped
// region while their addresses stay mapped: they read as zero again and
// cost a page fault on their next use.
void discardPages(void* first, std::size_t bytes);

} // namespace Orbel::Platform
