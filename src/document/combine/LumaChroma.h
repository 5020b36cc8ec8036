#pragma once
// Luma and chroma of the Hue, Saturation, Color and Luminosity modes:
// full-range YCbCr (BT.601 weights, Cb and Cr centred on 0), single
// precision, sums in the order written. Each step has a four-lane SSE2 twin
// that takes the same single-precision operations in the same order, with
// selects where the scalar form branches, so every lane gives the scalar
// form's bits.

#include <emmintrin.h>

#include <algorithm>
#include <cmath>

namespace Orbel {
namespace Document {
namespace LumaChroma {

inline float luma(float r, float g, float b)
{
  return (0.299f * r + 0.587f * g) + 0.114f * b;
}
inline float chromaB(float r, float g, float b)
{
  return (-0.16874f * r - 0.33126f * g) + 0.5f * b;
}
inline float chromaR(float r, float g, float b)
{
  return (0.5f * r - 0.41869f * g) - 0.08131f * b;
}
inline float length(float u, float v)
{
  return std::sqrt(u * u + v * v);
}
// Gives the chroma vector (u, v), of length `from` (not zero), the length
// `to` along its own hue: (cos h, sin h) of its angle is (u, v) / from, so
// no angle is needed.
inline void setChromaLength(float& u, float& v, float from, float to)
{
  u = to * (u / from);
  v = to * (v / from);
}
inline float greenOf(float y, float cb, float cr)
{
  return (cb * -0.34414f + y) + cr * -0.71414f;
}

// Shortens the chroma vector (both parts by one factor each step) until R,
// G and B lie in [0, 1], keeping Y; then writes R, G, B limited to [0, 1].
inline void fitAndConvert(float y, float cb, float cr, float* rgb)
{
  float g = greenOf(y, cb, cr);
  if (g < 0.0f) {
    const float k = cb * 0.34414f + cr * 0.71414f;
    const float f = y / k;
    cb *= f;
    cr *= f;
    g = greenOf(y, cb, cr);
  }
  if (g > 1.0f) {
    const float k = cb * 0.34414f + cr * 0.71414f;
    const float f = (y - 1.0f) / k;
    cb *= f;
    cr *= f;
  }
  const float s1 = cb < y / -1.772f ? -y / (1.772f * cb) : 1.0f;
  const float cb1 = cb * s1;
  const float s2 = cb1 > (1.0f - y) / 1.772f ? (1.0f - y) / (1.772f * cb1) : 1.0f;
  const float cr2 = (cr * s1) * s2;
  const float s3 = cr2 < y / -1.402f ? -y / (1.402f * cr2) : 1.0f;
  const float cr3 = cr2 * s3;
  const float s4 = cr3 > (1.0f - y) / 1.402f ? (1.0f - y) / (1.402f * cr3) : 1.0f;
  const float cbFit = ((cb1 * s2) * s3) * s4;
  const float crFit = cr3 * s4;

  const float out[3] = {crFit * 1.402f + y, greenOf(y, cbFit, crFit), cbFit * 1.772f + y};
  for (int i = 0; i < 3; ++i)
    rgb[i] = out[i] < 0.0f ? 0.0f : std::min(1.0f, out[i]);
}

// Four lanes.
namespace Lanes {

inline __m128 k(float v)
{
  return _mm_set1_ps(v);
}
inline __m128 add(__m128 a, __m128 b)
{
  return _mm_add_ps(a, b);
}
inline __m128 sub(__m128 a, __m128 b)
{
  return _mm_sub_ps(a, b);
}
inline __m128 mul(__m128 a, __m128 b)
{
  return _mm_mul_ps(a, b);
}
inline __m128 div(__m128 a, __m128 b)
{
  return _mm_div_ps(a, b);
}
inline __m128 select(__m128 mask, __m128 a, __m128 b)
{
  return _mm_or_ps(_mm_and_ps(mask, a), _mm_andnot_ps(mask, b));
}
// -v as the scalar form negates: the sign bit flipped.
inline __m128 negate(__m128 v)
{
  return _mm_xor_ps(v, _mm_set1_ps(-0.0f));
}

inline __m128 luma(__m128 r, __m128 g, __m128 b)
{
  return add(add(mul(k(0.299f), r), mul(k(0.587f), g)), mul(k(0.114f), b));
}
inline __m128 chromaB(__m128 r, __m128 g, __m128 b)
{
  return add(sub(mul(k(-0.16874f), r), mul(k(0.33126f), g)), mul(k(0.5f), b));
}
inline __m128 chromaR(__m128 r, __m128 g, __m128 b)
{
  return sub(sub(mul(k(0.5f), r), mul(k(0.41869f), g)), mul(k(0.08131f), b));
}
inline __m128 length(__m128 u, __m128 v)
{
  return _mm_sqrt_ps(add(mul(u, u), mul(v, v)));
}
inline __m128 greenOf(__m128 y, __m128 cb, __m128 cr)
{
  return add(add(mul(cb, k(-0.34414f)), y), mul(cr, k(-0.71414f)));
}
inline void setChromaLength(__m128& u, __m128& v, __m128 from, __m128 to)
{
  u = mul(to, div(u, from));
  v = mul(to, div(v, from));
}
// v < 0 ? 0 : min(1, v); a NaN gives 1 as std::min(1, NaN) does.
inline __m128 limitOut(__m128 v)
{
  return _mm_andnot_ps(_mm_cmplt_ps(v, _mm_setzero_ps()), _mm_min_ps(v, k(1.0f)));
}

// Every step of the scalar fitAndConvert on each lane; a factor the scalar
// form does not apply is 1 here too, which leaves the product's bits as
// they were.
inline void fitAndConvert(__m128 y, __m128 cb, __m128 cr, __m128* rgb)
{
  const __m128 one = k(1.0f);
  __m128 g = greenOf(y, cb, cr);
  {
    const __m128 low = _mm_cmplt_ps(g, _mm_setzero_ps());
    const __m128 f = div(y, add(mul(cb, k(0.34414f)), mul(cr, k(0.71414f))));
    const __m128 cbLow = mul(cb, f);
    const __m128 crLow = mul(cr, f);
    g = select(low, greenOf(y, cbLow, crLow), g);
    cb = select(low, cbLow, cb);
    cr = select(low, crLow, cr);
  }
  {
    const __m128 high = _mm_cmpgt_ps(g, one);
    const __m128 f = div(sub(y, one), add(mul(cb, k(0.34414f)), mul(cr, k(0.71414f))));
    cb = select(high, mul(cb, f), cb);
    cr = select(high, mul(cr, f), cr);
  }
  const __m128 rest = sub(one, y);
  const __m128 s1 = select(_mm_cmplt_ps(cb, div(y, k(-1.772f))), div(negate(y), mul(k(1.772f), cb)), one);
  const __m128 cb1 = mul(cb, s1);
  const __m128 s2 = select(_mm_cmpgt_ps(cb1, div(rest, k(1.772f))), div(rest, mul(k(1.772f), cb1)), one);
  const __m128 cr2 = mul(mul(cr, s1), s2);
  const __m128 s3 = select(_mm_cmplt_ps(cr2, div(y, k(-1.402f))), div(negate(y), mul(k(1.402f), cr2)), one);
  const __m128 cr3 = mul(cr2, s3);
  const __m128 s4 = select(_mm_cmpgt_ps(cr3, div(rest, k(1.402f))), div(rest, mul(k(1.402f), cr3)), one);
  const __m128 cbFit = mul(mul(mul(cb1, s2), s3), s4);
  const __m128 crFit = mul(cr3, s4);

  rgb[0] = limitOut(add(mul(crFit, k(1.402f)), y));
  rgb[1] = limitOut(greenOf(y, cbFit, crFit));
  rgb[2] = limitOut(add(mul(cbFit, k(1.772f)), y));
}

} // namespace Lanes

} // namespace LumaChroma
} // namespace Document
} // namespace Orbel
