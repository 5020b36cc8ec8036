#pragma once
// Linear light: the separable mode whose blend value is X1 + 2 X2 - 1
// limited to 0..1, so over opaque layers a blend colour above one half
// brightens the base by twice its distance from the half (a linear dodge)
// and one below darkens it by as much (a linear burn). Under the inverted
// flag it works on the complements, which changes a result only by
// rounding. On 8-bit planes a kernel (simd/ByteBlendModeFns.h) stores the
// scalar loops' own values.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/ByteBlendModeFns.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncLinearLight
{
  // N = S + (B x A1) x A2', B = ((X2 + X2) + X1) - 1 limited to 0..1. A NaN
  // sum passes both limits and stays NaN (the template then gives full
  // scale).
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float t = ((X2 + X2) + X1) - 1.0f;
    const float b = unitLimit(t);
    return separableS(A1, A2p, X1, X2) + separableBlendTerm(b, A1, A2p);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_linear_light
  : public DataProcessing_combiner_fn<internalFuncLinearLight, Simd::LinearLightFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_linear_light, internalFuncLinearLight, Simd::LinearLightFn)

} // namespace DataStorage
} // namespace Orbel
