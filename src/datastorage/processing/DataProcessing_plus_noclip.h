#pragma once
// Unclipped plus: the separable mode whose blend value is the plain sum of
// the two colours, never clipped by itself. The numerator reduces to the sum
// of the premultiplied colours, A1 x X1 + A2' x X2, and only that whole sum
// is limited to 0..1, so where both layers are bright their overlap still
// adds up to full scale instead of being clipped before it is weighted. The
// light-effect render engine composites its light elements with it, in place
// onto the image (the destination is the base plane). Pieces the kernel rule
// admits go to Simd::PlusNoclipFn, which computes the same numerator on four
// lanes (there a NaN sum counts as 0).

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/PlusNoclipFn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncPlusNoclip
{
  // N = A1 x X1 + A2' x X2, then 1 above 1 and after that 0 below 0. A NaN
  // sum stays NaN, which the full-scale test turns into full scale.
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    float n = A1 * X1 + A2p * X2;
    if (n > 1.0f)
      n = 1.0f;
    if (n < 0.0f)
      n = 0.0f;
    return n;
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_plus_noclip
  : public DataProcessing_combiner_fn<internalFuncPlusNoclip, Simd::PlusNoclipFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_plus_noclip, internalFuncPlusNoclip, Simd::PlusNoclipFn)

} // namespace DataStorage
} // namespace Orbel
