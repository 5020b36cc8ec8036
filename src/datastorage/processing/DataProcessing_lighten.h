#pragma once
// Lighten: the separable mode whose blend value is the larger colour. Over
// opaque layers at opacity 1 the result is max(x1, x2) channel by channel
// (min when inverted, on the complements); partial alphas mix that maximum
// with the two colours. Pieces the kernel rule admits go to Simd::LightenFn,
// which computes the same numerator on four lanes.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/LightenFn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncLighten
{
  // N = S + M, M the larger of the premultiplied colours each weighted by
  // the other layer's alpha: A2' x P1 or A1 x P2, A2' x P1 on a tie (or
  // where either is NaN). Not A1 x A2' times a separate maximum: the
  // products round differently.
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float b1 = A2p * (A1 * X1);
    const float b2 = A1 * (A2p * X2);
    return separableS(A1, A2p, X1, X2) + (b2 > b1 ? b2 : b1);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_lighten
  : public DataProcessing_combiner_fn<internalFuncLighten, Simd::LightenFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_lighten, internalFuncLighten, Simd::LightenFn)

} // namespace DataStorage
} // namespace Orbel
