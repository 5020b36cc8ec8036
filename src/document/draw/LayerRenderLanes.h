#pragma once
// SSE2 steps of the bilinear loop for alpha-weighted tiles: four
// destination pixels side by side. Each lane takes the scalar loop's
// single- and double-precision operations in the scalar loop's order (the
// vector instructions round as the scalar ones do), so a lane stores what
// the scalar loop stores. Only LayerRenderFilter.h includes this.

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace Orbel::Document::RenderFrame::Lanes {

// Elements base[at[k]] and base[at[k] + 1] of four lanes k, as floats: a
// tap and its right-hand neighbour.
template<class E>
inline void pairs(const E* base, const int at[4], __m128& left, __m128& right)
{
  if constexpr (std::is_same_v<E, float>) {
    __m128 p01 = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(base + at[0]));
    p01 = _mm_loadh_pi(p01, reinterpret_cast<const __m64*>(base + at[1]));
    __m128 p23 = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(base + at[2]));
    p23 = _mm_loadh_pi(p23, reinterpret_cast<const __m64*>(base + at[3]));
    left = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(2, 0, 2, 0));
    right = _mm_shuffle_ps(p01, p23, _MM_SHUFFLE(3, 1, 3, 1));
  } else {
    using Pair = std::conditional_t<std::is_same_v<E, std::uint8_t>, std::uint16_t, std::uint32_t>;
    constexpr int bits = 8 * int(sizeof(E));
    Pair w[4];
    for (int k = 0; k < 4; ++k)
      std::memcpy(&w[k], base + at[k], sizeof(Pair));
    const __m128i v = _mm_setr_epi32(int(w[0]), int(w[1]), int(w[2]), int(w[3]));
    left = _mm_cvtepi32_ps(_mm_and_si128(v, _mm_set1_epi32((1 << bits) - 1)));
    right = _mm_cvtepi32_ps(_mm_srli_epi32(v, bits));
  }
}

// float(in[k]) / full for integer elements, in[k] itself for floats: the
// alphas of a buffer as tap weights.
template<class E>
inline void alphaWeights(const E* in, float* out, std::size_t count, float full)
{
  std::size_t k = 0;
  if constexpr (!std::is_same_v<E, float>) {
    const __m128 f = _mm_set1_ps(full);
    const __m128i zero = _mm_setzero_si128();
    for (; k + 8 <= count; k += 8) {
      __m128i v;
      if constexpr (std::is_same_v<E, std::uint8_t>) {
        std::uint64_t b;
        std::memcpy(&b, in + k, 8);
        v = _mm_unpacklo_epi8(_mm_cvtsi64_si128(std::int64_t(b)), zero);
      } else {
        v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + k));
      }
      _mm_storeu_ps(out + k, _mm_div_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(v, zero)), f));
      _mm_storeu_ps(out + k + 4, _mm_div_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(v, zero)), f));
    }
  }
  for (; k < count; ++k)
    out[k] = std::is_same_v<E, float> ? float(in[k]) : float(in[k]) / full;
}

// Add 0.5 (subtract below 0) and truncate, saturated to 0..full, NaN to 0:
// four lanes of roundToElement.
inline __m128i rounded(__m128 r, float full)
{
  const __m128 half = _mm_set1_ps(0.5f), zero = _mm_setzero_ps();
  const __m128 negative = _mm_cmplt_ps(r, zero);
  __m128 v = _mm_or_ps(_mm_and_ps(negative, _mm_sub_ps(r, half)), _mm_andnot_ps(negative, _mm_add_ps(r, half)));
  v = _mm_and_ps(v, _mm_cmpgt_ps(v, zero));
  return _mm_cvttps_epi32(_mm_min_ps(v, _mm_set1_ps(full)));
}

// Four converted lanes into dst[0..3], only the lanes whose bit is in keep.
template<class E>
inline void store(E* dst, __m128 r, int keep, float full)
{
  if constexpr (std::is_same_v<E, float>) {
    if (keep == 15) {
      _mm_storeu_ps(dst, r);
      return;
    }
    alignas(16) float v[4];
    _mm_store_ps(v, r);
    for (int k = 0; k < 4; ++k)
      if (keep & (1 << k))
        dst[k] = v[k];
  } else {
    const __m128i i = rounded(r, full);
    if (std::is_same_v<E, std::uint8_t> && keep == 15) {
      // 0..255 in every lane: both packs keep the values.
      const __m128i words = _mm_packs_epi32(i, i);
      const int bytes = _mm_cvtsi128_si32(_mm_packus_epi16(words, words));
      std::memcpy(dst, &bytes, 4);
      return;
    }
    alignas(16) std::int32_t v[4];
    _mm_store_si128(reinterpret_cast<__m128i*>(v), i);
    for (int k = 0; k < 4; ++k)
      if (keep & (1 << k))
        dst[k] = E(v[k]);
  }
}

} // namespace Orbel::Document::RenderFrame::Lanes
