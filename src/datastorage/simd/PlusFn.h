#pragma once
// The Plus (linear dodge) kernels: the separable kernel skeleton with
// Plus's numerator, S + (B x A1) x A2', B = X1 + X2 limited to 0..1. minps
// gives its second operand where the sum is NaN, so a NaN sum counts as 1;
// the lower limit keeps negative float colours at 0 as the scalar loops do.

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct PlusFn : SeparableFn<PlusFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 b = _mm_max_ps(_mm_min_ps(_mm_add_ps(X1, X2), _mm_set1_ps(1.0f)), _mm_setzero_ps());
    return _mm_add_ps(separableS(A1, A2p, X1, X2), _mm_mul_ps(_mm_mul_ps(b, A1), A2p));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
