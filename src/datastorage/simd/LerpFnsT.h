#pragma once
// The bodies of the three interpolation families, for the translation units
// that instantiate their members (one unit per family and destination type).

#include "datastorage/simd/KernelFrame.h"
#include "datastorage/simd/LerpConstFn.h"
#include "datastorage/simd/LerpMaskFn.h"
#include "datastorage/simd/LerpMaskOpacityFn.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

// ---- LerpMaskFn ----

template<ElementType Dst, ElementType A, ElementType B, ElementType M>
void LerpMaskFn::apply(const TileBlock* block, element_t<Dst>* dst, const element_t<A>* a, const element_t<B>* b,
                       const element_t<M>* m)
{
  applyRows<Dst, A, B, M>(block, kGroup, dst, a, b, m);
}

template<ElementType Dst, ElementType A, ElementType B, ElementType M>
void LerpMaskFn::applyRows(const TileBlock* block, int, element_t<Dst>* dst, const element_t<A>* a,
                           const element_t<B>* b, const element_t<M>* m)
{
  using WorkLanes = lanes_t<Work<A, B>>;
  kernelRows(
      block,
      [](const lanes_t<element_t<A>>& va, const lanes_t<element_t<B>>& vb, const lanes_t<element_t<M>>& vm) {
        return element<lanes_t<element_t<Dst>>, WorkLanes>(va, vb, vm);
      },
      dst, a, b, m);
}

template<ElementType Dst, ElementType A, ElementType B, ElementType M>
void LerpMaskFn::scalar(const TileBlock* block, element_t<Dst>* dst, const element_t<A>* a, const element_t<B>* b,
                        const element_t<M>* m)
{
  scalarRows(
      block,
      [](element_t<Dst>& d, element_t<A> va, element_t<B> vb, element_t<M> vm) {
        d = element<element_t<Dst>, Work<A, B>>(va, vb, vm);
      },
      dst, a, b, m);
}

// ---- LerpConstFn ----

template<ElementType Dst, ElementType A, ElementType B, ElementType W>
void LerpConstFn::apply(const TileBlock* block, element_t<W> w, element_t<Dst>* dst, const element_t<A>* a,
                        const element_t<B>* b)
{
  applyRows<Dst, A, B, W>(block, kGroup, w, dst, a, b);
}

template<ElementType Dst, ElementType A, ElementType B, ElementType W>
void LerpConstFn::applyRows(const TileBlock* block, int, element_t<W> w, element_t<Dst>* dst,
                            const element_t<A>* a, const element_t<B>* b)
{
  const auto wp = splat(weight<A, B, W>(w));
  kernelRows(
      block,
      [&wp](const lanes_t<element_t<A>>& va, const lanes_t<element_t<B>>& vb) {
        return element<lanes_t<element_t<Dst>>>(va, vb, wp);
      },
      dst, a, b);
}

template<ElementType Dst, ElementType A, ElementType B, ElementType W>
void LerpConstFn::scalar(const TileBlock* block, element_t<W> w, element_t<Dst>* dst, const element_t<A>* a,
                         const element_t<B>* b)
{
  const Work<A, B> wp = weight<A, B, W>(w);
  scalarRows(
      block, [wp](element_t<Dst>& d, element_t<A> va, element_t<B> vb) { d = element<element_t<Dst>>(va, vb, wp); },
      dst, a, b);
}

// ---- LerpMaskOpacityFn ----

template<ElementType Dst, ElementType A, ElementType B, ElementType M>
void LerpMaskOpacityFn::apply(const TileBlock* block, Work<A, B, M> w, element_t<Dst>* dst, const element_t<A>* a,
                              const element_t<B>* b, const element_t<M>* m)
{
  applyRows<Dst, A, B, M>(block, kGroup, w, dst, a, b, m);
}

template<ElementType Dst, ElementType A, ElementType B, ElementType M>
void LerpMaskOpacityFn::applyRows(const TileBlock* block, int, Work<A, B, M> w, element_t<Dst>* dst,
                                  const element_t<A>* a, const element_t<B>* b, const element_t<M>* m)
{
  const auto wl = splat(w);
  kernelRows(
      block,
      [&wl](const lanes_t<element_t<A>>& va, const lanes_t<element_t<B>>& vb, const lanes_t<element_t<M>>& vm) {
        return element<lanes_t<element_t<Dst>>>(va, vb, vm, wl);
      },
      dst, a, b, m);
}

template<ElementType Dst, ElementType A, ElementType B, ElementType M>
void LerpMaskOpacityFn::scalar(const TileBlock* block, Work<A, B, M> w, element_t<Dst>* dst, const element_t<A>* a,
                               const element_t<B>* b, const element_t<M>* m)
{
  scalarRows(
      block,
      [w](element_t<Dst>& d, element_t<A> va, element_t<B> vb, element_t<M> vm) {
        d = element<element_t<Dst>>(va, vb, vm, w);
      },
      dst, a, b, m);
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel

// The members of one tuple, inside namespace Simd.
#define HALVANE_LERP_MASK_FN_INSTANCE(D, A, B, M)                                                                 \
  template void LerpMaskFn::apply<D, A, B, M>(const TileBlock*, element_t<D>*, const element_t<A>*,              \
                                              const element_t<B>*, const element_t<M>*);                         \
  template void LerpMaskFn::applyRows<D, A, B, M>(const TileBlock*, int, element_t<D>*, const element_t<A>*,     \
                                                  const element_t<B>*, const element_t<M>*);                     \
  template void LerpMaskFn::scalar<D, A, B, M>(const TileBlock*, element_t<D>*, const element_t<A>*,             \
                                               const element_t<B>*, const element_t<M>*);

#define HALVANE_LERP_CONST_FN_INSTANCE(D, A, B, W)                                                                \
  template void LerpConstFn::apply<D, A, B, W>(const TileBlock*, element_t<W>, element_t<D>*,                    \
                                               const element_t<A>*, const element_t<B>*);                        \
  template void LerpConstFn::applyRows<D, A, B, W>(const TileBlock*, int, element_t<W>, element_t<D>*,           \
                                                   const element_t<A>*, const element_t<B>*);                    \
  template void LerpConstFn::scalar<D, A, B, W>(const TileBlock*, element_t<W>, element_t<D>*,                   \
                                                const element_t<A>*, const element_t<B>*);

#define HALVANE_LERP_MASK_OPACITY_FN_INSTANCE(D, A, B, M)                                                         \
  template void LerpMaskOpacityFn::apply<D, A, B, M>(const TileBlock*, working_t<A, B, M>, element_t<D>*,        \
                                                     const element_t<A>*, const element_t<B>*,                   \
                                                     const element_t<M>*);                                       \
  template void LerpMaskOpacityFn::applyRows<D, A, B, M>(const TileBlock*, int, working_t<A, B, M>,              \
                                                         element_t<D>*, const element_t<A>*,                     \
                                                         const element_t<B>*, const element_t<M>*);              \
  template void LerpMaskOpacityFn::scalar<D, A, B, M>(const TileBlock*, working_t<A, B, M>, element_t<D>*,       \
                                                      const element_t<A>*, const element_t<B>*,                  \
                                                      const element_t<M>*);
