#include "datastorage/simd/ConvertDepthSimd.h"

#include "datastorage/simd/LaneArith.h"

#include <emmintrin.h>

#include <cstdint>

namespace Orbel {
namespace DataStorage {

namespace {

bool aligned16(const void* p)
{
  return (reinterpret_cast<std::uintptr_t>(p) & 15u) == 0;
}

// Aligned runs load aligned and stream their stores; the others use
// unaligned loads and ordinary stores.
template<bool Aligned>
struct Mem
{
  static __m128i loadi(const void* p)
  {
    return Aligned ? _mm_load_si128(static_cast<const __m128i*>(p))
                   : _mm_loadu_si128(static_cast<const __m128i*>(p));
  }
  static __m128 loadf(const float* p) { return Aligned ? _mm_load_ps(p) : _mm_loadu_ps(p); }
  static void storei(void* p, __m128i v)
  {
    if (Aligned)
      _mm_stream_si128(static_cast<__m128i*>(p), v);
    else
      _mm_storeu_si128(static_cast<__m128i*>(p), v);
  }
  static void storef(float* p, __m128 v)
  {
    if (Aligned)
      _mm_stream_ps(p, v);
    else
      _mm_storeu_ps(p, v);
  }
  static void done()
  {
    // Streamed stores must be visible before another thread reads the data.
    if (Aligned)
      _mm_sfence();
  }
};

// Runs the 16-element group body over the run, choosing the memory form once.
template<class Body>
std::size_t runGroups(std::size_t count, const void* dst, const void* src, Body body)
{
  const std::size_t groups = count / 16;
  if (groups == 0)
    return 0;
  if (aligned16(dst) && aligned16(src)) {
    for (std::size_t g = 0; g < groups; ++g)
      body(Mem<true>(), g * 16);
    Mem<true>::done();
  } else {
    for (std::size_t g = 0; g < groups; ++g)
      body(Mem<false>(), g * 16);
  }
  return groups * 16;
}

// The host exchange converts one tile row (at most 64 elements) at a time
// between buffers that are read again at once (the tile, the host's band):
// ordinary stores, no streaming and no fence per row.
template<class Body>
std::size_t runGroupsCached(std::size_t count, Body body)
{
  const std::size_t groups = count / 16;
  for (std::size_t g = 0; g < groups; ++g)
    body(g * 16);
  return groups * 16;
}

__m128i loadAny(const void* p)
{
  return _mm_loadu_si128(static_cast<const __m128i*>(p));
}

void storeCached(void* p, __m128i v)
{
  _mm_storeu_si128(static_cast<__m128i*>(p), v);
}

} // namespace

std::size_t convertU8ToU16Simd(std::size_t count, std::uint16_t* dst, const std::uint8_t* src)
{
  const __m128i zero = _mm_setzero_si128();
  const __m128i k257 = _mm_set1_epi16(257);
  return runGroups(count, dst, src, [&](auto mem, std::size_t i) {
    const __m128i v = mem.loadi(src + i);
    mem.storei(dst + i, _mm_mullo_epi16(_mm_unpacklo_epi8(v, zero), k257));
    mem.storei(dst + i + 8, _mm_mullo_epi16(_mm_unpackhi_epi8(v, zero), k257));
  });
}

// With h limited to 32768, (h x 65535 + 16384) >> 15 is 2h less one where
// h > 16384 (the 16-bit sum wraps only for h = 32768, to 65535 as it must).
std::size_t convertHost16ToU16Simd(std::size_t count, std::uint16_t* dst, const std::uint16_t* src)
{
  const __m128i full = _mm_set1_epi16(std::int16_t(-32768));
  const __m128i half = _mm_set1_epi16(16384);
  const __m128i zero = _mm_setzero_si128();
  const __m128i ones = _mm_set1_epi16(-1);
  const auto one = [&](__m128i h) {
    h = _mm_sub_epi16(h, _mm_subs_epu16(h, full));
    const __m128i above = _mm_xor_si128(_mm_cmpeq_epi16(_mm_subs_epu16(h, half), zero), ones);
    return _mm_add_epi16(_mm_add_epi16(h, h), above);
  };
  return runGroupsCached(count, [&](std::size_t i) {
    storeCached(dst + i, one(loadAny(src + i)));
    storeCached(dst + i + 8, one(loadAny(src + i + 8)));
  });
}

// (v x 32768 + 32767) / 65535 is (v + 1) / 2 for every v: the rounding
// average with zero.
std::size_t convertU16ToHost16Simd(std::size_t count, std::uint16_t* dst, const std::uint16_t* src)
{
  const __m128i zero = _mm_setzero_si128();
  return runGroupsCached(count, [&](std::size_t i) {
    storeCached(dst + i, _mm_avg_epu16(loadAny(src + i), zero));
    storeCached(dst + i + 8, _mm_avg_epu16(loadAny(src + i + 8), zero));
  });
}

void copyStreaming(std::size_t bytes, void* dst, const void* src)
{
  const auto* s = static_cast<const __m128i*>(src);
  auto* d = static_cast<__m128i*>(dst);
  for (std::size_t k = 0; k < bytes / 16; k += 4) {
    const __m128i a = _mm_load_si128(s + k), b = _mm_load_si128(s + k + 1);
    const __m128i c = _mm_load_si128(s + k + 2), e = _mm_load_si128(s + k + 3);
    _mm_stream_si128(d + k, a);
    _mm_stream_si128(d + k + 1, b);
    _mm_stream_si128(d + k + 2, c);
    _mm_stream_si128(d + k + 3, e);
  }
}

void streamingStoresDone() { _mm_sfence(); }

std::size_t convertU16ToU8Simd(std::size_t count, std::uint8_t* dst, const std::uint16_t* src)
{
  return runGroups(count, dst, src, [&](auto mem, std::size_t i) {
    const __m128i a = Simd::narrowD(mem.loadi(src + i));
    const __m128i b = Simd::narrowD(mem.loadi(src + i + 8));
    mem.storei(dst + i, _mm_packus_epi16(a, b));
  });
}

std::size_t convertU8ToFloatSimd(std::size_t count, float* dst, const std::uint8_t* src)
{
  const __m128i zero = _mm_setzero_si128();
  const __m128 c8 = _mm_set1_ps(1.0f / 255.0f);
  return runGroups(count, dst, src, [&](auto mem, std::size_t i) {
    const __m128i v = mem.loadi(src + i);
    const __m128i lo = _mm_unpacklo_epi8(v, zero);
    const __m128i hi = _mm_unpackhi_epi8(v, zero);
    mem.storef(dst + i, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(lo, zero)), c8));
    mem.storef(dst + i + 4, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(lo, zero)), c8));
    mem.storef(dst + i + 8, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(hi, zero)), c8));
    mem.storef(dst + i + 12, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(hi, zero)), c8));
  });
}

std::size_t convertU16ToFloatSimd(std::size_t count, float* dst, const std::uint16_t* src)
{
  const __m128i zero = _mm_setzero_si128();
  const __m128 c16 = _mm_set1_ps(1.0f / 65535.0f);
  return runGroups(count, dst, src, [&](auto mem, std::size_t i) {
    const __m128i a = mem.loadi(src + i);
    const __m128i b = mem.loadi(src + i + 8);
    mem.storef(dst + i, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(a, zero)), c16));
    mem.storef(dst + i + 4, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(a, zero)), c16));
    mem.storef(dst + i + 8, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(b, zero)), c16));
    mem.storef(dst + i + 12, _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(b, zero)), c16));
  });
}

std::size_t convertFloatToU8Simd(std::size_t count, std::uint8_t* dst, const float* src)
{
  const __m128 full = _mm_set1_ps(255.0f);
  return runGroups(count, dst, src, [&](auto mem, std::size_t i) {
    const __m128i a = Simd::roundScaled(mem.loadf(src + i), full);
    const __m128i b = Simd::roundScaled(mem.loadf(src + i + 4), full);
    const __m128i c = Simd::roundScaled(mem.loadf(src + i + 8), full);
    const __m128i d = Simd::roundScaled(mem.loadf(src + i + 12), full);
    mem.storei(dst + i, _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_packs_epi32(c, d)));
  });
}

std::size_t convertFloatToU16Simd(std::size_t count, std::uint16_t* dst, const float* src)
{
  const __m128 full = _mm_set1_ps(65535.0f);
  return runGroups(count, dst, src, [&](auto mem, std::size_t i) {
    const __m128i a = Simd::roundScaled(mem.loadf(src + i), full);
    const __m128i b = Simd::roundScaled(mem.loadf(src + i + 4), full);
    const __m128i c = Simd::roundScaled(mem.loadf(src + i + 8), full);
    const __m128i d = Simd::roundScaled(mem.loadf(src + i + 12), full);
    mem.storei(dst + i, Simd::packLow16(a, b));
    mem.storei(dst + i + 8, Simd::packLow16(c, d));
  });
}

} // namespace DataStorage
} // namespace Orbel
