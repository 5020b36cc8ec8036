#pragma once
// The multiply kernels: dst = A x B, each value read as a fraction of its
// full scale, computed in the working type of A and B (16-bit when either is
// 16-bit, float when both are float, 8-bit otherwise) and brought into the
// destination's type. One member per combination of the three codes,
// destination first; `scalar` is each member's scalar twin, the operation's
// scalar loop. The two agree bit for bit without a float input and in the
// all-float member; elsewhere only the rounding of a float into an integer
// differs (Arith::F8 against Arith::R8).

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"
#include "datastorage/simd/BinaryFn.h"
#include "datastorage/simd/ElementArith.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct MulFn : BinaryFn<MulFn>
{
  template<ElementType A, ElementType B>
  using Work = working_t<A, B>;

  // The formula, on one element (element types) or one group (lane types);
  // W is the working type.
  template<class Dst, class W, class TA, class TB>
  static Dst element(const TA& a, const TB& b)
  {
    using Dom = ElementArith<W>;
    return ElementArith<Dst>::from(Dom::mul(Dom::from(a), Dom::from(b)));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
