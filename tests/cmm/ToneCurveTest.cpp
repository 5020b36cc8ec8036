// Tone curves: the parametric families against lcms2, the checksum, the
// inverse and joined curves against lcms2, resampling, the acceptance tests,
// the slope limiter and the fixed Lab and lightness curves.

#include "cmm/CIE.h"
#include "cmm/ToneCurve.h"
#include "MessageCapture.h"
#include "oracle/LcmsOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

namespace file_ToneCurveTest {

using namespace Orbel::CMM;
using CmmOracle::Sampler;
using CmmOracle::Worst;

namespace {

struct ParametricRow
{
  const char* name;
  int type;
  float params[10];
};

// Continuous parameter sets, away from the points where lcms2 guards a
// degenerate branch differently (a base of exactly 0, a discontinuous type 5).
const ParametricRow kParametric[] = {
    {"gamma 0.45", 1, {0.45f}},
    {"gamma 1.0", 1, {1.0f}},
    {"gamma 2.2", 1, {2.2f}},
    {"gamma 2.6", 1, {2.6f}},
    {"CIE 122 offset", 2, {2.4f, 0.9479f, 0.0521f}},
    {"CIE 122 cut", 2, {1.8f, 1.1f, -0.1f}},
    {"IEC 61966-3", 3, {2.4f, 0.9479f, 0.0521f, 0.05f}},
    {"IEC 61966-3 cut", 3, {2.0f, 1.0f, -0.21f, 0.1f}},
    {"sRGB", 4, {2.4f, 1.0f / 1.055f, 0.055f / 1.055f, 1.0f / 12.92f, 0.04045f}},
    {"Rec. 709", 4, {1.0f / 0.45f, 1.0f / 1.099f, 0.099f / 1.099f, 1.0f / 4.5f, 0.081f}},
    {"sRGB with offsets", 5, {2.4f, 1.0f / 1.055f, 0.055f / 1.055f, 1.0f / 12.92f, 0.04045f, 0.01f, 0.01f}},
    {"type 5 lifted", 5, {2.2f, 0.95f, 0.05f, 0.5f, 0.1f, 0.02f, -0.0157107f}},
};

// Entries (j / (n - 1))^gamma, a sampled curve without seed.
sToneCurve GammaCurve(size_t n, double gamma)
{
  sToneCurve curve;
  curve.table.resize(n);
  for (size_t j = 0; j < n; ++j)
    curve.table[j] = uint16_t(std::lround(std::pow(double(j) / double(n - 1), gamma) * 65535.0));
  return curve;
}

uint16_t NodeInput(size_t i, size_t n)
{
  return uint16_t(std::lround(double(i) * 65535.0 / double(n - 1)));
}

} // namespace

TEST(ToneCurve, ChecksumOfAbc)
{
  const char abc[] = "abc";
  EXPECT_EQ(~CrcAccumulate(0xFFFFFFFFu, abc, 3), 0x48FAE09Cu);
}

// The checksum as its definition reads, a bit at a time: the oracle of the
// table-driven one.
uint32_t BitwiseCrc(uint32_t crc, const uint8_t* data, size_t length)
{
  for (size_t i = 0; i < length; ++i) {
    for (int bit = 7; bit >= 0; --bit) {
      const bool top = (crc & 0x80000000u) != 0;
      crc = (crc << 1) | ((data[i] >> bit) & 1u);
      if (top)
        crc ^= 0x04C11DB7u;
    }
  }
  return crc;
}

struct CrcRow
{
  const char* name;
  uint32_t start;
  std::vector<uint8_t> bytes;
};

std::vector<uint8_t> EveryByteValue()
{
  std::vector<uint8_t> v(256);
  for (int i = 0; i < 256; ++i)
    v[size_t(i)] = uint8_t(i);
  return v;
}

std::vector<uint8_t> RandomBytes(size_t n, uint32_t seed)
{
  std::mt19937 rng(seed);
  std::vector<uint8_t> v(n);
  for (uint8_t& b : v)
    b = uint8_t(rng());
  return v;
}

TEST(ToneCurve, TableChecksumEqualsTheBitwiseOne)
{
  const CrcRow rows[] = {
      {"nothing", 0xFFFFFFFFu, {}},
      {"one zero byte from 0", 0u, {0x00}},
      {"one zero byte from all ones", 0xFFFFFFFFu, {0x00}},
      {"one 0xff byte from 0", 0u, {0xFF}},
      {"top bit alone set", 0x80000000u, {0x00, 0x00}},
      {"top byte set, low bits clear", 0xFF000000u, {0x01}},
      {"low bits set, top byte clear", 0x00FFFFFFu, {0x80}},
      {"every byte value", 0xFFFFFFFFu, EveryByteValue()},
      {"every byte value from 0", 0u, EveryByteValue()},
      {"ones", 0x12345678u, std::vector<uint8_t>(1000, 0xFF)},
      {"zeros", 0xDEADBEEFu, std::vector<uint8_t>(1000, 0x00)},
      {"random, odd length", 0xFFFFFFFFu, RandomBytes(4097, 1)},
      {"random from a random start", 0x9E3779B9u, RandomBytes(2048, 2)},
  };
  for (const CrcRow& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(CrcAccumulate(row.start, row.bytes.data(), row.bytes.size()),
              BitwiseCrc(row.start, row.bytes.data(), row.bytes.size()));
  }
  // Random starts and lengths, and split runs: the register carries over.
  std::mt19937 rng(3);
  const std::vector<uint8_t> data = RandomBytes(300, 4);
  for (int k = 0; k < 2000; ++k) {
    const uint32_t start = uint32_t(rng());
    const size_t length = rng() % data.size(), cut = length == 0 ? 0 : rng() % length;
    const uint32_t whole = BitwiseCrc(start, data.data(), length);
    ASSERT_EQ(CrcAccumulate(start, data.data(), length), whole) << "start " << start << " length " << length;
    ASSERT_EQ(CrcAccumulate(CrcAccumulate(start, data.data(), cut), data.data() + cut, length - cut), whole);
  }
}

TEST(ToneCurve, CurveChecksumFollowsItsFieldOrder)
{
  const float params[7] = {2.4f, 1.0f / 1.055f, 0.055f / 1.055f, 1.0f / 12.92f, 0.04045f, -0.0f, 1e-30f};
  for (uint32_t entries : {0u, 1u, 2u, 1024u, 4097u}) {
    SCOPED_TRACE(entries);
    sToneCurve curve = entries == 0 ? sToneCurve{} : BuildParametricCurve(entries, 4, params);
    std::copy(params, params + 7, curve.params);
    curve.type = entries == 0 ? 0 : -3;
    for (size_t i = 0; i < curve.table.size(); i += 7)
      curve.table[i] = uint16_t(0xFFFF - i); // high bytes too
    // Type, the ten parameters, the count and the table, little-endian.
    std::vector<uint8_t> bytes;
    const auto word = [&bytes](uint32_t w) {
      for (int b = 0; b < 4; ++b)
        bytes.push_back(uint8_t(w >> (8 * b)));
    };
    word(uint32_t(curve.type));
    for (float p : curve.params) {
      uint32_t bits;
      std::memcpy(&bits, &p, 4);
      word(bits);
    }
    word(uint32_t(curve.table.size()));
    for (uint16_t e : curve.table) {
      bytes.push_back(uint8_t(e));
      bytes.push_back(uint8_t(e >> 8));
    }
    EXPECT_EQ(CurveChecksum(curve), ~BitwiseCrc(0xFFFFFFFFu, bytes.data(), bytes.size()));
  }
}

TEST(ToneCurve, ChecksumStampsAndDetectsEdits)
{
  const float gamma[1] = {2.2f};
  sToneCurve curve = BuildParametricCurve(256, 1, gamma);
  EXPECT_EQ(curve.crc, CurveChecksum(curve));
  sToneCurve edited = curve;
  edited.table[100] ^= 1;
  EXPECT_NE(CurveChecksum(edited), curve.crc);
  edited = curve;
  edited.params[9] = 1e-30f; // an unused parameter still counts
  EXPECT_NE(CurveChecksum(edited), curve.crc);
  edited = curve;
  edited.table.push_back(65535);
  EXPECT_NE(CurveChecksum(edited), curve.crc);
}

TEST(ToneCurve, ParametricEdgeCases)
{
  const float one[1] = {1.0f};
  const sToneCurve identity = BuildParametricCurve(256, 1, one);
  ASSERT_EQ(identity.table.size(), 256u);
  for (int i = 0; i < 256; ++i)
    ASSERT_EQ(identity.table[i], i * 257) << i;
  EXPECT_EQ(identity.type, 1);
  EXPECT_EQ(identity.params[0], 1.0f);
  EXPECT_EQ(identity.params[1], 0.0f);

  const float g22[1] = {2.2f};
  const sToneCurve inverse = BuildParametricCurve(2, -1, g22);
  EXPECT_EQ(inverse.table, (std::vector<uint16_t>{0, 65535}));

  const float cut[3] = {1.0f, 1.0f, -0.5f};
  const sToneCurve type2 = BuildParametricCurve(101, 2, cut);
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(type2.table[i], 0) << i;
  EXPECT_EQ(type2.table[100], 32768);

  // Only the family's own parameters are kept.
  const float many[10] = {2.2f, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const sToneCurve type2Many = BuildParametricCurve(4, -2, many);
  EXPECT_EQ(type2Many.params[2], 2.0f);
  EXPECT_EQ(type2Many.params[3], 0.0f);

  EXPECT_EQ(BuildParametricCurve(70000, 1, g22).table.size(), 65530u);
  EXPECT_TRUE(BuildParametricCurve(0, 1, g22).table.empty());
  const sToneCurve single = BuildParametricCurve(1, 3, kParametric[7].params);
  ASSERT_EQ(single.table.size(), 1u);
  EXPECT_EQ(single.table[0], 6554) << "a single entry samples R = 0, which gives c";
}

TEST(ToneCurveDeathTest, UnsupportedTypesAreFatal)
{
  const float g[1] = {2.2f};
  EXPECT_DEATH(BuildParametricCurve(16, 7, g), "Unsupported parametric curve type=6\n");
  EXPECT_DEATH(BuildParametricCurve(16, 0, g), "Unsupported parametric curve type=-1\n");
  EXPECT_DEATH(BuildParametricCurve(16, -6, g), "Unsupported parametric curve type=5\n");
}

TEST(ToneCurveOracle, ParametricFamiliesAgreeWithLcms)
{
  Worst worst;
  for (const ParametricRow& row : kParametric) {
    for (int sign : {1, -1}) {
      const int type = sign * row.type;
      const CmmOracle::LcmsCurve theirs = CmmOracle::LcmsParametric(type, row.params);
      ASSERT_TRUE(theirs) << row.name << " " << type;
      for (uint32_t n : {256u, 4096u}) {
        const sToneCurve ours = BuildParametricCurve(n, type, row.params);
        for (uint32_t i = 0; i < n; ++i) {
          const float r = float(i) / float(n - 1);
          const double y = std::clamp(double(cmsEvalToneCurveFloat(theirs.get(), r)) * 65535.0, 0.0, 65535.0);
          const double difference = std::fabs(ours.table[i] - std::round(y));
          worst.add(difference);
          ASSERT_LE(difference, 1.0) << row.name << " type " << type << " n " << n << " i " << i;
        }
      }
    }
  }
  RecordProperty("worst", worst.text());
}

TEST(ToneCurve, ReverseOfAnUneditedParametricCurveIsParametric)
{
  const float* srgb = kParametric[8].params;
  const sToneCurve curve = BuildParametricCurve(1024, 4, srgb);
  const sToneCurve reverse = ReverseCurve(curve);
  EXPECT_EQ(reverse.type, -4);
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(reverse.params[i], curve.params[i]) << i;
  EXPECT_EQ(reverse.table, BuildParametricCurve(1024, -4, srgb).table);
  EXPECT_EQ(ReverseCurve(curve, 300).table.size(), 300u);

  // Edited after stamping: sampled by reverse lookup.
  sToneCurve edited = curve;
  edited.table[1] += 1;
  const sToneCurve sampled = ReverseCurve(edited);
  EXPECT_EQ(sampled.type, 0);
  EXPECT_EQ(sampled.crc, 0u);
  ASSERT_EQ(sampled.table.size(), 1024u);
  const sCurveParams params = edited.curveParams();
  for (size_t i = 0; i < 1024; ++i) {
    // The inverse samples at positions computed in single precision.
    const uint16_t v = uint16_t(std::lround(float(i) * 65535.0f / 1023.0f));
    ASSERT_EQ(sampled.table[i], EvalCurveReverse16(params, v, edited.table.data())) << i;
  }

  // An inverse family is never inverted parametrically.
  const float g[3] = {2.2f, 1.0f, 0.0f};
  const sToneCurve type2inverse = BuildParametricCurve(256, -2, g);
  EXPECT_EQ(ReverseCurve(type2inverse).type, 0);
}

// Two inverses of a 16-bit table are only as close as one code of the table
// moves the inverse: compare where the curve rises by at least a third of a
// code per input code, i.e. where one code of the curve is at most three of
// the inverse. Below that (the foot of a gamma curve) the inverse is steeper
// than the bound itself.
bool InverseWellDefined(const sToneCurve& curve, uint16_t x, double minimumSlope = 1.0 / 3.0)
{
  const int32_t domain = int32_t(curve.table.size()) - 1;
  const int32_t k = std::min(domain - 1, int32_t(int64_t(x) * domain / 65535));
  const double slope = (curve.table[k + 1] - curve.table[k]) * double(domain) / 65535.0;
  return slope >= minimumSlope;
}

TEST(ToneCurveOracle, ReverseAgreesWithLcmsOnGammaCurves)
{
  Worst worst;
  int compared = 0;
  for (size_t n : {256u, 1024u, 4096u}) {
    for (double gamma : {1.8, 2.0, 2.2, 2.4}) {
      const sToneCurve curve = GammaCurve(n, gamma);
      const CmmOracle::LcmsCurve source = CmmOracle::LcmsTabulated(curve.table);
      for (uint32_t entries : {256u, 4096u}) {
        const sToneCurve ours = ReverseCurve(curve, entries);
        const CmmOracle::LcmsCurve theirs(cmsReverseToneCurveEx(entries, source.get()));
        ASSERT_TRUE(theirs);
        for (uint32_t i = 1; i + 1 < entries; ++i) {
          if (!InverseWellDefined(curve, ours.table[i]))
            continue;
          ++compared;
          const double difference = std::abs(ours.table[i] - cmsEvalToneCurve16(theirs.get(), NodeInput(i, entries)));
          worst.add(difference);
          ASSERT_LE(difference, 3.0) << "n " << n << " gamma " << gamma << " entries " << entries << " i " << i;
        }
      }
    }
  }
  RecordProperty("worst", worst.text());
  EXPECT_GT(compared, 30000);
}

TEST(ToneCurveOracle, JoinAgreesWithLcmsOnGammaCurves)
{
  Worst worst;
  int compared = 0;
  for (double first : {1.8, 2.2}) {
    for (double second : {2.0, 2.4}) {
      const sToneCurve x = GammaCurve(1024, first);
      const sToneCurve y = GammaCurve(4096, second);
      const sToneCurve ours = JoinCurves(x, y);
      EXPECT_EQ(ours.type, 0);
      ASSERT_EQ(ours.table.size(), 256u);
      const CmmOracle::LcmsCurve lx = CmmOracle::LcmsTabulated(x.table);
      const CmmOracle::LcmsCurve ly = CmmOracle::LcmsTabulated(y.table);
      // 4096 points: lcms2 samples the inverse of the second curve at that
      // many points, and 256 would be its own error near the foot.
      const CmmOracle::LcmsCurve joined(cmsJoinToneCurve(nullptr, lx.get(), ly.get(), 4096));
      ASSERT_TRUE(joined);
      for (uint32_t i = 1; i < 255; ++i) {
        // The join also carries the first curve's rounding (half a code) into
        // the inverse: where it moves by at most two codes per code.
        if (!InverseWellDefined(y, ours.table[i], 0.5))
          continue;
        ++compared;
        const double theirs = std::round(double(cmsEvalToneCurveFloat(joined.get(), float(i) / 255.0f)) * 65535.0);
        const double difference = std::fabs(ours.table[i] - theirs);
        worst.add(difference);
        ASSERT_LE(difference, 3.0) << first << " " << second << " i " << i;
      }
    }
  }
  RecordProperty("worst", worst.text());
  EXPECT_GT(compared, 500);
}

TEST(ToneCurve, Resampling)
{
  const float g[1] = {2.2f};
  sToneCurve curve = BuildParametricCurve(1024, 1, g);
  const sToneCurve original = curve;
  ResampleCurve(curve, 1024);
  EXPECT_EQ(curve.crc, original.crc) << "same count: nothing happens";
  EXPECT_EQ(curve.type, 1);

  ResampleCurve(curve, 4096);
  EXPECT_EQ(curve.type, 0);
  EXPECT_EQ(curve.crc, 0u);
  EXPECT_EQ(curve.params[0], 2.2f) << "parameters are kept";
  ASSERT_EQ(curve.table.size(), 4096u);
  for (size_t j = 0; j < 4096; ++j)
    ASSERT_NEAR(curve.table[j], std::pow(j / 4095.0, 2.2) * 65535.0, 2.0) << j;

  sToneCurve identity;
  identity.table = {0, 65535};
  ResampleCurve(identity, 257);
  for (size_t i = 0; i < 257; ++i)
    ASSERT_EQ(identity.table[i], NodeInput(i, 257)) << i;
}

TEST(ToneCurve, CurveFromFloats)
{
  const std::vector<float> samples = {-1.0f, 0.0f, 0.25f, 0.5f, 1.0f, 2.0f, std::numeric_limits<float>::quiet_NaN()};
  const sToneCurve curve = CurveFromFloats(samples, 1.0f);
  EXPECT_EQ(curve.table, (std::vector<uint16_t>{0, 0, 16384, 32768, 65535, 65535, 0}));
  EXPECT_EQ(curve.type, 0);
  const std::vector<float> floats = SampleCurveToFloats(curve, 3);
  // The middle sample is input 32768, just past entry 3.
  EXPECT_EQ(floats, (std::vector<float>{0.0f, 32769.0f, 0.0f}));
}

TEST(ToneCurve, MonotonicAndFullEndpoints)
{
  const struct
  {
    std::vector<uint16_t> table;
    bool monotonic, full;
  } rows[] = {
      {{}, true, false},           {{7}, true, false},          {{0, 65535}, true, true},
      {{0, 5, 5, 65535}, true, true}, {{0, 6, 5, 65535}, false, true}, {{0, 65534}, true, false},
      {{1, 65535}, true, false},   {{65535, 0}, false, false},
  };
  for (const auto& row : rows) {
    sToneCurve curve;
    curve.table = row.table;
    EXPECT_EQ(IsCurveMonotonic(curve), row.monotonic) << ::testing::PrintToString(row.table);
    EXPECT_EQ(HasFullEndpoints(curve), row.full) << ::testing::PrintToString(row.table);
  }
}

TEST(ToneCurve, SlopeLimiter)
{
  sToneCurve small = GammaCurve(49, 0.45);
  const sToneCurve before = small;
  LimitCurveSlope(small);
  EXPECT_EQ(small.table, before.table);

  sToneCurve curve = GammaCurve(4096, 0.45);
  const sToneCurve original = curve;
  LimitCurveSlope(curve);
  const double slope = original.table[81] / 81.0;
  for (int i = 0; i < 81; ++i)
    EXPECT_EQ(curve.table[i], std::lround(i * slope)) << i;
  for (int i = 81; i < 4096; ++i)
    ASSERT_EQ(curve.table[i], original.table[i]) << i;
  EXPECT_NE(curve.table[1], original.table[1]) << "the steep start is replaced";
}

TEST(ToneCurve, LabPrelinearization)
{
  const std::array<sToneCurve, 3> curves = BuildLabPrelinearization();
  ASSERT_EQ(curves[0].table.size(), 257u);
  EXPECT_EQ(curves[0].table[128], 32896);
  EXPECT_EQ(curves[0].table[255], 65535);
  EXPECT_EQ(curves[0].table[256], 65535);
  EXPECT_EQ(curves[0].type, 0);
  for (int k = 1; k < 3; ++k) {
    EXPECT_EQ(curves[k].type, 1);
    ASSERT_EQ(curves[k].table.size(), 257u);
    for (int i = 0; i < 257; ++i)
      ASSERT_EQ(curves[k].table[i], std::lround(i / 256.0 * 65535.0)) << k << " " << i;
  }
}

TEST(ToneCurveOracle, LightnessCurveToXYZAgreesWithLcms)
{
  // A curve that is not the identity: L* = 100 * v^0.8.
  sToneCurve lightness;
  lightness.table.resize(1024);
  for (size_t j = 0; j < 1024; ++j)
    lightness.table[j] = uint16_t(std::lround(std::pow(j / 1023.0, 0.8) * 65535.0));
  const std::array<sToneCurve, 3> xyz = LightnessCurveToXYZ(lightness);
  const sCurveParams params = lightness.curveParams();
  const cmsCIEXYZ d50{0.9642, 1.0, 0.8249};
  Worst worst;
  for (size_t i = 0; i < 4096; ++i) {
    const cmsCIELab lab{EvalCurve16(params, NodeInput(i, 4096), lightness.table.data()) * 100.0 / 65535.0, 0, 0};
    cmsCIEXYZ expected;
    cmsLab2XYZ(&d50, &expected, &lab);
    worst.add(std::fabs(xyz[0].table[i] - expected.X * 65535.0 / 0.9642));
    worst.add(std::fabs(xyz[1].table[i] - expected.Y * 65535.0));
    worst.add(std::fabs(xyz[2].table[i] - expected.Z * 65535.0 / 0.8249));
  }
  RecordProperty("worst", worst.text());
  EXPECT_LE(worst.value, 1.0);
}

TEST(ToneCurve, EmptyCurvesAreRefused)
{
  CmmTest::MessageCapture capture;
  const sToneCurve empty;
  EXPECT_TRUE(ReverseCurve(empty, 16).table.empty());
  EXPECT_TRUE(JoinCurves(empty, GammaCurve(16, 2.2)).table.empty());
  EXPECT_TRUE(LightnessCurveToXYZ(empty)[0].table.empty());
  sToneCurve resampled;
  ResampleCurve(resampled, 16);
  EXPECT_TRUE(resampled.table.empty());
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "JoinCurves: curve without entries"));
  EXPECT_EQ(capture.messages().size(), 4);
}

}  // namespace file_ToneCurveTest
