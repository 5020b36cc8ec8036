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
};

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
