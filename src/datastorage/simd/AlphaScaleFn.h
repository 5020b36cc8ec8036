#pragma once
// The alpha scale kernels: dst = opacity x B, in B's own arithmetic: for an
// integer B the opacity is brought to B's scale once per call (o8 or o16)
// and multiplied by P8 or P16, so the result has B's depth (opacity 0.5 and
// an 8-bit 255 give 128 x f255 in a float destination, not 0.5); a float B
// is multiplied in single precision. The kernel rounds the opacity to
// nearest even (R8/R16), the scalar twin adds 0.5 and truncates (F8/F16):
// the float nearest 126.5/255 gives o8 126 and 127. One member per
// combination of destination and B codes.

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"
#include "datastorage/simd/ElementArith.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct AlphaScaleFn
{
  template<ElementType Dst, ElementType B>
  static void apply(const TileBlock* block, element_t<Dst>* dst, const element_t<B>* b, float opacity);
  // The row loop; the step is always 16.
  template<ElementType Dst, ElementType B>
  static void applyRows(const TileBlock* block, int step, element_t<Dst>* dst, const element_t<B>* b,
                        float opacity);
  template<ElementType Dst, ElementType B>
  static void scalar(const TileBlock* block, element_t<Dst>* dst, const element_t<B>* b, float opacity);

  // o: the opacity in B's type on the same path (ElementArith<TB>::from).
  template<class Dst, class TB>
  static Dst element(const TB& b, const TB& o)
  {
    return ElementArith<Dst>::from(ElementArith<TB>::mul(o, b));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
