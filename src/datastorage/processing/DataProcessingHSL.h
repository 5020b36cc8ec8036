#pragma once
// The compositing step of the non-separable modes (darker and lighter colour,
// hue, saturation, colour, luminosity): the caller computes each pixel's
// result colour from all channels into a float plane x3, and this operation
// composites it onto one channel of the base with both alphas and the
// opacity, x3 standing where the separable modes have B(X1, X2). Planes dst,
// x1, a1, x2, a2, x3; no kernel.

#include "datastorage/processing/DataProcessing_combiner_fn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncHSL
{
  // N = (t1 + t2) + t3: the base colour where only the base covers, the
  // blend colour where only the blend covers, the result colour where both do.
  static float numerator(float A1, float A2p, float X1, float X2, float X3)
  {
    const float t1 = (A1 * X1) * (1.0f - A2p);
    const float t2 = (A2p * X2) * (1.0f - A1);
    const float t3 = (X3 * A1) * A2p;
    return (t1 + t2) + t3;
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2, ElementType X3>
class DataProcessingHSL
  : public DataProcessing_combiner_fn<internalFuncHSL, Simd::VoidFn, Dst, X1, A1, X2, A2, X3>
{
};

HALVANE_COMBINER_X3_EXTERN(DataProcessingHSL)

} // namespace DataStorage
} // namespace Orbel
