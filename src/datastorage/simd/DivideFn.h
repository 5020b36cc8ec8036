#pragma once
// The Divide kernels: the separable kernel skeleton with Divide's numerator,
// S + (B x A1) x A2', B = X1 / X2 where X1 < X2 and X2 != 0, else 1. The
// quotient is formed on all four lanes and chosen by mask, so no lane falls
// back to its own branch; the lanes that do not use it discard it (an
// infinity or NaN where X2 is 0).

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct DivideFn : SeparableFn<DivideFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 divides = _mm_and_ps(_mm_cmplt_ps(X1, X2), _mm_cmpneq_ps(X2, _mm_setzero_ps()));
    const __m128 B = _mm_or_ps(_mm_and_ps(divides, _mm_div_ps(X1, X2)), _mm_andnot_ps(divides, one));
    return _mm_add_ps(separableS(A1, A2p, X1, X2), _mm_mul_ps(_mm_mul_ps(B, A1), A2p));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
