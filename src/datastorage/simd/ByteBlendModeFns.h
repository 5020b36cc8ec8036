#pragma once
// The SSE2 kernels of six separable modes whose stored values are those of
// their scalar loops: Linear burn, Linear light, Lab plus, Vivid light, Pin
// light and Hard mix. Each numerator repeats its scalar twin's steps
// (DataProcessing_<mode>.h) on four lanes, every operation the same one in
// the same order, and the kernel rounds as the scalar loops do
// (scalarRounding), so on 8-bit planes, the only ones these kernels serve,
// every lane stores the scalar loops' value. minps(a, b) and maxps(a, b)
// answer as minss and maxss do, b for a NaN.

#include "datastorage/simd/SeparableFn.h"

#include <emmintrin.h>

namespace Orbel {
namespace DataStorage {
namespace Simd {

// Where a lane of the mask is set a, elsewhere b.
inline __m128 selectLanes(__m128 mask, __m128 a, __m128 b)
{
  return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
}

// v limited to 0..1 as min(1, max(0, v)): a NaN passes both limits.
inline __m128 unitLimitLanes(__m128 v)
{
  return _mm_min_ps(_mm_set1_ps(1.0f), _mm_max_ps(_mm_setzero_ps(), v));
}

// N = S + (B x A1) x A2'.
inline __m128 withBlendTerm(__m128 A1, __m128 A2p, __m128 X1, __m128 X2, __m128 B)
{
  return _mm_add_ps(separableS(A1, A2p, X1, X2), _mm_mul_ps(_mm_mul_ps(B, A1), A2p));
}

template<class Mode>
struct ScalarRoundingFn : SeparableFn<Mode>
{
  static constexpr bool scalarRounding = true;
};

// B = (X1 + X2) - 1 limited to 0..1.
struct LinearBurnFn : ScalarRoundingFn<LinearBurnFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 s = _mm_sub_ps(_mm_add_ps(X1, X2), _mm_set1_ps(1.0f));
    return withBlendTerm(A1, A2p, X1, X2, unitLimitLanes(s));
  }
};

// B = ((X2 + X2) + X1) - 1 limited to 0..1.
struct LinearLightFn : ScalarRoundingFn<LinearLightFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 t = _mm_sub_ps(_mm_add_ps(_mm_add_ps(X2, X2), X1), _mm_set1_ps(1.0f));
    return withBlendTerm(A1, A2p, X1, X2, unitLimitLanes(t));
  }
};

// Lab plus: B = (X1 + X2) - 0.5 limited to 0..1.
struct PlusAbFn : ScalarRoundingFn<PlusAbFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 s = _mm_sub_ps(_mm_add_ps(X1, X2), _mm_set1_ps(0.5f));
    return withBlendTerm(A1, A2p, X1, X2, unitLimitLanes(s));
  }
};

// B: above one half X1 / (1 - 2 (X2 - 1/2)) limited to at most 1, else
// 1 - min(1, (1 - X1) / (X2 + X2)); then limited to 0..1, 1 from a blend
// of 1 up and 0 from a blend of 0 down.
struct VividLightFn : ScalarRoundingFn<VividLightFn>
{
  static __m128 blend(__m128 X1, __m128 X2)
  {
    const __m128 zero = _mm_setzero_ps(), half = _mm_set1_ps(0.5f), one = _mm_set1_ps(1.0f);
    const __m128 d = _mm_sub_ps(X2, half);
    const __m128 dodge = _mm_min_ps(one, _mm_div_ps(X1, _mm_sub_ps(one, _mm_add_ps(d, d))));
    const __m128 burn = _mm_sub_ps(one, _mm_min_ps(one, _mm_div_ps(_mm_sub_ps(one, X1), _mm_add_ps(X2, X2))));
    __m128 t = selectLanes(_mm_cmpgt_ps(X2, half), dodge, burn);
    t = _mm_min_ps(one, _mm_max_ps(zero, t));
    t = selectLanes(_mm_cmpge_ps(X2, one), one, t);
    return _mm_andnot_ps(_mm_cmple_ps(X2, zero), t);
  }

  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    return withBlendTerm(A1, A2p, X1, X2, blend(X1, X2));
  }
};

// B: above one half max(2 (X2 - 1/2), X1), else min(X2 + X2, X1); limited to
// 0..1 as max(0, min(1, b)).
struct PinLightFn : ScalarRoundingFn<PinLightFn>
{
  static __m128 blend(__m128 X1, __m128 X2)
  {
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 d = _mm_sub_ps(X2, half);
    const __m128 lighten = _mm_max_ps(_mm_add_ps(d, d), X1);
    const __m128 darken = _mm_min_ps(_mm_add_ps(X2, X2), X1);
    const __m128 b = selectLanes(_mm_cmpgt_ps(X2, half), lighten, darken);
    return _mm_max_ps(_mm_setzero_ps(), _mm_min_ps(_mm_set1_ps(1.0f), b));
  }

  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    return withBlendTerm(A1, A2p, X1, X2, blend(X1, X2));
  }
};

// N = S plus A1 x A2' where 1 - X1 <= X2 and X2 is not zero, plus +0.0
// elsewhere (the term chosen by the mask, never a product with B).
struct HardMixFn : ScalarRoundingFn<HardMixFn>
{
  static __m128 numerator(__m128 A1, __m128 A2p, __m128 X1, __m128 X2)
  {
    const __m128 reaches = _mm_cmple_ps(_mm_sub_ps(_mm_set1_ps(1.0f), X1), X2);
    const __m128 b = _mm_and_ps(reaches, _mm_cmpneq_ps(X2, _mm_setzero_ps()));
    return _mm_add_ps(separableS(A1, A2p, X1, X2), _mm_and_ps(b, _mm_mul_ps(A1, A2p)));
  }
};

} // namespace Simd
} // namespace DataStorage
} // namespace Orbel
