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

} // namespace Orbel::Document::Filters::ns_Halvane
