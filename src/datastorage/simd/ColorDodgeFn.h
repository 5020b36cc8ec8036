#pragma once
// The Color dodge kernels: the separable kernel skeleton with Color dodge's
// numerator, the scalar loops' cases chosen per lane by mask. With
// P = A1 x X1, Q = A2' x X2 and U = (1 - A1) x Q:
//   P == 0: U (a black or transparent base);
//   else:   (((1 - A2') x P) + U) + (A1 x A2') x B, B = min(X1 / (1 - X2), 1)
//           where Q < A2' (a NaN quotient taken as 1), else 1.
// The quotient is formed only in quarters where some lane has P != 0 and
// Q < A2'; the lanes that do not use it discard it (an infinity or NaN where
// X2 is 1).

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct ColorDodgeFn : SeparableFn<ColorDodgeFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 P = _mm_mul_ps(A1, X1);
    const __m128 Q = _mm_mul_ps(A2p, X2);
    const __m128 U = _mm_mul_ps(_mm_sub_ps(one, A1), Q);
    const __m128 black = _mm_cmpeq_ps(P, _mm_setzero_ps());
    if (_mm_movemask_ps(black) == 15)
      return U;
    const __m128 below = _mm_cmplt_ps(Q, A2p);
    __m128 B = one;
    if (_mm_movemask_ps(_mm_andnot_ps(black, below)) != 0) {
      // minps gives its second operand where the quotient is NaN.
      const __m128 dodge = _mm_min_ps(_mm_div_ps(X1, _mm_sub_ps(one, X2)), one);
      B = _mm_or_ps(_mm_and_ps(below, dodge), _mm_andnot_ps(below, one));
    }
    const __m128 n = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_sub_ps(one, A2p), P), U), _mm_mul_ps(_mm_mul_ps(A1, A2p), B));
    return _mm_or_ps(_mm_and_ps(black, U), _mm_andnot_ps(black, n));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
