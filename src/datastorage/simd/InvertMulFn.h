#pragma once
// The inverted multiply kernels: dst = A x (1 - B), 1 being B's full scale,
// in the working type of A and B, brought into the destination's type. One
// member per combination of the three codes, destination first; `scalar` is
// each member's scalar twin, the operation's scalar loop.
//
// The two take the complement of a float B in different orders: the scalar
// loop complements in float and then converts (F8(1 - B)), the kernel
// converts and then complements (255 - R8(B)); so beyond the rounding ties a
// float B of 0.5 with an 8-bit A of 255 gives 128 in one and 127 in the
// other. For integer B both orders give the same value.

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"
#include "datastorage/simd/BinaryFn.h"
#include "datastorage/simd/ElementArith.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct InvertMulFn : BinaryFn<InvertMulFn>
{
  template<ElementType A, ElementType B>
  using Work = working_t<A, B>;

  // The formula, on one element (element types) or one group (lane types);
  // W is the working type. fromComplement carries each path's order.
  template<class Dst, class W, class TA, class TB>
  static Dst element(const TA& a, const TB& b)
  {
    using Dom = ElementArith<W>;
    return ElementArith<Dst>::from(Dom::mul(Dom::from(a), Dom::fromComplement(b)));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
