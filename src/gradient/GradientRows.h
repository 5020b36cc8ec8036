#pragma once
// Row steps of the gradient walk two pixels at a time (SSE2). Each packed
// operation is the scalar operation of the per-pixel walk on two lanes, in
// the same order and precision, so every value equals the one the plain
// walk computes; an odd last pixel takes the scalar form.

#include "datastorage/ConvertSamples.h"
#include "datastorage/simd/LaneArith.h"
#include "gradient/Gradient.h"

#include <emmintrin.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace Orbel::DataStorage::GradientDetail {

// The x offsets x0 + i - startX of lanes i and i + 1.
inline __m128d rowOffsets(int x0, int i, __m128d start)
{
  return _mm_sub_pd(_mm_cvtepi32_pd(_mm_setr_epi32(x0 + i, x0 + i + 1, 0, 0)), start);
}

// t = |(dx, dy)| / length for the n pixels of a row from x0 on.
inline void radialRow(double* t, int x0, int n, double startX, double dy, double length)
{
  const double dy2 = dy * dy;
  const __m128d start = _mm_set1_pd(startX);
  const __m128d dy2v = _mm_set1_pd(dy2);
  const __m128d len = _mm_set1_pd(length);
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    const __m128d dx = rowOffsets(x0, i, start);
    _mm_storeu_pd(t + i, _mm_div_pd(_mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(dx, dx), dy2v)), len));
  }
  for (; i < n; ++i) {
    const double dx = double(x0 + i) - startX;
    t[i] = std::sqrt(dx * dx + dy2) / length;
  }
}

// t = dx * ax + rowTerm, its magnitude when reflected.
inline void linearRow(double* t, int x0, int n, double startX, double ax, double rowTerm, bool reflected)
{
  const __m128d start = _mm_set1_pd(startX);
  const __m128d axv = _mm_set1_pd(ax);
  const __m128d row = _mm_set1_pd(rowTerm);
  const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffll));
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    __m128d v = _mm_add_pd(_mm_mul_pd(rowOffsets(x0, i, start), axv), row);
    if (reflected)
      v = _mm_and_pd(v, magnitude);
    _mm_storeu_pd(t + i, v);
  }
  for (; i < n; ++i) {
    const double v = (double(x0 + i) - startX) * ax + rowTerm;
    t[i] = reflected ? std::fabs(v) : v;
  }
}

// t = 1 - t.
inline void reverseRow(double* t, int n)
{
  const __m128d one = _mm_set1_pd(1.0);
  int i = 0;
  for (; i + 2 <= n; i += 2)
    _mm_storeu_pd(t + i, _mm_sub_pd(one, _mm_loadu_pd(t + i)));
  for (; i < n; ++i)
    t[i] = 1.0 - t[i];
}

// The weight of the upper stop, (1 - g) h + g smoothStep(h) with
// h = (t - p0) / (p1 - p0).
inline double pairWeightOf(double t, float p0, float p1, float g)
{
  const double h = (t - double(p0)) / double(p1 - p0);
  const float q = smoothStep(float(h)) * g;
  return double(1.0f - g) * h + double(q);
}

// The same for pixels begin..end, all between one pair of stops.
inline void pairWeights(double* w, const double* t, int begin, int end, float p0, float p1, float g)
{
  const __m128d base = _mm_set1_pd(double(p0));
  const __m128d span = _mm_set1_pd(double(p1 - p0));
  const __m128d keep = _mm_set1_pd(double(1.0f - g));
  const __m128 three = _mm_set1_ps(3.0f);
  const __m128 gv = _mm_set1_ps(g);
  // Stops a whole unit apart (the two ends) divide by one, which changes
  // no value.
  const bool unit = double(p1 - p0) == 1.0;
  int i = begin;
  for (; i + 2 <= end; i += 2) {
    const __m128d d = _mm_sub_pd(_mm_loadu_pd(t + i), base);
    const __m128d h = unit ? d : _mm_div_pd(d, span);
    const __m128 x = _mm_cvtpd_ps(h);
    const __m128 q = _mm_mul_ps(_mm_mul_ps(x, _mm_mul_ps(_mm_sub_ps(three, _mm_add_ps(x, x)), x)), gv);
    _mm_storeu_pd(w + i, _mm_add_pd(_mm_mul_pd(keep, h), _mm_cvtps_pd(q)));
  }
  for (; i < end; ++i)
    w[i] = pairWeightOf(t[i], p0, p1, g);
}

// v = w upper + (1 - w) lower.
inline void mixRow(double* v, const double* w, int begin, int end, double upper, double lower)
{
  const __m128d up = _mm_set1_pd(upper);
  const __m128d low = _mm_set1_pd(lower);
  const __m128d one = _mm_set1_pd(1.0);
  int i = begin;
  for (; i + 2 <= end; i += 2) {
    const __m128d wv = _mm_loadu_pd(w + i);
    _mm_storeu_pd(v + i, _mm_add_pd(_mm_mul_pd(wv, up), _mm_mul_pd(_mm_sub_pd(one, wv), low)));
  }
  for (; i < end; ++i)
    v[i] = w[i] * upper + (1.0 - w[i]) * lower;
}

// Four values narrowed to single precision, + 0.5, saturated to 0..full
// (NaN to 0: maxps gives its second operand when one is NaN) and
// truncated: roundSaturated<float, full>(float(v) + 0.5f) on each.
inline __m128i roundedQuad(const double* v, __m128 full)
{
  const __m128 f = _mm_movelh_ps(_mm_cvtpd_ps(_mm_loadu_pd(v)), _mm_cvtpd_ps(_mm_loadu_pd(v + 2)));
  const __m128 x = _mm_add_ps(f, _mm_set1_ps(0.5f));
  return _mm_cvttps_epi32(_mm_min_ps(_mm_max_ps(x, _mm_setzero_ps()), full));
}

inline void storeRowU8(std::uint8_t* out, const double* v, int n)
{
  const __m128 full = _mm_set1_ps(255.0f);
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i a = _mm_packs_epi32(roundedQuad(v + i, full), roundedQuad(v + i + 4, full));
    const __m128i b = _mm_packs_epi32(roundedQuad(v + i + 8, full), roundedQuad(v + i + 12, full));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(a, b));
  }
  for (; i < n; ++i)
    out[i] = std::uint8_t(Samples::roundSaturated<float, 255>(float(v[i]) + 0.5f));
}

inline void storeRowU16(std::uint16_t* out, const double* v, int n)
{
  const __m128 full = _mm_set1_ps(65535.0f);
  int i = 0;
  for (; i + 8 <= n; i += 8)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     Simd::packLow16(roundedQuad(v + i, full), roundedQuad(v + i + 4, full)));
  for (; i < n; ++i)
    out[i] = std::uint16_t(Samples::roundSaturated<float, 65535>(float(v[i]) + 0.5f));
}

// Scans of a row's t for the stop search, two pixels at a time: the first
// index from i on (n when none) whose t is not of the kind asked.
template<class Pass>
inline int runWhile(const double* t, int i, int n, Pass pass)
{
  for (; i + 2 <= n; i += 2) {
    const int ok = _mm_movemask_pd(pass(_mm_loadu_pd(t + i)));
    if (ok != 3)
      return ok & 1 ? i + 1 : i;
  }
  if (i < n && (_mm_movemask_pd(pass(_mm_load_sd(t + i))) & 1))
    ++i;
  return i;
}

// t <= bound.
inline int runAtMost(const double* t, int i, int n, double bound)
{
  const __m128d b = _mm_set1_pd(bound);
  return runWhile(t, i, n, [b](__m128d v) { return _mm_cmple_pd(v, b); });
}

// t >= bound.
inline int runAtLeast(const double* t, int i, int n, double bound)
{
  const __m128d b = _mm_set1_pd(bound);
  return runWhile(t, i, n, [b](__m128d v) { return _mm_cmpge_pd(v, b); });
}

// t not a number, or 0 < t < 1 with low < t <= high: pixels the stop search
// passes over, keeping its interval.
inline int runWithin(const double* t, int i, int n, double low, double high)
{
  const __m128d lo = _mm_set1_pd(low);
  const __m128d hi = _mm_set1_pd(high);
  const __m128d zero = _mm_setzero_pd();
  const __m128d one = _mm_set1_pd(1.0);
  return runWhile(t, i, n, [=](__m128d v) {
    const __m128d inside = _mm_and_pd(_mm_and_pd(_mm_cmpgt_pd(v, zero), _mm_cmplt_pd(v, one)),
                                      _mm_and_pd(_mm_cmpgt_pd(v, lo), _mm_cmple_pd(v, hi)));
    return _mm_or_pd(inside, _mm_cmpunord_pd(v, v));
  });
}

// out = v + offsets[k] where between, else v: the dither of draws k on a
// row of values, before storing.
inline void ditherRow(double* out, const double* v, const bool* between, const std::uint8_t* k,
                      const double* offsets, int n)
{
  int i = 0;
  for (; i + 2 <= n; i += 2) {
    const __m128d value = _mm_loadu_pd(v + i);
    const __m128d take = _mm_castsi128_pd(
      _mm_set_epi64x(-std::int64_t(between[i + 1] ? 1 : 0), -std::int64_t(between[i] ? 1 : 0)));
    const __m128d dithered = _mm_add_pd(value, _mm_set_pd(offsets[k[i + 1]], offsets[k[i]]));
    _mm_storeu_pd(out + i, _mm_or_pd(_mm_and_pd(take, dithered), _mm_andnot_pd(take, value)));
  }
  for (; i < n; ++i)
    out[i] = between[i] ? v[i] + offsets[k[i]] : v[i];
}

// The dithered store of draws k from the two values of each element
// (ditherSteps): out[i] = low[i] + (k[i] >= step[i]).
inline void ditherStepsU8(std::uint8_t* out, const std::uint8_t* low, const std::uint8_t* step, const std::uint8_t* k,
                          int n)
{
  const __m128i one = _mm_set1_epi8(1);
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m128i above = _mm_cmpgt_epi8(_mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(k + i)), one),
                                         _mm_loadu_si128(reinterpret_cast<const __m128i*>(step + i)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(low + i)), above));
  }
  for (; i < n; ++i)
    out[i] = std::uint8_t(low[i] + (k[i] >= step[i] ? 1 : 0));
}

inline void ditherStepsU16(std::uint16_t* out, const std::uint16_t* low, const std::uint8_t* step,
                           const std::uint8_t* k, int n)
{
  const __m128i zero = _mm_setzero_si128();
  const __m128i one = _mm_set1_epi16(1);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i kv = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(k + i)), zero);
    const __m128i sv = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(step + i)), zero);
    const __m128i above = _mm_cmpgt_epi16(_mm_add_epi16(kv, one), sv);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_sub_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(low + i)), above));
  }
  for (; i < n; ++i)
    out[i] = std::uint16_t(low[i] + (k[i] >= step[i] ? 1 : 0));
}

// rows copies of the row of bytes bytes (a multiple of 16) at dst, one
// after the other. The rows between the first and the last are streamed
// past the cache when dst is 16-byte aligned: a whole plane is far larger
// than the cache and is read again only later, while the write cursor's
// uniform test reads the first and the last bytes at once. The writer ends
// with _mm_sfence before another thread reads the tiles.
inline void repeatRow(void* dst, const void* row, std::size_t bytes, int rows)
{
  auto* out = static_cast<unsigned char*>(dst);
  const auto* in = static_cast<const unsigned char*>(row);
  const bool stream = (reinterpret_cast<std::uintptr_t>(out) & 15u) == 0;
  for (int r = 0; r < rows; ++r, out += bytes) {
    if (!stream || r == 0 || r == rows - 1) {
      std::memcpy(out, in, bytes);
      continue;
    }
    for (std::size_t j = 0; j < bytes; j += 16)
      _mm_stream_si128(reinterpret_cast<__m128i*>(out + j),
                       _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + j)));
  }
}

} // namespace Orbel::DataStorage::GradientDetail
