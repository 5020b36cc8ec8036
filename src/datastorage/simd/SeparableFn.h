#pragma once
// The SSE2 kernels of the separable blend modes, written once. A mode's
// kernel tag derives from SeparableFn<itself> and supplies only its
// numerator on four lanes,
//   static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2);
// (A1 the base alpha, A2p the blend alpha times the opacity, X1 and X2 the
// colours, all unit values, the colours already complemented under the
// inverted flag). Everything else is the skeleton's: the loads and unit
// values of every source type, the union alpha, the lanes that keep x1, the
// quotient, the conversion into the destination and the inverted result.
//
// One member per (dst, x1 = a1, x2, a2); the bodies are in SeparableFnT.h
// and instantiated with HALVANE_SEPARABLE_FN_INSTANCE, one translation unit
// per mode and destination type.

#include "datastorage/ElementType.h"
#include "datastorage/TileBlock.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

template<class Mode>
struct SeparableFn
{
  // The kernel: the block's width is a multiple of 16 (any up to 4096, whole
  // tile rows coming as one row); opacity is the operation's clamped one.
  template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
  static void apply(const TileBlock* block, bool inverted, element_t<Dst>* dst, const element_t<X1>* x1,
                    const element_t<A1>* a1, float opacity, const element_t<X2>* x2, const element_t<A2>* a2);
  // The kernel's row loop; the step is always 16.
  template<ElementType Dst, ElementType X1, ElementType A1, ElementType X2, ElementType A2>
  static void applyRows(const TileBlock* block, int step, bool inverted, element_t<Dst>* dst,
                        const element_t<X1>* x1, const element_t<A1>* a1, float opacity, const element_t<X2>* x2,
                        const element_t<A2>* a2);

  // The numerator where every input is a unit value. A mode may leave out
  // steps there that cannot change min(N / F, 1.0) for F in (0, 1].
  static __m128 unitNumerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    return Mode::numerator(A1, A2p, X1, X2);
  }

  // Whether unitNumerator of unit values always lies in 0..3 (never NaN), so
  // that an 8-bit destination needs no upper limit on N / F before its
  // saturating conversion (SeparableFnT.h, boundedQuotient).
  static constexpr bool unitNumeratorBounded = false;

  // Whether the mode supplies
  //   static void byteRatio(const ByteWords& w, __m128 num[2], __m128 den[2]);
  // for 8-bit planes at opacity 1: num / den (low and high four lanes) is
  // 255 x N / F computed from the integers rather than from unit values (N
  // and F multiplied through by powers of 255 are integers), within 5e-5 of
  // the exact ratio. The kernel rounds it where no lane lies near a rounding
  // boundary (SeparableFnT.h, byteRatioRowLoop).
  static constexpr bool hasByteRatio = false;

  // Whether the kernel rounds its quotients as the scalar loops do (q x 255
  // + 0.5, truncated) instead of to nearest even. Such a kernel serves only
  // planes that are all 8-bit, where its every step is then the scalar
  // loops' own and so is every stored value, exact halves included.
  static constexpr bool scalarRounding = false;
};

// The 8-bit inputs of eight lanes, each in the low byte of a 16-bit lane,
// the colours already complemented under the inverted flag.
struct ByteWords
{
  __m128i x1, a1, x2, a2;
};

// The 32-bit products of eight unsigned 16-bit lanes, low and high four.
inline void products32(__m128i a, __m128i b, __m128i& lo, __m128i& hi)
{
  const __m128i l = _mm_mullo_epi16(a, b);
  const __m128i h = _mm_mulhi_epu16(a, b);
  lo = _mm_unpacklo_epi16(l, h);
  hi = _mm_unpackhi_epi16(l, h);
}

// 255 x (a1 + a2) - a1 x a2, F times 255^2, from the 16-bit lanes: the value
// is at most 65025, so the wrapping 16-bit steps give it exactly.
inline __m128i byteUnion(const ByteWords& w, __m128i a1a2)
{
  const __m128i s = _mm_add_epi16(w.a1, w.a2);
  return _mm_sub_epi16(_mm_sub_epi16(_mm_slli_epi16(s, 8), s), a1a2);
}

// The unsigned 16-bit lanes as floats, low and high four.
inline void wordsToFloats(__m128i v, __m128& lo, __m128& hi)
{
  const __m128i zero = _mm_setzero_si128();
  lo = _mm_cvtepi32_ps(_mm_unpacklo_epi16(v, zero));
  hi = _mm_cvtepi32_ps(_mm_unpackhi_epi16(v, zero));
}

// S = (1 - A1) x (X2 x A2') + (1 - A2') x (X1 x A1) on four lanes: the
// blend colour where only the blend layer covers plus the base colour where
// only the base covers, each step rounded in that order (the scalar loops'
// separableS).
inline __m128 separableS(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
{
  const __m128 one = _mm_set1_ps(1.0f);
  return _mm_add_ps(_mm_mul_ps(_mm_sub_ps(one, A1), _mm_mul_ps(X2, A2p)),
                    _mm_mul_ps(_mm_sub_ps(one, A2p), _mm_mul_ps(X1, A1)));
}

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
