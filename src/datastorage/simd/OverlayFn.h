#pragma once
// The Overlay kernels: the separable kernel skeleton with Overlay's
// numerator, S + T, T the premultiplied overlay term: P2 x (P1 + P1) where
// P1 + P1 < A1 (strict; a NaN takes the other form), else
// A1 x A2' - 2 ((A2' - P2)(A1 - P1)). At X1 = 1/2 exactly the kernel takes
// the second form where the scalar loops take the first; both are A1 x P2
// up to rounding.

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

// The term Overlay and Hard light share: `multiplied` (the multiply form) in
// the lanes of `first`, else the screen form A1 x A2' - 2 ((A2' - P2)(A1 - P1)),
// computed only in quarters where some lane needs it.
inline __m128 overlayTerm(__m128 first, __m128 multiplied, __m128 A1, __m128 A2p, __m128 P1, __m128 P2)
{
  if (_mm_movemask_ps(first) == 15)
    return multiplied;
  const __m128 d = _mm_mul_ps(_mm_sub_ps(A2p, P2), _mm_sub_ps(A1, P1));
  const __m128 second = _mm_sub_ps(_mm_mul_ps(A1, A2p), _mm_add_ps(d, d));
  return _mm_or_ps(_mm_and_ps(first, multiplied), _mm_andnot_ps(first, second));
}

struct OverlayFn : SeparableFn<OverlayFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 P1 = _mm_mul_ps(X1, A1);
    const __m128 P2 = _mm_mul_ps(X2, A2p);
    const __m128 twoP1 = _mm_add_ps(P1, P1);
    const __m128 first = _mm_cmplt_ps(twoP1, A1);
    return _mm_add_ps(separableS(A1, A2p, X1, X2), overlayTerm(first, _mm_mul_ps(P2, twoP1), A1, A2p, P1, P2));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
