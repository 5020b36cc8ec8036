#pragma once
// The mask interpolation kernels: dst = A + (B - A) x M, M read as a
// fraction of its full scale (0 gives A, full scale gives B), element by
// element. The working type comes from A and B alone (16-bit when either is
// 16-bit, float when both are float, else 8-bit); the mask follows it like
// the other inputs (a 16-bit mask reduced to 8 bits, an 8-bit or 16-bit mask
// made a float over float planes). One member per combination of the four
// codes, destination first; `scalar` is each member's scalar twin, the
// operations' scalar loop. The two differ only where a float becomes an
// integer (Arith::F8 against Arith::R8), so with integer planes they agree
// bit for bit.

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/LerpStep.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct LerpMaskFn
{
  template<ElementType A, ElementType B>
  using Work = working_t<A, B>;

  // The kernel: the block's width is a multiple of 16 (kernelAdmits).
  template<ElementType Dst, ElementType A, ElementType B, ElementType M>
  static void apply(const TileBlock* block, element_t<Dst>* dst, const element_t<A>* a, const element_t<B>* b,
                    const element_t<M>* m);
  // The kernel's row loop; the step is always 16.
  template<ElementType Dst, ElementType A, ElementType B, ElementType M>
  static void applyRows(const TileBlock* block, int step, element_t<Dst>* dst, const element_t<A>* a,
                        const element_t<B>* b, const element_t<M>* m);
  // The scalar twin, any width.
  template<ElementType Dst, ElementType A, ElementType B, ElementType M>
  static void scalar(const TileBlock* block, element_t<Dst>* dst, const element_t<A>* a, const element_t<B>* b,
                     const element_t<M>* m);

  // The formula on one element or one group; W is the working type.
  template<class Dst, class W, class TA, class TB, class TM>
  static Dst element(const TA& a, const TB& b, const TM& m)
  {
    return lerpStep<Dst, W>(a, b, ElementArith<W>::from(m));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
