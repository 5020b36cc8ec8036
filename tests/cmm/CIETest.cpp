// Lab and XYZ conversions, their 16-bit encodings and the colour difference:
// fixed values and edges first, then LittleCMS on seeded samples.

#include "cmm/CIE.h"
#include "cmm/FixedPoint.h"
#include "oracle/LcmsOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace file_CIETest {

using namespace Orbel::CMM;
using CmmOracle::Sampler;
using CmmOracle::ToLcms;
using CmmOracle::Worst;

namespace {

const cmsCIEXYZ kLcmsD50{0.9642, 1.0, 0.8249};

struct LabCodesRow
{
  const char* name;
  sCIELab lab;
  uint16_t codes[3];
};

const LabCodesRow kLabCodes[] = {
    {"white", {100.0f, 0.0f, 0.0f}, {0xFF00, 0x8000, 0x8000}},
    {"clipped a and b", {50.0f, -200.0f, 300.0f}, {32640, 0, 65535}},
    {"negative L", {-3.0f, 0.0f, 0.0f}, {0, 0x8000, 0x8000}},
    {"L above 100", {250.0f, 0.0f, 0.0f}, {0xFF00, 0x8000, 0x8000}},
    {"a just below -128", {0.0f, -128.001f, 127.9961f}, {0, 0, 65535}},
    {"NaN", {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), 0.0f}, {0, 0, 0x8000}},
};

struct XYZCodesRow
{
  const char* name;
  sCIEXYZ xyz;
  uint16_t codes[3];
};

const XYZCodesRow kXYZCodes[] = {
    {"clipped X", {3.0f, 1.0f, 0.5f}, {65535, 32768, 16384}},
    {"negative Y zeroes all", {1.0f, -0.1f, 1.0f}, {0, 0, 0}},
    {"Y zero keeps X and Z", {0.5f, 0.0f, 0.25f}, {16384, 0, 8192}},
    {"negative X", {-0.5f, 0.5f, 2.0f}, {0, 16384, 65535}},
    {"largest code", {1.99996f, 1.99997f, 1.9999f}, {65535, 65535, 65533}},
    {"infinity and NaN", {std::numeric_limits<float>::infinity(), 0.5f, std::numeric_limits<float>::quiet_NaN()},
     {65535, 16384, 0}},
};

} // namespace

TEST(CIEEncoding, LabCodesOfKnownValues)
{
  for (const LabCodesRow& row : kLabCodes) {
    uint16_t codes[3];
    EncodeLab16(row.lab, codes);
    EXPECT_EQ(codes[0], row.codes[0]) << row.name;
    EXPECT_EQ(codes[1], row.codes[1]) << row.name;
    EXPECT_EQ(codes[2], row.codes[2]) << row.name;
  }
}

TEST(CIEEncoding, XYZCodesOfKnownValues)
{
  for (const XYZCodesRow& row : kXYZCodes) {
    uint16_t codes[3];
    EncodeXYZ16(row.xyz, codes);
    EXPECT_EQ(codes[0], row.codes[0]) << row.name;
    EXPECT_EQ(codes[1], row.codes[1]) << row.name;
    EXPECT_EQ(codes[2], row.codes[2]) << row.name;
  }
}

TEST(CIEEncoding, DecodingIsExactForEveryCode)
{
  for (uint32_t c = 0; c <= 65535; ++c) {
    const uint16_t codes[3] = {uint16_t(c), uint16_t(c), uint16_t(c)};
    const sCIELab lab = DecodeLab16(codes);
    ASSERT_NEAR(lab.L, c * 100.0 / 65280.0, 1e-5) << c;
    ASSERT_EQ(lab.a, float(c / 256.0 - 128.0)) << c;
    const sCIEXYZ xyz = DecodeXYZ16(codes);
    ASSERT_EQ(xyz.Y, float(c / 32768.0)) << c;
  }
}

TEST(CIEEncoding, SaturatingRoundingOfEdgeValues)
{
  const struct
  {
    float v;
    uint16_t expected;
  } rows[] = {
      {std::numeric_limits<float>::quiet_NaN(), 0}, {-std::numeric_limits<float>::infinity(), 0},
      {-0.7f, 0}, {0.49999997f, 0}, {0.5f, 1}, {1.5f, 2}, {2.4999998f, 2}, {32767.5f, 32768},
      {65534.49f, 65534}, {65534.5f, 65535}, {65535.0f, 65535}, {70000.0f, 65535},
      {std::numeric_limits<float>::infinity(), 65535},
  };
  for (const auto& row : rows)
    EXPECT_EQ(SaturateRoundWord(row.v), row.expected) << row.v;
}

TEST(CIEConversion, EdgeValues)
{
  const sCIEXYZ black = LabToXYZ({0.0f, 0.0f, 0.0f});
  EXPECT_EQ(black.X, 0.0f);
  EXPECT_EQ(black.Y, 0.0f);
  EXPECT_EQ(black.Z, 0.0f);
  const sCIEXYZ white = LabToXYZ({100.0f, 0.0f, 0.0f});
  EXPECT_FLOAT_EQ(white.X, 0.9642f);
  EXPECT_FLOAT_EQ(white.Y, 1.0f);
  EXPECT_FLOAT_EQ(white.Z, 0.8249f);
  const sCIEXYZ below = LabToXYZ({-1.0f, 20.0f, 20.0f});
  EXPECT_EQ(below.X + below.Y + below.Z, 0.0f);
  // Far outside the gamut the linear branch would go negative: limited to 0.
  const sCIEXYZ clamped = LabToXYZ({10.0f, -120.0f, 120.0f});
  EXPECT_EQ(clamped.X, 0.0f);
  EXPECT_EQ(clamped.Z, 0.0f);

  const sCIELab lab = XYZToLab(kD50White);
  EXPECT_NEAR(lab.L, 100.0f, 2e-5f);
  EXPECT_NEAR(lab.a, 0.0f, 2e-5f);
  EXPECT_NEAR(lab.b, 0.0f, 2e-5f);
  const sCIELab tiny = XYZToLab({1e-7f, 1e-7f, 1e-7f});
  EXPECT_EQ(tiny.L, 0.0f);
  EXPECT_EQ(tiny.a, 0.0f);
  EXPECT_EQ(tiny.b, 0.0f);
}

TEST(CIEConversion, CubeRootAcrossExponents)
{
  // Every residue of the exponent modulo 3 and both sides of the linear
  // branch: L* = 116 cbrt(Y) - 16, checked in double precision.
  for (double y = 0.0089; y < 40.0; y *= 1.0137) {
    const sCIELab lab = XYZToLab({0.0f, float(y), 0.0f});
    ASSERT_NEAR(lab.L, 116.0 * std::cbrt(float(y)) - 16.0, 2e-4 * std::max(1.0, std::cbrt(y))) << y;
  }
}

TEST(CIEOracle, XYZToLabAgreesWithLcms)
{
  Sampler sampler(1401);
  Worst worst;
  for (int i = 0; i < 200000; ++i) {
    const sCIEXYZ xyz = i % 4 == 0 ? sCIEXYZ{sampler.uniformF(0, 0.02f), sampler.uniformF(0, 0.02f), sampler.uniformF(0, 0.02f)}
                                   : sampler.xyz(1.5f);
    const sCIELab ours = XYZToLab(xyz);
    cmsCIELab theirs;
    const cmsCIEXYZ in = ToLcms(xyz);
    cmsXYZ2Lab(&kLcmsD50, &theirs, &in);
    worst.add(std::fabs(ours.L - theirs.L));
    worst.add(std::fabs(ours.a - theirs.a));
    worst.add(std::fabs(ours.b - theirs.b));
  }
  RecordProperty("worst", worst.text());
  // About twice the measured worst case, 9.2e-5 (the rational cube root in
  // single precision).
  EXPECT_LE(worst.value, 2e-4);
}

TEST(CIEOracle, LabToXYZAgreesWithLcms)
{
  Sampler sampler(1402);
  Worst worst;
  for (int i = 0; i < 200000; ++i) {
    const sCIELab lab = sampler.lab();
    const sCIEXYZ ours = LabToXYZ(lab);
    cmsCIEXYZ theirs;
    const cmsCIELab in = ToLcms(lab);
    cmsLab2XYZ(&kLcmsD50, &theirs, &in);
    // Ours limits the linear branch at 0; lcms2 lets it go negative.
    worst.add(std::fabs(ours.X - std::max(0.0, theirs.X)));
    worst.add(std::fabs(ours.Y - std::max(0.0, theirs.Y)));
    worst.add(std::fabs(ours.Z - std::max(0.0, theirs.Z)));
  }
  RecordProperty("worst", worst.text());
  // About twice the measured worst case, 1.1e-6.
  EXPECT_LE(worst.value, 2.5e-6);
}

TEST(CIEOracle, EncodingsAgreeWithLcms)
{
  Sampler sampler(1403);
  Worst labWorst, xyzWorst;
  for (int i = 0; i < 200000; ++i) {
    // Above L* 100 ours stops at 0xFF00 while lcms2 goes on to 65535
    // (100.39): the known-value rows cover that range.
    const sCIELab lab{sampler.uniformF(-5.0f, 100.0f), sampler.uniformF(-140.0f, 140.0f),
                      sampler.uniformF(-140.0f, 140.0f)};
    uint16_t ours[3], theirs[3];
    EncodeLab16(lab, ours);
    const cmsCIELab lcmsLab = ToLcms(lab);
    cmsFloat2LabEncodedV2(theirs, &lcmsLab);
    for (int k = 0; k < 3; ++k)
      labWorst.add(std::abs(int(ours[k]) - int(theirs[k])));

    sCIEXYZ xyz{sampler.uniformF(-0.1f, 2.1f), sampler.uniformF(-0.1f, 2.1f), sampler.uniformF(-0.1f, 2.1f)};
    EncodeXYZ16(xyz, ours);
    const cmsCIEXYZ lcmsXYZ = ToLcms(xyz);
    cmsFloat2XYZEncoded(theirs, &lcmsXYZ);
    for (int k = 0; k < 3; ++k)
      xyzWorst.add(std::abs(int(ours[k]) - int(theirs[k])));
  }
  RecordProperty("lab_worst", labWorst.text());
  RecordProperty("xyz_worst", xyzWorst.text());
  // Lab: one code where the single-precision product lies within an ulp of a
  // half. XYZ scales by a power of two, exact in both: no difference at all
  // (Y = 0, where ours keeps X and Z, is a row of its own above).
  EXPECT_LE(labWorst.value, 1.0);
  EXPECT_EQ(xyzWorst.value, 0.0);
}

TEST(CIEOracle, DecodingsAgreeWithLcms)
{
  Worst worst; // in codes
  for (uint32_t c = 0; c <= 65535; ++c) {
    const uint16_t codes[3] = {uint16_t(c), uint16_t(c), uint16_t(c)};
    const sCIELab ours = DecodeLab16(codes);
    cmsCIELab theirs;
    cmsLabEncoded2FloatV2(&theirs, codes);
    worst.add(std::fabs(ours.L - theirs.L) * 652.8);
    worst.add(std::fabs(ours.a - theirs.a) * 256.0);
    const sCIEXYZ xyz = DecodeXYZ16(codes);
    cmsCIEXYZ theirXYZ;
    cmsXYZEncoded2Float(&theirXYZ, codes);
    worst.add(std::fabs(xyz.X - theirXYZ.X) * 32768.0);
  }
  RecordProperty("worst", worst.text());
  // About twice the measured worst case, 0.0024 codes (single against double
  // precision).
  EXPECT_LE(worst.value, 0.005);
}

TEST(CIEDeltaE, KnownValues)
{
  EXPECT_FLOAT_EQ(DeltaE({50, 0, 0}, {50, 3, 4}), 5.0f);
  EXPECT_EQ(DeltaE({50, 201, 0}, {50, 0, 0}), 65536.0f);
  EXPECT_EQ(DeltaE({50, 0, 0}, {50, 0, -200.5f}), 65536.0f);
  EXPECT_EQ(DeltaE({-0.5f, 0, 0}, {50, 0, 0}), 65536.0f);
  EXPECT_FLOAT_EQ(DeltaE({0, -200, 200}, {0, 200, -200}), std::sqrt(320000.0f));
}

TEST(CIEOracle, DeltaEAgreesWithLcms)
{
  Sampler sampler(1404);
  Worst worst; // relative
  for (int i = 0; i < 200000; ++i) {
    const sCIELab a{sampler.uniformF(0, 100), sampler.uniformF(-200, 200), sampler.uniformF(-200, 200)};
    sCIELab b = a;
    // Small differences as well as large ones.
    const float spread = i % 2 ? 0.5f : 150.0f;
    b.L = std::max(0.0f, a.L + sampler.uniformF(-spread, spread));
    b.a = std::clamp(a.a + sampler.uniformF(-spread, spread), -200.0f, 200.0f);
    b.b = std::clamp(a.b + sampler.uniformF(-spread, spread), -200.0f, 200.0f);
    const cmsCIELab la = ToLcms(a), lb = ToLcms(b);
    const double theirs = cmsDeltaE(&la, &lb);
    if (theirs > 0.0)
      worst.add(std::fabs(DeltaE(a, b) - theirs) / theirs);
  }
  RecordProperty("worst", worst.text());
  // About twice the measured worst case, 1.5e-7.
  EXPECT_LE(worst.value, 3e-7);
}

TEST(CIEChromaticity, RoundTrip)
{
  const sCIEXYZ xyz = xyYToXYZ({0.3127f, 0.3290f, 1.0f});
  EXPECT_NEAR(xyz.X, 0.3127 / 0.3290, 1e-6);
  EXPECT_EQ(xyz.Y, 1.0f);
  EXPECT_NEAR(xyz.Z, (1 - 0.3127 - 0.3290) / 0.3290, 1e-6);
  const sCIExyY back = XYZToxyY(xyz);
  EXPECT_NEAR(back.x, 0.3127f, 1e-6f);
  EXPECT_NEAR(back.y, 0.3290f, 1e-6f);
  EXPECT_EQ(back.Y, 1.0f);
}

}  // namespace file_CIETest
