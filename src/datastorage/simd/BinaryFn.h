#pragma once
// The entries of a two-input kernel family: `apply` (the kernel), its row
// loop `applyRows` and `scalar` (the kernel's scalar twin, the operation's
// scalar loop), one member per combination of destination, A and B codes.
// A family derives from BinaryFn<itself>, names the element type it computes
// in for given input codes,
//   template<ElementType A, ElementType B> using Work = ...;
// and gives its formula as
//   template<class Dst, class W, class TA, class TB> static Dst element(const TA&, const TB&);
// over element types (the scalar twin) and lane groups (the kernel), W being
// Work<A, B> or its lane group. The members are instantiated explicitly with
// HALVANE_BINARY_FN_INSTANCE (BinaryFnT.h).

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

template<class Formula>
struct BinaryFn
{
  // The kernel: the block's width is a multiple of 16 (kernelAdmits).
  template<ElementType Dst, ElementType A, ElementType B>
  static void apply(const TileBlock* block, element_t<Dst>* dst, const element_t<A>* a, const element_t<B>* b);
  // The kernel's row loop; the step is always 16.
  template<ElementType Dst, ElementType A, ElementType B>
  static void applyRows(const TileBlock* block, int step, element_t<Dst>* dst, const element_t<A>* a,
                        const element_t<B>* b);
  // The scalar twin, any width.
  template<ElementType Dst, ElementType A, ElementType B>
  static void scalar(const TileBlock* block, element_t<Dst>* dst, const element_t<A>* a, const element_t<B>* b);
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
