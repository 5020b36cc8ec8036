#pragma once
// Vivid light: the separable mode that colour-dodges the base with a blend
// colour above one half (by twice its distance from full scale) and
// colour-burns it with one below (by twice the colour), so over opaque
// layers a full-scale blend gives full scale and a zero blend zero, and a
// blend of one half keeps the base. Under the inverted flag it works on the
// complements, which changes a result only by rounding. On 8-bit planes a
// kernel (simd/ByteBlendModeFns.h) stores the scalar loops' own values.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/ByteBlendModeFns.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncVividLight
{
  // B with both branches computed and the blend colour choosing, in single
  // lanes: random colours would mispredict a branch on every other pixel.
  // The chosen branch's value is exactly that of computing it alone; the
  // other one may divide by zero, which it discards. minss(1, q) is
  // 1 < q ? 1 : q and maxss(0, t) is 0 > t ? 0 : t, so a NaN passes both.
  static float blend(float x1, float x2)
  {
    const __m128 X1 = _mm_set_ss(x1), X2 = _mm_set_ss(x2);
    const __m128 zero = _mm_setzero_ps(), half = _mm_set_ss(0.5f), one = _mm_set_ss(1.0f);
    // Above one half: X1 / (1 - 2 (X2 - 1/2)), each step of the divisor
    // exact, limited to at most 1.
    const __m128 d = _mm_sub_ss(X2, half);
    const __m128 dodge = _mm_min_ss(one, _mm_div_ss(X1, _mm_sub_ss(one, _mm_add_ss(d, d))));
    // At or below one half (and for a NaN blend, which stays NaN):
    // 1 - (1 - X1) / (X2 + X2) with the quotient limited to at most 1.
    const __m128 burn =
        _mm_sub_ss(one, _mm_min_ss(one, _mm_div_ss(_mm_sub_ss(one, X1), _mm_add_ss(X2, X2))));
    const __m128 above = _mm_cmpgt_ss(X2, half);
    __m128 t = _mm_or_ps(_mm_and_ps(above, dodge), _mm_andnot_ps(above, burn));
    t = _mm_min_ss(one, _mm_max_ss(zero, t));
    // The ends, where the divisions are not wanted: 1 from a blend of 1
    // up, 0 from a blend of 0 (either sign) down.
    const __m128 top = _mm_cmpge_ss(X2, one), bottom = _mm_cmple_ss(X2, zero);
    t = _mm_or_ps(_mm_and_ps(top, one), _mm_andnot_ps(top, t));
    t = _mm_andnot_ps(bottom, t);
    return _mm_cvtss_f32(t);
  }

  // N = S + (B x A1) x A2'. A NaN B keeps N NaN (the template then gives
  // full scale).
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    return separableS(A1, A2p, X1, X2) + separableBlendTerm(blend(X1, X2), A1, A2p);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_vivid_light
  : public DataProcessing_combiner_fn<internalFuncVividLight, Simd::VividLightFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_vivid_light, internalFuncVividLight, Simd::VividLightFn)

} // namespace DataStorage
} // namespace Orbel
