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

// Four 8-bit channels halved as halveTileU8Simd does into whole 64-element
// destination rows (dst[c], rows 64 apart), the left 32 from left[c], the
// right 32 from right[c] (source rows 64 apart), the same values at once
// interleaved into 4-byte pixels (pixel i: dst[0][i], ..., dst[3][i]):
// `pairs` rows of 64 pixels from out on, rows `stride` bytes apart. Rows k
// with streamFrom <= k < streamTo of the destinations are stored past the
// cache when all four lie on 16-byte boundaries, the pixels too with
// streamOut when out and stride do; the caller fences them. The eight
// source blocks of the next call (`ahead`, null for none) are fetched into
// the second-level cache meanwhile, row pair by row pair (they would push
// the blocks being read out of the first).
void halveInterleave4U8Simd(int pairs, std::uint8_t* const dst[4], const std::uint8_t* const left[4],
                            const std::uint8_t* const right[4], const std::uint8_t* const* ahead,
                            std::uint8_t* out, std::ptrdiff_t stride, bool streamOut, int streamFrom, int streamTo);

} // namespace DataStorage
} // namespace Orbel
