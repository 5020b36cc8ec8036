#pragma once
// Overlay: the separable mode that multiplies the darker half of the base
// and screens its lighter half, B = 2 X1 X2 for X1 up to one half and
// 1 - 2 (1 - X1)(1 - X2) above. The base colour decides the form, so a
// base of black or white stays as it is and a mid-grey blend leaves the
// base unchanged. Pieces the kernel rule admits go to Simd::OverlayFn.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/OverlayFn.h"

namespace Orbel {
namespace DataStorage {

// The premultiplied term that Overlay and Hard light share, A1 A2' B on
// p1 = A1 X1 and p2 = A2' X2: the multiply form 2 (p1 p2), else the screen
// form A1 A2' - 2 ((A2' - p2)(A1 - p1)). The two modes differ only in which
// layer's colour chooses the form.
inline float overlayTerm(bool multiplyForm, float A1, float A2p, float p1, float p2)
{
  if (multiplyForm) {
    const float t = p1 * p2;
    return t + t;
  }
  const float d = (A2p - p2) * (A1 - p1);
  return A1 * A2p - (d + d);
}

struct internalFuncOverlay
{
  // N = S + T with T = A1 A2' B(X1, X2) on the premultiplied colours
  // p1 = A1 X1 and p2 = A2' X2: 2 (p2 p1) where A1 >= p1 + p1, else
  // A1 A2' - 2 ((A2' - p2)(A1 - p1)). The test is not strict here; the
  // kernel's is (both forms give A1 x p2 at X1 = 1/2 up to rounding).
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float p1 = A1 * X1;
    const float p2 = A2p * X2;
    return separableS(A1, A2p, X1, X2) + overlayTerm(A1 >= p1 + p1, A1, A2p, p1, p2);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_overlay
  : public DataProcessing_combiner_fn<internalFuncOverlay, Simd::OverlayFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_overlay, internalFuncOverlay, Simd::OverlayFn)

} // namespace DataStorage
} // namespace Orbel
