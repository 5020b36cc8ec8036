#pragma once
// Darken: the separable mode whose blend value is the smaller colour. Over
// opaque layers at opacity 1 the result is min(x1, x2) channel by channel
// (max when inverted, on the complements); partial alphas mix that minimum
// with the two colours. Pieces the kernel rule admits go to Simd::DarkenFn,
// which computes the same numerator on four lanes.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/DarkenFn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncDarken
{
  // N = S + T, T the smaller of the premultiplied colours each weighted by
  // the other layer's alpha: min(P1 x A2', P2 x A1), P1 x A2' on a tie. Not
  // A1 x A2' times a separate minimum: the products round differently.
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float b1 = (X1 * A1) * A2p;
    const float b2 = (X2 * A2p) * A1;
    return separableS(A1, A2p, X1, X2) + (b2 < b1 ? b2 : b1);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_darken
  : public DataProcessing_combiner_fn<internalFuncDarken, Simd::DarkenFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_darken, internalFuncDarken, Simd::DarkenFn)

} // namespace DataStorage
} // namespace Orbel
