#pragma once
// The Screen kernels: the separable kernel skeleton with Screen's reduced
// numerator, (P1 + P2) - P1 x P2 on the premultiplied colours P1 = A1 x X1
// and P2 = A2' x X2.

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct ScreenFn : SeparableFn<ScreenFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 P1 = _mm_mul_ps(A1, X1);
    const __m128 P2 = _mm_mul_ps(A2p, X2);
    return _mm_sub_ps(_mm_add_ps(P1, P2), _mm_mul_ps(P1, P2));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
