#pragma once
// Pin light: the separable mode that takes the larger of the base and
// 2 X2 - 1 for a blend colour above one half (a lighten by the brightened
// blend) and the smaller of the base and 2 X2 otherwise (a darken by the
// darkened blend), limited to 0..1. Under the inverted flag it works on the
// complements. On 8-bit planes a kernel (simd/ByteBlendModeFns.h) stores the
// scalar loops' own values.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/ByteBlendModeFns.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncPinLight
{
  // B in single lanes without a branch (random colours would mispredict
  // one on every other pixel). maxss(a, b) is a > b ? a : b and minss(a, b)
  // a < b ? a : b, so a tie or a NaN comparison keeps the base, and the
  // limits 1 < b ? 1 : b and 0 > m ? 0 : m let a NaN pass. Both doublings
  // are exact; at a blend of exactly one half either branch gives the base.
  static float blend(float x1, float x2)
  {
    const __m128 X1 = _mm_set_ss(x1), X2 = _mm_set_ss(x2), half = _mm_set_ss(0.5f);
    const __m128 d = _mm_sub_ss(X2, half);
    const __m128 lighten = _mm_max_ss(_mm_add_ss(d, d), X1);
    const __m128 darken = _mm_min_ss(_mm_add_ss(X2, X2), X1);
    const __m128 above = _mm_cmpgt_ss(X2, half);
    const __m128 b = _mm_or_ps(_mm_and_ps(above, lighten), _mm_andnot_ps(above, darken));
    return _mm_cvtss_f32(_mm_max_ss(_mm_setzero_ps(), _mm_min_ss(_mm_set_ss(1.0f), b)));
  }

  // N = S + (B x A1) x A2', the blend term in that grouping.
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    return separableS(A1, A2p, X1, X2) + separableBlendTerm(blend(X1, X2), A1, A2p);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_pin_light
  : public DataProcessing_combiner_fn<internalFuncPinLight, Simd::PinLightFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_pin_light, internalFuncPinLight, Simd::PinLightFn)

} // namespace DataStorage
} // namespace Orbel
