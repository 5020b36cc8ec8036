#pragma once
// Hard mix: the separable mode that thresholds each pair of colours to 0 or
// full scale (full where the blend reaches the complement of the base and
// is not zero), so over opaque layers every result is 0 or full scale.
// Under the inverted flag it works on the complements. On 8-bit planes a
// kernel (simd/ByteBlendModeFns.h) stores the scalar loops' own values.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/ByteBlendModeFns.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncHardMix
{
  // B is 1 where 1 - X1 <= X2 (the complement rounded to single precision
  // first, which decides 16-bit pairs summing to full scale) and X2 is not
  // zero of either sign; else 0, a NaN on either side included. N = S plus
  // A1 x A2' where B is 1 and plus +0.0 where B is 0: the term is chosen by
  // B's mask, never a product with B, and without a branch (random colours
  // would mispredict one on every other pixel).
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const __m128 c1 = _mm_set_ss(X1), c2 = _mm_set_ss(X2);
    const __m128 reaches = _mm_cmple_ss(_mm_sub_ss(_mm_set_ss(1.0f), c1), c2);
    const __m128 b = _mm_and_ps(reaches, _mm_cmpneq_ss(c2, _mm_setzero_ps()));
    return separableS(A1, A2p, X1, X2) + _mm_cvtss_f32(_mm_and_ps(b, _mm_set_ss(A1 * A2p)));
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_hard_mix
  : public DataProcessing_combiner_fn<internalFuncHardMix, Simd::HardMixFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_hard_mix, internalFuncHardMix, Simd::HardMixFn)

} // namespace DataStorage
} // namespace Orbel
