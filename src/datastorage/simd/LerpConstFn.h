#pragma once
// The constant-weight interpolation kernels: dst = A x (1 - w) + B x w with
// one weight w for the whole piece, passed in its own type W (8-bit 0..255,
// 16-bit 0..65535 or float, nominally 0..1 and not clamped). The working
// type comes from A and B alone, as for LerpMaskFn; w is brought into it once
// per call by the conversion the mask kernel applies to each mask element,
// so every member writes exactly what LerpMaskFn of the same types writes
// with a mask of type W filled with w.
//
// Members exist for the 42 tuples a caller can ask for: a caller whose mask
// plane (weight plane or top alpha) is of type M uses W = weightType<A, B,
// M>, the working type of A, B and M together; a caller without a mask plane
// uses W = working_t<A, B>. So W is the working type, or a 16-bit weight over
// 8-bit work, or an 8-bit or 16-bit weight over float planes.

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"
#include "datastorage/simd/ElementArith.h"
#include "datastorage/simd/LerpStep.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct LerpConstFn
{
  template<ElementType A, ElementType B>
  using Work = working_t<A, B>;

  // The weight type of a caller interpolating A and B by a mask plane of type M.
  template<ElementType A, ElementType B, ElementType M>
  static constexpr ElementType weightType()
  {
    return workingType<A, B, M>();
  }

  // Whether the member <dst, A, B, W> exists (for any destination).
  template<ElementType A, ElementType B, ElementType W>
  static constexpr bool exists()
  {
    return W == weightType<A, B, ElementTypes::UInt8>() || W == weightType<A, B, ElementTypes::UInt16>() ||
           W == weightType<A, B, ElementTypes::Float32>();
  }

  // The kernel: the block's width is a multiple of 16 (kernelAdmits).
  template<ElementType Dst, ElementType A, ElementType B, ElementType W>
  static void apply(const TileBlock* block, element_t<W> w, element_t<Dst>* dst, const element_t<A>* a,
                    const element_t<B>* b);
  // The kernel's row loop; the step is always 16.
  template<ElementType Dst, ElementType A, ElementType B, ElementType W>
  static void applyRows(const TileBlock* block, int step, element_t<W> w, element_t<Dst>* dst, const element_t<A>* a,
                        const element_t<B>* b);
  // The scalar twin, any width.
  template<ElementType Dst, ElementType A, ElementType B, ElementType W>
  static void scalar(const TileBlock* block, element_t<W> w, element_t<Dst>* dst, const element_t<A>* a,
                     const element_t<B>* b);

  // w in the working type: both paths convert it once per call, as a mask
  // element of type W would be converted (no float ever becomes an integer
  // here, so the two paths get the same weight).
  template<ElementType A, ElementType B, ElementType W>
  static Work<A, B> weight(element_t<W> w)
  {
    static_assert(exists<A, B, W>(), "no such LerpConstFn member");
    return ElementArith<Work<A, B>>::from(w);
  }

  // The formula on one element or one group; wp is the weight in the
  // working type W (repeated into every lane for a group).
  template<class Dst, class W, class TA, class TB>
  static Dst element(const TA& a, const TB& b, const W& wp)
  {
    return lerpStep<Dst, W>(a, b, wp);
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel

// M(first, a, b, w) for the 14 (A, B, W) combinations that have a
// LerpConstFn member (LerpConstFn::exists), one translation unit per first
// code.
#define HALVANE_FOR_EACH_LERP_CONST_TUPLE(M, first)                                                               \
  M(first, -1, -1, -1) M(first, -1, -1, -2) M(first, -1, -3, -1) M(first, -1, -3, -2) M(first, -3, -1, -1)       \
      M(first, -3, -1, -2) M(first, -1, -2, -2) M(first, -2, -1, -2) M(first, -2, -2, -2) M(first, -2, -3, -2)   \
          M(first, -3, -2, -2) M(first, -3, -3, -1) M(first, -3, -3, -2) M(first, -3, -3, -3)
