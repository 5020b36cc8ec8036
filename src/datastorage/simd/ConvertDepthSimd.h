#pragma once
// SSE2 depth converters. Each converts the first (count / 16) * 16 elements
// in groups of 16 and returns that number; elements beyond are not touched.
// With both pointers 16-byte aligned they stream their stores past the cache
// (and fence before returning). Callers check cpuSimdLevel() first.
//
// Float to integer rounds v * full to nearest, ties to even, saturated to
// 0..full with NaN giving 0; the scalar loops of ConvertSamples add 0.5 and
// truncate instead, so the two differ only on exact halves.

#include <cstddef>
#include <cstdint>

namespace Orbel {
namespace DataStorage {

std::size_t convertU8ToU16Simd(std::size_t count, std::uint16_t* dst, const std::uint8_t* src);
std::size_t convertU16ToU8Simd(std::size_t count, std::uint8_t* dst, const std::uint16_t* src);
std::size_t convertU8ToFloatSimd(std::size_t count, float* dst, const std::uint8_t* src);
std::size_t convertU16ToFloatSimd(std::size_t count, float* dst, const std::uint16_t* src);
std::size_t convertFloatToU8Simd(std::size_t count, std::uint8_t* dst, const float* src);
std::size_t convertFloatToU16Simd(std::size_t count, std::uint16_t* dst, const float* src);

// The host's 16-bit samples h (0..32768; a larger stored value reads as
// 32768) and our 16-bit elements v, rounded to nearest both ways and exact to
// the integer formulas: v = (h x 65535 + 16384) >> 15 and
// h = (v x 32768 + 32767) / 65535. These two store through the cache at
// any alignment: they serve short rows that are read again at once.
std::size_t convertHost16ToU16Simd(std::size_t count, std::uint16_t* dst, const std::uint16_t* src);
std::size_t convertU16ToHost16Simd(std::size_t count, std::uint16_t* dst, const std::uint16_t* src);

// Copies bytes (a multiple of 64) from src to dst, both 16-byte aligned,
// with streaming stores: for rows of a block that nobody reads soon (a
// loaded plane's tiles), whose cache lines then need not be read in before
// they are written. The caller fences (streamingStoresDone) before another
// thread may read the copy.
void copyStreaming(std::size_t bytes, void* dst, const void* src);
void streamingStoresDone();

} // namespace DataStorage
} // namespace Orbel
