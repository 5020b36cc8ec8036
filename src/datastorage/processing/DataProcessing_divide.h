#pragma once
// Divide: the separable mode whose blend value is B = X1 / X2 where the base
// colour lies below the blend colour, else 1, so over opaque layers the base
// is brightened by the blend colour's distance from full scale, and a base
// at or above the blend colour, or any base under a black blend colour,
// gives full scale. Under the inverted flag (ink planes) it works on the
// complements. Pieces the kernel rule admits go to Simd::DivideFn, which
// computes the same numerator on four lanes.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/DivideFn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncDivide
{
  // N = S + (B x A1) x A2'. Only X1 < X2 with X2 != 0 divides: a black
  // blend colour gives B = 1 whatever the base, also a float base below 0,
  // which would otherwise meet a zero divisor (an infinite B, or NaN against
  // a transparent base). A NaN colour leaves B = 1 and makes S NaN, so the
  // pixel is full scale.
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float b = X1 < X2 && X2 != 0.0f ? X1 / X2 : 1.0f;
    return separableS(A1, A2p, X1, X2) + separableBlendTerm(b, A1, A2p);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_divide
  : public DataProcessing_combiner_fn<internalFuncDivide, Simd::DivideFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_divide, internalFuncDivide, Simd::DivideFn)

} // namespace DataStorage
} // namespace Orbel
