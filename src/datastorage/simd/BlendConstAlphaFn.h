#pragma once
// The normal blend's compositing kernels for a piece whose top alpha is one
// constant c (a uniform a2 already combined with the opacity by the
// caller), in single precision throughout: the compositing of BlendAlphaFn
// with t = c. c comes right after the block and is used as passed. The a2
// plane is never read: its pointer only takes part in the choice between
// the aligned and the unaligned loop, so the three members that differ in
// a2's type write the same values.

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct BlendConstAlphaFn
{
  // The kernel: the block's width is a multiple of 16 (kernelAdmits).
  template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
  static void apply(const TileBlock* block, float c, element_t<Dst>* dst, const element_t<X1>* x1,
                    const element_t<A1>* a1, const element_t<X2>* x2, const element_t<A2>* a2);
  // The kernel's row loop; the step is always 16.
  template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
  static void applyRows(const TileBlock* block, int step, float c, element_t<Dst>* dst, const element_t<X1>* x1,
                        const element_t<A1>* a1, const element_t<X2>* x2, const element_t<A2>* a2);
  // The scalar twin, any width.
  template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
  static void scalar(const TileBlock* block, float c, element_t<Dst>* dst, const element_t<X1>* x1,
                     const element_t<A1>* a1, const element_t<X2>* x2, const element_t<A2>* a2);
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
