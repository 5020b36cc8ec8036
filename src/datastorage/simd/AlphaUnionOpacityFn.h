#pragma once
// The alpha union kernels with an opacity: dst = A + oB - A x oB with
// oB = (B as a fraction) x opacity, the fraction first and the opacity
// second, then the union in the order of AlphaUnionFn; every member in
// single precision. The opacity is used as passed (callers clamp it). One
// member per combination of destination, A and B codes; `scalar` is the
// twin (the alpha blend's loop for a B that varies).

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"
#include "datastorage/simd/ElementArith.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct AlphaUnionOpacityFn
{
  template<ElementType Dst, ElementType A, ElementType B>
  static void apply(const TileBlock* block, element_t<Dst>* dst, const element_t<A>* a, const element_t<B>* b,
                    float opacity);
  // The row loop; the step is always 16.
  template<ElementType Dst, ElementType A, ElementType B>
  static void applyRows(const TileBlock* block, int step, element_t<Dst>* dst, const element_t<A>* a,
                        const element_t<B>* b, float opacity);
  template<ElementType Dst, ElementType A, ElementType B>
  static void scalar(const TileBlock* block, element_t<Dst>* dst, const element_t<A>* a, const element_t<B>* b,
                     float opacity);

  // F is float or its lane group; opacity on the same path.
  template<class Dst, class F, class TA, class TB>
  static Dst element(const TA& a, const TB& b, const F& opacity)
  {
    using Fa = ElementArith<F>;
    return ElementArith<Dst>::from(Fa::unite(Fa::from(a), Fa::mul(Fa::from(b), opacity)));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
