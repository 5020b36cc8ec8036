#pragma once
// Soft light: the separable mode that darkens or lightens the base by the
// blend colour, gently: a blend colour below one half darkens by
// B = X1 - (1 - 2 X2) X1 (1 - X1), one above lightens towards
// D(X1) = ((16 X1 - 12) X1 + 4) X1 for a dark base (X1 up to 1/4) or
// sqrt(X1) above, B = X1 + (2 X2 - 1)(D(X1) - X1). A blend colour of one
// half, a black base and a white base leave the base as it is. Pieces the
// kernel rule admits go to Simd::SoftLightFn.

#include "datastorage/processing/DataProcessing_combiner_fn.h"
#include "datastorage/simd/SoftLightFn.h"

#include <cmath>

namespace Orbel {
namespace DataStorage {

struct internalFuncSoftLight
{
  // N = S + ((A2' P1) + T) on P1 = A1 X1 and P2 = A2' X2, where
  // T = A1 A2' (B - X1) is formed from Q = (P2 + P2) - A2' and R = Q A1
  // without forming B. The cases are tested on premultiplied values, each
  // test not strict (the kernel's are; both sides of each boundary give the
  // same T up to rounding): A2' >= P2 + P2 darkens; else A1 >= 4 P1 is the
  // dark base's polynomial, (X1 - 1)(16 X1 + 4) + 7 being (D - X1) / X1;
  // else the square root. A negative X1 never reaches the root while
  // A1 >= 0; where it does, N is NaN and the pixel full scale.
  static float numerator(float A1, float A2p, float X1, float X2)
  {
    const float p1 = A1 * X1;
    const float p2 = A2p * X2;
    const float r = ((p2 + p2) - A2p) * A1;
    float t;
    if (A2p >= p2 + p2)
      t = (1.0f - X1) * (r * X1);
    else if (A1 >= p1 * 4.0f)
      t = (((X1 - 1.0f) * ((X1 * 16.0f) + 4.0f)) + 7.0f) * (r * X1);
    else
      t = (std::sqrt(X1) - X1) * r;
    return separableS(A1, A2p, X1, X2) + ((A2p * p1) + t);
  }
};

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
class DataProcessing_soft_light
  : public DataProcessing_combiner_fn<internalFuncSoftLight, Simd::SoftLightFn, Dst, X1, A1, X2, A2>
{
};

HALVANE_COMBINER_EXTERN(DataProcessing_soft_light, internalFuncSoftLight, Simd::SoftLightFn)

} // namespace DataStorage
} // namespace Orbel
