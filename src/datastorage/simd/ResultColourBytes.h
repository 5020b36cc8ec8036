#pragma once
// The compositing step of the non-separable modes on 8-bit planes (dst, x1,
// a1, x2, a2) with the caller's float result colour x3, sixteen pixels a
// step in SSE2. Each lane takes the steps of the scalar loops'
// Combiner::compositeElement (plain form) with internalFuncHSL's numerator,
// each one single-precision operation in the same order, and converts as
// they do (q x 255 + 0.5 truncated, saturated, NaN 0), so every stored value
// is the scalar loops' own.

#include "datastorage/TileBlock.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/KernelChoice.h"

#include <emmintrin.h>

#include <cstdint>

namespace Orbel {
namespace DataStorage {
namespace Simd {

namespace ResultColour {

// Four bytes (lanes 4k..4k+3 of sixteen) as floats on the unit scale:
// float(v) x k8.
inline __m128 unitOfBytes(__m128i bytes, int k)
{
  const __m128i zero = _mm_setzero_si128();
  const __m128i words = k < 2 ? _mm_unpacklo_epi8(bytes, zero) : _mm_unpackhi_epi8(bytes, zero);
  const __m128i ints = (k & 1) == 0 ? _mm_unpacklo_epi16(words, zero) : _mm_unpackhi_epi16(words, zero);
  return _mm_mul_ps(_mm_cvtepi32_ps(ints), _mm_set1_ps(Arith::f255));
}

inline __m128i intsOfBytes(__m128i bytes, int k)
{
  const __m128i zero = _mm_setzero_si128();
  const __m128i words = k < 2 ? _mm_unpacklo_epi8(bytes, zero) : _mm_unpackhi_epi8(bytes, zero);
  return (k & 1) == 0 ? _mm_unpacklo_epi16(words, zero) : _mm_unpackhi_epi16(words, zero);
}

inline __m128i select(__m128i mask, __m128i a, __m128i b)
{
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

// Four pixels: the destination values as 32-bit integers.
template<bool FullOpacity>
inline __m128i fourPixels(__m128 opacity, __m128i x1, __m128 a1, __m128 x2, __m128 a2, __m128 x3, __m128 colour1)
{
  const __m128 one = _mm_set1_ps(1.0f);
  const __m128 alpha2 = FullOpacity ? a2 : _mm_mul_ps(a2, opacity);
  const __m128 f = _mm_sub_ps(_mm_add_ps(a1, alpha2), _mm_mul_ps(a1, alpha2));
  // (t1 + t2) + t3: t1 = (A1 X1)(1 - A2'), t2 = (A2' X2)(1 - A1),
  // t3 = (X3 A1) A2'.
  const __m128 t1 = _mm_mul_ps(_mm_mul_ps(a1, colour1), _mm_sub_ps(one, alpha2));
  const __m128 t2 = _mm_mul_ps(_mm_mul_ps(alpha2, x2), _mm_sub_ps(one, a1));
  const __m128 t3 = _mm_mul_ps(_mm_mul_ps(x3, a1), alpha2);
  const __m128 n = _mm_add_ps(_mm_add_ps(t1, t2), t3);
  // q x 255 + 0.5: below 1 (NaN too) gives 0, from 255 on 255, else
  // truncated. minps answers 255 for a NaN, which the first test clears.
  const __m128 scaled = _mm_add_ps(_mm_mul_ps(_mm_div_ps(n, f), _mm_set1_ps(255.0f)), _mm_set1_ps(0.5f));
  const __m128i quotient =
      _mm_and_si128(_mm_cvttps_epi32(_mm_min_ps(scaled, _mm_set1_ps(255.0f))), _mm_castps_si128(_mm_cmpge_ps(scaled, one)));
  // Only N < F divides; N >= F and NaN are full scale. F == 0 keeps x1.
  const __m128i result = select(_mm_castps_si128(_mm_cmplt_ps(n, f)), quotient, _mm_set1_epi32(255));
  return select(_mm_castps_si128(_mm_cmpeq_ps(f, _mm_setzero_ps())), x1, result);
}

} // namespace ResultColour

// The block's width is a multiple of 16; rows lie 64 elements apart in
// every plane.
template<bool FullOpacity>
inline void compositeResultColourBytes(const TileBlock* block, float opacity, std::uint8_t* dst,
                                       const std::uint8_t* x1, const std::uint8_t* a1, const std::uint8_t* x2,
                                       const std::uint8_t* a2, const float* x3)
{
  using namespace ResultColour;
  const __m128 op = _mm_set1_ps(opacity);
  for (int r = block->rows; r > 0; --r) {
    for (int i = 0; i < block->width; i += kGroup) {
      const __m128i b1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x1 + i));
      const __m128i c1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a1 + i));
      const __m128i b2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(x2 + i));
      const __m128i c2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a2 + i));
      __m128i out[4];
      for (int k = 0; k < 4; ++k)
        out[k] = fourPixels<FullOpacity>(op, intsOfBytes(b1, k), unitOfBytes(c1, k), unitOfBytes(b2, k),
                                         unitOfBytes(c2, k), _mm_loadu_ps(x3 + i + 4 * k), unitOfBytes(b1, k));
      // Every value lies in 0..255: the saturating packs keep it.
      const __m128i packed = _mm_packus_epi16(_mm_packs_epi32(out[0], out[1]), _mm_packs_epi32(out[2], out[3]));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), packed);
    }
    dst += kRowStep;
    x1 += kRowStep;
    a1 += kRowStep;
    x2 += kRowStep;
    a2 += kRowStep;
    x3 += kRowStep;
  }
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
