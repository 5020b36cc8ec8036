#pragma once
// The Soft light kernels: the separable kernel skeleton with Soft light's
// numerator, S + ((A2' x P1) + T), the term T chosen per lane by mask from
// Q = (P2 + P2) - A2' and R = A1 x Q:
//   Q < 0:           (1 - X1) x (R x X1);
//   else P1 x 4 < A1: ((X1 - 1) x (X1 x 16 + 4) + 7) x (R x X1);
//   else:            (sqrt(X1) - X1) x R.
// Both tests are strict (equality and NaN fall through), where the scalar
// loops' are not; at either boundary both candidates give the same T up to
// rounding. The polynomial and the root are formed only in quarters where
// some lane takes them.

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct SoftLightFn : SeparableFn<SoftLightFn>
{
  // Always inlined, as every other mode's shorter numerator is: called four
  // times per group in the hot row loops.
  [[gnu::always_inline]] static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 P1 = _mm_mul_ps(A1, X1);
    const __m128 P2 = _mm_mul_ps(X2, A2p);
    const __m128 Q = _mm_sub_ps(_mm_add_ps(P2, P2), A2p);
    const __m128 R = _mm_mul_ps(A1, Q);
    const __m128 RX1 = _mm_mul_ps(R, X1);
    const __m128 darken = _mm_cmplt_ps(Q, _mm_setzero_ps());
    __m128 t = _mm_mul_ps(_mm_sub_ps(one, X1), RX1);
    if (_mm_movemask_ps(darken) != 15) {
      const __m128 dark = _mm_andnot_ps(darken, _mm_cmplt_ps(_mm_mul_ps(P1, _mm_set1_ps(4.0f)), A1));
      const __m128 root = _mm_andnot_ps(_mm_or_ps(darken, dark), _mm_castsi128_ps(_mm_set1_epi32(-1)));
      if (_mm_movemask_ps(dark) != 0) {
        const __m128 m = _mm_add_ps(_mm_mul_ps(X1, _mm_set1_ps(16.0f)), _mm_set1_ps(4.0f));
        const __m128 poly = _mm_mul_ps(_mm_add_ps(_mm_mul_ps(_mm_sub_ps(X1, one), m), _mm_set1_ps(7.0f)), RX1);
        t = _mm_or_ps(_mm_andnot_ps(dark, t), _mm_and_ps(dark, poly));
      }
      if (_mm_movemask_ps(root) != 0) {
        const __m128 sq = _mm_mul_ps(_mm_sub_ps(_mm_sqrt_ps(X1), X1), R);
        t = _mm_or_ps(_mm_andnot_ps(root, t), _mm_and_ps(root, sq));
      }
    }
    return _mm_add_ps(separableS(A1, A2p, X1, X2), _mm_add_ps(_mm_mul_ps(A2p, P1), t));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
