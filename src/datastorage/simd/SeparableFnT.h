#pragma once
// The bodies of SeparableFn, for the translation units that instantiate a
// mode's members (one unit per mode and destination type).
//
// A group is 16 pixels as four quarters of four float lanes. Per group:
//   1. A1 and A2' = A2 x opacity, unit values by multiplication;
//   2. F = (A1 + A2') - A1 x A2';
//   3. the lanes with F == 0 (ordered: -0 counts, NaN does not) keep x1;
//   4. when all 16 keep it, the kept values are stored and x2 is never read;
//   5. under the inverted flag x1 and x2 are complemented in their own type
//      (bitwise NOT of integers, 1.0 - v for floats);
//   6-7. the mode's numerator N;
//   8. q = N / F where N < F, 1.0 elsewhere (NaN included); in the general
//      groups a quarter without any N < F does not divide;
//   9. q into the destination: q x full limited to 0..full (NaN to 0) and
//      rounded to nearest even, or q itself for a float destination (a
//      mode with scalarRounding, on 8-bit planes only: q x 255 + 0.5
//      truncated, as its scalar loops);
//   10. the kept lanes take x1 (complemented under the flag) in the
//      destination's type, chosen by mask;
//   11. under the flag every lane is complemented in the destination's type;
//   12. the store.
// Groups run in the kernel loop (kernelRowsReading): stores stream past the
// cache only where every plane of the piece is aligned, and a group loads x2
// only when it needs it. No branch per lane and nothing sized by the width.
//
// The groups that the row loops call out of line (the general group, the
// groups with some a1 of zero, the byte ratio's near-half groups) load in
// the unaligned form (Loads) whatever the planes' alignment: on an aligned
// address it loads the same values as fast, so one copy serves the aligned
// and the unaligned loop. The groups with some a1 of zero also multiply A2
// by the opacity at opacity 1 (exact for every value an integer plane
// gives), so one copy serves every opacity. Only the hot row loops have a
// form per alignment and for opacity 1; the members whose planes do not all
// share one type have no opacity-1 form and one form for both flags
// (hasShapedForms, at the end).
//
// Integer alpha planes at an opacity in 0..1 (every operation's case) take
// boundedAlphaGroup: the same values in one pass with fewer steps, by the
// bounds those planes put on F (see there), in a row loop of their own that
// finishes each destination line's groups while it computes the next line's
// (stagedRowLoop). Where every plane is 8-bit and the opacity is 1, a mode
// with a byteRatio computes the same values from the integers
// (byteRatioRowLoop). Float alpha planes, which may hold any value, take the
// general group.

#include "datastorage/simd/KernelChoice.h"
#include "datastorage/simd/KernelFrame.h"
#include "datastorage/simd/LaneArith.h"
#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace Orbel {
namespace DataStorage {
namespace Simd {

namespace Separable {

// The keep mask of the four quarters (all-ones lanes where F == 0) in the
// destination's lane form.
template<class L>
L keepMask(const __m128 (&m)[4]);

template<>
inline V8 keepMask<V8>(const __m128 (&m)[4])
{
  const __m128i lo = _mm_packs_epi32(_mm_castps_si128(m[0]), _mm_castps_si128(m[1]));
  const __m128i hi = _mm_packs_epi32(_mm_castps_si128(m[2]), _mm_castps_si128(m[3]));
  return {_mm_packs_epi16(lo, hi)};
}

template<>
inline V16 keepMask<V16>(const __m128 (&m)[4])
{
  return {_mm_packs_epi32(_mm_castps_si128(m[0]), _mm_castps_si128(m[1])),
          _mm_packs_epi32(_mm_castps_si128(m[2]), _mm_castps_si128(m[3]))};
}

template<>
inline VF keepMask<VF>(const __m128 (&m)[4])
{
  return {{m[0], m[1], m[2], m[3]}};
}

// a where the mask is set, b elsewhere.
inline V8 choose(V8 m, V8 a, V8 b)
{
  return {_mm_or_si128(_mm_and_si128(m.v, a.v), _mm_andnot_si128(m.v, b.v))};
}

inline V16 choose(V16 m, V16 a, V16 b)
{
  return {_mm_or_si128(_mm_and_si128(m.lo, a.lo), _mm_andnot_si128(m.lo, b.lo)),
          _mm_or_si128(_mm_and_si128(m.hi, a.hi), _mm_andnot_si128(m.hi, b.hi))};
}

inline VF choose(const VF& m, const VF& a, const VF& b)
{
  VF r;
  for (int k = 0; k < 4; ++k)
    r.q[k] = _mm_or_ps(_mm_and_ps(m.q[k], a.q[k]), _mm_andnot_ps(m.q[k], b.q[k]));
  return r;
}

// The complement under the flag, in the value's own type.
template<bool Inverted, class L>
inline L underFlag(const L& v)
{
  if constexpr (Inverted)
    return ElementArith<L>::inv(v);
  else
    return v;
}

// The flag's complement as the groups take it: fixed in the forms made for
// each flag, read at run time in the one form that serves both. Both give
// the same values (integers complemented bitwise, floats as 1.0 - v).
//
// Flag::Opacity is what the functions called out of line take for the
// opacity: the opacity alone where the flag is fixed (an argument of an
// empty type would have GCC clone them to drop it, which moves the hot
// loops' registers about), the opacity and the flag's mask otherwise.
template<bool Inverted>
struct FixedFlag
{
  using Opacity = __m128;

  static FixedFlag of(__m128) { return {}; }
  static __m128 opacity(__m128 w) { return w; }

  template<class L>
  L operator()(const L& v) const
  {
    return underFlag<Inverted>(v);
  }
};

struct RunTimeFlag
{
  struct Opacity
  {
    __m128 value;
    __m128i mask; // all ones under the flag
  };

  static Opacity with(float opacity, bool inverted)
  {
    return {_mm_set1_ps(opacity), _mm_set1_epi32(inverted ? -1 : 0)};
  }
  static RunTimeFlag of(const Opacity& w) { return {w.mask}; }
  static __m128 opacity(const Opacity& w) { return w.value; }

  V8 operator()(V8 v) const { return {_mm_xor_si128(v.v, mask)}; }
  V16 operator()(V16 v) const { return {_mm_xor_si128(v.lo, mask), _mm_xor_si128(v.hi, mask)}; }
  // A branch the whole call takes the same way: cheaper than forming 1.0 - v
  // and choosing by mask on every group.
  VF operator()(const VF& v) const
  {
    if (_mm_movemask_epi8(mask) != 0)
      return ElementArith<VF>::inv(v);
    return v;
  }

  __m128i mask;
};

// f(k) for the four quarters, k an integral constant, so that each quarter's
// values stay in registers.
template<class F>
[[gnu::always_inline]] inline void forQuarters(F f)
{
  f(std::integral_constant<int, 0>{});
  f(std::integral_constant<int, 1>{});
  f(std::integral_constant<int, 2>{});
  f(std::integral_constant<int, 3>{});
}

// The unit values of quarter K (lanes 4K to 4K + 3) of a lane group: the
// lanes ElementArith<VF>::from gives, formed for one quarter at a time.
template<int K>
inline __m128 unitQuarter(V8 v)
{
  const __m128i zero = _mm_setzero_si128();
  const __m128i w = K < 2 ? _mm_unpacklo_epi8(v.v, zero) : _mm_unpackhi_epi8(v.v, zero);
  const __m128i d = K % 2 == 0 ? _mm_unpacklo_epi16(w, zero) : _mm_unpackhi_epi16(w, zero);
  return _mm_mul_ps(_mm_cvtepi32_ps(d), _mm_set1_ps(Arith::f255));
}

template<int K>
inline __m128 unitQuarter(V16 v)
{
  const __m128i zero = _mm_setzero_si128();
  const __m128i w = K < 2 ? v.lo : v.hi;
  const __m128i d = K % 2 == 0 ? _mm_unpacklo_epi16(w, zero) : _mm_unpackhi_epi16(w, zero);
  return _mm_mul_ps(_mm_cvtepi32_ps(d), _mm_set1_ps(Arith::f65535));
}

template<int K>
inline __m128 unitQuarter(const VF& v)
{
  return v.q[K];
}

// The scalar loops' conversion of a float into 8 bits on each lane: q x 255
// + 0.5 limited to 0..255 and truncated (maxps answers its second operand,
// 0, for a NaN, which the scalar loops also store as 0). For the modes with
// scalarRounding.
inline V8 halfUpBytes(const VF& q)
{
  const __m128 full = _mm_set1_ps(255.0f), half = _mm_set1_ps(0.5f), zero = _mm_setzero_ps();
  __m128i r[4];
  forQuarters([&](auto k) __attribute__((always_inline)) {
    const __m128 x = _mm_min_ps(_mm_max_ps(_mm_add_ps(_mm_mul_ps(q.q[k], full), half), zero), full);
    r[k] = _mm_cvttps_epi32(x);
  });
  return {_mm_packus_epi16(_mm_packs_epi32(r[0], r[1]), _mm_packs_epi32(r[2], r[3]))};
}

// The loads of the groups called out of line (see the top of this file).
using Loads = Mem<false>;

// A quotient into the destination's lanes by the mode's rounding.
template<class Mode, class L>
inline L fromQuotient(const VF& q)
{
  if constexpr (Mode::scalarRounding) {
    static_assert(std::is_same<L, V8>::value, "scalar rounding serves 8-bit planes only");
    return halfUpBytes(q);
  } else {
    return ElementArith<L>::from(q);
  }
}

// One group of 16 pixels at the given pointers, loaded through Mem (the
// kernel loop's aligned or unaligned form); returns the destination's lanes.
// The alphas are converted again in the second pass rather than kept, which
// keeps the live values within the sixteen registers. Serves every plane
// type and every opacity.
template<class Mode, class Flag, class Mem, class TD, class TX1, class TA1, class TX2, class TA2>
inline lanes_t<TD> group(typename Flag::Opacity w, const TX1* x1, const TA1* a1, const TX2* x2, const TA2* a2)
{
  using DL = lanes_t<TD>;
  using DA = ElementArith<DL>;
  const Flag flag = Flag::of(w);
  const __m128 opacity = Flag::opacity(w);

  const auto va1 = Mem::load(a1);
  const auto va2 = Mem::load(a2);
  __m128 F[4];
  forQuarters([&](auto k) {
    const __m128 A1 = unitQuarter<k>(va1);
    const __m128 A2p = _mm_mul_ps(unitQuarter<k>(va2), opacity);
    F[k] = _mm_sub_ps(_mm_add_ps(A1, A2p), _mm_mul_ps(A1, A2p));
  });
  const __m128 zero = _mm_setzero_ps();
  __m128 keep[4];
  forQuarters([&](auto k) { keep[k] = _mm_cmpeq_ps(F[k], zero); });

  const auto x1c = flag(Mem::load(x1));
  if (_mm_movemask_ps(_mm_and_ps(_mm_and_ps(keep[0], keep[1]), _mm_and_ps(keep[2], keep[3]))) == 15)
    return flag(DA::from(x1c));

  const auto x2c = flag(Mem::load(x2));
  const __m128 one = _mm_set1_ps(1.0f);
  VF q;
  forQuarters([&](auto k) {
    const __m128 A1 = unitQuarter<k>(va1);
    const __m128 A2p = _mm_mul_ps(unitQuarter<k>(va2), opacity);
    const __m128 n = Mode::numerator(A1, A2p, unitQuarter<k>(x1c), unitQuarter<k>(x2c));
    const __m128 below = _mm_cmplt_ps(n, F[k]);
    if (_mm_movemask_ps(below) == 0)
      q.q[k] = one;
    else
      q.q[k] = _mm_or_ps(_mm_and_ps(below, _mm_div_ps(n, F[k])), _mm_andnot_ps(below, one));
  });
  return flag(choose(keepMask<DL>(keep), DA::from(x1c), fromQuotient<Mode, DL>(q)));
}

// ---- Integer alpha planes at an opacity in 0..1 ----
//
// Then A1 and A2' lie in 0..1, and so does F = (A1 + A2') - A1 x A2' with
// every rounding: fl(A1 + A2') is at least max(A1, A2') and fl(A1 x A2') at
// most min(A1, A2'), so F == 0 exactly where A1 == 0 and A2' == 0. Hence:
//   - a group in which every a1 is non-zero has no lane that keeps x1, and
//     one in which every a1 is zero goes the general way above;
//   - where F > 0, min(N / F, 1.0) is the quotient where N < F and 1.0
//     where N >= F (N / F >= 1 then), and where N is NaN (minps answers its
//     second operand) - without a compare and select per lane;
//   - that quotient is at most 1 and never NaN, so the integer conversions
//     need only a lower bound, which the saturating packs give for 8 bits;
//   - where x1 and x2 are integer planes too, every input is a unit value,
//     and the mode's unitNumerator may leave out its own limits.

template<class T>
constexpr bool isIntegerElement = !std::is_same<T, float>::value;

// Bits of the 16 lanes that are zero, lane i in bit i (for 16-bit lanes,
// bits 2i and 2i + 1).
inline int zeroLanes(V8 v)
{
  return _mm_movemask_epi8(_mm_cmpeq_epi8(v.v, _mm_setzero_si128()));
}

inline int zeroLanes(V16 v)
{
  const __m128i zero = _mm_setzero_si128();
  return _mm_movemask_epi8(_mm_packs_epi16(_mm_cmpeq_epi16(v.lo, zero), _mm_cmpeq_epi16(v.hi, zero)));
}

// A quotient of at most 1.0 that is never NaN into the destination's lanes,
// rounded to nearest even and limited below by 0 (below the integer range
// cvtps2dq gives INT_MIN, which the lower limits take to 0 too).
// Always inlined: called in the hot row loops, where GCC's inlining budget
// (which grows with the unit) would otherwise leave it out of line.
template<class L>
L fromBounded(const VF& q);

template<>
[[gnu::always_inline]] inline V8 fromBounded<V8>(const VF& q)
{
  const __m128 full = _mm_set1_ps(255.0f);
  const __m128i a = _mm_packs_epi32(_mm_cvtps_epi32(_mm_mul_ps(q.q[0], full)), _mm_cvtps_epi32(_mm_mul_ps(q.q[1], full)));
  const __m128i b = _mm_packs_epi32(_mm_cvtps_epi32(_mm_mul_ps(q.q[2], full)), _mm_cvtps_epi32(_mm_mul_ps(q.q[3], full)));
  return {_mm_packus_epi16(a, b)};
}

template<>
[[gnu::always_inline]] inline V16 fromBounded<V16>(const VF& q)
{
  // 0..65535 moved to -32768..32767 for the signed pack and back by
  // flipping the top bit.
  const __m128 full = _mm_set1_ps(65535.0f);
  const __m128 zero = _mm_setzero_ps();
  const __m128i offset = _mm_set1_epi32(-32768);
  __m128i r[4];
  forQuarters([&](auto k) {
    r[k] = _mm_add_epi32(_mm_cvtps_epi32(_mm_max_ps(_mm_mul_ps(q.q[k], full), zero)), offset);
  });
  const __m128i top = _mm_set1_epi16(short(0x8000));
  return {_mm_xor_si128(_mm_packs_epi32(r[0], r[1]), top), _mm_xor_si128(_mm_packs_epi32(r[2], r[3]), top)};
}

template<>
[[gnu::always_inline]] inline VF fromBounded<VF>(const VF& q)
{
  return q;
}

inline bool anySet(V8 m)
{
  return _mm_movemask_epi8(m.v) != 0;
}

inline bool anySet(V16 m)
{
  return _mm_movemask_epi8(_mm_or_si128(m.lo, m.hi)) != 0;
}

inline bool anySet(const VF& m)
{
  return _mm_movemask_ps(_mm_or_ps(_mm_or_ps(m.q[0], m.q[1]), _mm_or_ps(m.q[2], m.q[3]))) != 0;
}

// N and F of the four quarters of a group with some non-zero a1, where
// every lane's F is 0 only when it keeps x1. UnitOpacity: the opacity is
// exactly 1, so A2' is A2 itself (A2 x 1.0 == A2 for every value an integer
// plane gives) and the product is left out.
template<class Mode, bool UnitOpacity, class Mem, class TX1, class TA1, class Flag, class TX2, class TA2>
[[gnu::always_inline]] inline void boundedTerms(Flag flag, __m128 opacity, lanes_t<TA1> va1, const TX1* x1,
                                                const TA2* a2, const TX2* x2, __m128* n, __m128* f)
{
  constexpr bool unitInputs = isIntegerElement<TX1> && isIntegerElement<TX2>;

  const auto va2 = Mem::load(a2);
  const auto x1c = flag(Mem::load(x1));
  const auto x2c = flag(Mem::load(x2));
  forQuarters([&](auto k) __attribute__((always_inline)) {
    const __m128 A1 = unitQuarter<k>(va1);
    const __m128 A2p = UnitOpacity ? unitQuarter<k>(va2) : _mm_mul_ps(unitQuarter<k>(va2), opacity);
    f[k] = _mm_sub_ps(_mm_add_ps(A1, A2p), _mm_mul_ps(A1, A2p));
    const __m128 X1 = unitQuarter<k>(x1c);
    const __m128 X2 = unitQuarter<k>(x2c);
    n[k] = unitInputs ? Mode::unitNumerator(A1, A2p, X1, X2) : Mode::numerator(A1, A2p, X1, X2);
  });
}

// min(N / F, 1.0) into the destination's lanes (before the flag's
// complement). Into 8 bits from integer planes with a mode whose
// unitNumerator is bounded, the limit is left to the saturating packs: N / F
// >= 1 gives at least 255 there, as 1.0 does. N / F is neither NaN nor
// negative there and stays far below the range of cvtps2dq where F > 0
// (N <= 3, F >= A1 >= 1/65535 where A1 > 0, N <= F = A2' where A1 == 0);
// lanes with F == 0 keep x1.
template<class Mode, class TD, class TX1, class TX2>
[[gnu::always_inline]] inline lanes_t<TD> boundedQuotient(const __m128* n, const __m128* f)
{
  constexpr bool packsLimit = std::is_same<TD, std::uint8_t>::value && isIntegerElement<TX1> &&
                              isIntegerElement<TX2> && Mode::unitNumeratorBounded;
  VF q;
  forQuarters([&](auto k) __attribute__((always_inline)) {
    const __m128 d = _mm_div_ps(n[k], f[k]);
    q.q[k] = packsLimit ? d : _mm_min_ps(d, _mm_set1_ps(1.0f));
  });
  if constexpr (Mode::scalarRounding)
    return halfUpBytes(q);
  else
    return fromBounded<lanes_t<TD>>(q);
}

// The group in one pass, for a group with some non-zero a1 (MayKeep: some
// a1 is zero too, so some lanes may keep x1).
template<class Mode, bool MayKeep, bool UnitOpacity, class Mem, class TD, class TX1, class TA1, class Flag,
         class TX2, class TA2>
[[gnu::always_inline]] inline lanes_t<TD> boundedGroup(Flag flag, __m128 opacity, lanes_t<TA1> va1, const TX1* x1,
                                                       const TA2* a2, const TX2* x2)
{
  using DL = lanes_t<TD>;
  using DA = ElementArith<DL>;

  __m128 n[4], f[4];
  boundedTerms<Mode, UnitOpacity, Mem, TX1, TA1>(flag, opacity, va1, x1, a2, x2, n, f);
  const DL r = boundedQuotient<Mode, TD, TX1, TX2>(n, f);
  if (MayKeep) {
    __m128 keep[4];
    forQuarters([&](auto k) { keep[k] = _mm_cmpeq_ps(f[k], _mm_setzero_ps()); });
    const DL m = keepMask<DL>(keep);
    if (anySet(m))
      return flag(choose(m, DA::from(flag(Mem::load(x1))), r));
  }
  return flag(r);
}

// The groups with some a1 of zero, rarer than those without: out of the row
// loop, so that the common group is inlined there alone.
template<class Mode, class Flag, bool UnitOpacity, class Mem, class TD, class TX1, class TA1, class TX2, class TA2>
[[gnu::noinline]] lanes_t<TD> boundedKeepingGroup(typename Flag::Opacity w, lanes_t<TA1> va1, int zeros,
                                                  const TX1* x1, const TA1* a1, const TX2* x2, const TA2* a2)
{
  if (zeros != 0xFFFF)
    return boundedGroup<Mode, true, UnitOpacity, Mem, TD, TX1, TA1>(Flag::of(w), Flag::opacity(w), va1, x1, a2,
                                                                     x2);
  return group<Mode, Flag, Mem, TD>(w, x1, a1, x2, a2);
}

template<class Mode, class Flag, bool UnitOpacity, class Mem, class TD, class TX1, class TA1, class TX2, class TA2>
[[gnu::always_inline]] inline lanes_t<TD> boundedAlphaGroup(typename Flag::Opacity w, const TX1* x1, const TA1* a1,
                                                            const TX2* x2, const TA2* a2)
{
  const auto va1 = Mem::load(a1);
  const int zeros = zeroLanes(va1);
  if (__builtin_expect(zeros == 0, 1))
    return boundedGroup<Mode, false, UnitOpacity, Mem, TD, TX1, TA1>(Flag::of(w), Flag::opacity(w), va1, x1, a2,
                                                                      x2);
  return boundedKeepingGroup<Mode, Flag, false, Loads, TD>(w, va1, zeros, x1, a1, x2, a2);
}

// The bounded groups in two stages. A group's quotient, conversion and store
// wait on a long chain (the numerator, then a division of some 11 cycles):
// computed right after their own group's numerator, they leave the core
// short of independent work. So the row loop forms N and F of one 64-byte
// destination line's groups and keeps them, finishing the previous line's
// groups (quotient, conversion, store) between its own. Every value is formed
// by the same operations as in boundedGroup; only the groups' order changes.
// A line is stored after all of its groups have loaded their inputs (and
// after the next line's loads), and the block's first and last lines go
// through the cache, as in kernelRowLoop. Groups with some a1 of zero are
// done whole when met and stored with their line.
template<class Mode, class Flag, bool UnitOpacity, bool Aligned, class TD, class TX1, class TA1, class TX2,
         class TA2>
void stagedRowLoop(int width, int rows, typename Flag::Opacity w, TD* dst, const TX1* x1, const TA1* a1,
                   const TX2* x2, const TA2* a2)
{
  using M = Mem<Aligned>;
  const Flag flag = Flag::of(w);
  const __m128 op = Flag::opacity(w);
  using DL = lanes_t<TD>;
  constexpr int line = int(64 / sizeof(TD));
  constexpr int perLine = line / kGroup;

  // Per line being formed and line being finished: each group's N and F,
  // or its whole result (bit k of whole).
  alignas(16) __m128 terms[2][perLine][8];
  DL done[2][perLine];
  int whole[2] = {0, 0};
  int cur = 0;
  TD* pending = nullptr;
  bool pendingCached = false;
  const auto finish = [&](int k) __attribute__((always_inline)) {
    const int b = cur ^ 1;
    const DL r = (whole[b] >> k) & 1
                     ? done[b][k]
                     : flag(boundedQuotient<Mode, TD, TX1, TX2>(terms[b][k], terms[b][k] + 4));
    if (pendingCached)
      Mem<false>::store(pending + k * kGroup, r);
    else
      M::store(pending + k * kGroup, r);
  };
  for (int row = rows - 1; row >= 0; --row) {
    const int lastLine = row == 0 ? width - line : -1;
    int i = 0;
    for (; i + line <= width; i += line) {
      whole[cur] = 0;
      for (int k = 0; k < perLine; ++k) {
        const int o = i + k * kGroup;
        const auto va1 = M::load(a1 + o);
        const int zeros = zeroLanes(va1);
        if (__builtin_expect(zeros == 0, 1)) {
          boundedTerms<Mode, UnitOpacity, M, TX1, TA1>(flag, op, va1, x1 + o, a2 + o, x2 + o, terms[cur][k],
                                                       terms[cur][k] + 4);
        } else {
          done[cur][k] =
              boundedKeepingGroup<Mode, Flag, false, Loads, TD>(w, va1, zeros, x1 + o, a1 + o, x2 + o, a2 + o);
          whole[cur] |= 1 << k;
        }
        if (pending)
          finish(k);
      }
      pending = dst + i;
      pendingCached = Aligned && ((row == rows - 1 && i == 0) || i == lastLine);
      cur ^= 1;
    }
    for (; i < width; i += kGroup)
      M::store(dst + i, boundedAlphaGroup<Mode, Flag, UnitOpacity, M, TD>(w, x1 + i, a1 + i, x2 + i, a2 + i));
    dst += kRowStep;
    x1 += kRowStep;
    a1 += kRowStep;
    x2 += kRowStep;
    a2 += kRowStep;
  }
  if (pending)
    for (int k = 0; k < perLine; ++k)
      finish(k);
}

template<class Mode, class Flag, bool UnitOpacity, class TD, class TX1, class TA1, class TX2, class TA2>
void boundedRows(const TileBlock* block, TD* dst, const TX1* x1, const TA1* a1, typename Flag::Opacity op,
                 const TX2* x2, const TA2* a2)
{
  const int width = block->width;
  const int rows = block->rows;
  if (width <= 0 || rows <= 0)
    return;
  if (allAligned16(dst, x1, a1, x2, a2)) {
    stagedRowLoop<Mode, Flag, UnitOpacity, true>(width, rows, op, dst, x1, a1, x2, a2);
    _mm_sfence();
  } else {
    stagedRowLoop<Mode, Flag, UnitOpacity, false>(width, rows, op, dst, x1, a1, x2, a2);
  }
}

// The band test, in integers: with Unit 4096, v + kShift lies in
// [2048, 4096), where floats are 2^-12 apart, so the sum's low 12 bits are
// 4096 v rounded, plus an offset (2048 + Reach). A lane within a band of a
// half has 4096 v within band x 4096 of an odd multiple of 2048, so its
// rounded value within band x 4096 + 1/2 of it: at most Reach steps either
// side (reachOf), which the offset carries to low bits 0 to 2 Reach. Every
// lane whose low bits lie above that is outside the band. (A few lanes up to
// half a step further out count as near, which only sends them down the
// float steps too.) A finer Unit (up to 16384: [512, 1024) still holds
// kShift +- 255) narrows the steps, so the same band sends fewer lanes down
// the float steps. v is any value in [-255, 255]. Every 8-bit kernel that
// rounds a fast value proven close to the float steps' own tests its band
// this way.
constexpr int kGridUnit = 4096;

constexpr int reachOf(float band, int unit = kGridUnit)
{
  return int(band * float(unit) + 0.5f);
}

template<int Reach, int Unit = kGridUnit>
struct HalfGrid
{
  static_assert(Unit >= 4096 && Unit <= 16384 && (Unit & (Unit - 1)) == 0);
  // floats in [kBase, 2 kBase) are 1 / Unit apart
  static constexpr float kBase = 8388608.0f / Unit;
  static constexpr float kShift = 1.5f * kBase + float(Unit / 2 + Reach) / Unit;
  static_assert(kShift - 255.5f >= kBase && kShift + 255.0f < 2.0f * kBase);

  // Whether any lane of four quarters lies within the band: whether some
  // lane's low bits of v + kShift are at most 2 Reach. The sum half a unit
  // lower has its low bits Unit / 2
  // further round, so the band's lie at Unit / 2 to Unit / 2 + 2 Reach;
  // shifted to the top of each 16-bit half they are the lowest signed
  // values there (a sum's upper half, its exponent and top bits, is
  // positive whatever it shifts to), and one minimum over the four quarters
  // and one compare tell every lane: no packing, one instruction fewer.
  [[gnu::always_inline]] static bool anyNear(__m128 v0, __m128 v1, __m128 v2, __m128 v3)
  {
    constexpr int kSpare = Unit == 4096 ? 4 : Unit == 8192 ? 3 : 2;
    const __m128 shift = _mm_set1_ps(kShift - 0.5f);
    auto top = [&](__m128 v) __attribute__((always_inline)) {
      return _mm_slli_epi16(_mm_castps_si128(_mm_add_ps(v, shift)), kSpare);
    };
    const __m128i lowest = _mm_min_epi16(_mm_min_epi16(top(v0), top(v1)), _mm_min_epi16(top(v2), top(v3)));
    // Near: some lane at or below the band's edge. Asked as "below the
    // edge plus one" so that the compiler keeps one compare: "all lanes
    // above it" became a minimum and an equality.
    const __m128i above = _mm_set1_epi16(short(-32768 + (2 * Reach << kSpare) + 1));
    return _mm_movemask_epi8(_mm_cmplt_epi16(lowest, above)) != 0;
  }
};

// ---- 8-bit planes at opacity 1 ----
//
// There the mode's byteRatio gives 255 x N / F from the integers, with fewer
// steps than the unit values take, within 5e-5 of the exact ratio; the float
// steps above stay within 1e-4 of it (both measured over every input). So
// where the ratio lies further than kByteRatioBand from the nearest half,
// both round to the same integer, and the kernel stores that; a group with a
// lane nearer to a half is computed the float way (about one group in
// eighty-five on random pixels, as HalfGrid tests the band). Every stored
// value is therefore the float steps' own.
constexpr float kByteRatioBand = 2e-4f;

template<class Mode, bool Inverted>
[[gnu::noinline]] V8 nearHalfGroup(const std::uint8_t* x1, const std::uint8_t* a1, const std::uint8_t* x2,
                                   const std::uint8_t* a2)
{
  using u8 = std::uint8_t;
  return boundedGroup<Mode, false, true, Loads, u8, u8, u8>(FixedFlag<Inverted>{}, _mm_set1_ps(1.0f),
                                                             Loads::load(a1), x1, a2, x2);
}

// The byte-ratio groups, one behind: a group's quotients wait while the
// next group forms its own, and are then rounded and stored (the division
// at the end of a group's chain would otherwise leave the core idle). A
// group with some a1 of zero is computed the float way whole, and one with a
// lane near a half again the float way (nearHalfGroup). Stores go through
// the cache: a group's store follows the next group's loads, so in an
// in-place call a streamed line could be loaded again from memory.
template<class Mode, bool Inverted>
void byteRatioRowLoop(int width, int rows, std::uint8_t* dst, const std::uint8_t* x1, const std::uint8_t* a1,
                      const std::uint8_t* x2, const std::uint8_t* a2)
{
  using u8 = std::uint8_t;
  using M = Loads;
  const __m128i zero = _mm_setzero_si128();

  // Read only once a group waits (at >= 0); zeroed so that no compiler has
  // to prove that.
  __m128 waiting[4] = {};
  std::ptrdiff_t at = -1; // the waiting group's offset, -1 for none
  const auto finish = [&]() __attribute__((always_inline)) {
    __m128i r[4];
    forQuarters([&](auto k) __attribute__((always_inline)) { r[k] = _mm_cvtps_epi32(waiting[k]); });
    V8 v;
    using Grid = HalfGrid<reachOf(kByteRatioBand)>;
    if (__builtin_expect(Grid::anyNear(waiting[0], waiting[1], waiting[2], waiting[3]), 0))
      v = nearHalfGroup<Mode, Inverted>(x1 + at, a1 + at, x2 + at, a2 + at);
    else
      v = underFlag<Inverted>(V8{_mm_packus_epi16(_mm_packs_epi32(r[0], r[1]), _mm_packs_epi32(r[2], r[3]))});
    Mem<false>::store(dst + at, v);
  };
  for (int row = 0; row < rows; ++row) {
    const std::ptrdiff_t base = std::ptrdiff_t(row) * kRowStep;
    for (int i = 0; i < width; i += kGroup) {
      const std::ptrdiff_t o = base + i;
      const V8 va1 = M::load(a1 + o);
      const int zeros = zeroLanes(va1);
      if (__builtin_expect(zeros != 0, 0)) {
        Mem<false>::store(dst + o, boundedKeepingGroup<Mode, FixedFlag<Inverted>, false, M, u8>(
                                       _mm_set1_ps(1.0f), va1, zeros, x1 + o, a1 + o, x2 + o, a2 + o));
        continue;
      }
      const __m128i X1 = underFlag<Inverted>(M::load(x1 + o)).v;
      const __m128i X2 = underFlag<Inverted>(M::load(x2 + o)).v;
      const __m128i A2 = M::load(a2 + o).v;
      __m128 num[4], den[4];
      Mode::byteRatio({_mm_unpacklo_epi8(X1, zero), _mm_unpacklo_epi8(va1.v, zero), _mm_unpacklo_epi8(X2, zero),
                       _mm_unpacklo_epi8(A2, zero)},
                      num, den);
      Mode::byteRatio({_mm_unpackhi_epi8(X1, zero), _mm_unpackhi_epi8(va1.v, zero), _mm_unpackhi_epi8(X2, zero),
                       _mm_unpackhi_epi8(A2, zero)},
                      num + 2, den + 2);
      if (at >= 0)
        finish();
      forQuarters([&](auto k) __attribute__((always_inline)) { waiting[k] = _mm_div_ps(num[k], den[k]); });
      at = o;
    }
  }
  if (at >= 0)
    finish();
}

template<class Mode, bool Inverted>
void byteRatioRows(const TileBlock* block, std::uint8_t* dst, const std::uint8_t* x1, const std::uint8_t* a1,
                   const std::uint8_t* x2, const std::uint8_t* a2)
{
  const int width = block->width;
  const int rows = block->rows;
  if (width <= 0 || rows <= 0)
    return;
  byteRatioRowLoop<Mode, Inverted>(width, rows, dst, x1, a1, x2, a2);
}

template<class Mode, class TD, class TX1, class TA1, class TX2, class TA2>
constexpr bool byteRatioApplies = Mode::hasByteRatio && std::is_same<TD, std::uint8_t>::value &&
                                  std::is_same<TX1, std::uint8_t>::value && std::is_same<TA1, std::uint8_t>::value &&
                                  std::is_same<TX2, std::uint8_t>::value && std::is_same<TA2, std::uint8_t>::value;

template<class Mode, bool Inverted, class TD, class TX1, class TA1, class TX2, class TA2>
inline void rows(const TileBlock* block, TD* dst, const TX1* x1, const TA1* a1, float opacity, const TX2* x2,
                 const TA2* a2)
{
  const __m128 op = _mm_set1_ps(opacity);
  if constexpr (isIntegerElement<TA1> && isIntegerElement<TA2>) {
    if (opacity == 1.0f) {
      if constexpr (byteRatioApplies<Mode, TD, TX1, TA1, TX2, TA2>)
        byteRatioRows<Mode, Inverted>(block, dst, x1, a1, x2, a2);
      else
        boundedRows<Mode, FixedFlag<Inverted>, true>(block, dst, x1, a1, op, x2, a2);
      return;
    }
    if (opacity >= 0.0f && opacity <= 1.0f) {
      boundedRows<Mode, FixedFlag<Inverted>, false>(block, dst, x1, a1, op, x2, a2);
      return;
    }
  }
  kernelRowsReading(
      block,
      [op](auto, const TX1* px1, const TA1* pa1, const TX2* px2, const TA2* pa2) {
        return group<Mode, FixedFlag<Inverted>, Loads, TD>(op, px1, pa1, px2, pa2);
      },
      dst, x1, a1, x2, a2);
}

// Whether a member has the forms above: one per flag and one for opacity 1.
// The product composites planes whose five element types are all the same
// (layers of one depth onto each other, the effect onto its float planes);
// the other combinations exist so that every plane pairing works. They read
// the flag at run time and multiply by an opacity of 1 too (plainRows),
// far less code to compile, with the same values: A2 x 1.0 is A2 for every
// value of an integer plane, and the flag's complement is taken by mask.
// Both keep a form per alignment (streamed stores).
template<class TD, class TX1, class TX2, class TA2>
constexpr bool hasShapedForms =
    std::is_same<TD, TX1>::value && std::is_same<TX1, TX2>::value && std::is_same<TX2, TA2>::value;

template<class Mode, class TD, class TX1, class TA1, class TX2, class TA2>
void plainRows(const TileBlock* block, bool inverted, TD* dst, const TX1* x1, const TA1* a1, float opacity,
               const TX2* x2, const TA2* a2)
{
  const RunTimeFlag::Opacity w = RunTimeFlag::with(opacity, inverted);
  if constexpr (isIntegerElement<TA1> && isIntegerElement<TA2>) {
    if (opacity >= 0.0f && opacity <= 1.0f) {
      boundedRows<Mode, RunTimeFlag, false>(block, dst, x1, a1, w, x2, a2);
      return;
    }
  }
  kernelRowsReading(
      block,
      [w](auto, const TX1* px1, const TA1* pa1, const TX2* px2, const TA2* pa2) {
        return group<Mode, RunTimeFlag, Loads, TD>(w, px1, pa1, px2, pa2);
      },
      dst, x1, a1, x2, a2);
}

} // namespace Separable

template<class Mode>
template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
void SeparableFn<Mode>::apply(const TileBlock* block, bool inverted, element_t<Dst>* dst, const element_t<X1>* x1,
                              const element_t<A1>* a1, float opacity, const element_t<X2>* x2,
                              const element_t<A2>* a2)
{
  applyRows<Dst, X1, A1, X2, A2>(block, kGroup, inverted, dst, x1, a1, opacity, x2, a2);
}

template<class Mode>
template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
void SeparableFn<Mode>::applyRows(const TileBlock* block, int, bool inverted, element_t<Dst>* dst,
                                  const element_t<X1>* x1, const element_t<A1>* a1, float opacity,
                                  const element_t<X2>* x2, const element_t<A2>* a2)
{
  static_assert(X1 == A1, "the base colour and alpha share one type");
  static_assert(!Mode::scalarRounding || (Dst == ElementTypes::UInt8 && X1 == ElementTypes::UInt8 &&
                                          X2 == ElementTypes::UInt8 && A2 == ElementTypes::UInt8),
                "a kernel rounding as the scalar loops serves 8-bit planes only");
  if constexpr (Separable::hasShapedForms<element_t<Dst>, element_t<X1>, element_t<X2>, element_t<A2>>) {
    if (inverted)
      Separable::rows<Mode, true>(block, dst, x1, a1, opacity, x2, a2);
    else
      Separable::rows<Mode, false>(block, dst, x1, a1, opacity, x2, a2);
  } else {
    Separable::plainRows<Mode>(block, inverted, dst, x1, a1, opacity, x2, a2);
  }
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel

// The two members of one combination (x1 and a1 share X1), inside
// namespace Simd.
#define HALVANE_SEPARABLE_FN_INSTANCE(Mode, D, X1, X2, A2)                                                       \
  template void SeparableFn<Mode>::apply<D, X1, X1, X2, A2>(const TileBlock*, bool, element_t<D>*,              \
                                                            const element_t<X1>*, const element_t<X1>*, float,  \
                                                            const element_t<X2>*, const element_t<A2>*);        \
  template void SeparableFn<Mode>::applyRows<D, X1, X1, X2, A2>(const TileBlock*, int, bool, element_t<D>*,     \
                                                                const element_t<X1>*, const element_t<X1>*,     \
                                                                float, const element_t<X2>*,                    \
                                                                const element_t<A2>*);
