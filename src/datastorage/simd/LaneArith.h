#pragma once
// The kernels' arithmetic: 16 elements of one type as SSE2 lane groups, the
// building blocks in their exact multiply-and-shift forms, and ElementArith
// for the groups, so that one formula template serves a kernel and its
// scalar twin. SSE2 only.
//
// Lane arrangements (they change no result): an 8-bit group is one vector;
// its products are formed as two sets of eight 16-bit lanes, the even
// elements (low bytes) and the odd ones (high bytes), merged back by a shift
// and an OR. A 16-bit group is two vectors (elements 0-7, 8-15); its 32-bit
// products are assembled from the low and high halves of 16 x 16-bit
// multiplications. A float group is four vectors of four.

#include "datastorage/simd/ElementArith.h"

#include <emmintrin.h>

#include <cstdint>
#include <type_traits>

namespace Orbel {
namespace DataStorage {
namespace Simd {

struct V8
{
  __m128i v;
};
struct V16
{
  __m128i lo, hi;
};
struct VF
{
  __m128 q[4];
};

template<class T>
struct LanesOf;
template<>
struct LanesOf<std::uint8_t>
{
  using type = V8;
};
template<>
struct LanesOf<std::uint16_t>
{
  using type = V16;
};
template<>
struct LanesOf<float>
{
  using type = VF;
};

// The lane group of 16 elements of type T.
template<class T>
using lanes_t = typename LanesOf<T>::type;

// Whether T is a lane group (the kernel's path) rather than an element type
// (the scalar loop's path); onPath_t<T, E> is E on T's path.
template<class T>
struct IsLanes : std::false_type
{
};
template<>
struct IsLanes<V8> : std::true_type
{
};
template<>
struct IsLanes<V16> : std::true_type
{
};
template<>
struct IsLanes<VF> : std::true_type
{
};
template<class T, class E>
using onPath_t = std::conditional_t<IsLanes<T>::value, lanes_t<E>, E>;

// A value repeated into every lane of a group.
inline V8 splat(std::uint8_t v)
{
  return {_mm_set1_epi8(char(v))};
}
inline V16 splat(std::uint16_t v)
{
  return {_mm_set1_epi16(short(v)), _mm_set1_epi16(short(v))};
}
inline VF splat(float v)
{
  const __m128 x = _mm_set1_ps(v);
  return {{x, x, x, x}};
}

// ---- Building blocks on eight unsigned 16-bit lanes ----

// floor(x / 255) for every 16-bit x: the high half of x x 32897, >> 7.
inline __m128i div255(__m128i x)
{
  return _mm_srli_epi16(_mm_mulhi_epu16(x, _mm_set1_epi16(short(32897))), 7);
}

// P8: (x x y + 127) / 255 for 8-bit values in 16-bit lanes, formed as the
// high half of (x x y + 128) x 257: the same value for every pair (the
// rounded quotient; 128 + x x y is at most 65,153), one shift fewer.
inline __m128i mulP8(__m128i x, __m128i y)
{
  return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// D: (min(v + 127, 65535) x 65281) >> 24, equal to (v + 127) / 257 for
// every 16-bit v.
inline __m128i narrowD(__m128i v)
{
  return _mm_srli_epi16(_mm_mulhi_epu16(_mm_adds_epu16(v, _mm_set1_epi16(127)), _mm_set1_epi16(short(65281))), 8);
}

// ---- Building blocks on four unsigned 32-bit lanes ----

// floor(s / 65535) for every s up to 2^32 - 65537 (every sum the kernels
// form): (s + (s >> 16) + (((s AND 0xFFFF) + (s >> 16)) >> 16)) >> 16,
// additions modulo 2^32.
inline __m128i div65535(__m128i s)
{
  const __m128i low = _mm_and_si128(s, _mm_set1_epi32(0xFFFF));
  const __m128i carry = _mm_srli_epi32(_mm_add_epi32(low, _mm_srli_epi32(s, 15)), 16);
  return _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(s, _mm_srli_epi32(s, 16)), carry), 16);
}

// The 32-bit products of two sets of eight 16-bit lanes: lanes 0-3 and 4-7.
inline void mulWide(__m128i x, __m128i y, __m128i& lo4, __m128i& hi4)
{
  const __m128i low = _mm_mullo_epi16(x, y);
  const __m128i high = _mm_mulhi_epu16(x, y);
  lo4 = _mm_unpacklo_epi16(low, high);
  hi4 = _mm_unpackhi_epi16(low, high);
}

// The low 16 bits of eight 32-bit lanes (a: 0-3, b: 4-7) as eight 16-bit
// lanes. SSE2 has no unsigned pack: sign-extend the low halves so that the
// signed pack keeps them exactly.
inline __m128i packLow16(__m128i a, __m128i b)
{
  return _mm_packs_epi32(_mm_srai_epi32(_mm_slli_epi32(a, 16), 16), _mm_srai_epi32(_mm_slli_epi32(b, 16), 16));
}

// P16: (x x y + 32767) / 65535 for eight 16-bit lanes.
inline __m128i mulP16(__m128i x, __m128i y)
{
  __m128i lo4, hi4;
  mulWide(x, y, lo4, hi4);
  const __m128i k = _mm_set1_epi32(32767);
  return packLow16(div65535(_mm_add_epi32(lo4, k)), div65535(_mm_add_epi32(hi4, k)));
}

// ---- Float lanes ----

// R8/R16 on four floats: v x full clamped to 0..full (maxps yields its
// second operand, 0, for NaN), rounded to nearest with ties to even.
inline __m128i roundScaled(__m128 v, __m128 full)
{
  __m128 x = _mm_mul_ps(v, full);
  x = _mm_max_ps(x, _mm_setzero_ps());
  x = _mm_min_ps(x, full);
  return _mm_cvtps_epi32(x);
}

// Eight 16-bit lanes as two sets of four floats, each value times the
// factor (one rounded product).
inline void toFloat(__m128i v16, __m128 factor, __m128& lo, __m128& hi)
{
  const __m128i zero = _mm_setzero_si128();
  lo = _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpacklo_epi16(v16, zero)), factor);
  hi = _mm_mul_ps(_mm_cvtepi32_ps(_mm_unpackhi_epi16(v16, zero)), factor);
}

} // namespace Simd

// ---- ElementArith for the lane groups ----

template<>
struct ElementArith<Simd::V8>
{
  using type = Simd::V8;

  static type inv(type v) { return {_mm_xor_si128(v.v, _mm_set1_epi8(-1))}; }
  static type mul(type x, type y)
  {
    const __m128i mask = _mm_set1_epi16(0x00FF);
    const __m128i even = Simd::mulP8(_mm_and_si128(x.v, mask), _mm_and_si128(y.v, mask));
    const __m128i odd = Simd::mulP8(_mm_srli_epi16(x.v, 8), _mm_srli_epi16(y.v, 8));
    return {_mm_or_si128(even, _mm_slli_epi16(odd, 8))};
  }
  // a + b - P8(a, b), the union of two coverages: exact in bytes, as
  // P8(a, b) <= a and the union is at most 255.
  static type unite(type a, type b) { return {_mm_add_epi8(_mm_sub_epi8(a.v, mul(a, b).v), b.v)}; }
  static type lerp(type a, type b, type m)
  {
    const __m128i mask = _mm_set1_epi16(0x00FF);
    auto step = [&](__m128i a16, __m128i b16, __m128i m16) {
      const __m128i sum = _mm_adds_epu16(_mm_mullo_epi16(b16, m16), _mm_mullo_epi16(a16, _mm_sub_epi16(mask, m16)));
      return Simd::div255(_mm_adds_epu16(sum, _mm_set1_epi16(127)));
    };
    const __m128i even = step(_mm_and_si128(a.v, mask), _mm_and_si128(b.v, mask), _mm_and_si128(m.v, mask));
    const __m128i odd = step(_mm_srli_epi16(a.v, 8), _mm_srli_epi16(b.v, 8), _mm_srli_epi16(m.v, 8));
    return {_mm_or_si128(even, _mm_slli_epi16(odd, 8))};
  }

  static type from(Simd::V8 v) { return v; }
  static type from(Simd::V16 v) { return {_mm_packus_epi16(Simd::narrowD(v.lo), Simd::narrowD(v.hi))}; }
  static type from(const Simd::VF& v)
  {
    const __m128 full = _mm_set1_ps(255.0f);
    const __m128i a = _mm_packs_epi32(Simd::roundScaled(v.q[0], full), Simd::roundScaled(v.q[1], full));
    const __m128i b = _mm_packs_epi32(Simd::roundScaled(v.q[2], full), Simd::roundScaled(v.q[3], full));
    return {_mm_packus_epi16(a, b)};
  }
  // The kernels convert first and complement in this type.
  template<class S>
  static type fromComplement(const S& v)
  {
    return inv(from(v));
  }
};

template<>
struct ElementArith<Simd::V16>
{
  using type = Simd::V16;

  static type inv(type v)
  {
    const __m128i ones = _mm_set1_epi32(-1);
    return {_mm_xor_si128(v.lo, ones), _mm_xor_si128(v.hi, ones)};
  }
  static type mul(type x, type y) { return {Simd::mulP16(x.lo, y.lo), Simd::mulP16(x.hi, y.hi)}; }
  static type lerp(type a, type b, type m)
  {
    auto step = [](__m128i a8, __m128i b8, __m128i m8) {
      __m128i bm0, bm1, am0, am1;
      Simd::mulWide(b8, m8, bm0, bm1);
      Simd::mulWide(a8, _mm_xor_si128(m8, _mm_set1_epi32(-1)), am0, am1);
      const __m128i k = _mm_set1_epi32(32767);
      const __m128i s0 = _mm_add_epi32(_mm_add_epi32(bm0, am0), k);
      const __m128i s1 = _mm_add_epi32(_mm_add_epi32(bm1, am1), k);
      return Simd::packLow16(Simd::div65535(s0), Simd::div65535(s1));
    };
    return {step(a.lo, b.lo, m.lo), step(a.hi, b.hi, m.hi)};
  }

  static type from(Simd::V8 v)
  {
    const __m128i zero = _mm_setzero_si128();
    const __m128i k257 = _mm_set1_epi16(257);
    return {_mm_mullo_epi16(_mm_unpacklo_epi8(v.v, zero), k257), _mm_mullo_epi16(_mm_unpackhi_epi8(v.v, zero), k257)};
  }
  static type from(Simd::V16 v) { return v; }
  static type from(const Simd::VF& v)
  {
    const __m128 full = _mm_set1_ps(65535.0f);
    return {Simd::packLow16(Simd::roundScaled(v.q[0], full), Simd::roundScaled(v.q[1], full)),
            Simd::packLow16(Simd::roundScaled(v.q[2], full), Simd::roundScaled(v.q[3], full))};
  }
  template<class S>
  static type fromComplement(const S& v)
  {
    return inv(from(v));
  }
};

template<>
struct ElementArith<Simd::VF>
{
  using type = Simd::VF;

  static type inv(const type& v)
  {
    const __m128 one = _mm_set1_ps(1.0f);
    return {{_mm_sub_ps(one, v.q[0]), _mm_sub_ps(one, v.q[1]), _mm_sub_ps(one, v.q[2]), _mm_sub_ps(one, v.q[3])}};
  }
  static type add(const type& x, const type& y)
  {
    return {{_mm_add_ps(x.q[0], y.q[0]), _mm_add_ps(x.q[1], y.q[1]), _mm_add_ps(x.q[2], y.q[2]),
             _mm_add_ps(x.q[3], y.q[3])}};
  }
  static type mul(const type& x, const type& y)
  {
    return {{_mm_mul_ps(x.q[0], y.q[0]), _mm_mul_ps(x.q[1], y.q[1]), _mm_mul_ps(x.q[2], y.q[2]),
             _mm_mul_ps(x.q[3], y.q[3])}};
  }
  static type lerp(const type& a, const type& b, const type& m)
  {
    const __m128 one = _mm_set1_ps(1.0f);
    type r;
    for (int k = 0; k < 4; ++k)
      r.q[k] = _mm_add_ps(_mm_mul_ps(b.q[k], m.q[k]), _mm_mul_ps(_mm_sub_ps(one, m.q[k]), a.q[k]));
    return r;
  }
  // (a + b) - a x b per lane, in that order.
  static type unite(const type& a, const type& b)
  {
    type r;
    for (int k = 0; k < 4; ++k)
      r.q[k] = _mm_sub_ps(_mm_add_ps(a.q[k], b.q[k]), _mm_mul_ps(a.q[k], b.q[k]));
    return r;
  }

  static type from(Simd::V8 v)
  {
    const __m128i zero = _mm_setzero_si128();
    const __m128 f = _mm_set1_ps(Arith::f255);
    type r;
    Simd::toFloat(_mm_unpacklo_epi8(v.v, zero), f, r.q[0], r.q[1]);
    Simd::toFloat(_mm_unpackhi_epi8(v.v, zero), f, r.q[2], r.q[3]);
    return r;
  }
  static type from(Simd::V16 v)
  {
    const __m128 f = _mm_set1_ps(Arith::f65535);
    type r;
    Simd::toFloat(v.lo, f, r.q[0], r.q[1]);
    Simd::toFloat(v.hi, f, r.q[2], r.q[3]);
    return r;
  }
  static type from(const Simd::VF& v) { return v; }
  template<class S>
  static type fromComplement(const S& v)
  {
    return inv(from(v));
  }
};

} // namespace DataStorage
} // namespace Orbel
