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

} // namespace DataStorage
} // namespace Orbel
