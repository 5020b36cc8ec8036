#pragma once
// SSE2 kernels of the pyramid's averaging filter: one destination row from a
// pair of source rows, each destination element the mean of its 2 x 2 block,
// exactly as the scalar filter computes it (integers (a + b + c + d + 2) / 4,
// float ((a + b) + c) + d times 0.25, one rounding per step). Each handles the
// destination elements in groups (16 bytes, 8 16-bit elements, 4 floats) up to
// the last whole group and returns how many it wrote; the caller finishes the
// rest with the scalar filter. Source rows hold 2 x count elements.
// Callers check cpuSimdLevel() first.

#include <cstddef>
#include <cstdint>

namespace Orbel {
namespace DataStorage {

int halveRowU8Simd(int count, std::uint8_t* dst, const std::uint8_t* top, const std::uint8_t* bottom);
int halveRowU16Simd(int count, std::uint16_t* dst, const std::uint16_t* top, const std::uint16_t* bottom);
int halveRowF32Simd(int count, float* dst, const float* top, const float* bottom);

// The 32 x `pairs` block of a destination tile that 64 x 2 `pairs` elements
// of a source tile halve into, both with rows 64 elements apart: one call
// per tile instead of one per row pair. The same rows of the tile read next
// (`ahead`, null for none) are fetched into the cache alongside: tiles are
// separate blocks, so the processor's own prefetch stops at each one's end.
// Destination rows k with streamFrom <= k < streamTo are stored past the
// cache when dst lies on a 16-byte boundary (for results nobody reads soon;
// the caller ends with _mm_sfence() before another thread reads them).
void halveTileU8Simd(int pairs, std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* ahead,
                     int streamFrom = 0, int streamTo = 0);

} // namespace DataStorage
} // namespace Orbel
