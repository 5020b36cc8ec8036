#pragma once
// Tone curves: 16-bit lookup tables that may remember the parametric function
// they were sampled from, and the operations on them.

#include "cmm/FixedPoint.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Orbel::CMM {

struct sToneCurve
{
  uint32_t crc = 0;     // CurveChecksum of the other fields; 0 when not stamped
  int32_t type = 0;     // 0 sampled; 1..5 parametric family; -1..-5 its inverse
  float params[10] = {}; // g, a, b, c, d, e, f; unused ones 0
  std::vector<uint16_t> table; // entry i: output for input round(i * 65535 / (n - 1))

  sCurveParams curveParams() const { return CurveParamsFor(static_cast<int32_t>(table.size())); }
};

// Most entries a curve table holds; larger requests are reduced.
inline constexpr uint32_t kMaxCurveEntries = 65530;

// n entries of the family `type` (1..5, or -1..-5 for the inverse) sampled at
// i / (n - 1), stamped with its checksum. Any other type is a broken invariant
// and ends the process. A single entry samples the input 0.
sToneCurve BuildParametricCurve(uint32_t entries, int type, const float* params);

// The shift-register checksum (polynomial 0x04C11DB7, data entering at bit 0,
// nothing reflected) over `length` bytes.
uint32_t CrcAccumulate(uint32_t crc, const void* bytes, size_t length);
// Over type, params, entry count and table, little-endian, complemented.
uint32_t CurveChecksum(const sToneCurve& curve);

// The inverse curve with `entries` entries (0: the source's count): the
// inverse family when the source still is its stamped parametric table,
// otherwise sampled by reverse lookup.
sToneCurve ReverseCurve(const sToneCurve& curve, uint32_t entries = 0);
// 256 entries: `first` followed by the inverse of `second`.
sToneCurve JoinCurves(const sToneCurve& first, const sToneCurve& second);
// Resamples in place to `entries` entries; the curve becomes a sampled one.
void ResampleCurve(sToneCurve& curve, uint32_t entries);
// `count` lookups at the inputs round(i * 65535 / (count - 1)), as floats.
std::vector<float> SampleCurveToFloats(const sToneCurve& curve, uint32_t count);
// A sampled curve from values 0..maximum.
sToneCurve CurveFromFloats(const std::vector<float>& samples, float maximum);

bool IsCurveMonotonic(const sToneCurve& curve);
bool HasFullEndpoints(const sToneCurve& curve);
// From 50 entries on, replaces the first n / 50 entries by a straight line
// from 0 to the entry at n / 50, so that a pre-linearisation curve cannot
// start with an extreme slope.
void LimitCurveSlope(sToneCurve& curve);

// Input curves of a grid over 16-bit Lab: L* stretched so that 0xFF00
// reaches the top, a* and b* the identity (257 entries each).
std::array<sToneCurve, 3> BuildLabPrelinearization();
// For a curve of L* (0..65535 for 0..100): tables of the D50-relative X, Y and
// Z of the neutral of that lightness (4096 entries each).
std::array<sToneCurve, 3> LightnessCurveToXYZ(const sToneCurve& lightness);

} // namespace Orbel::CMM
