#pragma once
// The Darken kernels: the separable kernel skeleton with Darken's numerator,
// S + min(A2' x P1, A1 x P2), the smaller of the two premultiplied colours
// each weighted by the other layer's alpha (not A1 x A2' times a separate
// minimum: the two round differently).

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct DarkenFn : SeparableFn<DarkenFn>
{
  // Of unit values: the sum of three products of values in 0..1.
  static constexpr bool unitNumeratorBounded = true;

  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 P1 = _mm_mul_ps(X1, A1);
    const __m128 P2 = _mm_mul_ps(X2, A2p);
    // minps gives its first operand where it is the smaller, else the
    // second, so A1 x P2 where either is NaN.
    return _mm_add_ps(separableS(A1, A2p, X1, X2), _mm_min_ps(_mm_mul_ps(A2p, P1), _mm_mul_ps(A1, P2)));
  }

  // N x 255^3 = (255 - a1) x2 a2 + (255 - a2) x1 a1 + a1 a2 min(x1, x2) and
  // F x 255^2, both exact below 2^24, so num / den is the ratio correctly
  // rounded.
  static constexpr bool hasByteRatio = true;

  static void byteRatio(const ByteWords& w, __m128 num[2], __m128 den[2])
  {
    const __m128i ff = _mm_set1_epi16(0xFF);
    const __m128i a1a2 = _mm_mullo_epi16(w.a1, w.a2);
    wordsToFloats(byteUnion(w, a1a2), den[0], den[1]);
    __m128i n0, n1, t0, t1;
    products32(_mm_xor_si128(w.a1, ff), _mm_mullo_epi16(w.x2, w.a2), n0, n1);
    products32(_mm_xor_si128(w.a2, ff), _mm_mullo_epi16(w.x1, w.a1), t0, t1);
    n0 = _mm_add_epi32(n0, t0);
    n1 = _mm_add_epi32(n1, t1);
    products32(_mm_min_epi16(w.x1, w.x2), a1a2, t0, t1);
    num[0] = _mm_cvtepi32_ps(_mm_add_epi32(n0, t0));
    num[1] = _mm_cvtepi32_ps(_mm_add_epi32(n1, t1));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
