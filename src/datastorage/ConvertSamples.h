#pragma once
// Every change of element type goes through ConvertSamples (a contiguous
// run) or ConvertSamplesStrided (a rectangle with element steps and row
// strides on both sides). The per-element formulas live here too, so every
// caller that converts one element uses the same arithmetic.

#include "datastorage/ElementType.h"

#include <cstddef>
#include <cstdint>

namespace Orbel {
namespace DataStorage {

// Converts count elements. False (with a critical message on "lib.ds" and
// the destination untouched) for a pair that does not convert: a positive
// code against any other code, or any code that is 0 or below -4.
bool ConvertSamples(void* dst, const void* src, ElementType dstType, ElementType srcType,
                    std::size_t count);

// Converts width elements of each of height rows; element i of row r is at
// base + r * rowStride + i * elementStep (steps and strides in bytes).
bool ConvertSamplesStrided(void* dst, const void* src, ElementType dstType, ElementType srcType,
                           int width, int height, std::ptrdiff_t dstStep, std::ptrdiff_t srcStep,
                           std::ptrdiff_t dstStride, std::ptrdiff_t srcStride);

// Whether ConvertSamples accepts the pair.
bool canConvertSamples(ElementType dstType, ElementType srcType);

namespace Samples {

// The reciprocals are multiplied, never divided by: v / 255 in single
// precision differs from v * (1/255) in the last bit for many v.
constexpr float kU8ToFloat = 1.0f / 255.0f;
constexpr float kU16ToFloat = 1.0f / 65535.0f;
constexpr double kU8ToDouble = 1.0 / 255.0;
constexpr double kU16ToDouble = 1.0 / 65535.0;

constexpr std::uint16_t u8ToU16(std::uint8_t v) { return std::uint16_t(v * 257u); }
constexpr std::uint8_t u16ToU8(std::uint16_t v) { return std::uint8_t((v + 127u) / 257u); }
constexpr float u8ToFloat(std::uint8_t v) { return float(v) * kU8ToFloat; }
constexpr float u16ToFloat(std::uint16_t v) { return float(v) * kU16ToFloat; }
constexpr double u8ToDouble(std::uint8_t v) { return double(v) * kU8ToDouble; }
constexpr double u16ToDouble(std::uint16_t v) { return double(v) * kU16ToDouble; }

// v * full + 0.5 truncated, saturated to 0..full; NaN gives 0. A plain cast
// of an out-of-range float is undefined, so every float-to-integer step of
// the program goes through these.
template<class F, int Full>
constexpr int roundSaturated(F x)
{
  if (!(x >= F(1)))
    return 0; // below 1 (truncates to 0), negative or NaN
  if (x >= F(Full))
    return Full;
  return int(x);
}

constexpr std::uint8_t floatToU8(float v) { return std::uint8_t(roundSaturated<float, 255>(v * 255.0f + 0.5f)); }
constexpr std::uint16_t floatToU16(float v)
{
  return std::uint16_t(roundSaturated<float, 65535>(v * 65535.0f + 0.5f));
}
constexpr std::uint8_t doubleToU8(double v) { return std::uint8_t(roundSaturated<double, 255>(v * 255.0 + 0.5)); }
constexpr std::uint16_t doubleToU16(double v)
{
  return std::uint16_t(roundSaturated<double, 65535>(v * 65535.0 + 0.5));
}

} // namespace Samples
} // namespace DataStorage
} // namespace Orbel
