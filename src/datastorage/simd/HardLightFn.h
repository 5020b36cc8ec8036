#pragma once
// The Hard light kernels: the separable kernel skeleton with Hard light's
// numerator, S + W, W the premultiplied hard light term: C1 x (C2 + C2)
// where C2 + C2 < A2' (strict; a NaN takes the other form), else
// A1 x A2' - 2 ((A2' - C2)(A1 - C1)). At X2 = 1/2 exactly the kernel takes
// the second form where the scalar loops take the first; both are
// A1 x A2' x X1 up to rounding.

#include "datastorage/simd/OverlayFn.h"
#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct HardLightFn : SeparableFn<HardLightFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 C1 = _mm_mul_ps(X1, A1);
    const __m128 C2 = _mm_mul_ps(X2, A2p);
    const __m128 twoC2 = _mm_add_ps(C2, C2);
    const __m128 first = _mm_cmplt_ps(twoC2, A2p);
    return _mm_add_ps(separableS(A1, A2p, X1, X2), overlayTerm(first, _mm_mul_ps(twoC2, C1), A1, A2p, C1, C2));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
