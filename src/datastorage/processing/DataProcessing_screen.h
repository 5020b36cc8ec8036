#pragma once
// Screen: the separable mode whose blend value is X1 + X2 - X1 X2, the
// complement of the product of the complements. Over opaque layers it
// lightens the base by the blend colour (black leaves the base, white gives
// white); inverted, on ink planes, it multiplies the inks. Pieces the kernel
// rule admits go to Simd::ScreenFn, which computes the same numerator on
// four lanes.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/ScreenFn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncScreen
{
  // N = (P1 + P2) - P1 x P2 with P1 = A1 x X1 and P2 = A2' x X2: the whole
  // compositing sum reduced to the screen of the premultiplied colours (F is
  // the screen of the alphas), not S plus a separate mode term.
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float p1 = A1 * X1;
    const float p2 = A2p * X2;
    return (p1 + p2) - p1 * p2;
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_screen
  : public DataProcessing_combiner_fn<internalFuncScreen, Simd::ScreenFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_screen, internalFuncScreen, Simd::ScreenFn)

} // namespace DataStorage
} // namespace Orbel
