#pragma once
// The bodies of AlphaUnionOpacityFn and AlphaScaleFn (AlphaUnionFn is a
// BinaryFn), for the translation units that instantiate them.

#include "datastorage/simd/AlphaScaleFn.h"
#include "datastorage/simd/AlphaUnionFn.h"
#include "datastorage/simd/AlphaUnionOpacityFn.h"
#include "datastorage/simd/BinaryFnT.h"
#include "datastorage/simd/KernelFrame.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

template<ElementType Dst, ElementType A, ElementType B>
void AlphaUnionOpacityFn::apply(const TileBlock* block, element_t<Dst>* dst, const element_t<A>* a,
                                const element_t<B>* b, float opacity)
{
  applyRows<Dst, A, B>(block, kGroup, dst, a, b, opacity);
}

template<ElementType Dst, ElementType A, ElementType B>
void AlphaUnionOpacityFn::applyRows(const TileBlock* block, int, element_t<Dst>* dst, const element_t<A>* a,
                                    const element_t<B>* b, float opacity)
{
  const VF o = splat(opacity);
  kernelRows(
      block,
      [&o](const lanes_t<element_t<A>>& va, const lanes_t<element_t<B>>& vb) {
        return element<lanes_t<element_t<Dst>>, VF>(va, vb, o);
      },
      dst, a, b);
}

template<ElementType Dst, ElementType A, ElementType B>
void AlphaUnionOpacityFn::scalar(const TileBlock* block, element_t<Dst>* dst, const element_t<A>* a,
                                 const element_t<B>* b, float opacity)
{
  scalarRows(
      block,
      [opacity](element_t<Dst>& d, element_t<A> va, element_t<B> vb) {
        d = element<element_t<Dst>, float>(va, vb, opacity);
      },
      dst, a, b);
}

template<ElementType Dst, ElementType B>
void AlphaScaleFn::apply(const TileBlock* block, element_t<Dst>* dst, const element_t<B>* b, float opacity)
{
  applyRows<Dst, B>(block, kGroup, dst, b, opacity);
}

template<ElementType Dst, ElementType B>
void AlphaScaleFn::applyRows(const TileBlock* block, int, element_t<Dst>* dst, const element_t<B>* b,
                             float opacity)
{
  using LB = lanes_t<element_t<B>>;
  // The opacity in B's scale, rounded to nearest even, once per call.
  const LB o = ElementArith<LB>::from(splat(opacity));
  kernelRows(
      block, [&o](const LB& vb) { return element<lanes_t<element_t<Dst>>, LB>(vb, o); }, dst, b);
}

template<ElementType Dst, ElementType B>
void AlphaScaleFn::scalar(const TileBlock* block, element_t<Dst>* dst, const element_t<B>* b, float opacity)
{
  const element_t<B> o = ElementArith<element_t<B>>::from(opacity);
  scalarRows(
      block, [o](element_t<Dst>& d, element_t<B> vb) { d = element<element_t<Dst>, element_t<B>>(vb, o); }, dst,
      b);
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel

// Every member of the three alpha families with the destination code D,
// inside namespace Simd.
#define HALVANE_ALPHA_UNION_OPACITY_INSTANCE(D, A, B)                                                            \
  template void AlphaUnionOpacityFn::apply<D, A, B>(const TileBlock*, element_t<D>*, const element_t<A>*,        \
                                                    const element_t<B>*, float);                                \
  template void AlphaUnionOpacityFn::applyRows<D, A, B>(const TileBlock*, int, element_t<D>*,                    \
                                                        const element_t<A>*, const element_t<B>*, float);       \
  template void AlphaUnionOpacityFn::scalar<D, A, B>(const TileBlock*, element_t<D>*, const element_t<A>*,       \
                                                     const element_t<B>*, float);
#define HALVANE_ALPHA_UNION_INSTANCE(D, A, B) HALVANE_BINARY_FN_INSTANCE(AlphaUnionFn, D, A, B)
#define HALVANE_ALPHA_SCALE_INSTANCE(D, B)                                                                        \
  template void AlphaScaleFn::apply<D, B>(const TileBlock*, element_t<D>*, const element_t<B>*, float);         \
  template void AlphaScaleFn::applyRows<D, B>(const TileBlock*, int, element_t<D>*, const element_t<B>*, float); \
  template void AlphaScaleFn::scalar<D, B>(const TileBlock*, element_t<D>*, const element_t<B>*, float);
#define HALVANE_ALPHA_FNS_INSTANCES(D)                                                                            \
  HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_ALPHA_UNION_INSTANCE, D)                                                    \
  HALVANE_FOR_EACH_TYPE_PAIR(HALVANE_ALPHA_UNION_OPACITY_INSTANCE, D)                                            \
  HALVANE_ALPHA_SCALE_INSTANCE(D, -1) HALVANE_ALPHA_SCALE_INSTANCE(D, -2) HALVANE_ALPHA_SCALE_INSTANCE(D, -3)
