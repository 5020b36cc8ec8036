#pragma once
// The mask-and-opacity interpolation kernels: dst = A + (B - A) x (w x M),
// w and M read as fractions of full scale. The element's weight c = w x M is
// rounded first (P8, P16, or one single-precision product), and the
// interpolation step follows with c: two roundings, never one (8-bit w = 64,
// M = 28, A = 0, B = 200 gives c = 7 and 5, not the 6 of 5.51 rounded).
//
// The working type comes from A, B and M together (the mask counts here,
// unlike LerpMaskFn), and w arrives already in it: an 8-bit, 16-bit or float
// value the caller computed once from its weight or opacity. One member per
// combination of the four codes, destination first; `scalar` is each
// member's scalar twin, the operations' scalar loop; they differ only where
// a float becomes an integer (Arith::F8 against Arith::R8).

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/LerpStep.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct LerpMaskOpacityFn
{
  template<ElementType A, ElementType B, ElementType M>
  using Work = working_t<A, B, M>;

  // The kernel: the block's width is a multiple of 16 (kernelAdmits).
  template<ElementType Dst, ElementType A, ElementType B, ElementType M>
  static void apply(const TileBlock* block, Work<A, B, M> w, element_t<Dst>* dst, const element_t<A>* a,
                    const element_t<B>* b, const element_t<M>* m);
  // The kernel's row loop; the step is always 16.
  template<ElementType Dst, ElementType A, ElementType B, ElementType M>
  static void applyRows(const TileBlock* block, int step, Work<A, B, M> w, element_t<Dst>* dst,
                        const element_t<A>* a, const element_t<B>* b, const element_t<M>* m);
  // The scalar twin, any width.
  template<ElementType Dst, ElementType A, ElementType B, ElementType M>
  static void scalar(const TileBlock* block, Work<A, B, M> w, element_t<Dst>* dst, const element_t<A>* a,
                     const element_t<B>* b, const element_t<M>* m);

  // The formula on one element or one group; W is the working type, w the
  // weight in it (repeated into every lane for a group).
  template<class Dst, class W, class TA, class TB, class TM>
  static Dst element(const TA& a, const TB& b, const TM& m, const W& w)
  {
    using Dom = ElementArith<W>;
    return lerpStep<Dst, W>(a, b, Dom::mul(w, Dom::from(m)));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
