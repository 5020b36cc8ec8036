#pragma once
// The Multiply kernels: the separable kernel skeleton with Multiply's
// numerator, S + P1 x P2, the product of the two premultiplied colours
// P1 = X1 x A1 and P2 = X2 x A2' added last (not A1 x A2' times X1 x X2:
// the two round differently).

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct MultiplyFn : SeparableFn<MultiplyFn>
{
  // Of unit values: the sum of three products of values in 0..1.
  static constexpr bool unitNumeratorBounded = true;

  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 P1 = _mm_mul_ps(X1, A1);
    const __m128 P2 = _mm_mul_ps(X2, A2p);
    return _mm_add_ps(separableS(A1, A2p, X1, X2), _mm_mul_ps(P1, P2));
  }

  // N x 255^4 = 255 ((255 - a1) x2 a2 + (255 - a2) x1 a1) + x1 a1 x2 a2, below
  // 2^32 and exact in unsigned 32-bit lanes, over F x 255^3. It is halved for
  // the signed conversion (the denominator with it: 127.5 x F x 255^2 is
  // exact), which with the conversion's rounding keeps num / den within
  // 3e-5 of the ratio.
  static constexpr bool hasByteRatio = true;

  static void byteRatio(const ByteWords& w, __m128 num[2], __m128 den[2])
  {
    const __m128i ff = _mm_set1_epi16(0xFF);
    const __m128i p1 = _mm_mullo_epi16(w.x1, w.a1);
    const __m128i p2 = _mm_mullo_epi16(w.x2, w.a2);
    wordsToFloats(byteUnion(w, _mm_mullo_epi16(w.a1, w.a2)), den[0], den[1]);
    const __m128 half255 = _mm_set1_ps(127.5f);
    den[0] = _mm_mul_ps(den[0], half255);
    den[1] = _mm_mul_ps(den[1], half255);
    __m128i s0, s1, t0, t1;
    products32(_mm_xor_si128(w.a1, ff), p2, s0, s1);
    products32(_mm_xor_si128(w.a2, ff), p1, t0, t1);
    s0 = _mm_add_epi32(s0, t0);
    s1 = _mm_add_epi32(s1, t1);
    products32(p1, p2, t0, t1);
    s0 = _mm_add_epi32(_mm_sub_epi32(_mm_slli_epi32(s0, 8), s0), t0);
    s1 = _mm_add_epi32(_mm_sub_epi32(_mm_slli_epi32(s1, 8), s1), t1);
    num[0] = _mm_cvtepi32_ps(_mm_srli_epi32(s0, 1));
    num[1] = _mm_cvtepi32_ps(_mm_srli_epi32(s1, 1));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
