#pragma once
// The alpha union kernels: dst = A + B - A x B, every value a fraction of its
// full scale, computed in single precision in this order for every member
// (even the all-integer ones): a and b by multiplication with f255/f65535,
// s = a + b, p = a x b, r = s - p; r stored by the path's rounding. So a
// 16-bit result is not always the nearest integer (52570 with 22567 gives
// 57034, not 57035); the 8-bit members are exact (and their kernel forms
// that exact value in integer lanes). One member per
// combination of destination, A and B codes; `scalar` is the twin.

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"
#include "datastorage/simd/BinaryFn.h"
#include "datastorage/simd/ElementArith.h"

#include <type_traits>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct V8;

struct AlphaUnionFn : BinaryFn<AlphaUnionFn>
{
  template<ElementType A, ElementType B>
  using Work = float;

  // W is float or its lane group.
  template<class Dst, class W, class TA, class TB>
  static Dst element(const TA& a, const TB& b)
  {
    using F = ElementArith<W>;
    // 8-bit lanes into 8 bits: those steps give a + b - P8(a, b) for every
    // pair, which the integer lanes form exactly in far fewer steps.
    if constexpr (std::is_same<Dst, V8>::value && std::is_same<TA, V8>::value && std::is_same<TB, V8>::value)
      return ElementArith<Dst>::unite(a, b);
    else
      return ElementArith<Dst>::from(F::unite(F::from(a), F::from(b)));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
