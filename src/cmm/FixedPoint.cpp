#include "cmm/FixedPoint.h"


#include <algorithm>
#include <cmath>

namespace Orbel::CMM {

using FixedDetail::Lerp16;
using FixedDetail::PositionOnAxis;

void EvalCurve16All(const sCurveParams& params, const uint16_t* entries, uint16_t* out)
{
  // PositionOnAxis(v, domain) is a + q with a = v domain and q the rounded
  // a / 65535, (a + 32767) / 65535: both grow by steps, q by its remainder.
  const uint64_t domain = uint32_t(params.domain);
  uint64_t a = 0;
  uint64_t q = 32767 / 65535;
  uint64_t r = 32767 % 65535;
  for (uint32_t v = 0; v < 65535; ++v) {
    const uint64_t f = a + q;
    const int32_t cell = int32_t(f >> 16), rest = int32_t(f & 0xFFFF);
    out[v] = rest == 0 ? entries[cell] : static_cast<uint16_t>(Lerp16(rest, entries[cell], entries[cell + 1]));
    a += domain;
    r += domain;
    if (r >= 65535) {
      q += r / 65535;
      r %= 65535;
    }
  }
  out[65535] = entries[params.domain];
}

void EvalCurveFixed(int32_t& result, const sCurveParams& params, uint16_t v, const uint16_t* entries)
{
  result = EvalCurve16(params, v, entries);
}

uint16_t EvalCurveReverse16(const sCurveParams& params, uint16_t value, const uint16_t* entries)
{
  const int64_t domain = params.domain;

  // Flat runs at either end (0 at the start, 65535 at the end) would make the
  // search land anywhere inside them: restrict it to the rising middle.
  int64_t zeros = 0;
  if (entries[0] == 0) {
    while (zeros < domain && entries[zeros] == 0)
      ++zeros;
  }
  int64_t poles = 0;
  while (poles < domain && entries[domain - poles] == 0xFFFF)
    ++poles;

  if (value == 0 && zeros == 0)
    return 0;

  int64_t lo = 1;
  int64_t hi = 65536;
  if (zeros > 1 || poles > 1) {
    if (value == 0)
      return 0;
    // Both bounds sit one input outside the first and the last node of the
    // rising part: the last 0 entry (zeros - 1) and the first 65535 entry
    // (domain - poles + 1), so that the stretch leading into the run of
    // 65535 is searched too.
    lo = zeros < 2 ? 1 : (zeros - 1) * 65535 / domain - 1;
    hi = poles < 2 ? 65536 : (domain - poles + 1) * 65535 / domain + 1;
  }

  // Binary search over the inputs x = m - 1.
  int64_t m = 0;
  while (lo < hi) {
    m = (lo + hi) / 2;
    const int64_t x = std::max<int64_t>(m - 1, 0);
    const uint16_t y = EvalCurve16(params, static_cast<uint16_t>(x), entries);
    if (y == value)
      return static_cast<uint16_t>(x);
    if (y < value)
      lo = m + 1;
    else
      hi = m - 1;
  }

  // Not hit exactly: refine linearly between the two entries around the
  // searched input, unless that stretch is too flat to invert.
  const int64_t x = std::max<int64_t>(m, 1);
  const float t = static_cast<float>(x - 1) * static_cast<float>(domain) / 65535.0f;
  const float c0 = std::floor(t);
  const float c1 = std::ceil(t);
  if (c0 == c1)
    return static_cast<uint16_t>(x);
  const int i0 = static_cast<int>(c0);
  const int i1 = static_cast<int>(c1);
  const float x0 = c0 * 65535.0f / static_cast<float>(domain);
  const float x1 = c1 * 65535.0f / static_cast<float>(domain);
  const float y0 = entries[i0];
  const float a = (static_cast<float>(entries[i1]) - y0) / (x1 - x0);
  if (std::fabs(a) < 0.01f)
    return static_cast<uint16_t>(x);
  const float f = (static_cast<float>(value) - (y0 - a * x0)) / a;
  return SaturateRoundWord(f);
}

} // namespace Orbel::CMM
