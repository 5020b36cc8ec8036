#include "datastorage/simd/HalveSimd.h"

#include "datastorage/simd/HalveLanes.h"

#include <cstdint>
#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {

namespace {

using HalveLanes::mean8;

inline __m128i load(const void* p)
{
  return _mm_loadu_si128(static_cast<const __m128i*>(p));
}

inline void store(void* p, __m128i v)
{
  _mm_storeu_si128(static_cast<__m128i*>(p), v);
}

// The same for 16-bit elements in 32-bit lanes (sums up to 262,142).
inline __m128i mean16(__m128i top, __m128i bottom)
{
  const __m128i low = _mm_set1_epi32(0xffff);
  const __m128i sum = _mm_add_epi32(_mm_add_epi32(_mm_and_si128(top, low), _mm_srli_epi32(top, 16)),
                                    _mm_add_epi32(_mm_and_si128(bottom, low), _mm_srli_epi32(bottom, 16)));
  return _mm_srli_epi32(_mm_add_epi32(sum, _mm_set1_epi32(2)), 2);
}

// Four 32-bit lanes of 0..65535 to 16 bits: SSE2 packs with signed
// saturation only, so the values are moved into the signed range and back.
inline __m128i pack32To16(__m128i a, __m128i b)
{
  const __m128i bias32 = _mm_set1_epi32(0x8000);
  const __m128i bias16 = _mm_set1_epi16(-0x8000);
  return _mm_xor_si128(_mm_packs_epi32(_mm_sub_epi32(a, bias32), _mm_sub_epi32(b, bias32)), bias16);
}

} // namespace

int halveRowU8Simd(int count, std::uint8_t* dst, const std::uint8_t* top, const std::uint8_t* bottom)
{
  const int done = count & ~15;
  for (int i = 0; i < done; i += 16) {
    const __m128i m0 = mean8(load(top + 2 * i), load(bottom + 2 * i));
    const __m128i m1 = mean8(load(top + 2 * i + 16), load(bottom + 2 * i + 16));
    store(dst + i, _mm_packus_epi16(m0, m1));
  }
  return done;
}

int halveRowU16Simd(int count, std::uint16_t* dst, const std::uint16_t* top, const std::uint16_t* bottom)
{
  const int done = count & ~7;
  for (int i = 0; i < done; i += 8) {
    const __m128i m0 = mean16(load(top + 2 * i), load(bottom + 2 * i));
    const __m128i m1 = mean16(load(top + 2 * i + 8), load(bottom + 2 * i + 8));
    store(dst + i, pack32To16(m0, m1));
  }
  return done;
}

int halveRowF32Simd(int count, float* dst, const float* top, const float* bottom)
{
  const int done = count & ~3;
  const __m128 quarter = _mm_set1_ps(0.25f);
  for (int i = 0; i < done; i += 4) {
    const __m128 t0 = _mm_loadu_ps(top + 2 * i), t1 = _mm_loadu_ps(top + 2 * i + 4);
    const __m128 b0 = _mm_loadu_ps(bottom + 2 * i), b1 = _mm_loadu_ps(bottom + 2 * i + 4);
    // a, b: the top row's left and right elements; c, d: the bottom row's.
    const __m128 a = _mm_shuffle_ps(t0, t1, _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 b = _mm_shuffle_ps(t0, t1, _MM_SHUFFLE(3, 1, 3, 1));
    const __m128 c = _mm_shuffle_ps(b0, b1, _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 d = _mm_shuffle_ps(b0, b1, _MM_SHUFFLE(3, 1, 3, 1));
    _mm_storeu_ps(dst + i, _mm_mul_ps(_mm_add_ps(_mm_add_ps(_mm_add_ps(a, b), c), d), quarter));
  }
  return done;
}

void halveTileU8Simd(int pairs, std::uint8_t* dst, const std::uint8_t* src, const std::uint8_t* ahead,
                     int streamFrom, int streamTo)
{
  if (reinterpret_cast<std::uintptr_t>(dst) & 15)
    streamTo = 0;
  for (int k = 0; k < pairs; ++k, dst += 64, src += 128) {
    if (ahead) {
      _mm_prefetch(reinterpret_cast<const char*>(ahead + 128 * k), _MM_HINT_T0);
      _mm_prefetch(reinterpret_cast<const char*>(ahead + 128 * k + 64), _MM_HINT_T0);
    }
    const std::uint8_t* bottom = src + 64;
    const __m128i low = _mm_packus_epi16(mean8(load(src), load(bottom)), mean8(load(src + 16), load(bottom + 16)));
    const __m128i high =
      _mm_packus_epi16(mean8(load(src + 32), load(bottom + 32)), mean8(load(src + 48), load(bottom + 48)));
    if (k >= streamFrom && k < streamTo) {
      _mm_stream_si128(reinterpret_cast<__m128i*>(dst), low);
      _mm_stream_si128(reinterpret_cast<__m128i*>(dst + 16), high);
    } else {
      store(dst, low);
      store(dst + 16, high);
    }
  }
}

void halveInterleave4U8Simd(int pairs, std::uint8_t* const dst[4], const std::uint8_t* const left[4],
                            const std::uint8_t* const right[4], const std::uint8_t* const* ahead,
                            std::uint8_t* out, std::ptrdiff_t stride, bool streamOut, int streamFrom, int streamTo)
{
  for (int c = 0; c < 4; ++c)
    if (reinterpret_cast<std::uintptr_t>(dst[c]) & 15)
      streamTo = 0;
  streamOut = streamOut && ((reinterpret_cast<std::uintptr_t>(out) | std::uintptr_t(stride)) & 15) == 0;
  for (int k = 0; k < pairs; ++k, out += stride) {
    const bool streamed = k >= streamFrom && k < streamTo;
    if (ahead)
      for (int t = 0; t < 8; ++t) {
        _mm_prefetch(reinterpret_cast<const char*>(ahead[t] + 128 * k), _MM_HINT_T1);
        _mm_prefetch(reinterpret_cast<const char*>(ahead[t] + 128 * k + 64), _MM_HINT_T1);
      }
    // Each channel's whole destination row first, so that a streamed row
    // leaves the core as one full line.
    __m128i v[4][4];
    for (int c = 0; c < 4; ++c) {
      for (int g = 0; g < 4; ++g) {
        const std::uint8_t* top = (g < 2 ? left[c] : right[c]) + 128 * k + 32 * (g & 1);
        const std::uint8_t* bottom = top + 64;
        v[c][g] = _mm_packus_epi16(mean8(load(top), load(bottom)), mean8(load(top + 16), load(bottom + 16)));
      }
      auto* row = reinterpret_cast<__m128i*>(dst[c] + 64 * k);
      for (int g = 0; g < 4; ++g) {
        if (streamed)
          _mm_stream_si128(row + g, v[c][g]);
        else
          store(row + g, v[c][g]);
      }
    }
    auto* pixels = reinterpret_cast<__m128i*>(out);
    for (int g = 0; g < 4; ++g) {
      __m128i p[4];
      HalveLanes::interleave4x16(v[0][g], v[1][g], v[2][g], v[3][g], p);
      for (int i = 0; i < 4; ++i) {
        if (streamOut)
          _mm_stream_si128(pixels + 4 * g + i, p[i]);
        else
          store(pixels + 4 * g + i, p[i]);
      }
    }
  }
}

} // namespace DataStorage
} // namespace Orbel
