#pragma once
// The Subtract kernels: the separable kernel skeleton with Subtract's
// numerator, S + (B x A1) x A2', B = max(X1 - X2, 0) (maxps gives 0 where
// the difference is NaN).

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct SubtractFn : SeparableFn<SubtractFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 B = _mm_max_ps(_mm_sub_ps(X1, X2), _mm_setzero_ps());
    return _mm_add_ps(separableS(A1, A2p, X1, X2), _mm_mul_ps(_mm_mul_ps(B, A1), A2p));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
