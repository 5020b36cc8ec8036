#pragma once
// Subtract: the separable mode whose blend value is B = max(X1 - X2, 0),
// the base colour less the blend colour, never below black, so over opaque
// layers the blend colour darkens the base by its own amount. Under the
// inverted flag (ink planes) it works on the complements, so opaque samples
// give the complement of max(x2 - x1, 0). Pieces the kernel rule admits go
// to Simd::SubtractFn.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/SubtractFn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncSubtract
{
  // N = S + (B x A1) x A2'. A NaN difference is no positive one and gives
  // B = 0, as the kernel's maxps does.
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float b = X2 < X1 ? X1 - X2 : 0.0f;
    return separableS(A1, A2p, X1, X2) + separableBlendTerm(b, A1, A2p);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_subtract
  : public DataProcessing_combiner_fn<internalFuncSubtract, Simd::SubtractFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_subtract, internalFuncSubtract, Simd::SubtractFn)

} // namespace DataStorage
} // namespace Orbel
