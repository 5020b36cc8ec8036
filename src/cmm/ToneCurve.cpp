#include "cmm/ToneCurve.h"

#include "cmm/CIE.h"
#include "cmm/CmmLog.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Orbel::CMM {

namespace {

int ParameterCount(int family)
{
  static const int counts[6] = {0, 1, 3, 4, 5, 7};
  return counts[family];
}

// The 16-bit input that entry i of n stands for, round(i * 65535 / (n - 1)),
// exact in integers (a single-precision quotient can land on the wrong side
// of a half, e.g. 2320 of 4096).
uint16_t NodeInput(uint32_t i, uint32_t n)
{
  if (n < 2)
    return 0;
  const uint64_t d = n - 1;
  return static_cast<uint16_t>((uint64_t(i) * 65535 * 2 + d) / (2 * d));
}

// The same position computed in single precision, as the inverse curve's
// sampling asks.
uint16_t NodeInputSingle(uint32_t i, uint32_t n)
{
  if (n < 2)
    return 0;
  return SaturateRoundWord(static_cast<float>(i) * 65535.0f / static_cast<float>(n - 1));
}

// Y of the family at R, single precision throughout.
float EvalParametric(int type, const float* p, float r)
{
  const float g = p[0], a = p[1], b = p[2], c = p[3], d = p[4], e = p[5], f = p[6];
  switch (type) {
  case 1:
    return std::pow(r, g);
  case -1:
    return std::pow(r, 1.0f / g);
  case 2:
    return r >= -b / a && a * r + b > 0.0f ? std::pow(a * r + b, g) : 0.0f;
  case -2:
    return std::max(0.0f, (std::pow(r, 1.0f / g) - b) / a);
  case 3:
    return r >= -b / a ? std::pow(a * r + b, g) + c : c;
  case -3:
    return r >= c ? std::max(0.0f, (std::pow(r - c, 1.0f / g) - b) / a) : -b / a;
  case 4:
    if (r >= d)
      return a * r + b > 0.0f ? std::pow(a * r + b, g) : 0.0f;
    return c * r;
  case -4:
    return r >= std::pow(a * d + b, g) ? (std::pow(r, 1.0f / g) - b) / a : r / c;
  case 5:
    return r >= d ? std::pow(a * r + b, g) + e : c * r + f;
  case -5:
    return r >= std::pow(a * d + b, g) + e ? (std::pow(r - e, 1.0f / g) - b) / a : (r - f) / c;
  default:
    return 0.0f;
  }
}

void AccumulateWord(uint32_t& crc, uint32_t word)
{
  const uint8_t bytes[4] = {uint8_t(word), uint8_t(word >> 8), uint8_t(word >> 16), uint8_t(word >> 24)};
  crc = CrcAccumulate(crc, bytes, 4);
}

bool HasEntries(const sToneCurve& curve, const char* operation)
{
  if (!curve.table.empty())
    return true;
  qCCritical(cmmLog(), "%s: curve without entries", operation);
  return false;
}

sToneCurve SampledCurve(size_t entries)
{
  sToneCurve curve;
  curve.table.resize(entries);
  return curve;
}

} // namespace

sToneCurve BuildParametricCurve(uint32_t entries, int type, const float* params)
{
  entries = std::min(entries, kMaxCurveEntries);
  if (type == 0 || type < -5 || type > 5)
    qFatal("Unsupported parametric curve type=%d\n", std::abs(type) - 1);

  sToneCurve curve;
  curve.type = type;
  const int count = ParameterCount(std::abs(type));
  std::copy(params, params + count, curve.params);

  curve.table.resize(entries);
  for (uint32_t i = 0; i < entries; ++i) {
    const float r = entries > 1 ? static_cast<float>(i) / static_cast<float>(entries - 1) : 0.0f;
    curve.table[i] = SaturateRoundWord(EvalParametric(type, curve.params, r) * 65535.0f);
  }
  curve.crc = CurveChecksum(curve);
  return curve;
}

namespace {

// What the shifts of the register do to it with no data coming in, one
// table per byte of the register: entry[k][b] is the register 32 shifts on
// from b in byte k. Data bits enter below and reach the top only after 32
// shifts, so four bytes of data move the register from c to their
// big-endian word XOR the feedback of c, which is linear in c: the XOR of
// its four bytes' entries.
struct CrcTables
{
  uint32_t entry[4][256];
  constexpr CrcTables() : entry()
  {
    for (uint32_t b = 0; b < 256; ++b) {
      for (int k = 0; k < 4; ++k) {
        uint32_t r = b << (8 * k);
        for (int bit = 0; bit < 32; ++bit)
          r = (r & 0x80000000u) != 0 ? (r << 1) ^ 0x04C11DB7u : r << 1;
        entry[k][b] = r;
      }
    }
  }
};

constexpr CrcTables kCrc;

// One byte, bit by bit (the at most three bytes after the words).
inline uint32_t CrcByte(uint32_t crc, uint8_t byte)
{
  uint32_t feedback = crc & 0xFF000000u;
  for (int bit = 0; bit < 8; ++bit)
    feedback = (feedback & 0x80000000u) != 0 ? (feedback << 1) ^ 0x04C11DB7u : feedback << 1;
  return ((crc << 8) | byte) ^ feedback;
}

} // namespace

uint32_t CrcAccumulate(uint32_t crc, const void* bytes, size_t length)
{
  const auto* data = static_cast<const uint8_t*>(bytes);
  size_t i = 0;
  for (; i + 4 <= length; i += 4) {
    const uint32_t word = (uint32_t(data[i]) << 24) | (uint32_t(data[i + 1]) << 16) | (uint32_t(data[i + 2]) << 8) |
                          uint32_t(data[i + 3]);
    crc = word ^ kCrc.entry[3][crc >> 24] ^ kCrc.entry[2][(crc >> 16) & 0xFF] ^ kCrc.entry[1][(crc >> 8) & 0xFF] ^
          kCrc.entry[0][crc & 0xFF];
  }
  for (; i < length; ++i)
    crc = CrcByte(crc, data[i]);
  return crc;
}

uint32_t CurveChecksum(const sToneCurve& curve)
{
  uint32_t crc = 0xFFFFFFFFu;
  AccumulateWord(crc, static_cast<uint32_t>(curve.type));
  for (float param : curve.params) {
    uint32_t bits;
    std::memcpy(&bits, &param, 4);
    AccumulateWord(crc, bits);
  }
  AccumulateWord(crc, static_cast<uint32_t>(curve.table.size()));
  // The table's bytes as they lie in memory are its little-endian bytes.
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "x86-64 only");
  crc = CrcAccumulate(crc, curve.table.data(), curve.table.size() * sizeof(uint16_t));
  return ~crc;
}

sToneCurve ReverseCurve(const sToneCurve& curve, uint32_t entries)
{
  if (entries == 0)
    entries = static_cast<uint32_t>(curve.table.size());
  // The parametric inverse only while the table still is the sampled function.
  if (curve.type >= 1 && curve.type <= 5 && curve.crc == CurveChecksum(curve))
    return BuildParametricCurve(entries, -curve.type, curve.params);

  if (!HasEntries(curve, "ReverseCurve"))
    return {};
  entries = std::min(entries, kMaxCurveEntries);
  sToneCurve result = SampledCurve(entries);
  const sCurveParams params = curve.curveParams();
  for (uint32_t i = 0; i < entries; ++i)
    result.table[i] = EvalCurveReverse16(params, NodeInputSingle(i, entries), curve.table.data());
  return result;
}

sToneCurve JoinCurves(const sToneCurve& first, const sToneCurve& second)
{
  if (!HasEntries(first, "JoinCurves") || !HasEntries(second, "JoinCurves"))
    return {};
  sToneCurve result = SampledCurve(256);
  const sCurveParams firstParams = first.curveParams();
  const sCurveParams secondParams = second.curveParams();
  for (uint32_t i = 0; i < 256; ++i) {
    const uint16_t y = EvalCurve16(firstParams, static_cast<uint16_t>(i * 257), first.table.data());
    result.table[i] = EvalCurveReverse16(secondParams, y, second.table.data());
  }
  return result;
}

void ResampleCurve(sToneCurve& curve, uint32_t entries)
{
  if (curve.table.size() == entries)
    return;
  if (!HasEntries(curve, "ResampleCurve"))
    return;
  curve.table = CurveFromFloats(SampleCurveToFloats(curve, entries), 65535.0f).table;
  curve.crc = 0;
  curve.type = 0;
}

std::vector<float> SampleCurveToFloats(const sToneCurve& curve, uint32_t count)
{
  if (!HasEntries(curve, "SampleCurveToFloats"))
    return {};
  std::vector<float> samples(count);
  const sCurveParams params = curve.curveParams();
  for (uint32_t i = 0; i < count; ++i)
    samples[i] = EvalCurve16(params, NodeInput(i, count), curve.table.data());
  return samples;
}

sToneCurve CurveFromFloats(const std::vector<float>& samples, float maximum)
{
  sToneCurve curve = SampledCurve(std::min<size_t>(samples.size(), kMaxCurveEntries));
  for (size_t i = 0; i < curve.table.size(); ++i) {
    const float s = samples[i];
    curve.table[i] = s <= 0.0f ? 0 : s >= maximum ? 65535 : SaturateRoundWord(s * 65535.0f / maximum);
  }
  return curve;
}

bool IsCurveMonotonic(const sToneCurve& curve)
{
  return std::is_sorted(curve.table.begin(), curve.table.end());
}

bool HasFullEndpoints(const sToneCurve& curve)
{
  return !curve.table.empty() && curve.table.front() == 0 && curve.table.back() == 65535;
}

void LimitCurveSlope(sToneCurve& curve)
{
  const size_t n = curve.table.size();
  if (n < 50)
    return;
  const size_t k = n / 50;
  // The slope in single precision, like the rest of the curve arithmetic.
  const float slope = static_cast<float>(curve.table[k]) / static_cast<float>(k);
  for (size_t i = 0; i < k; ++i)
    curve.table[i] = SaturateRoundWord(static_cast<float>(i) * slope);
}

std::array<sToneCurve, 3> BuildLabPrelinearization()
{
  std::array<sToneCurve, 3> curves;
  curves[0] = SampledCurve(257);
  for (uint32_t i = 0; i < 256; ++i)
    curves[0].table[i] = static_cast<uint16_t>(i * 257);
  curves[0].table[256] = 65535;
  const float identity[1] = {1.0f};
  curves[1] = BuildParametricCurve(257, 1, identity);
  curves[2] = curves[1];
  return curves;
}

std::array<sToneCurve, 3> LightnessCurveToXYZ(const sToneCurve& lightness)
{
  std::array<sToneCurve, 3> curves;
  if (!HasEntries(lightness, "LightnessCurveToXYZ"))
    return curves;
  for (sToneCurve& c : curves)
    c = SampledCurve(4096);
  const sCurveParams params = lightness.curveParams();
  for (uint32_t i = 0; i < 4096; ++i) {
    const uint16_t code = EvalCurve16(params, NodeInput(i, 4096), lightness.table.data());
    const sCIEXYZ xyz = LabToXYZ({static_cast<float>(code) * 100.0f / 65535.0f, 0.0f, 0.0f});
    curves[0].table[i] = SaturateRoundWord(xyz.X * 65535.0f / kD50White.X);
    curves[1].table[i] = SaturateRoundWord(xyz.Y * 65535.0f);
    curves[2].table[i] = SaturateRoundWord(xyz.Z * 65535.0f / kD50White.Z);
  }
  return curves;
}

} // namespace Orbel::CMM
