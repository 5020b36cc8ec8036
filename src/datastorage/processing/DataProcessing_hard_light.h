#pragma once
// Hard light: the separable mode that multiplies the base by a blend colour
// up to one half and screens it by one above, B = 2 X1 X2 for X2 up to 1/2
// and 1 - 2 (1 - X1)(1 - X2) above: Overlay with the layers' roles swapped,
// the blend colour deciding the form. A black or white blend colour gives
// black or white, one of one half leaves the base as it is. Pieces the
// kernel rule admits go to Simd::HardLightFn.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/processing/DataProcessing_overlay.h"
#include "datastorage/simd/HardLightFn.h"

namespace Orbel {
namespace DataStorage {

struct internalFuncHardLight
{
  // N = S + W, W = A1 A2' B(X1, X2) on the premultiplied colours
  // c1 = A1 X1 and c2 = A2' X2: 2 (c1 c2) where A2' >= c2 + c2, else
  // A1 A2' - 2 ((A2' - c2)(A1 - c1)). The test is not strict here; the
  // kernel's is (both forms give A1 A2' X1 at X2 = 1/2 up to rounding).
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float c1 = A1 * X1;
    const float c2 = A2p * X2;
    return separableS(A1, A2p, X1, X2) + overlayTerm(A2p >= c2 + c2, A1, A2p, c1, c2);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_hard_light
  : public DataProcessing_combiner_fn<internalFuncHardLight, Simd::HardLightFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_hard_light, internalFuncHardLight, Simd::HardLightFn)

} // namespace DataStorage
} // namespace Orbel
