#pragma once
// The normal blend's compositing kernels with the top alpha of each element
// scaled by an opacity: t = (a2 as a fraction) x opacity, the fraction
// first, then the opacity (never folded into one factor: that order changes
// results), then the compositing of BlendAlphaFn with t. The opacity comes
// last and is used as passed (the caller limits it to 0..1). With an
// opacity of exactly 1 every member writes what BlendAlphaFn writes.

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct BlendAlphaOpacityFn
{
  // The kernel: the block's width is a multiple of 16 (kernelAdmits).
  template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
  static void apply(const TileBlock* block, element_t<Dst>* dst, const element_t<X1>* x1, const element_t<A1>* a1,
                    const element_t<X2>* x2, const element_t<A2>* a2, float opacity);
  // The kernel's row loop; the step is always 16.
  template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
  static void applyRows(const TileBlock* block, int step, element_t<Dst>* dst, const element_t<X1>* x1,
                        const element_t<A1>* a1, const element_t<X2>* x2, const element_t<A2>* a2, float opacity);
  // The scalar twin, any width.
  template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
  static void scalar(const TileBlock* block, element_t<Dst>* dst, const element_t<X1>* x1, const element_t<A1>* a1,
                     const element_t<X2>* x2, const element_t<A2>* a2, float opacity);
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
