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
#include "datastorage/simd/SeparableFnT.h"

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

// The alphas' half of a group of 16 in the float steps, which depends on a1
// and a2 only: every colour channel over the same alphas shares it.
struct OverWeights
{
  VF alpha1, t, f;
  // the lanes whose union is 0 (BlendLanes::ZeroLanes::bits)
  int zeroBits;
};

template<TopAlpha Mode, class M, ElementType X1, ElementType A2>
[[gnu::always_inline]] inline OverWeights overWeights(const VF& pl, const element_t<X1>* pa1,
                                                      const element_t<A2>* pa2)
{
  using FA = ElementArith<VF>;
  OverWeights w;
  w.alpha1 = FA::from(M::load(pa1));
  if constexpr (Mode == TopAlpha::Constant)
    w.t = pl;
  else
    w.t = topAlpha<Mode>(M::load(pa2), pl);
  w.f = FA::unite(w.alpha1, w.t);
  w.zeroBits = BlendLanes::zeroLanes(w.f).bits;
  return w;
}

// The colour's half over those weights: x1 brought into the destination
// type where every union is 0 (x2 not read); otherwise the numerator, n / f
// where n < f and full scale elsewhere, brought into the destination type
// (rounded to nearest even and saturated, or stored as the float), and x1
// where the union is 0.
template<class M, ElementType Dst, ElementType X1, ElementType X2>
[[gnu::always_inline]] inline lanes_t<element_t<Dst>> overColour(const OverWeights& w, const element_t<X1>* px1,
                                                                const element_t<X2>* px2)
{
  using LD = lanes_t<element_t<Dst>>;
  using FA = ElementArith<VF>;
  const auto c1 = M::load(px1);
  if (w.zeroBits == 0xFFFF)
    return ElementArith<LD>::from(c1);
  const VF n = overNumerator(w.alpha1, FA::from(c1), FA::from(M::load(px2)), w.t);
  const LD r = ElementArith<LD>::from(BlendLanes::quotientOrUnit(n, w.f));
  if (w.zeroBits == 0)
    return r;
  return BlendLanes::keepLanes(BlendLanes::zeroLanes(w.f).mask, ElementArith<LD>::from(c1), r);
}

// One group of 16 of every compositing member, in the float steps: the
// alphas' weights, then the colour over them. p is the opacity or the
// constant top alpha (unused for TopAlpha::Plane); a2 is not read for
// TopAlpha::Constant.
template<TopAlpha Mode, class M, ElementType Dst, ElementType X1, ElementType X2, ElementType A2>
[[gnu::always_inline]] inline lanes_t<element_t<Dst>> blendOverGroup(const VF& pl, const element_t<X1>* px1,
                                                                    const element_t<X1>* pa1,
                                                                    const element_t<X2>* px2,
                                                                    const element_t<A2>* pa2)
{
  return overColour<M, Dst, X1, X2>(overWeights<Mode, M, X1, A2>(pl, pa1, pa2), px1, px2);
}

namespace ByteOver {

// ---- Every plane 8-bit, the top alpha a2 or a2 x opacity ----
//
// The float steps' quotient, times 255, is a weighted mean of the colours:
//   255 n / f = 255 X1 + 255 (X2 - X1) w,  w = T / f,
// with the float steps' own A1, T and f. So one division per element
// (rather than the numerator's eight steps before it) gives that value as
// x1 + (x2 - x1) w, within 1.3e-4 of its exact value; the float steps are
// within 1.6e-4 of it (both bounds from the rounding of each step, and
// from 255 x k8 = 1 + 6e-8). Where the value lies further than kBand from
// the nearest half, both round to the same integer; a group with a lane
// nearer a half is computed by the float steps (about one group in fifty
// on random pixels, as HalfGrid tests the band). Every stored value is
// therefore the float steps' own. Where f is 0 (both alphas 0) w is 0 and
// x1 is kept, as there.
//
// The elements of quarter k are bytes k of the four 32-bit lanes (elements
// k, k + 4, k + 8, k + 12), taken out by shifts and masks and put back by
// shifts and ORs: no lane shuffles.
constexpr float kBand = 5e-4f;
// At opacity 1 the quotient comes from exact integers with one rounded
// division (wholeGroup: within 7.7e-6, colorChannel: within 3.1e-5 of its
// exact value), so with the float steps' 1.6e-4 the two lie at most 1.91e-4
// apart: a narrower band sends fewer groups (about one in eighty-five on
// random pixels, against one in fifty) down the float steps.
constexpr float kPlaneBand = 2.5e-4f;

// The opacities this route takes: in them T never underflows to 0, so the
// unions of a group are all 0 exactly where every a1 and a2 is 0.
inline bool admits(float opacity)
{
  return opacity >= 1.0f / 65536.0f && opacity <= 1.0f;
}

template<int K>
inline __m128i quarterBytes(__m128i v)
{
  if constexpr (K == 3)
    return _mm_srli_epi32(v, 24);
  else if constexpr (K == 0)
    return _mm_and_si128(v, _mm_set1_epi32(0xFF));
  else
    return _mm_and_si128(_mm_srli_epi32(v, 8 * K), _mm_set1_epi32(0xFF));
}

using Separable::HalfGrid;
using Separable::reachOf;

template<TopAlpha Mode, class M>
[[gnu::noinline]] V8 nearHalfGroup(const VF& pl, const std::uint8_t* x1, const std::uint8_t* a1,
                                   const std::uint8_t* x2, const std::uint8_t* a2)
{
  return blendOverGroup<Mode, M, ElementTypes::UInt8, ElementTypes::UInt8, ElementTypes::UInt8,
                        ElementTypes::UInt8>(pl, x1, a1, x2, a2);
}

template<TopAlpha Mode, class M>
[[gnu::always_inline]] inline V8 group(const VF& pl, const std::uint8_t* px1, const std::uint8_t* pa1,
                                       const std::uint8_t* px2, const std::uint8_t* pa2)
{
  const __m128i a1 = M::load(pa1).v;
  const __m128i a2 = M::load(pa2).v;
  const __m128i x1 = M::load(px1).v;
  const __m128i none = _mm_cmpeq_epi8(_mm_or_si128(a1, a2), _mm_setzero_si128());
  if (_mm_movemask_epi8(none) == 0xFFFF)
    return {x1};
  const __m128i x2 = M::load(px2).v;
  const __m128 k8 = _mm_set1_ps(Arith::f255);
  const __m128 tiny = _mm_set1_ps(1e-30f);
  __m128i r[4];
  __m128 values[4];
  Separable::forQuarters([&](auto k) __attribute__((always_inline)) {
    const __m128 A1 = _mm_mul_ps(_mm_cvtepi32_ps(quarterBytes<k>(a1)), k8);
    __m128 T = _mm_mul_ps(_mm_cvtepi32_ps(quarterBytes<k>(a2)), k8);
    if constexpr (Mode == TopAlpha::PlaneTimesOpacity)
      T = _mm_mul_ps(T, pl.q[0]);
    const __m128 f = _mm_sub_ps(_mm_add_ps(A1, T), _mm_mul_ps(A1, T));
    const __m128 w = _mm_div_ps(T, _mm_max_ps(f, tiny));
    const __m128i c1 = quarterBytes<k>(x1);
    const __m128 d = _mm_cvtepi32_ps(_mm_sub_epi32(quarterBytes<k>(x2), c1));
    const __m128 v = _mm_add_ps(_mm_cvtepi32_ps(c1), _mm_mul_ps(d, w));
    r[k] = _mm_cvtps_epi32(v);
    values[k] = v;
  });
  if (__builtin_expect(HalfGrid<reachOf(kBand)>::anyNear(values[0], values[1], values[2], values[3]), 0))
    return nearHalfGroup<Mode, M>(pl, px1, pa1, px2, pa2);
  return {_mm_or_si128(_mm_or_si128(r[0], _mm_slli_epi32(r[1], 8)),
                       _mm_or_si128(_mm_slli_epi32(r[2], 16), _mm_slli_epi32(r[3], 24)))};
}

// The top alpha a2 itself (opacity 1): the weighted mean in integers. With
//   P = a1 (255 - a2), S = 255 a2 (each at most 65,025),
// 255 n / f is exactly (x1 P + x2 S) / (P + S): both parts are integers
// below 2^24, so they enter float exactly, and the one rounded division
// leaves the value within 7.7e-6 of its exact value. With the float steps'
// 1.6e-4 that is inside kPlaneBand, so the band test decides as above. The
// integer steps run in 16-bit lanes, eight elements to an instruction.
// Where both alphas are 0, P is taken as 1 and S is 0, so the quotient is
// x1, as the float steps keep it.
template<class M>
[[gnu::always_inline]] inline V8 wholeGroup(const VF& pl, const std::uint8_t* px1, const std::uint8_t* pa1,
                                            const std::uint8_t* px2, const std::uint8_t* pa2)
{
  const __m128i a1 = M::load(pa1).v;
  const __m128i a2 = M::load(pa2).v;
  const __m128i x1 = M::load(px1).v;
  const __m128i zero = _mm_setzero_si128();
  const __m128i none = _mm_cmpeq_epi8(_mm_or_si128(a1, a2), zero);
  if (_mm_movemask_epi8(none) == 0xFFFF)
    return {x1};
  const __m128i x2 = M::load(px2).v;
  const __m128i full = _mm_set1_epi16(255);
  __m128i r[2];
  __m128 values[4];
  auto half = [&](__m128i alpha1, __m128i alpha2, __m128i c1, __m128i c2, __m128i empty, __m128* v)
                  __attribute__((always_inline)) {
    const __m128i P = _mm_sub_epi16(_mm_mullo_epi16(alpha1, _mm_sub_epi16(full, alpha2)), empty);
    const __m128i S = _mm_sub_epi16(_mm_slli_epi16(alpha2, 8), alpha2);
    const __m128i D = _mm_add_epi16(P, S);
    // x1 P + x2 S from the unsigned 16 x 16-bit products' halves
    const __m128i lo1 = _mm_mullo_epi16(c1, P);
    const __m128i hi1 = _mm_mulhi_epu16(c1, P);
    const __m128i lo2 = _mm_mullo_epi16(c2, S);
    const __m128i hi2 = _mm_mulhi_epu16(c2, S);
    const __m128i n0 = _mm_add_epi32(_mm_unpacklo_epi16(lo1, hi1), _mm_unpacklo_epi16(lo2, hi2));
    const __m128i n1 = _mm_add_epi32(_mm_unpackhi_epi16(lo1, hi1), _mm_unpackhi_epi16(lo2, hi2));
    const __m128 v0 = _mm_div_ps(_mm_cvtepi32_ps(n0), _mm_cvtepi32_ps(_mm_unpacklo_epi16(D, zero)));
    const __m128 v1 = _mm_div_ps(_mm_cvtepi32_ps(n1), _mm_cvtepi32_ps(_mm_unpackhi_epi16(D, zero)));
    v[0] = v0;
    v[1] = v1;
    return _mm_packs_epi32(_mm_cvtps_epi32(v0), _mm_cvtps_epi32(v1));
  };
  r[0] = half(_mm_unpacklo_epi8(a1, zero), _mm_unpacklo_epi8(a2, zero), _mm_unpacklo_epi8(x1, zero),
              _mm_unpacklo_epi8(x2, zero), _mm_unpacklo_epi8(none, none), values);
  r[1] = half(_mm_unpackhi_epi8(a1, zero), _mm_unpackhi_epi8(a2, zero), _mm_unpackhi_epi8(x1, zero),
              _mm_unpackhi_epi8(x2, zero), _mm_unpackhi_epi8(none, none), values + 2);
  if (__builtin_expect(HalfGrid<reachOf(kPlaneBand)>::anyNear(values[0], values[1], values[2], values[3]), 0))
    return nearHalfGroup<TopAlpha::Plane, M>(pl, px1, pa1, px2, pa2);
  return {_mm_packus_epi16(r[0], r[1])};
}

// Three colour channels over one pair of alphas (BlendColorsFn): the weight
// w = T / f once per pixel (colorWeights), then per channel the rounded
// (x2 - x1) w with x1 added as an integer (colorChannel). Other opacities
// take w by group's float steps, so (x2 - x1) w is within group's bound of
// its exact value (one rounding fewer: the sum with x1 is exact). At
// opacity 1, w = S / (P + S) from wholeGroup's exact integers with one
// rounded division, and (x2 - x1) w is within 3.1e-5 of its exact value.
// Either way, where it lies further than the mode's band (kBand, at 1
// kPlaneBand) from a half, it rounds as the float steps do, and x1 plus it
// is the float steps' integer; a channel's group with a lane nearer a half
// takes the float steps, as in group, so no tie reaches the integer sum.
// The 16 elements are widened in order (elements 4k to 4k + 3 in quarter
// k). The weights of a block go through a buffer first, so that each
// channel's pass holds only its own planes in registers.

// The group's weights w into w (16
// floats, aligned), and with Union the alphas' union at the same opacity
// into u (16 bytes, aligned), as the alpha union kernels store it
// (AlphaUnionFn at 1, AlphaUnionOpacityFn otherwise: the float steps' own
// f). Returns false, writing no weights, where every a1 and a2 is 0: each
// channel is then its x1, and the union 0.
template<TopAlpha Mode, bool Union, class M>
[[gnu::always_inline]] inline bool colorWeights(const VF& pl, const std::uint8_t* pa1, const std::uint8_t* pa2,
                                                float* w, std::uint8_t* u)
{
  const __m128i a1 = M::load(pa1).v;
  const __m128i a2 = M::load(pa2).v;
  const __m128i zero = _mm_setzero_si128();
  const __m128i none = _mm_cmpeq_epi8(_mm_or_si128(a1, a2), zero);
  const int noneBits = _mm_movemask_epi8(none);
  if (noneBits == 0xFFFF) {
    if constexpr (Union)
      _mm_store_si128(reinterpret_cast<__m128i*>(u), zero);
    return false;
  }
  const __m128 tiny = _mm_set1_ps(1e-30f);
  const __m128i lo1 = _mm_unpacklo_epi8(a1, zero);
  const __m128i hi1 = _mm_unpackhi_epi8(a1, zero);
  const __m128i lo2 = _mm_unpacklo_epi8(a2, zero);
  const __m128i hi2 = _mm_unpackhi_epi8(a2, zero);
  V8 united;
  if constexpr (Mode == TopAlpha::Plane) {
    // Opacity 1: w = S / (P + S) with wholeGroup's integer weights, one
    // rounded division from exact integers. Where both alphas are 0 (and
    // only there) P + S is 0: it is divided as 1, so w is 0, as wholeGroup
    // has it. A group with no such lane (all but those along the edge of
    // where both are 0) leaves that maximum out: the pass is bound by its
    // vector instructions, and those are four of them.
    const __m128i full = _mm_set1_epi16(255);
    auto weights = [&](__m128i alpha1, __m128i alpha2, __m128i& S, __m128i& D) __attribute__((always_inline)) {
      const __m128i P = _mm_mullo_epi16(alpha1, _mm_sub_epi16(full, alpha2));
      S = _mm_mullo_epi16(alpha2, full);
      D = _mm_add_epi16(P, S);
    };
    __m128i S[2], D[2];
    weights(lo1, lo2, S[0], D[0]);
    weights(hi1, hi2, S[1], D[1]);
    auto divide = [&](auto someEmpty) __attribute__((always_inline)) {
      Separable::forQuarters([&](auto k) __attribute__((always_inline)) {
        const __m128i s = k % 2 == 0 ? _mm_unpacklo_epi16(S[k / 2], zero) : _mm_unpackhi_epi16(S[k / 2], zero);
        const __m128i d = k % 2 == 0 ? _mm_unpacklo_epi16(D[k / 2], zero) : _mm_unpackhi_epi16(D[k / 2], zero);
        __m128 f = _mm_cvtepi32_ps(d);
        if constexpr (someEmpty)
          f = _mm_max_ps(f, _mm_set1_ps(1.0f));
        _mm_store_ps(w + 4 * k, _mm_div_ps(_mm_cvtepi32_ps(s), f));
      });
    };
    if (noneBits == 0)
      divide(std::false_type{});
    else
      divide(std::true_type{});
    // The union from the same integers: D = 255 (a1 + a2) - a1 a2 is 255
    // times it, never a tie (255 is odd), so rounding D / 255 gives
    // a1 + a2 minus the rounded a1 a2 / 255, the alpha union kernel's byte;
    // (D + 128) 257 / 65536 rounds D / 255 for every D up to 65,025. Where
    // both alphas are 0, D is 0 and the union 0.
    if constexpr (Union) {
      const __m128i half = _mm_set1_epi16(128);
      const __m128i k257 = _mm_set1_epi16(257);
      united = V8{_mm_packus_epi16(_mm_mulhi_epu16(_mm_add_epi16(D[0], half), k257),
                                   _mm_mulhi_epu16(_mm_add_epi16(D[1], half), k257))};
    }
  } else {
    const __m128 k8 = _mm_set1_ps(Arith::f255);
    VF unions;
    Separable::forQuarters([&](auto k) __attribute__((always_inline)) {
      const __m128i h1 = k < 2 ? lo1 : hi1;
      const __m128i h2 = k < 2 ? lo2 : hi2;
      const __m128i q1 = k % 2 == 0 ? _mm_unpacklo_epi16(h1, zero) : _mm_unpackhi_epi16(h1, zero);
      const __m128i q2 = k % 2 == 0 ? _mm_unpacklo_epi16(h2, zero) : _mm_unpackhi_epi16(h2, zero);
      const __m128 A1 = _mm_mul_ps(_mm_cvtepi32_ps(q1), k8);
      const __m128 T = _mm_mul_ps(_mm_mul_ps(_mm_cvtepi32_ps(q2), k8), pl.q[0]);
      const __m128 f = _mm_sub_ps(_mm_add_ps(A1, T), _mm_mul_ps(A1, T));
      _mm_store_ps(w + 4 * k, _mm_div_ps(T, _mm_max_ps(f, tiny)));
      if constexpr (Union)
        unions.q[k] = f;
    });
    if constexpr (Union)
      united = ElementArith<V8>::from(unions);
  }
  if constexpr (Union)
    _mm_store_si128(reinterpret_cast<__m128i*>(u), united.v);
  return true;
}

// At opacity 1 the colours pass tests a narrower band on a finer grid:
// every input there (each a1, a2, x1 and x2) is compared with the float
// steps by the BlendColors tests, and the two agree with the band as narrow
// as 1.5 steps of 1 / 16384 (9.2e-5) either side of a half, but not at 0.5
// steps. As those tests leave no input out, the pass takes that band: about
// one group in 340 on random pixels goes down the float steps, a quarter as
// many as kPlaneBand on the coarse grid.
constexpr int kColorsPlaneUnit = 16384;
constexpr int kColorsPlaneReach = 1;

// One channel's group over colorWeights' weights: x2 - x1 enters float
// without a conversion. x2 + kDifferenceBias - x1 lies in 1 to 511; under
// the high half kFloatHigh it is the bit pattern of the float 2^23 plus
// that, so subtracting kFloatOffset gives x2 - x1 exactly (one float add,
// where the conversions share the lanes' busiest units), and the product
// is (x2 - x1) w rounded once. A group with a lane nearer a half than the
// band takes the float steps, out of line. The result goes to d only after
// x1 is read: d may be x1.
constexpr int kDifferenceBias = 256;
constexpr int kFloatHigh = 0x4B00;
constexpr float kFloatOffset = 8388608.0f + float(kDifferenceBias);

template<TopAlpha Mode, class M>
[[gnu::always_inline]] inline void colorChannel(const VF& pl, const float* w, std::uint8_t* d,
                                                const std::uint8_t* px1, const std::uint8_t* pa1,
                                                const std::uint8_t* px2, const std::uint8_t* pa2)
{
  const __m128i zero = _mm_setzero_si128();
  const __m128i x1 = M::load(px1).v;
  const __m128i x2 = M::load(px2).v;
  const __m128i lo1 = _mm_unpacklo_epi8(x1, zero);
  const __m128i hi1 = _mm_unpackhi_epi8(x1, zero);
  // x2 + kDifferenceBias in 16-bit lanes: a high byte of 1
  const __m128i biased = _mm_set1_epi8(kDifferenceBias >> 8);
  const __m128i dlo = _mm_sub_epi16(_mm_unpacklo_epi8(x2, biased), lo1);
  const __m128i dhi = _mm_sub_epi16(_mm_unpackhi_epi8(x2, biased), hi1);
  const __m128i high = _mm_set1_epi16(kFloatHigh);
  const __m128 offset = _mm_set1_ps(kFloatOffset);
  __m128 y[4];
  Separable::forQuarters([&](auto k) __attribute__((always_inline)) {
    const __m128i half = k < 2 ? dlo : dhi;
    const __m128i dk = k % 2 == 0 ? _mm_unpacklo_epi16(half, high) : _mm_unpackhi_epi16(half, high);
    y[k] = _mm_mul_ps(_mm_sub_ps(_mm_castsi128_ps(dk), offset), _mm_load_ps(w + 4 * k));
  });
  V8 out{_mm_packus_epi16(_mm_add_epi16(_mm_packs_epi32(_mm_cvtps_epi32(y[0]), _mm_cvtps_epi32(y[1])), lo1),
                          _mm_add_epi16(_mm_packs_epi32(_mm_cvtps_epi32(y[2]), _mm_cvtps_epi32(y[3])), hi1))};
  using Grid = std::conditional_t<Mode == TopAlpha::Plane, HalfGrid<kColorsPlaneReach, kColorsPlaneUnit>,
                                  HalfGrid<reachOf(kBand)>>;
  if (__builtin_expect(Grid::anyNear(y[0], y[1], y[2], y[3]), 0))
    out = nearHalfGroup<Mode, M>(pl, px1, pa1, px2, pa2);
  Mem<false>::store(d, out);
}

} // namespace ByteOver

// The kernel of every compositing member: blendOverGroup per group, or for
// 8-bit planes with a top alpha from a2 ByteOver's groups, which store the
// same values. Flattened: the lane helpers return groups of 64 bytes, which
// cost a trip through memory for every call the compiler leaves out of line.
template<TopAlpha Mode, ElementType Dst, ElementType X1, ElementType X2, ElementType A2>
[[gnu::flatten]] inline void blendOverRows(const TileBlock* block, float p, element_t<Dst>* dst, const element_t<X1>* x1,
                          const element_t<X1>* a1, const element_t<X2>* x2, const element_t<A2>* a2)
{
  const VF pl = splat(p);
  constexpr ElementType U8 = ElementTypes::UInt8;
  if constexpr (Mode != TopAlpha::Constant && Dst == U8 && X1 == U8 && X2 == U8 && A2 == U8) {
    if (p == 1.0f) {
      kernelRowsReading(
          block,
          [&pl](auto mem, const std::uint8_t* px1, const std::uint8_t* pa1, const std::uint8_t* px2,
                const std::uint8_t* pa2) { return ByteOver::wholeGroup<decltype(mem)>(pl, px1, pa1, px2, pa2); },
          dst, x1, a1, x2, a2);
      return;
    }
    if (ByteOver::admits(p)) {
      kernelRowsReading(
          block,
          [&pl](auto mem, const std::uint8_t* px1, const std::uint8_t* pa1, const std::uint8_t* px2,
                const std::uint8_t* pa2) { return ByteOver::group<Mode, decltype(mem)>(pl, px1, pa1, px2, pa2); },
          dst, x1, a1, x2, a2);
      return;
    }
  }
  kernelRowsReading(
      block,
      [&pl](auto mem, const element_t<X1>* px1, const element_t<X1>* pa1, const element_t<X2>* px2,
            const element_t<A2>* pa2) {
        return blendOverGroup<Mode, decltype(mem), Dst, X1, X2, A2>(pl, px1, pa1, px2, pa2);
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
