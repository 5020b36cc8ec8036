#pragma once
// Where a walk's input blocks continue. Each tile's block is memory of its
// own, where the processor's prefetch starts again from cold: a kernel that
// only waited for it would spend a good part of every tile on its first
// input lines. A driver that walks tiles names, before it hands a piece to a
// kernel, each input block it reads and the block of the same input that
// it will read next; the kernel loop then asks for one line of the next
// block for every line it reads of the current one, spread over its work.
// A hint only: prefetches never fault, and a block nobody named is read as
// before.

#include <cstddef>
#include <cstdint>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct ReadAhead
{
  // Enough for the normal blend of four colours: two alphas and two
  // planes of each colour.
  static constexpr int kMax = 10;

  // The distance from a pointer into a named block to the same place in
  // its next block; 0 when no named block holds it.
  std::ptrdiff_t distance(const void* p) const
  {
    const auto at = reinterpret_cast<std::uintptr_t>(p);
    for (int k = 0; k < count; ++k)
      if (at - reinterpret_cast<std::uintptr_t>(block[k]) < bytes[k])
        return next[k] - block[k];
    return 0;
  }

  const unsigned char* block[kMax];
  const unsigned char* next[kMax];
  std::size_t bytes[kMax];
  int count;
};

// This thread's hint; count 0 outside a driver's call.
inline thread_local ReadAhead tReadAhead{};

// Names the blocks for the calls made in its scope, and forgets them after.
class ReadAheadScope
{
public:
  ReadAheadScope() = default;
  ReadAheadScope(const ReadAheadScope&) = delete;
  ReadAheadScope& operator=(const ReadAheadScope&) = delete;
  ~ReadAheadScope() { tReadAhead.count = 0; }

  void add(const unsigned char* block, const unsigned char* next, std::size_t bytes)
  {
    ReadAhead& r = tReadAhead;
    if (r.count < ReadAhead::kMax && block && next && block != next) {
      r.block[r.count] = block;
      r.next[r.count] = next;
      r.bytes[r.count] = bytes;
      ++r.count;
    }
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
