#pragma once
// The compositing step of the normal blend's alpha cases, written once: the
// top colour x2 with top alpha t laid over x1 with alpha a1,
//   f = (A1 + t) - A1 x t,  result = ((A1 x X1) x (1 - t) + X2 x t) / f,
// every value a float fraction of full scale and every step one
// single-precision operation in this order. Where f is exactly 0 (both
// alphas 0) there is nothing to divide by and x1 is kept, brought into the
// destination's type. The quotient goes into an integer destination
// saturated (+0.5, truncated) and into a float one as it is.

#include "datastorage/simd/ElementArith.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

template<class Dst, class TX1, class TA1, class TX2>
inline Dst blendOverStep(TX1 x1, TA1 a1, TX2 x2, float t)
{
  using F = ElementArith<float>;
  const float alpha1 = F::from(a1);
  const float f = F::unite(alpha1, t);
  if (f == 0.0f)
    return ElementArith<Dst>::from(x1);
  const float n = (alpha1 * F::from(x1)) * F::inv(t) + F::from(x2) * t;
  return ElementArith<Dst>::from(n / f);
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
