#pragma once
// Color dodge: the separable mode whose blend value is
// B = min(1, X1 / (1 - X2)): the blend colour brightens the base by
// dividing it by the blend colour's distance from full scale, so a black
// blend colour leaves the base, a black base stays black, and a blend colour
// at full scale gives full scale over any other base. Pieces the kernel rule
// admits go to Simd::ColorDodgeFn, which computes the same numerator on four
// lanes.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/ColorDodgeFn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncColorDodge
{
  // The cases are decided on the premultiplied colours P1 = A1 x X1 and
  // P2 = A2' x X2, with M = A1 x A2' and S the one-sided terms:
  //   A2' > P2 (a blend colour below full scale): N = S + M x B,
  //     B = min(1, X1 / (1 - X2)), a NaN quotient kept NaN (full scale);
  //   else P1 == 0 (a black or transparent base): N = (1 - A1) x P2;
  //   else (B = 1): N = M + S.
  // A blend colour at full scale gives A2' x 1 == A2' exactly, so the
  // quotient is never formed with a zero divisor.
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float p1 = A1 * X1;
    const float p2 = A2p * X2;
    const float m = A1 * A2p;
    const float s = p2 * (1.0f - A1) + p1 * (1.0f - A2p);
    if (A2p > p2) {
      const float d = X1 / (1.0f - X2);
      return s + m * (1.0f < d ? 1.0f : d);
    }
    if (p1 == 0.0f)
      return (1.0f - A1) * p2;
    return m + s;
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_color_dodge
  : public DataProcessing_combiner_fn<internalFuncColorDodge, Simd::ColorDodgeFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_color_dodge, internalFuncColorDodge, Simd::ColorDodgeFn)

} // namespace DataStorage
} // namespace Orbel
