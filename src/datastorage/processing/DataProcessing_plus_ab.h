#pragma once
// Lab plus: the separable mode of the a and b channels of Lab documents,
// whose blend value adds the blend colour to the base around their neutral
// value one half, (X1 + X2) - 1/2 limited to 0..1: a neutral blend leaves
// the base, and the two offsets from neutral add up. On 8-bit planes a
// kernel (simd/ByteBlendModeFns.h) stores the scalar loops' own values.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/ByteBlendModeFns.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncPlusAb
{
  // N = S + (B x A1) x A2', B = (X1 + X2) - 0.5 limited to 0..1. A NaN sum
  // passes both limits and stays NaN (the template then gives full scale).
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float s = (X1 + X2) - 0.5f;
    const float b = unitLimit(s);
    return separableS(A1, A2p, X1, X2) + separableBlendTerm(b, A1, A2p);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_plus_ab
  : public DataProcessing_combiner_fn<internalFuncPlusAb, Simd::PlusAbFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_plus_ab, internalFuncPlusAb, Simd::PlusAbFn)

} // namespace DataStorage
} // namespace Orbel
