#pragma once
// The Exclusion kernels: the separable kernel skeleton with Exclusion's
// numerator on P1 = A1 X1 and P2 = A2' X2,
// ((1 - A1) P2 + (1 - A2') P1) + ((A1 P2 + A2' P1) - (P2 + P2) P1),
// grouped as the scalar loops group it so both paths round alike.

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct ExclusionFn : SeparableFn<ExclusionFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 one = _mm_set1_ps(1.0f);
    const __m128 P1 = _mm_mul_ps(A1, X1);
    const __m128 P2 = _mm_mul_ps(A2p, X2);
    const __m128 onlyOne = _mm_add_ps(_mm_mul_ps(_mm_sub_ps(one, A1), P2), _mm_mul_ps(_mm_sub_ps(one, A2p), P1));
    const __m128 cross = _mm_add_ps(_mm_mul_ps(A1, P2), _mm_mul_ps(A2p, P1));
    return _mm_add_ps(onlyOne, _mm_sub_ps(cross, _mm_mul_ps(_mm_add_ps(P2, P2), P1)));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
