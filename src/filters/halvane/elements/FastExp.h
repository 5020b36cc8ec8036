#pragma once
// e^x in single precision for the per-pixel falloffs, four at a time in
// SSE2 with a scalar twin that makes the same operations in the same order,
// so both give the same bits. Reduction by ln 2 in two parts (Cody and
// Waite) and a degree-5 polynomial on the remainder, as in Cephes' expf:
// within two ulps of e^x, against expf's one, at a fraction of its cost
// when four are taken together.
//
// x is clamped to [-87, 88] first (a NaN becomes -87), so the result is
// always a normal float: about 1.6e-38 at the low end, far below any cut.

#include <emmintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace Orbel::Document::Filters::ns_Halvane {

namespace FastExpConstants {
constexpr float kLow = -87.0f;
constexpr float kHigh = 88.0f;
constexpr float kLog2e = 1.44269504088896341f;
constexpr float kC1 = 0.693359375f; // ln 2 in its leading bits: n * kC1 is exact
constexpr float kC2 = -2.12194440e-4f;
constexpr float kP0 = 1.9875691500e-4f;
constexpr float kP1 = 1.3981999507e-3f;
constexpr float kP2 = 8.3334519073e-3f;
constexpr float kP3 = 4.1665795894e-2f;
constexpr float kP4 = 1.6666665459e-1f;
constexpr float kP5 = 5.0000001201e-1f;
} // namespace FastExpConstants

inline float FastExp(float x) {
  using namespace FastExpConstants;
  // The comparisons of maxps and minps: a NaN takes the bound.
  x = x > kLow ? x : kLow;
  x = x < kHigh ? x : kHigh;
  const float n = std::floor(x * kLog2e + 0.5f);
  x = x - n * kC1;
  x = x - n * kC2;
  const float z = x * x;
  float y = kP0;
  y = y * x + kP1;
  y = y * x + kP2;
  y = y * x + kP3;
  y = y * x + kP4;
  y = y * x + kP5;
  y = y * z + x + 1.0f;
  const int32_t bits = (static_cast<int32_t>(n) + 127) * (1 << 23);
  float scale;
  std::memcpy(&scale, &bits, sizeof scale);
  return y * scale;
}

inline __m128 FastExp4(__m128 x) {
  using namespace FastExpConstants;
  x = _mm_max_ps(x, _mm_set1_ps(kLow));
  x = _mm_min_ps(x, _mm_set1_ps(kHigh));
  const __m128 fx = _mm_add_ps(_mm_mul_ps(x, _mm_set1_ps(kLog2e)), _mm_set1_ps(0.5f));
  // floor: truncate, then step down where that went up (negative fx).
  __m128i ni = _mm_cvttps_epi32(fx);
  __m128 n = _mm_cvtepi32_ps(ni);
  const __m128 up = _mm_cmpgt_ps(n, fx);
  n = _mm_sub_ps(n, _mm_and_ps(up, _mm_set1_ps(1.0f)));
  ni = _mm_add_epi32(ni, _mm_castps_si128(up)); // up lanes are -1
  x = _mm_sub_ps(x, _mm_mul_ps(n, _mm_set1_ps(kC1)));
  x = _mm_sub_ps(x, _mm_mul_ps(n, _mm_set1_ps(kC2)));
  const __m128 z = _mm_mul_ps(x, x);
  __m128 y = _mm_set1_ps(kP0);
  y = _mm_add_ps(_mm_mul_ps(y, x), _mm_set1_ps(kP1));
  y = _mm_add_ps(_mm_mul_ps(y, x), _mm_set1_ps(kP2));
  y = _mm_add_ps(_mm_mul_ps(y, x), _mm_set1_ps(kP3));
  y = _mm_add_ps(_mm_mul_ps(y, x), _mm_set1_ps(kP4));
  y = _mm_add_ps(_mm_mul_ps(y, x), _mm_set1_ps(kP5));
  y = _mm_add_ps(_mm_add_ps(_mm_mul_ps(y, z), x), _mm_set1_ps(1.0f));
  const __m128i bits = _mm_slli_epi32(_mm_add_epi32(ni, _mm_set1_epi32(127)), 23);
  return _mm_mul_ps(y, _mm_castsi128_ps(bits));
}

// ln x for a positive, normal x, and its four-lane twin (the same
// operations in the same order): x = m 2^e with m in [sqrt(1/2), sqrt(2)),
// ln m by Cephes' logf polynomial in m - 1, e ln 2 added in two parts;
// within about one ulp of logf.
namespace FastLogConstants {
constexpr float kSqrtHalf = 0.707106781186547524f;
constexpr float kL0 = 7.0376836292e-2f;
constexpr float kL1 = -1.1514610310e-1f;
constexpr float kL2 = 1.1676998740e-1f;
constexpr float kL3 = -1.2420140846e-1f;
constexpr float kL4 = 1.4249322787e-1f;
constexpr float kL5 = -1.6668057665e-1f;
constexpr float kL6 = 2.0000714765e-1f;
constexpr float kL7 = -2.4999993993e-1f;
constexpr float kL8 = 3.3333331174e-1f;
} // namespace FastLogConstants

inline float FastLog(float x) {
  using namespace FastLogConstants;
  int32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  float e = static_cast<float>((bits >> 23) - 126);
  bits = (bits & 0x807fffff) | 0x3f000000; // m in [0.5, 1)
  float m;
  std::memcpy(&m, &bits, sizeof m);
  if (m < kSqrtHalf) {
    e = e - 1.0f;
    m = m + m - 1.0f;
  } else {
    m = m - 1.0f;
  }
  const float z = m * m;
  float y = kL0;
  y = y * m + kL1;
  y = y * m + kL2;
  y = y * m + kL3;
  y = y * m + kL4;
  y = y * m + kL5;
  y = y * m + kL6;
  y = y * m + kL7;
  y = y * m + kL8;
  y = y * m * z;
  y = y + e * FastExpConstants::kC2;
  y = y - 0.5f * z;
  m = m + y;
  return m + e * FastExpConstants::kC1;
}

inline __m128 FastLog4(__m128 x) {
  using namespace FastLogConstants;
  const __m128i bits = _mm_castps_si128(x);
  __m128 e = _mm_cvtepi32_ps(_mm_sub_epi32(_mm_srai_epi32(bits, 23), _mm_set1_epi32(126)));
  __m128 m = _mm_castsi128_ps(
      _mm_or_si128(_mm_and_si128(bits, _mm_set1_epi32(static_cast<int32_t>(0x807fffff))), _mm_set1_epi32(0x3f000000)));
  const __m128 low = _mm_cmplt_ps(m, _mm_set1_ps(kSqrtHalf));
  const __m128 one = _mm_set1_ps(1.0f);
  e = _mm_sub_ps(e, _mm_and_ps(low, one));
  m = _mm_sub_ps(_mm_add_ps(m, _mm_and_ps(low, m)), one); // m + m - 1 or m - 1
  const __m128 z = _mm_mul_ps(m, m);
  __m128 y = _mm_set1_ps(kL0);
  y = _mm_add_ps(_mm_mul_ps(y, m), _mm_set1_ps(kL1));
  y = _mm_add_ps(_mm_mul_ps(y, m), _mm_set1_ps(kL2));
  y = _mm_add_ps(_mm_mul_ps(y, m), _mm_set1_ps(kL3));
  y = _mm_add_ps(_mm_mul_ps(y, m), _mm_set1_ps(kL4));
  y = _mm_add_ps(_mm_mul_ps(y, m), _mm_set1_ps(kL5));
  y = _mm_add_ps(_mm_mul_ps(y, m), _mm_set1_ps(kL6));
  y = _mm_add_ps(_mm_mul_ps(y, m), _mm_set1_ps(kL7));
  y = _mm_add_ps(_mm_mul_ps(y, m), _mm_set1_ps(kL8));
  y = _mm_mul_ps(_mm_mul_ps(y, m), z);
  y = _mm_add_ps(y, _mm_mul_ps(e, _mm_set1_ps(FastExpConstants::kC2)));
  y = _mm_sub_ps(y, _mm_mul_ps(_mm_set1_ps(0.5f), z));
  m = _mm_add_ps(m, y);
  return _mm_add_ps(m, _mm_mul_ps(e, _mm_set1_ps(FastExpConstants::kC1)));
}

// t^p as exp(p ln t) for a normal t > 0; anything else (0, a subnormal, a
// negative or NaN t) through powf. Within a few ulps (relative) of powf
// where t^p is above 1e-30.
inline float FastPow(float t, float p) {
  if (!(t >= 1.17549435e-38f) || !(t <= 3.4e38f))
    return powf(t, p);
  return FastExp(p * FastLog(t));
}

inline __m128 FastPow4(__m128 t, float p) {
  const __m128 normal = _mm_and_ps(_mm_cmpge_ps(t, _mm_set1_ps(1.17549435e-38f)), _mm_cmple_ps(t, _mm_set1_ps(3.4e38f)));
  if (_mm_movemask_ps(normal) != 0xf) {
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, t);
    for (float& l : lanes)
      l = FastPow(l, p);
    return _mm_load_ps(lanes);
  }
  return FastExp4(_mm_mul_ps(_mm_set1_ps(p), FastLog4(t)));
}

} // namespace Orbel::Document::Filters::ns_Halvane
