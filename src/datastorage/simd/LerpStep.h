#pragma once
// The interpolation step that the three interpolation families end with,
// written once: A and B brought into the working type W, interpolated by a
// weight m already in W (ElementArith<W>::lerp: m = 0 gives A, full scale
// gives B) and the result brought into the destination's type. Element
// types give the scalar twins, lane groups the kernels.

#include "datastorage/simd/ElementArith.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

template<class Dst, class W, class TA, class TB>
inline Dst lerpStep(const TA& a, const TB& b, const W& m)
{
  using Dom = ElementArith<W>;
  return ElementArith<Dst>::from(Dom::lerp(Dom::from(a), Dom::from(b), m));
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
