#pragma once
// The Difference kernels: the separable kernel skeleton with Difference's
// reduced numerator, (P1 + P2) - 2 M on P1 = A1 x X1 and P2 = A2' x X2,
// M the smaller of A2' x P1 and A1 x P2 (minps; where they are equal the
// scalar loops take the other, of the same value, and where either is NaN
// both paths end at full scale).

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct DifferenceFn : SeparableFn<DifferenceFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 P1 = _mm_mul_ps(A1, X1);
    const __m128 P2 = _mm_mul_ps(A2p, X2);
    const __m128 M = _mm_min_ps(_mm_mul_ps(A2p, P1), _mm_mul_ps(A1, P2));
    return _mm_sub_ps(_mm_add_ps(P1, P2), _mm_add_ps(M, M));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
