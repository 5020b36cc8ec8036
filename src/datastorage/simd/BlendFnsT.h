#pragma once
// The bodies of the three compositing families of the normal blend
// (BlendAlphaFn, BlendAlphaOpacityFn, BlendConstAlphaFn), for the
// translation units that instantiate their members (one unit per family and
// destination type). One kernel frame and one scalar twin serve all three;
// the family only chooses where the top alpha comes from (TopAlpha).

#include "datastorage/simd/BlendAlphaFn.h"
#include "datastorage/simd/BlendAlphaOpacityFn.h"
#include "datastorage/simd/BlendConstAlphaFn.h"
#include "datastorage/simd/BlendOverStep.h"
#include "datastorage/simd/KernelFrame.h"

namespace Orbel {
namespace DataStorage {
namespace Simd {

namespace BlendLanes {

// The lanes of 16 unions that compare equal to 0 (either sign; NaN does
// not), as four masks and as 16 bits (element i in bit i).
struct ZeroLanes
{
  VF mask;
  int bits;
};

inline ZeroLanes zeroLanes(const VF& f)
{
  ZeroLanes z;
  z.bits = 0;
  for (int k = 0; k < 4; ++k) {
    z.mask.q[k] = _mm_cmpeq_ps(f.q[k], _mm_setzero_ps());
    z.bits |= _mm_movemask_ps(z.mask.q[k]) << (4 * k);
  }
  return z;
}

// n / f where n < f (ordered: NaN never is), exactly 1 elsewhere. A quarter
// without such a lane is not divided: its quotients would all be dropped.
inline VF quotientOrUnit(const VF& n, const VF& f)
{
  const __m128 one = _mm_set1_ps(1.0f);
  VF r;
  for (int k = 0; k < 4; ++k) {
    const __m128 below = _mm_cmplt_ps(n.q[k], f.q[k]);
    if (_mm_movemask_ps(below) == 0)
      r.q[k] = one;
    else
      r.q[k] = _mm_or_ps(_mm_and_ps(below, _mm_div_ps(n.q[k], f.q[k])), _mm_andnot_ps(below, one));
  }
  return r;
}

// keep where the mask is set, r elsewhere, in the destination's lanes (the
// 32-bit masks packed with signed saturation keep all-ones and zeros).
inline __m128i pick(__m128i mask, __m128i keep, __m128i r)
{
  return _mm_or_si128(_mm_and_si128(mask, keep), _mm_andnot_si128(mask, r));
}

inline VF keepLanes(const VF& mask, const VF& keep, const VF& r)
{
  VF out;
  for (int k = 0; k < 4; ++k)
    out.q[k] = _mm_or_ps(_mm_and_ps(mask.q[k], keep.q[k]), _mm_andnot_ps(mask.q[k], r.q[k]));
  return out;
}

inline V16 keepLanes(const VF& mask, const V16& keep, const V16& r)
{
  const __m128i lo = _mm_packs_epi32(_mm_castps_si128(mask.q[0]), _mm_castps_si128(mask.q[1]));
  const __m128i hi = _mm_packs_epi32(_mm_castps_si128(mask.q[2]), _mm_castps_si128(mask.q[3]));
  return {pick(lo, keep.lo, r.lo), pick(hi, keep.hi, r.hi)};
}

inline V8 keepLanes(const VF& mask, const V8& keep, const V8& r)
{
  const __m128i lo = _mm_packs_epi32(_mm_castps_si128(mask.q[0]), _mm_castps_si128(mask.q[1]));
  const __m128i hi = _mm_packs_epi32(_mm_castps_si128(mask.q[2]), _mm_castps_si128(mask.q[3]));
  return {pick(_mm_packs_epi16(lo, hi), keep.v, r.v)};
}

} // namespace BlendLanes

// The kernel of every compositing member: per group of 16, the alphas
// first; a group whose unions are all 0 is x1 brought into the destination
// type, without reading x2; otherwise the numerator, n / f where n < f and
// full scale elsewhere, brought into the destination type (rounded to
// nearest even and saturated, or stored as the float), and x1 where the
// union is 0. p is the opacity or the constant top alpha (unused for
// TopAlpha::Plane); a2 is not read for TopAlpha::Constant. Flattened: the
// lane helpers return groups of 64 bytes, which cost a trip through memory
// for every call the compiler leaves out of line.
template<TopAlpha Mode, ElementType Dst, ElementType X1, ElementType X2, ElementType A2>
[[gnu::flatten]] inline void blendOverRows(const TileBlock* block, float p, element_t<Dst>* dst, const element_t<X1>* x1,
                          const element_t<X1>* a1, const element_t<X2>* x2, const element_t<A2>* a2)
{
  using LD = lanes_t<element_t<Dst>>;
  using FA = ElementArith<VF>;
  const VF pl = splat(p);
  kernelRowsReading(
      block,
      [&pl](auto mem, const element_t<X1>* px1, const element_t<X1>* pa1, const element_t<X2>* px2,
            const element_t<A2>* pa2) -> LD {
        using M = decltype(mem);
        const VF alpha1 = FA::from(M::load(pa1));
        VF t;
        if constexpr (Mode == TopAlpha::Constant)
          t = pl;
        else
          t = topAlpha<Mode>(M::load(pa2), pl);
        const VF f = FA::unite(alpha1, t);
        const BlendLanes::ZeroLanes zero = BlendLanes::zeroLanes(f);
        const auto c1 = M::load(px1);
        if (zero.bits == 0xFFFF)
          return ElementArith<LD>::from(c1);
        const VF n = overNumerator(alpha1, FA::from(c1), FA::from(M::load(px2)), t);
        const LD r = ElementArith<LD>::from(BlendLanes::quotientOrUnit(n, f));
        if (zero.bits == 0)
          return r;
        return BlendLanes::keepLanes(zero.mask, ElementArith<LD>::from(c1), r);
      },
      dst, x1, a1, x2, a2);
}

// The scalar twin: Simd::blendOverStep per element, with the same top alpha.
template<TopAlpha Mode, ElementType Dst, ElementType X1, ElementType X2, ElementType A2>
inline void blendOverScalar(const TileBlock* block, float p, element_t<Dst>* dst, const element_t<X1>* x1,
                            const element_t<X1>* a1, const element_t<X2>* x2, const element_t<A2>* a2)
{
  using TD = element_t<Dst>;
  using TX1 = element_t<X1>;
  using TX2 = element_t<X2>;
  using TA2 = element_t<A2>;
  if constexpr (Mode == TopAlpha::Constant)
    scalarRows(
        block, [p](TD& r, TX1 c1, TX1 alpha1, TX2 c2) { r = blendOverStep<TD>(c1, alpha1, c2, p); }, dst, x1, a1,
        x2);
  else
    scalarRows(
        block,
        [p](TD& r, TX1 c1, TX1 alpha1, TX2 c2, TA2 alpha2) {
          r = blendOverStep<TD>(c1, alpha1, c2, topAlpha<Mode>(alpha2, p));
        },
        dst, x1, a1, x2, a2);
}

// ---- BlendAlphaFn ----

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
void BlendAlphaFn::apply(const TileBlock* block, element_t<Dst>* dst, const element_t<X1>* x1,
                         const element_t<A1>* a1, const element_t<X2>* x2, const element_t<A2>* a2)
{
  applyRows<Dst, X1, A1, X2, A2>(block, kGroup, dst, x1, a1, x2, a2);
}

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
void BlendAlphaFn::applyRows(const TileBlock* block, int, element_t<Dst>* dst, const element_t<X1>* x1,
                             const element_t<A1>* a1, const element_t<X2>* x2, const element_t<A2>* a2)
{
  static_assert(X1 == A1, "the base colour and alpha share one type");
  blendOverRows<TopAlpha::Plane, Dst, X1, X2, A2>(block, 1.0f, dst, x1, a1, x2, a2);
}

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
void BlendAlphaFn::scalar(const TileBlock* block, element_t<Dst>* dst, const element_t<X1>* x1,
                          const element_t<A1>* a1, const element_t<X2>* x2, const element_t<A2>* a2)
{
  blendOverScalar<TopAlpha::Plane, Dst, X1, X2, A2>(block, 1.0f, dst, x1, a1, x2, a2);
}

// ---- BlendAlphaOpacityFn ----

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
void BlendAlphaOpacityFn::apply(const TileBlock* block, element_t<Dst>* dst, const element_t<X1>* x1,
                                const element_t<A1>* a1, const element_t<X2>* x2, const element_t<A2>* a2,
                                float opacity)
{
  applyRows<Dst, X1, A1, X2, A2>(block, kGroup, dst, x1, a1, x2, a2, opacity);
}

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
void BlendAlphaOpacityFn::applyRows(const TileBlock* block, int, element_t<Dst>* dst, const element_t<X1>* x1,
                                    const element_t<A1>* a1, const element_t<X2>* x2, const element_t<A2>* a2,
                                    float opacity)
{
  static_assert(X1 == A1, "the base colour and alpha share one type");
  blendOverRows<TopAlpha::PlaneTimesOpacity, Dst, X1, X2, A2>(block, opacity, dst, x1, a1, x2, a2);
}

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
void BlendAlphaOpacityFn::scalar(const TileBlock* block, element_t<Dst>* dst, const element_t<X1>* x1,
                                 const element_t<A1>* a1, const element_t<X2>* x2, const element_t<A2>* a2,
                                 float opacity)
{
  blendOverScalar<TopAlpha::PlaneTimesOpacity, Dst, X1, X2, A2>(block, opacity, dst, x1, a1, x2, a2);
}

// ---- BlendConstAlphaFn ----

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
void BlendConstAlphaFn::apply(const TileBlock* block, float c, element_t<Dst>* dst, const element_t<X1>* x1,
                              const element_t<A1>* a1, const element_t<X2>* x2, const element_t<A2>* a2)
{
  applyRows<Dst, X1, A1, X2, A2>(block, kGroup, c, dst, x1, a1, x2, a2);
}

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
void BlendConstAlphaFn::applyRows(const TileBlock* block, int, float c, element_t<Dst>* dst,
                                  const element_t<X1>* x1, const element_t<A1>* a1, const element_t<X2>* x2,
                                  const element_t<A2>* a2)
{
  static_assert(X1 == A1, "the base colour and alpha share one type");
  blendOverRows<TopAlpha::Constant, Dst, X1, X2, A2>(block, c, dst, x1, a1, x2, a2);
}

template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
void BlendConstAlphaFn::scalar(const TileBlock* block, float c, element_t<Dst>* dst, const element_t<X1>* x1,
                               const element_t<A1>* a1, const element_t<X2>* x2, const element_t<A2>* a2)
{
  blendOverScalar<TopAlpha::Constant, Dst, X1, X2, A2>(block, c, dst, x1, a1, x2, a2);
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel

// The members of one tuple (x1 and a1 share the code X1), inside namespace
// Simd; spread over units with HALVANE_FOR_EACH_TYPE_TRIPLE(M, D).
#define HALVANE_BLEND_PLANES(D, X1, X2, A2)                                                                       \
  element_t<D>*, const element_t<X1>*, const element_t<X1>*, const element_t<X2>*, const element_t<A2>*
#define HALVANE_BLEND_ALPHA_FN_INSTANCE(D, X1, X2, A2)                                                            \
  template void BlendAlphaFn::apply<D, X1, X1, X2, A2>(const TileBlock*, HALVANE_BLEND_PLANES(D, X1, X2, A2));   \
  template void BlendAlphaFn::applyRows<D, X1, X1, X2, A2>(const TileBlock*, int,                                \
                                                           HALVANE_BLEND_PLANES(D, X1, X2, A2));                 \
  template void BlendAlphaFn::scalar<D, X1, X1, X2, A2>(const TileBlock*, HALVANE_BLEND_PLANES(D, X1, X2, A2));
#define HALVANE_BLEND_ALPHA_OPACITY_FN_INSTANCE(D, X1, X2, A2)                                                    \
  template void BlendAlphaOpacityFn::apply<D, X1, X1, X2, A2>(const TileBlock*,                                  \
                                                              HALVANE_BLEND_PLANES(D, X1, X2, A2), float);       \
  template void BlendAlphaOpacityFn::applyRows<D, X1, X1, X2, A2>(const TileBlock*, int,                         \
                                                                  HALVANE_BLEND_PLANES(D, X1, X2, A2), float);   \
  template void BlendAlphaOpacityFn::scalar<D, X1, X1, X2, A2>(const TileBlock*,                                 \
                                                               HALVANE_BLEND_PLANES(D, X1, X2, A2), float);
#define HALVANE_BLEND_CONST_ALPHA_FN_INSTANCE(D, X1, X2, A2)                                                      \
  template void BlendConstAlphaFn::apply<D, X1, X1, X2, A2>(const TileBlock*, float,                             \
                                                            HALVANE_BLEND_PLANES(D, X1, X2, A2));                \
  template void BlendConstAlphaFn::applyRows<D, X1, X1, X2, A2>(const TileBlock*, int, float,                    \
                                                                HALVANE_BLEND_PLANES(D, X1, X2, A2));            \
  template void BlendConstAlphaFn::scalar<D, X1, X1, X2, A2>(const TileBlock*, float,                            \
                                                             HALVANE_BLEND_PLANES(D, X1, X2, A2));
