#pragma once
// Fixed-point helpers shared by every per-pixel path of the colour engine:
// the 15.16 matrix product and the evaluation of sampled 16-bit curves.
// Integer arithmetic only.

#include <cstdint>

namespace Orbel::CMM {

// Float to 16-bit code: rounded half away from zero and saturated to
// 0..65535; NaN gives 0. Every float-to-code step of the engine goes through
// it, so no out-of-range float is ever cast.
inline uint16_t SaturateRoundWord(float v)
{
  if (!(v > 0.0f))
    return 0;
  if (v >= 65535.0f)
    return 65535;
  // Truncate, then look at the exact fraction: adding 0.5 before truncating
  // would round 0.49999997 up.
  const int32_t whole = static_cast<int32_t>(v);
  return static_cast<uint16_t>(whole + (v - static_cast<float>(whole) >= 0.5f ? 1 : 0));
}

// A sampled curve's entry count and domain (entries - 1, 0 when empty).
struct sCurveParams
{
  int32_t entries = 0;
  int32_t domain = 0;
};

inline sCurveParams CurveParamsFor(int32_t entries)
{
  return {entries, entries > 0 ? entries - 1 : 0};
}

void EvalCurveFixed(int32_t& result, const sCurveParams& params, uint16_t v, const uint16_t* entries);
// EvalCurve16 of every input 0 .. 65535 into `out` (65,536 values), with the
// positions stepped instead of divided: for the tables built per transform.
void EvalCurve16All(const sCurveParams& params, const uint16_t* entries, uint16_t* out);

// The input whose curve value is `value` (the curve, of at least one entry,
// is taken as non-decreasing), or its linear estimate between two entries.
uint16_t EvalCurveReverse16(const sCurveParams& params, uint16_t value, const uint16_t* entries);

namespace FixedDetail {

// A 16-bit input on an axis of `domain` intervals: the 16.16 position
// a + (a + 32767) / 65535 with a = v * domain, split into cell and rest.
struct AxisPosition
{
  int32_t cell;
  int32_t rest;
};

inline AxisPosition PositionOnAxis(uint32_t v, int32_t domain)
{
  const uint64_t a = uint64_t(v) * uint64_t(uint32_t(domain));
  const uint64_t f = a + (a + 32767) / 65535;
  return {int32_t(f >> 16), int32_t(f & 0xFFFF)};
}

// y0 + floor((r * (y1 - y0) + 32768) / 65536). The difference can be
// negative, so the product and the floor are taken in 64-bit arithmetic.
inline int32_t Lerp16(int32_t rest, int32_t y0, int32_t y1)
{
  const int64_t d = int64_t(rest) * int64_t(y1 - y0) + 32768;
  return y0 + int32_t(d >> 16);
}

} // namespace FixedDetail

// Defined here so that per-pixel and per-node loops inline them: a grid's
// sampling evaluates six curves and a product per node, and the calls cost
// as much as the arithmetic.

// result[i] = (sum_j m[i][j] * v[j] + 0x8000) >> 16, in 64-bit arithmetic and
// truncated to 32 bits.
inline void EvalMatrixFixed(int32_t result[3], const int32_t matrix[3][3], const int32_t vector[3])
{
  for (int i = 0; i < 3; ++i) {
    const int64_t sum = int64_t(matrix[i][0]) * vector[0] + int64_t(matrix[i][1]) * vector[1]
                        + int64_t(matrix[i][2]) * vector[2] + 0x8000;
    result[i] = static_cast<int32_t>(sum >> 16);
  }
}

// Linear interpolation of v through the entries (at least one).
inline uint16_t EvalCurve16(const sCurveParams& params, uint16_t v, const uint16_t* entries)
{
  if (v == 0xFFFF)
    return entries[params.domain];
  const auto pos = FixedDetail::PositionOnAxis(v, params.domain);
  // A rest of 0 lies on the lower entry: the upper one is not read, which
  // keeps a one-entry curve inside its table.
  if (pos.rest == 0)
    return entries[pos.cell];
  return static_cast<uint16_t>(FixedDetail::Lerp16(pos.rest, entries[pos.cell], entries[pos.cell + 1]));
}

} // namespace Orbel::CMM
