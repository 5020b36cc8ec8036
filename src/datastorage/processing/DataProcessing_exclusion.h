#pragma once
// Exclusion: the separable mode whose blend value is X1 + X2 - 2 X1 X2, a
// softer difference. Over opaque layers a black blend colour leaves the
// base, a white one inverts it and a middle grey gives grey. The value is
// the same on the complements, so under the inverted flag (ink planes) an
// opaque pixel is the complement of the plain result. Pieces the kernel
// rule admits go to Simd::ExclusionFn, which computes the same numerator on
// four lanes.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/ExclusionFn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncExclusion
{
  // On P1 = A1 X1 and P2 = A2' X2:
  // N = ((1 - A1) P2 + (1 - A2') P1) + ((A1 P2 + A2' P1) - (P2 + P2) P1),
  // which is S + A1 A2' B(X1, X2) multiplied out. Grouped exactly so: the
  // shortened P1 + P2 - 2 P1 P2 rounds otherwise.
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float p1 = A1 * X1;
    const float p2 = A2p * X2;
    return ((1.0f - A1) * p2 + (1.0f - A2p) * p1) + ((A1 * p2 + A2p * p1) - (p2 + p2) * p1);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_exclusion
  : public DataProcessing_combiner_fn<internalFuncExclusion, Simd::ExclusionFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_exclusion, internalFuncExclusion, Simd::ExclusionFn)

} // namespace DataStorage
} // namespace Orbel
