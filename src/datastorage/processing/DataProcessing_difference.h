#pragma once
// Difference: the separable mode whose blend value is B = |X1 - X2|, so over
// opaque layers equal colours give black, a black blend colour leaves the
// base and a white one inverts it. Under the inverted flag (ink planes) the
// complements differ by the same amount, so opaque samples give the
// complement of |x1 - x2|. Pieces the kernel rule admits go to
// Simd::DifferenceFn.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/DifferenceFn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncDifference
{
  // The reduced numerator on P1 = X1 A1 and P2 = X2 A2':
  // N = (P1 + P2) - 2 M, M the smaller of A1 x P2 and A2' x P1 (the second
  // on a tie), which is S + A1 A2' |X1 - X2| expanded.
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float p1 = X1 * A1;
    const float p2 = X2 * A2p;
    const float q1 = A1 * p2;
    const float q2 = A2p * p1;
    const float m = q1 < q2 ? q1 : q2;
    return (p1 + p2) - (m + m);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_difference
  : public DataProcessing_combiner_fn<internalFuncDifference, Simd::DifferenceFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_difference, internalFuncDifference, Simd::DifferenceFn)

} // namespace DataStorage
} // namespace Orbel
