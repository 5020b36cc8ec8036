#pragma once
// The Color burn kernels: the separable kernel skeleton with Color burn's
// numerator, the scalar loops' two cases chosen per lane by mask. With
// A = A1 x X1, P = A2' x X2 and w = A1 x A2':
//   P == 0: (1 - A2') x A, plus w where A == A1;
//   else:   ((((1 - A1) x P) + ((1 - A2') x A)) + w) - m x w,
//           m = min((1 - X1) / X2, 1), a NaN quotient taken as 1.
// The quotient is formed only in quarters where some lane has P != 0.

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct ColorBurnFn : SeparableFn<ColorBurnFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 A = _mm_mul_ps(A1, X1);
    const __m128 P = _mm_mul_ps(A2p, X2);
    const __m128 w = _mm_mul_ps(A1, A2p);
    const __m128 keepA2 = _mm_mul_ps(_mm_sub_ps(one, A2p), A);
    const __m128 noBlend = _mm_add_ps(keepA2, _mm_and_ps(_mm_cmpeq_ps(A, A1), w));
    // Unordered counts as not 0, as in the scalar loops.
    const __m128 blend = _mm_cmpneq_ps(P, _mm_setzero_ps());
    if (_mm_movemask_ps(blend) == 0)
      return noBlend;
    // minps gives its second operand where the quotient is NaN.
    const __m128 m = _mm_min_ps(_mm_div_ps(_mm_sub_ps(one, X1), X2), one);
    const __m128 sum = _mm_add_ps(_mm_add_ps(_mm_mul_ps(_mm_sub_ps(one, A1), P), keepA2), w);
    const __m128 n = _mm_sub_ps(sum, _mm_mul_ps(m, w));
    return _mm_or_ps(_mm_and_ps(blend, n), _mm_andnot_ps(blend, noBlend));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
