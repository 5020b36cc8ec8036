#include "datastorage/ConvertSamples.h"

#include "datastorage/CpuSimdLevel.h"
#include "datastorage/DataStorageLog.h"
#include "datastorage/simd/ConvertDepthSimd.h"

#include <cstring>

namespace Orbel {
namespace DataStorage {

namespace {

using std::uint16_t;
using std::uint8_t;
using namespace Samples;

// One element of every converting pair, written once; the run loops, the
// strided loops and the tails of the SSE2 runs all use these.
inline void cvt(uint16_t& d, uint8_t s) { d = u8ToU16(s); }
inline void cvt(float& d, uint8_t s) { d = u8ToFloat(s); }
inline void cvt(double& d, uint8_t s) { d = u8ToDouble(s); }
inline void cvt(uint8_t& d, uint16_t s) { d = u16ToU8(s); }
inline void cvt(float& d, uint16_t s) { d = u16ToFloat(s); }
inline void cvt(double& d, uint16_t s) { d = u16ToDouble(s); }
inline void cvt(uint8_t& d, float s) { d = floatToU8(s); }
inline void cvt(uint16_t& d, float s) { d = floatToU16(s); }
inline void cvt(double& d, float s) { d = double(s); }
inline void cvt(uint8_t& d, double s) { d = doubleToU8(s); }
inline void cvt(uint16_t& d, double s) { d = doubleToU16(s); }
inline void cvt(float& d, double s) { d = float(s); }

// Buffers may be interleaved at any byte offset, so elements are moved with
// memcpy (a plain load or store once compiled).
template<class D, class S>
void runLoop(void* dst, const void* src, std::size_t n)
{
  auto* d = static_cast<unsigned char*>(dst);
  auto* s = static_cast<const unsigned char*>(src);
  for (std::size_t i = 0; i < n; ++i) {
    S v;
    D r;
    std::memcpy(&v, s + i * sizeof(S), sizeof(S));
    cvt(r, v);
    std::memcpy(d + i * sizeof(D), &r, sizeof(D));
  }
}

template<class D, class S>
void stridedLoop(void* dst, const void* src, int width, int height, std::ptrdiff_t dstStep,
                 std::ptrdiff_t srcStep, std::ptrdiff_t dstStride, std::ptrdiff_t srcStride)
{
  for (int y = 0; y < height; ++y) {
    auto* d = static_cast<unsigned char*>(dst) + y * dstStride;
    auto* s = static_cast<const unsigned char*>(src) + y * srcStride;
    for (int x = 0; x < width; ++x, d += dstStep, s += srcStep) {
      S v;
      D r;
      std::memcpy(&v, s, sizeof(S));
      cvt(r, v);
      std::memcpy(d, &r, sizeof(D));
    }
  }
}

template<std::size_t N>
void stridedCopy(void* dst, const void* src, int width, int height, std::ptrdiff_t dstStep,
                 std::ptrdiff_t srcStep, std::ptrdiff_t dstStride, std::ptrdiff_t srcStride,
                 std::size_t n)
{
  for (int y = 0; y < height; ++y) {
    auto* d = static_cast<unsigned char*>(dst) + y * dstStride;
    auto* s = static_cast<const unsigned char*>(src) + y * srcStride;
    for (int x = 0; x < width; ++x, d += dstStep, s += srcStep)
      std::memcpy(d, s, N ? N : n);
  }
}

using RunFn = void (*)(void*, const void*, std::size_t);
using StridedFn = void (*)(void*, const void*, int, int, std::ptrdiff_t, std::ptrdiff_t,
                           std::ptrdiff_t, std::ptrdiff_t);
using SimdFn = std::size_t (*)(std::size_t, void*, const void*);

struct Converter
{
  RunFn run;
  StridedFn strided;
  SimdFn simd; // null where the pair has no SSE2 converter
};

template<class D, class S>
constexpr Converter plain()
{
  return {&runLoop<D, S>, &stridedLoop<D, S>, nullptr};
}

template<class D, class S, std::size_t (*Kernel)(std::size_t, D*, const S*)>
std::size_t simdAdapter(std::size_t n, void* d, const void* s)
{
  return Kernel(n, static_cast<D*>(d), static_cast<const S*>(s));
}

template<class D, class S, std::size_t (*Kernel)(std::size_t, D*, const S*)>
constexpr Converter withSimd()
{
  return {&runLoop<D, S>, &stridedLoop<D, S>, &simdAdapter<D, S, Kernel>};
}

// Indexed [destination][source] by -code - 1; the diagonal is a block copy.
const Converter kConverters[4][4] = {
  // to 8-bit
  {{}, withSimd<uint8_t, uint16_t, convertU16ToU8Simd>(), withSimd<uint8_t, float, convertFloatToU8Simd>(),
   plain<uint8_t, double>()},
  // to 16-bit
  {withSimd<uint16_t, uint8_t, convertU8ToU16Simd>(), {}, withSimd<uint16_t, float, convertFloatToU16Simd>(),
   plain<uint16_t, double>()},
  // to float
  {withSimd<float, uint8_t, convertU8ToFloatSimd>(), withSimd<float, uint16_t, convertU16ToFloatSimd>(), {},
   plain<float, double>()},
  // to double
  {plain<double, uint8_t>(), plain<double, uint16_t>(), plain<double, float>(), {}},
};

const Converter& converterFor(ElementType dstType, ElementType srcType)
{
  // Both codes are -1..-4 here (checked by the callers).
  return kConverters[unsigned(-1 - dstType) & 3u][unsigned(-1 - srcType) & 3u];
}

bool isNumeric(ElementType t)
{
  return t <= ElementTypes::UInt8 && t >= ElementTypes::Float64;
}

// The SSE2 converter takes the whole groups of 16, the formula the rest.
void convertRun(const Converter& c, void* dst, const void* src, std::size_t count, int dstSize, int srcSize)
{
  std::size_t done = 0;
  if (c.simd && cpuSimdLevel() >= 1)
    done = c.simd(count, dst, src);
  if (done < count)
    c.run(static_cast<unsigned char*>(dst) + done * dstSize,
          static_cast<const unsigned char*>(src) + done * srcSize, count - done);
}

bool refuse(ElementType dstType, ElementType srcType)
{
  qCCritical(dsLogCategory(), "can't convert memory for src type: %d, dst type: %d\n", srcType, dstType);
  return false;
}

} // namespace

bool canConvertSamples(ElementType dstType, ElementType srcType)
{
  if (isNumeric(dstType) && isNumeric(srcType))
    return true;
  return dstType == srcType && dstType > 0;
}

bool ConvertSamples(void* dst, const void* src, ElementType dstType, ElementType srcType,
                    std::size_t count)
{
  if (!canConvertSamples(dstType, srcType))
    return refuse(dstType, srcType);
  if (count == 0)
    return true;
  if (dstType == srcType) {
    std::memcpy(dst, src, count * std::size_t(elementSize(dstType)));
    return true;
  }
  convertRun(converterFor(dstType, srcType), dst, src, count, elementSize(dstType), elementSize(srcType));
  return true;
}

bool ConvertSamplesStrided(void* dst, const void* src, ElementType dstType, ElementType srcType,
                           int width, int height, std::ptrdiff_t dstStep, std::ptrdiff_t srcStep,
                           std::ptrdiff_t dstStride, std::ptrdiff_t srcStride)
{
  if (!canConvertSamples(dstType, srcType))
    return refuse(dstType, srcType);
  if (height <= 0 || width <= 0)
    return true;
  const int dstSize = elementSize(dstType);
  const int srcSize = elementSize(srcType);
  auto* d = static_cast<unsigned char*>(dst);
  auto* s = static_cast<const unsigned char*>(src);
  const bool packed = dstStep == dstSize && srcStep == srcSize;

  if (dstType == srcType) {
    const std::size_t rowBytes = std::size_t(width) * std::size_t(dstSize);
    if (packed) {
      if (dstStride == srcStride && dstStride == std::ptrdiff_t(rowBytes))
        std::memcpy(d, s, rowBytes * std::size_t(height));
      else
        for (int y = 0; y < height; ++y)
          std::memcpy(d + y * dstStride, s + y * srcStride, rowBytes);
      return true;
    }
    switch (dstSize) {
    case 1: stridedCopy<1>(d, s, width, height, dstStep, srcStep, dstStride, srcStride, 1); break;
    case 2: stridedCopy<2>(d, s, width, height, dstStep, srcStep, dstStride, srcStride, 2); break;
    case 4: stridedCopy<4>(d, s, width, height, dstStep, srcStep, dstStride, srcStride, 4); break;
    case 8: stridedCopy<8>(d, s, width, height, dstStep, srcStep, dstStride, srcStride, 8); break;
    default:
      stridedCopy<0>(d, s, width, height, dstStep, srcStep, dstStride, srcStride, std::size_t(dstSize));
      break;
    }
    return true;
  }

  const Converter& c = converterFor(dstType, srcType);
  if (packed) {
    if (srcStride == std::ptrdiff_t(width) * srcSize && dstStride == std::ptrdiff_t(width) * dstSize)
      convertRun(c, d, s, std::size_t(width) * std::size_t(height), dstSize, srcSize);
    else
      for (int y = 0; y < height; ++y)
        convertRun(c, d + y * dstStride, s + y * srcStride, std::size_t(width), dstSize, srcSize);
    return true;
  }
  c.strided(d, s, width, height, dstStep, srcStep, dstStride, srcStride);
  return true;
}

} // namespace DataStorage
} // namespace Orbel
