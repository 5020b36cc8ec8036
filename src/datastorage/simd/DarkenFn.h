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
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
