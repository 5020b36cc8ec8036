// The PCS adjustment stage: which routine each case gets, its coefficients
// against double-precision formulas and lcms2's adaptation, its evaluation,
// and the refusal of coefficients that profile data make unusable.

#include "cmm/ChromaticAdaptation.h"
#include "cmm/PCSConversion.h"
#include "MessageCapture.h"
#include "oracle/LcmsOracle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace file_PCSConversionTest {

using namespace Orbel::CMM;
using CmmOracle::Sampler;
using CmmOracle::ToLcms;
using CmmOracle::Worst;
using Routine = cPCSConversion::Routine;

namespace {

const sCIEXYZ kD65{0.9505f, 1.0f, 1.089f};
const sCIEXYZ kPaperWhite{0.88f, 0.92f, 0.75f};
const sCIEXYZ kInputBlack{0.004f, 0.0042f, 0.0035f};
const sCIEXYZ kOutputBlack{0.012f, 0.013f, 0.01f};
const sMatrix3 kIdentity = sMatrix3::identity();
const char* const kUnusable = "PCS adjustment left out: white or black point unusable";

struct Sides
{
  sCIEXYZ inputBlack = kInputBlack, inputWhite = kPaperWhite, inputIlluminant = kD50White;
  float adaptation = 1.0f;
  sMatrix3 inputCAM = kIdentity;
  sCIEXYZ outputBlack = kOutputBlack, outputWhite = kD50White, outputIlluminant = kD50White;
  sMatrix3 outputCAM = kIdentity;
};

cPCSConversion Choose(const Sides& s, bool absolute, int inKind, int outKind, bool bpc)
{
  cPCSConversion stage;
  ChoosePCSConversion(stage, absolute, inKind, s.inputBlack, s.inputWhite, s.inputIlluminant, s.adaptation,
                      s.inputCAM, outKind, s.outputBlack, s.outputWhite, s.outputIlluminant, s.outputCAM, bpc);
  return stage;
}

void InverseByCofactors(const sMatrix3& m, double out[3][3])
{
  const auto c = [&](int r0, int r1, int c0, int c1) {
    return double(m[r0][c0]) * m[r1][c1] - double(m[r0][c1]) * m[r1][c0];
  };
  const double det = m[0][0] * c(1, 2, 1, 2) - m[0][1] * c(1, 2, 0, 2) + m[0][2] * c(1, 2, 0, 1);
  out[0][0] = c(1, 2, 1, 2) / det;  out[0][1] = -c(0, 2, 1, 2) / det; out[0][2] = c(0, 1, 1, 2) / det;
  out[1][0] = -c(1, 2, 0, 2) / det; out[1][1] = c(0, 2, 0, 2) / det;  out[1][2] = -c(0, 1, 0, 2) / det;
  out[2][0] = c(1, 2, 0, 1) / det;  out[2][1] = -c(0, 2, 0, 1) / det; out[2][2] = c(0, 1, 0, 1) / det;
}

double Fixed(int32_t v)
{
  return v / 65536.0;
}

} // namespace

TEST(PCSConversion, RoutineOfEachCase)
{
  const Routine none = nullptr;
  const Routine xyz = &cPCSConversion::ScaleXYZ;
  const Routine lab = &cPCSConversion::ScaleLab;
  const Routine toLab = &cPCSConversion::ScaleXYZToLab;
  const Routine toXYZ = &cPCSConversion::ScaleLabToXYZ;
  const struct
  {
    int in, out;
    bool absolute, bpc;
    Routine expected;
  } rows[] = {
      {kPcsXYZ, kPcsXYZ, true, false, xyz},  {kPcsXYZ, kPcsXYZ, true, true, xyz},
      {kPcsXYZ, kPcsXYZ, false, false, none}, {kPcsXYZ, kPcsXYZ, false, true, xyz},
      {kPcsXYZ, kPcsLab, true, false, toLab}, {kPcsXYZ, kPcsLab, false, false, toLab},
      {kPcsXYZ, kPcsLab, false, true, toLab}, {kPcsLab, kPcsXYZ, true, true, toXYZ},
      {kPcsLab, kPcsXYZ, false, false, toXYZ}, {kPcsLab, kPcsXYZ, false, true, toXYZ},
      {kPcsLab, kPcsLab, true, false, lab},  {kPcsLab, kPcsLab, false, false, none},
      {kPcsLab, kPcsLab, false, true, lab},  {kPcsXYZ, 2, true, true, none},
      {kPcsLab, -1, false, false, none},
  };
  for (const auto& row : rows) {
    const cPCSConversion stage = Choose(Sides(), row.absolute, row.in, row.out, row.bpc);
    EXPECT_EQ(stage.routine, row.expected) << row.in << " to " << row.out << " absolute " << row.absolute
                                           << " bpc " << row.bpc;
  }
}

TEST(PCSConversion, IdentityIsDetected)
{
  Sides same;
  same.inputWhite = same.outputWhite = kPaperWhite;
  EXPECT_EQ(Choose(same, true, kPcsXYZ, kPcsXYZ, false).routine, nullptr);
  EXPECT_EQ(Choose(same, true, kPcsLab, kPcsLab, true).routine, nullptr);
  // Between spaces the conversion stays, with the identity matrix.
  const cPCSConversion toLab = Choose(same, true, kPcsXYZ, kPcsLab, false);
  EXPECT_EQ(toLab.routine, &cPCSConversion::ScaleXYZToLab);
  EXPECT_EQ(toLab.matrix[0][0], 65536);
  EXPECT_EQ(toLab.matrix[0][1], 0);
}

TEST(PCSConversion, ScaleXYZIdentityKeepsCodes)
{
  cPCSConversion stage;
  stage.routine = &cPCSConversion::ScaleXYZ;
  stage.matrix[0][0] = stage.matrix[1][1] = stage.matrix[2][2] = 65536;
  for (uint16_t code : {uint16_t(0), uint16_t(1), uint16_t(32768), uint16_t(0xFFFF)}) {
    const uint16_t in[3] = {code, code, code};
    uint16_t out[3];
    stage.eval(in, out);
    EXPECT_EQ(out[0], code);
    EXPECT_EQ(out[2], code);
  }
}

TEST(PCSConversion, WithoutRoutineValuesPassUnchanged)
{
  const cPCSConversion stage = Choose(Sides(), false, kPcsLab, kPcsLab, false);
  ASSERT_EQ(stage.routine, nullptr);
  const uint16_t in[3] = {1234, 40000, 65535};
  uint16_t out[3];
  stage.eval(in, out);
  EXPECT_EQ(out[0], 1234);
  EXPECT_EQ(out[1], 40000);
  EXPECT_EQ(out[2], 65535);
}

TEST(PCSConversion, AbsoluteScalingCoefficients)
{
  // A paper white read without adaptation against a D65 white adapted to D50.
  Sides sides;
  sides.inputWhite = kPaperWhite;
  sides.outputWhite = kD65;
  ASSERT_TRUE(ChromaticAdaptationMatrix(sides.outputCAM, kD65, kD50White));
  sides.inputCAM[0][1] = 0.01f; // not diagonal, so the inverse matters

  // Win and Wout in double from the same float matrices.
  double win[3] = {}, wout[3] = {};
  const float inW[3] = {kPaperWhite.X, kPaperWhite.Y, kPaperWhite.Z};
  const float outW[3] = {kD65.X, kD65.Y, kD65.Z};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      win[i] += double(sides.inputCAM[i][j]) * inW[j];
      wout[i] += double(sides.outputCAM[i][j]) * outW[j];
    }

  for (float adaptation : {1.0f, 0.5f}) {
    sides.adaptation = adaptation;
    const cPCSConversion stage = Choose(sides, true, kPcsXYZ, kPcsXYZ, true);
    ASSERT_EQ(stage.routine, &cPCSConversion::ScaleXYZ);
    double expected[3][3] = {};
    if (adaptation == 1.0f) {
      for (int k = 0; k < 3; ++k)
        expected[k][k] = win[k] / wout[k];
    } else {
      // inverse(CAMin) x S x CAMout, the inverse by cofactors in double.
      double inv[3][3];
      InverseByCofactors(sides.inputCAM, inv);
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          for (int k = 0; k < 3; ++k)
            expected[i][j] += inv[i][k] * (win[k] / wout[k]) * sides.outputCAM[k][j];
    }
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(Fixed(stage.matrix[i][j]), expected[i][j], 2.0 / 65536) << adaptation << " " << i << j;
      EXPECT_EQ(stage.offset[i], 0);
    }
  }
}

TEST(PCSConversion, BlackPointCompensationCoefficients)
{
  Sides sides;
  sides.inputIlluminant = {0.9642f, 1.0f, 0.8249f};
  sides.outputWhite = kD65;
  const cPCSConversion stage = Choose(sides, false, kPcsLab, kPcsLab, true);
  ASSERT_EQ(stage.routine, &cPCSConversion::ScaleLab);

  const auto adapt = [](const sCIEXYZ& black, const sCIEXYZ& from, const sCIEXYZ& to) {
    cmsCIEXYZ out;
    const cmsCIEXYZ b = ToLcms(black), f = ToLcms(from), t = ToLcms(to);
    EXPECT_TRUE(cmsAdaptToIlluminant(&out, &f, &t, &b));
    return out;
  };
  const cmsCIEXYZ bin = adapt(sides.inputBlack, sides.inputWhite, sides.inputIlluminant);
  const cmsCIEXYZ bout = adapt(sides.outputBlack, sides.outputWhite, sides.outputIlluminant);
  const double bIn[3] = {bin.X, bin.Y, bin.Z}, bOut[3] = {bout.X, bout.Y, bout.Z};
  const double iIn[3] = {sides.inputIlluminant.X, sides.inputIlluminant.Y, sides.inputIlluminant.Z};
  const double iOut[3] = {sides.outputIlluminant.X, sides.outputIlluminant.Y, sides.outputIlluminant.Z};
  for (int k = 0; k < 3; ++k) {
    const double t = bIn[k] - iIn[k];
    EXPECT_NEAR(Fixed(stage.matrix[k][k]), (bOut[k] - iOut[k]) / t, 2.0 / 65536) << k;
    EXPECT_NEAR(Fixed(stage.offset[k]), -iOut[k] * (bOut[k] - bIn[k]) / t, 2.0 / 65536) << k;
    for (int j = 0; j < 3; ++j) {
      if (j != k) {
        EXPECT_EQ(stage.matrix[k][j], 0);
      }
    }
  }
}

TEST(PCSConversion, ScaleXYZAgainstRealArithmetic)
{
  cPCSConversion stage;
  stage.routine = &cPCSConversion::ScaleXYZ;
  const int32_t m[3][3] = {{70000, -3000, 1200}, {-500, 64000, 800}, {300, 2000, 52000}};
  const int32_t offset[3] = {-400, 650, 1};
  std::copy(&m[0][0], &m[0][0] + 9, &stage.matrix[0][0]);
  std::copy(offset, offset + 3, stage.offset);
  Sampler sampler(1406);
  Worst worst;
  for (int n = 0; n < 100000; ++n) {
    const uint16_t in[3] = {sampler.edgeCode(), sampler.edgeCode(), sampler.edgeCode()};
    uint16_t out[3];
    stage.eval(in, out);
    for (int k = 0; k < 3; ++k) {
      double y = Fixed(offset[k]);
      for (int j = 0; j < 3; ++j)
        y += Fixed(m[k][j]) * (in[j] / 32768.0);
      const double expected = std::clamp(y * 32768.0, 0.0, 65535.0);
      worst.add(std::fabs(out[k] - expected));
    }
  }
  RecordProperty("worst", worst.text());
  // Fixed-point rounding of the product plus the truncation of w >> 1.
  EXPECT_LE(worst.value, 1.0);
}

TEST(PCSConversion, SpaceChangesAgreeWithLcms)
{
  Sides same;
  same.inputWhite = same.outputWhite = kPaperWhite;
  const cPCSConversion toLab = Choose(same, false, kPcsXYZ, kPcsLab, false);
  const cPCSConversion toXYZ = Choose(same, false, kPcsLab, kPcsXYZ, false);
  const cmsCIEXYZ d50{0.9642, 1.0, 0.8249};
  Sampler sampler(1407);
  Worst labWorst, xyzWorst;
  for (int n = 0; n < 100000; ++n) {
    // Y up to 1.0: beyond L* 100 the two encodings part on purpose.
    const uint16_t xyz[3] = {uint16_t(sampler.integer(0, 32000)), uint16_t(sampler.integer(0, 32768)),
                             uint16_t(sampler.integer(0, 28000))};
    uint16_t ours[3], theirs[3];
    toLab.eval(xyz, ours);
    cmsCIEXYZ f;
    cmsCIELab lab;
    cmsXYZEncoded2Float(&f, xyz);
    cmsXYZ2Lab(&d50, &lab, &f);
    cmsFloat2LabEncodedV2(theirs, &lab);
    for (int k = 0; k < 3; ++k)
      labWorst.add(std::abs(ours[k] - theirs[k]));

    const uint16_t labCodes[3] = {uint16_t(sampler.integer(0, 0xFF00)), sampler.code(), sampler.code()};
    toXYZ.eval(labCodes, ours);
    cmsLabEncoded2FloatV2(&lab, labCodes);
    cmsLab2XYZ(&d50, &f, &lab);
    f.X = std::max(0.0, f.X); // ours limits the linear branch at 0
    f.Y = std::max(0.0, f.Y);
    f.Z = std::max(0.0, f.Z);
    if (f.Y == 0.0)
      continue; // lcms2 zeroes X and Z too; CIETest's rows cover Y = 0
    cmsFloat2XYZEncoded(theirs, &f);
    for (int k = 0; k < 3; ++k)
      xyzWorst.add(std::abs(ours[k] - theirs[k]));
  }
  const uint16_t zero[3] = {0, 0, 0};
  uint16_t out[3];
  toLab.eval(zero, out);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(out[1], 0x8000);
  EXPECT_EQ(out[2], 0x8000);
  RecordProperty("lab_worst", labWorst.text());
  RecordProperty("xyz_worst", xyzWorst.text());
  EXPECT_LE(labWorst.value, 1.0);
  EXPECT_LE(xyzWorst.value, 1.0);
}

// Unusable coefficients leave the scaling out: within one space the values
// pass unchanged, between spaces the conversion stays (XYZ codes passed on as
// Lab codes would be a wrong colour), with identity scaling.
TEST(PCSConversion, UnusableCoefficientsLeaveTheScalingOut)
{
  Sides zeroWhite;
  zeroWhite.outputWhite = {0.9642f, 0.0f, 0.8249f};
  Sides blackOnIlluminant;
  blackOnIlluminant.inputBlack = blackOnIlluminant.inputIlluminant = kD50White;
  blackOnIlluminant.inputWhite = kD50White;
  Sides singular;
  singular.adaptation = 0.5f;
  singular.inputCAM = sMatrix3();
  Sides huge;
  huge.outputWhite = {1e-6f, 1.0f, 1.0f};
  Sides notANumber;
  notANumber.inputWhite.X = std::numeric_limits<float>::quiet_NaN();

  const struct
  {
    const char* name;
    Sides sides;
    bool absolute, bpc;
  } rows[] = {
      {"zero output white component", zeroWhite, true, false},
      {"black point on the illuminant", blackOnIlluminant, false, true},
      {"singular adaptation matrix", singular, true, false},
      {"ratio beyond 16.16", huge, true, false},
      {"NaN white", notANumber, true, false},
  };
  const cmsCIEXYZ d50{0.9642, 1.0, 0.8249};
  for (const auto& row : rows) {
    for (int inKind : {kPcsXYZ, kPcsLab}) {
      for (int outKind : {kPcsXYZ, kPcsLab}) {
        SCOPED_TRACE(std::string(row.name) + (inKind == kPcsXYZ ? ", from XYZ" : ", from Lab")
                     + (outKind == kPcsXYZ ? " to XYZ" : " to Lab"));
        CmmTest::MessageCapture capture;
        const cPCSConversion stage = Choose(row.sides, row.absolute, inKind, outKind, row.bpc);
        EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", kUnusable));
        const uint16_t in[3] = {12000, 30000, 27000};
        uint16_t out[3];
        stage.eval(in, out);
        if (inKind == outKind) {
          EXPECT_EQ(stage.routine, nullptr);
          EXPECT_EQ(out[0], in[0]);
          EXPECT_EQ(out[1], in[1]);
          EXPECT_EQ(out[2], in[2]);
          continue;
        }
        uint16_t theirs[3];
        if (inKind == kPcsXYZ) {
          cmsCIEXYZ f;
          cmsCIELab lab;
          cmsXYZEncoded2Float(&f, in);
          cmsXYZ2Lab(&d50, &lab, &f);
          cmsFloat2LabEncodedV2(theirs, &lab);
        } else {
          cmsCIEXYZ f;
          cmsCIELab lab;
          cmsLabEncoded2FloatV2(&lab, in);
          cmsLab2XYZ(&d50, &f, &lab);
          cmsFloat2XYZEncoded(theirs, &f);
        }
        for (int k = 0; k < 3; ++k)
          EXPECT_NEAR(out[k], theirs[k], 1) << k;
      }
    }
  }
}

TEST(PCSConversion, ResetAndSwap)
{
  cPCSConversion a = Choose(Sides(), true, kPcsXYZ, kPcsXYZ, false);
  cPCSConversion b;
  ASSERT_NE(a.routine, nullptr);
  const int32_t m00 = a.matrix[0][0];
  a.swap(b);
  EXPECT_EQ(a.routine, nullptr);
  EXPECT_EQ(a.matrix[0][0], 0);
  EXPECT_EQ(b.routine, &cPCSConversion::ScaleXYZ);
  EXPECT_EQ(b.matrix[0][0], m00);
  b.reset();
  EXPECT_EQ(b.routine, nullptr);
  EXPECT_EQ(b.matrix[0][0], 0);
}

TEST(PCSConversionDeathTest, UnknownInputKindIsFatal)
{
  EXPECT_DEATH(Choose(Sides(), false, 2, kPcsXYZ, false), "\\(internal\\) phase error");
}

}  // namespace file_PCSConversionTest
