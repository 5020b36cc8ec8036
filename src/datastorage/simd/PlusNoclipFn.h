#pragma once
// The unclipped plus kernels: the separable kernel skeleton with the plain
// premultiplied sum A1 x X1 + A2' x X2 as numerator, clamped as a whole to
// 0..1 (the blend value X1 + X2 is never clamped by itself).

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct PlusNoclipFn : SeparableFn<PlusNoclipFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 n = _mm_add_ps(_mm_mul_ps(A1, X1), _mm_mul_ps(A2p, X2));
    // maxps gives its second operand where either is NaN, so a NaN sum
    // becomes 0 before the upper bound.
    return _mm_min_ps(_mm_max_ps(n, _mm_setzero_ps()), _mm_set1_ps(1.0f));
  }

  // Of unit values the sum is never below 0, and where it is above 1,
  // N / F >= 1 / F >= 1 for F <= 1 as it would be with the sum limited to 1:
  // the quotient's limit gives what the limits here would.
  static __m128 unitNumerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    return _mm_add_ps(_mm_mul_ps(A1, X1), _mm_mul_ps(A2p, X2));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
