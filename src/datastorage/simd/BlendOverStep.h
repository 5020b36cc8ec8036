#pragma once
// The compositing step of the normal blend's alpha cases, written once: the
// top colour x2 with top alpha t laid over x1 with alpha a1,
//   f = (A1 + t) - A1 x t,  result = ((A1 x X1) x (1 - t) + X2 x t) / f,
// every value a float fraction of full scale and every step one
// single-precision operation in this order. Where f is exactly 0 (both
// alphas 0) there is nothing to divide by and x1 is kept, brought into the
// destination's type. The quotient goes into an integer destination
// saturated (+0.5, truncated) and into a float one as it is.
//
// The kernels (BlendFnsT.h) share the top alpha and the numerator below;
// they differ from this step where it rounds ties (to even), where the
// numerator is not below f (exactly full scale, without dividing) and where
// f is NaN (full scale).

#include "datastorage/simd/ElementArith.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

// Where the top alpha of each element comes from: the a2 plane, the a2
// plane times an opacity (the fraction first, then the opacity, never
// folded into one factor), or one constant for the whole piece.
enum class TopAlpha
{
  Plane,
  PlaneTimesOpacity,
  Constant
};

// t for an element or a lane group of a2 (F is float or its lane group; p
// the opacity or the constant, on the same path).
template<TopAlpha Mode, class F, class TA2>
inline F topAlpha(const TA2& a2, const F& p)
{
  using A = ElementArith<F>;
  if constexpr (Mode == TopAlpha::Constant)
    return p;
  else if constexpr (Mode == TopAlpha::Plane)
    return A::from(a2);
  else
    return A::mul(A::from(a2), p);
}

// (A1 x X1) x (1 - t) + X2 x t in this grouping.
template<class F>
inline F overNumerator(const F& alpha1, const F& c1, const F& c2, const F& t)
{
  using A = ElementArith<F>;
  return A::add(A::mul(A::mul(alpha1, c1), A::inv(t)), A::mul(c2, t));
}

template<class Dst, class TX1, class TA1, class TX2>
inline Dst blendOverStep(TX1 x1, TA1 a1, TX2 x2, float t)
{
  using F = ElementArith<float>;
  const float alpha1 = F::from(a1);
  const float f = F::unite(alpha1, t);
  if (f == 0.0f)
    return ElementArith<Dst>::from(x1);
  return ElementArith<Dst>::from(overNumerator(alpha1, F::from(x1), F::from(x2), t) / f);
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
