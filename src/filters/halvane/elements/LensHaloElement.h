#pragma once
// The colour rule of the lens kinds (codes 10 to 13) and element kind 10
// (LensHalo): a hollow ring round the element's centre whose hue turns with
// the distance. The lens kinds set their own colour: they write it into the
// context's baseColour and blend with keepBaseColour, so the element's heat
// and glow colours take no part.

#include "filters/halvane/elements/ElementFrame.h"
#include "filters/halvane/elements/Lanes4.h"

#include <QVariantMap>

#include <emmintrin.h>

#include <cmath>

namespace Orbel::Document::Filters::ns_Halvane {

// Single-precision values of 2 pi / 3, 4 pi / 3, 2 pi and pi / 3.
constexpr float kSpectrumThird = 2.0943952f;
constexpr float kSpectrumTwoThirds = 4.1887903f;
constexpr float kSpectrumTurn = 6.2831855f;
constexpr float kSpectrumSixth = 1.0471976f;

struct SpectrumRgb {
  float r, g, b;
};

// The middles of the thirds (pi / 3, pi, 5 pi / 3) in two parts, the
// nearest float and the rest, so that a hue's offset from its middle keeps
// the precision of the hue: the quotient's slope reaches 3.5 at the ends of
// a third. And sqrt(3) / 2.
constexpr float kSpectrumCentre1 = 1.0471976f, kSpectrumCentre1Low = -2.91409261e-08f;
constexpr float kSpectrumCentre2 = 3.1415927f, kSpectrumCentre2Low = -8.74227766e-08f;
constexpr float kSpectrumCentre3 = 5.2359877f, kSpectrumCentre3Low = 9.27139467e-08f;
constexpr float kSpectrumHalfRoot3 = 0.8660254f;

// Taylor coefficients of sin and cos to x^11 and x^12: on |x| <= pi / 3 the
// remainders lie below 3e-10, far below a float's rounding.
namespace SpectrumPoly {
constexpr float kS3 = -1.0f / 6.0f, kS5 = 1.0f / 120.0f, kS7 = -1.0f / 5040.0f, kS9 = 1.0f / 362880.0f,
                kS11 = -1.0f / 39916800.0f;
constexpr float kC2 = -0.5f, kC4 = 1.0f / 24.0f, kC6 = -1.0f / 720.0f, kC8 = 1.0f / 40320.0f,
                kC10 = -1.0f / 3628800.0f, kC12 = 1.0f / 479001600.0f;
} // namespace SpectrumPoly

// cos(h') / cos(pi / 3 - h') for h' in a third (0 .. 2 pi / 3), from
// x = h' - pi / 3, the offset from the third's middle: cos(pi / 3 + x) /
// cos(x) = (cos x / 2 - sqrt(3) / 2 sin x) / cos x. Polynomials in place of
// two cosf calls: within a few units of 1e-7 of the quotient of the library
// cosines, which is as close to the exact quotient.
inline float SpectrumRatio(float x) {
  using namespace SpectrumPoly;
  const float z = x * x;
  float s = kS11;
  s = s * z + kS9;
  s = s * z + kS7;
  s = s * z + kS5;
  s = s * z + kS3;
  s = s * z * x + x;
  float c = kC12;
  c = c * z + kC10;
  c = c * z + kC8;
  c = c * z + kC6;
  c = c * z + kC4;
  c = c * z + kC2;
  c = c * z + 1.0f;
  return (0.5f * c - kSpectrumHalfRoot3 * s) / c;
}

inline __m128 SpectrumRatio4(__m128 x) {
  using namespace SpectrumPoly;
  const __m128 z = _mm_mul_ps(x, x);
  __m128 s = _mm_set1_ps(kS11);
  s = _mm_add_ps(_mm_mul_ps(s, z), _mm_set1_ps(kS9));
  s = _mm_add_ps(_mm_mul_ps(s, z), _mm_set1_ps(kS7));
  s = _mm_add_ps(_mm_mul_ps(s, z), _mm_set1_ps(kS5));
  s = _mm_add_ps(_mm_mul_ps(s, z), _mm_set1_ps(kS3));
  s = _mm_add_ps(_mm_mul_ps(_mm_mul_ps(s, z), x), x);
  __m128 c = _mm_set1_ps(kC12);
  c = _mm_add_ps(_mm_mul_ps(c, z), _mm_set1_ps(kC10));
  c = _mm_add_ps(_mm_mul_ps(c, z), _mm_set1_ps(kC8));
  c = _mm_add_ps(_mm_mul_ps(c, z), _mm_set1_ps(kC6));
  c = _mm_add_ps(_mm_mul_ps(c, z), _mm_set1_ps(kC4));
  c = _mm_add_ps(_mm_mul_ps(c, z), _mm_set1_ps(kC2));
  c = _mm_add_ps(_mm_mul_ps(c, z), _mm_set1_ps(1.0f));
  return _mm_div_ps(_mm_sub_ps(_mm_mul_ps(_mm_set1_ps(0.5f), c), _mm_mul_ps(_mm_set1_ps(kSpectrumHalfRoot3), s)),
                    c);
}

// Hue (radians), saturation and intensity to red, green and blue by thirds
// of the hue circle, before the clamp; a negative hue is a grey. Inline:
// the lens kinds take it per pixel.
inline SpectrumRgb SpectrumComponents(float h, float S, float I) {
  const float m = (1.0f - S) * I;
  const auto a = [S, I](float x) { return (S * SpectrumRatio(x) + 1.0f) * I; };
  // The subtraction orders are part of the rule: they decide the last bit.
  if (h >= 0.0f && h <= kSpectrumThird) {
    const float x = a((h - kSpectrumCentre1) - kSpectrumCentre1Low);
    return {x, (3.0f * I - x) - m, m};
  }
  if (h >= kSpectrumThird && h <= kSpectrumTwoThirds) {
    const float x = a((h - kSpectrumCentre2) - kSpectrumCentre2Low);
    return {m, x, (3.0f * I - m) - x};
  }
  if (h >= kSpectrumTwoThirds && h <= kSpectrumTurn) {
    const float x = a((h - kSpectrumCentre3) - kSpectrumCentre3Low);
    return {(3.0f * I - m) - x, m, x};
  }
  // A hue below 0 (-2 marks a colour without hue): grey.
  return {I, I, I};
}

// fmodf(x, 2 pi) for the hue turns, exactly: x itself where it already
// lies in 0 .. 2 pi; below 2^20 in magnitude x - n 2 pi in double
// precision, where n 2 pi and the difference are exact (x and 2 pi are
// multiples of 2^-21 there, or n is 0), n taken one too far or short near a
// multiple put right by one turn; anything else through the library.
inline float SpectrumTurnOf(float x) {
  if (x >= 0.0f && x < kSpectrumTurn)
    return x;
  if (!(std::fabs(x) < 1048576.0f))
    return std::fmod(x, kSpectrumTurn);
  const double turn = kSpectrumTurn;
  const double n = std::trunc(static_cast<double>(x) / turn);
  double r = static_cast<double>(x) - n * turn;
  if (x >= 0.0f) {
    if (r < 0.0)
      r += turn;
    else if (r >= turn)
      r -= turn;
  } else {
    if (r > 0.0)
      r -= turn;
    else if (r <= -turn)
      r += turn;
  }
  // A remainder of 0 keeps the sign of x, as fmodf's does.
  return std::copysign(static_cast<float>(r), x);
}

namespace SpectrumTurnDetail {
// SpectrumTurnOf's exact steps on two lanes in double precision.
inline __m128d turnOf2(__m128d x) {
  const __m128d turn = _mm_set1_pd(static_cast<double>(kSpectrumTurn)), zero = _mm_setzero_pd();
  const __m128d n = _mm_cvtepi32_pd(_mm_cvttpd_epi32(_mm_div_pd(x, turn)));
  __m128d r = _mm_sub_pd(x, _mm_mul_pd(n, turn));
  const __m128d up = _mm_cmpge_pd(x, zero);
  // x >= 0: below 0 one turn up, from a turn one down; x < 0: above 0 one
  // turn down, from minus a turn one up.
  const __m128d add = _mm_or_pd(_mm_and_pd(up, _mm_cmplt_pd(r, zero)),
                                _mm_andnot_pd(up, _mm_cmple_pd(r, _mm_sub_pd(zero, turn))));
  const __m128d sub = _mm_or_pd(_mm_and_pd(up, _mm_cmpge_pd(r, turn)), _mm_andnot_pd(up, _mm_cmpgt_pd(r, zero)));
  r = _mm_add_pd(r, _mm_and_pd(add, turn));
  return _mm_sub_pd(r, _mm_and_pd(sub, turn));
}
} // namespace SpectrumTurnDetail

// SpectrumTurnOf of four values, the same bits.
inline __m128 SpectrumTurnOf4(__m128 x) {
  const __m128 inside = _mm_and_ps(_mm_cmpge_ps(x, _mm_setzero_ps()), _mm_cmplt_ps(x, _mm_set1_ps(kSpectrumTurn)));
  if (_mm_movemask_ps(inside) == 0xf)
    return x;
  const __m128 magnitude = _mm_andnot_ps(_mm_set1_ps(-0.0f), x);
  if (_mm_movemask_ps(_mm_cmplt_ps(magnitude, _mm_set1_ps(1048576.0f))) != 0xf) {
    alignas(16) float lanes[4];
    _mm_store_ps(lanes, x);
    for (float& l : lanes)
      l = SpectrumTurnOf(l);
    return _mm_load_ps(lanes);
  }
  using SpectrumTurnDetail::turnOf2;
  const __m128 turned = _mm_movelh_ps(_mm_cvtpd_ps(turnOf2(_mm_cvtps_pd(x))),
                                      _mm_cvtpd_ps(turnOf2(_mm_cvtps_pd(_mm_movehl_ps(x, x)))));
  // The remainder's sign is x's (a 0 from a negative x is -0).
  const __m128 sign = _mm_and_ps(x, _mm_set1_ps(-0.0f));
  return _mm_or_ps(_mm_and_ps(inside, x), _mm_andnot_ps(inside, _mm_or_ps(turned, sign)));
}

// v clamped to 0..1.
inline float SpectrumUnit(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// SpectrumComponents with every channel clamped to 0..1, written to rgb.
inline void SpectrumColour(float h, float S, float I, float rgb[3]) {
  const SpectrumRgb c = SpectrumComponents(h, S, I);
  rgb[0] = SpectrumUnit(c.r);
  rgb[1] = SpectrumUnit(c.g);
  rgb[2] = SpectrumUnit(c.b);
}

// SpectrumColour of four hues at one saturation and intensity, lane by
// lane its operations in its order: rgb gets the red, green and blue lanes.
// Inlined into the pixel groups: its lanes stay in registers.
__attribute__((always_inline)) inline void SpectrumColour4(__m128 h, float S, float I, __m128 rgb[3]) {
  const __m128 vI = _mm_set1_ps(I);
  const __m128 m = _mm_set1_ps((1.0f - S) * I);
  const __m128 I3 = _mm_set1_ps(3.0f * I);
  const __m128 third = _mm_set1_ps(kSpectrumThird), twoThirds = _mm_set1_ps(kSpectrumTwoThirds);
  const __m128 in1 = _mm_and_ps(_mm_cmpge_ps(h, _mm_setzero_ps()), _mm_cmple_ps(h, third));
  const __m128 in2 = _mm_andnot_ps(in1, _mm_and_ps(_mm_cmpge_ps(h, third), _mm_cmple_ps(h, twoThirds)));
  const __m128 in3 = _mm_andnot_ps(_mm_or_ps(in1, in2), _mm_and_ps(_mm_cmpge_ps(h, twoThirds),
                                                                    _mm_cmple_ps(h, _mm_set1_ps(kSpectrumTurn))));
  const __m128 grey = _mm_andnot_ps(_mm_or_ps(_mm_or_ps(in1, in2), in3), _mm_castsi128_ps(_mm_set1_epi32(-1)));
  const __m128 centre = SelectLanes(in1, _mm_set1_ps(kSpectrumCentre1),
                             SelectLanes(in2, _mm_set1_ps(kSpectrumCentre2), _mm_set1_ps(kSpectrumCentre3)));
  const __m128 centreLow = SelectLanes(in1, _mm_set1_ps(kSpectrumCentre1Low),
                                SelectLanes(in2, _mm_set1_ps(kSpectrumCentre2Low), _mm_set1_ps(kSpectrumCentre3Low)));
  const __m128 offset = _mm_sub_ps(_mm_sub_ps(h, centre), centreLow);
  const __m128 a = _mm_mul_ps(_mm_add_ps(_mm_mul_ps(_mm_set1_ps(S), SpectrumRatio4(offset)), _mm_set1_ps(1.0f)), vI);
  const __m128 firstRest = _mm_sub_ps(_mm_sub_ps(I3, a), m); // (3I - a) - m
  const __m128 otherRest = _mm_sub_ps(_mm_sub_ps(I3, m), a); // (3I - m) - a
  __m128 c[3];
  c[0] = SelectLanes(in1, a, SelectLanes(in2, m, otherRest));
  c[1] = SelectLanes(in1, firstRest, SelectLanes(in2, a, m));
  c[2] = SelectLanes(in1, m, SelectLanes(in2, otherRest, a));
  const __m128 zero = _mm_setzero_ps(), one = _mm_set1_ps(1.0f);
  for (int k = 0; k < 3; ++k) {
    __m128 v = SelectLanes(grey, vI, c[k]);
    // SpectrumUnit's tests: below 0 is 0, above 1 is 1, NaN stays.
    v = _mm_andnot_ps(_mm_cmplt_ps(v, zero), v);
    rgb[k] = SelectLanes(_mm_cmpgt_ps(v, one), one, v);
  }
}

s_prepareData* PrepareLensHalo(const ElementFrame* frame, const QVariantMap* params);
bool RenderLensHalo(const Orbel::Detail::RectT<int>* tileRect, ElementRenderContext* ctx, const QVariantMap* params);

} // namespace Orbel::Document::Filters::ns_Halvane
