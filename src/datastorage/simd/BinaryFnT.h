#pragma once
// The bodies of BinaryFn, for the translation units that instantiate a
// family's members (spread them, one unit per destination type).

#include "datastorage/simd/BinaryFn.h"
#include "datastorage/simd/KernelFrame.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

template<class Formula>
template<ElementType Dst, ElementType A, ElementType B>
void BinaryFn<Formula>::apply(const TileBlock* block, element_t<Dst>* dst, const element_t<A>* a,
                              const element_t<B>* b)
{
  applyRows<Dst, A, B>(block, kGroup, dst, a, b);
}

template<class Formula>
template<ElementType Dst, ElementType A, ElementType B>
void BinaryFn<Formula>::applyRows(const TileBlock* block, int, element_t<Dst>* dst, const element_t<A>* a,
                                  const element_t<B>* b)
{
  using DstLanes = lanes_t<element_t<Dst>>;
  using WorkLanes = lanes_t<typename Formula::template Work<A, B>>;
  kernelRows(
      block,
      [](const lanes_t<element_t<A>>& va, const lanes_t<element_t<B>>& vb) {
        return Formula::template element<DstLanes, WorkLanes>(va, vb);
      },
      dst, a, b);
}

template<class Formula>
template<ElementType Dst, ElementType A, ElementType B>
void BinaryFn<Formula>::scalar(const TileBlock* block, element_t<Dst>* dst, const element_t<A>* a,
                               const element_t<B>* b)
{
  using Work = typename Formula::template Work<A, B>;
  scalarRows(
      block,
      [](element_t<Dst>& d, element_t<A> va, element_t<B> vb) {
        d = Formula::template element<element_t<Dst>, Work>(va, vb);
      },
      dst, a, b);
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel

// The three members of one combination, inside namespace Simd.
#define HALVANE_BINARY_FN_INSTANCE(Fn, D, A, B)                                                                   \
  template void BinaryFn<Fn>::apply<D, A, B>(const TileBlock*, element_t<D>*, const element_t<A>*,               \
                                             const element_t<B>*);                                              \
  template void BinaryFn<Fn>::applyRows<D, A, B>(const TileBlock*, int, element_t<D>*, const element_t<A>*,      \
                                                 const element_t<B>*);                                          \
  template void BinaryFn<Fn>::scalar<D, A, B>(const TileBlock*, element_t<D>*, const element_t<A>*,              \
                                              const element_t<B>*);
