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
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
