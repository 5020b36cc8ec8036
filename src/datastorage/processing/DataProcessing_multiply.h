#pragma once
// Multiply: the separable mode whose blend value is the product of the two
// colours. Over opaque layers at opacity 1 the result is x1 x x2 channel by
// channel (white leaves the other colour, black gives black); partial alphas
// mix that product with the two colours. Pieces the kernel rule admits go to
// Simd::MultiplyFn, which computes the same numerator on four lanes.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/MultiplyFn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncMultiply
{
  // N = S + P1 x P2, the product of the premultiplied colours P1 = X1 x A1
  // and P2 = X2 x A2' added last. Not A1 x A2' times X1 x X2 and no
  // shortened numerator: each rounds differently.
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float p1 = X1 * A1;
    const float p2 = X2 * A2p;
    return separableS(A1, A2p, X1, X2) + p1 * p2;
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_multiply
  : public DataProcessing_combiner_fn<internalFuncMultiply, Simd::MultiplyFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_multiply, internalFuncMultiply, Simd::MultiplyFn)

} // namespace DataStorage
} // namespace Orbel
