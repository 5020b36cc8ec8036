#pragma once
// SSE2 interleaving of four 8-bit channel rows into 4-byte pixels (pixel i
// = src[0][i], src[1][i], src[2][i], src[3][i]). Handles the pixels in groups
// of 16 up to the last whole group and returns how many it wrote; the caller
// copies the rest. Callers check cpuSimdLevel() first.

#include <cstdint>

namespace Orbel {
namespace DataStorage {

// With streaming set and dst on a 16-byte boundary the groups are stored
// past the cache (for outputs much larger than it); the caller ends with
// _mm_sfence() before anybody else reads them.
int interleave4U8Simd(int count, std::uint8_t* dst, const std::uint8_t* const src[4], bool streaming = false);

} // namespace DataStorage
} // namespace Orbel
