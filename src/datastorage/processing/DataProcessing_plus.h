#pragma once
// Plus (linear dodge): the separable mode whose blend value is the sum of
// the two colours limited to 0..1, so over opaque layers the blend colour
// brightens the base by its own amount and saturates at full scale. Under
// the inverted flag (ink planes) it works on the complements, so opaque inks
// give max(x1 + x2 - full, 0). Pieces the kernel rule admits go to
// Simd::PlusFn, which computes the same numerator on four lanes.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/PlusFn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncPlus
{
  // N = S + (B x A1) x A2', B = X1 + X2 limited to 0..1. A NaN sum passes
  // both limits and stays NaN (the template then gives full scale).
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float s = X1 + X2;
    const float b = s < 0.0f ? 0.0f : s > 1.0f ? 1.0f : s;
    return separableS(A1, A2p, X1, X2) + separableBlendTerm(b, A1, A2p);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_plus : public DataProcessing_combiner_fn<internalFuncPlus, Simd::PlusFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_plus, internalFuncPlus, Simd::PlusFn)

} // namespace DataStorage
} // namespace Orbel
