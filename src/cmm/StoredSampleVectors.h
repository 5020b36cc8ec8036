#pragma once
// Four float samples of a pixel against four 16-bit transform values in one
// SSE2 step, lane by lane exactly the float rules of StoredSampleRules.h
// (same single-precision products, rounding, limits and NaN as 0).

#include <emmintrin.h>

#include <cstdint>

namespace Orbel::DataStorage::Detail {

// Lane scales: 65535, or 65280 for L, a and b.
inline void floatsTo16(const uint8_t* pixel, uint16_t* values, __m128 scale)
{
  const __m128 p = _mm_mul_ps(_mm_loadu_ps(reinterpret_cast<const float*>(pixel)), scale);
  // Not above 0 (NaN included) gives 0; the limit before truncation keeps
  // the conversion in range.
  const __m128 positive = _mm_cmpgt_ps(p, _mm_setzero_ps());
  const __m128 r = _mm_and_ps(_mm_min_ps(_mm_add_ps(p, _mm_set1_ps(0.5f)), _mm_set1_ps(65535.0f)), positive);
  const __m128i i = _mm_cvttps_epi32(r);
  // SSE2 packs signed only: shift 0..65535 into the signed range and back.
  const __m128i biased = _mm_sub_epi32(i, _mm_set1_epi32(32768));
  const __m128i packed = _mm_xor_si128(_mm_packs_epi32(biased, biased), _mm_set1_epi16(int16_t(0x8000)));
  _mm_storel_epi64(reinterpret_cast<__m128i*>(values), packed);
}

// Lane scales: the reciprocals of 65535 or of 65280; `labLanes` all ones
// where a value above 65280 stores 1.0.
inline void floatsFrom16(const uint16_t* values, uint8_t* pixel, __m128 scale, __m128i labLanes)
{
  const __m128i v =
    _mm_unpacklo_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(values)), _mm_setzero_si128());
  const __m128 f = _mm_mul_ps(_mm_cvtepi32_ps(v), scale);
  const __m128 top = _mm_castsi128_ps(_mm_and_si128(_mm_cmpgt_epi32(v, _mm_set1_epi32(65280)), labLanes));
  _mm_storeu_ps(reinterpret_cast<float*>(pixel), _mm_or_ps(_mm_andnot_ps(top, f), _mm_and_ps(top, _mm_set1_ps(1.0f))));
}

} // namespace Orbel::DataStorage::Detail
