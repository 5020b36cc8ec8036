#pragma once
// Color burn: the separable mode whose blend value is
// B = 1 - min(1, (1 - X1) / X2): the blend colour darkens the base by
// dividing its distance from full scale, so a white blend colour leaves the
// base, a base at full scale stays at full scale, and a blend colour of 0
// burns every other base to black. Pieces the kernel rule admits go to
// Simd::ColorBurnFn, which computes the same numerator on four lanes.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/ColorBurnFn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncColorBurn
{
  // The cases are decided on the premultiplied colours D = A1 x X1 and
  // S = A2' x X2. Where S is 0 (a blend colour or alpha of 0) there is no
  // quotient: N = (1 - A2') x D, plus A1 x A2' where D == A1 (a base at full
  // scale, B = 1). Elsewhere S is not 0, so neither is X2, and
  // N = ((S (1 - A1) + D (1 - A2')) + A1 A2') - m A1 A2' with
  // m = min(1, (1 - X1) / X2); a NaN quotient stays NaN (full scale).
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float d = A1 * X1;
    const float s = A2p * X2;
    const float p = A1 * A2p;
    if (s == 0.0f) {
      const float n = (1.0f - A2p) * d;
      return d == A1 ? n + p : n;
    }
    const float q = (1.0f - X1) / X2;
    const float m = 1.0f < q ? 1.0f : q;
    return ((s * (1.0f - A1) + d * (1.0f - A2p)) + p) - m * p;
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_color_burn
  : public DataProcessing_combiner_fn<internalFuncColorBurn, Simd::ColorBurnFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_color_burn, internalFuncColorBurn, Simd::ColorBurnFn)

} // namespace DataStorage
} // namespace Orbel
