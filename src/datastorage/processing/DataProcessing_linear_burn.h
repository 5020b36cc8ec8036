#pragma once
// Linear burn: the separable mode whose blend value is X1 + X2 - 1 limited
// to 0..1, so over opaque layers the blend colour darkens the base by its
// distance from full scale and two colours that together do not reach full
// scale burn to black. Under the inverted flag (ink planes) it works on the
// complements, so opaque inks add up, limited at full scale. On 8-bit planes
// a kernel (simd/ByteBlendModeFns.h) stores the scalar loops' own values.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/ByteBlendModeFns.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncLinearBurn
{
  // N = S + (B x A1) x A2', B = (X1 + X2) - 1 limited to 0..1. A NaN sum
  // passes both limits and stays NaN (the template then gives full scale).
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float s = (X1 + X2) - 1.0f;
    const float b = unitLimit(s);
    return separableS(A1, A2p, X1, X2) + separableBlendTerm(b, A1, A2p);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_linear_burn
  : public DataProcessing_combiner_fn<internalFuncLinearBurn, Simd::LinearBurnFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_linear_burn, internalFuncLinearBurn, Simd::LinearBurnFn)

} // namespace DataStorage
} // namespace Orbel
