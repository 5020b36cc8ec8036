#pragma once
// The normal blend's compositing kernels with the top alpha of each element
// taken from its a2 plane: the top colour x2 with alpha a2 laid over x1
// with alpha a1, stored as the composited colour (Simd::blendOverStep,
// which `scalar`, each member's twin, runs per element). One member per
// combination of the destination, x1 (and a1, of the same type), x2 and a2
// codes. The kernels keep x1 where the union of the alphas is 0, write full
// scale where the numerator is not below the union, and read no x2 for a
// group whose 16 unions are all 0.

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct BlendAlphaFn
{
  // The kernel: the block's width is a multiple of 16 (kernelAdmits).
  template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
  static void apply(const TileBlock* block, element_t<Dst>* dst, const element_t<X1>* x1, const element_t<A1>* a1,
                    const element_t<X2>* x2, const element_t<A2>* a2);
  // The kernel's row loop; the step is always 16.
  template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
  static void applyRows(const TileBlock* block, int step, element_t<Dst>* dst, const element_t<X1>* x1,
                        const element_t<A1>* a1, const element_t<X2>* x2, const element_t<A2>* a2);
  // The scalar twin, any width.
  template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
  static void scalar(const TileBlock* block, element_t<Dst>* dst, const element_t<X1>* x1, const element_t<A1>* a1,
                     const element_t<X2>* x2, const element_t<A2>* a2);
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
