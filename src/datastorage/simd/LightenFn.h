#pragma once
// The Lighten kernels: the separable kernel skeleton with Lighten's
// numerator, S + max(A2' x P1, A1 x P2), the larger of the two premultiplied
// colours each weighted by the other layer's alpha (not A1 x A2' times a
// separate maximum: the two round differently).

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct LightenFn : SeparableFn<LightenFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 P1 = _mm_mul_ps(X1, A1);
    const __m128 P2 = _mm_mul_ps(X2, A2p);
    // maxps gives its first operand where it is the larger, else the
    // second, so A1 x P2 where either is NaN.
    return _mm_add_ps(separableS(A1, A2p, X1, X2), _mm_max_ps(_mm_mul_ps(A2p, P1), _mm_mul_ps(A1, P2)));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
