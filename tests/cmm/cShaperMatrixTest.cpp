// Matrix-shaper stages: the fixed-point edges of each direction, the
// identity detection of matrices and curve sets, the builders' failures, and
// device <-> XYZ and RGB -> RGB conversions against LittleCMS transforms of
// the same profile bytes.

#include "ProfileFixtures.h"
#include "oracle/LcmsOracle.h"

#include "cmm/BuiltinProfiles.h"
#include "cmm/ColorSpace.h"
#include "cmm/TagTypes.h"
#include "cmm/ToneCurve.h"
#include "cmm/cProfile.h"
#include "cmm/cShaperMatrix.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace file_cShaperMatrixTest {

using Orbel::CMM::BuildGrayInputShaper;
using Orbel::CMM::BuildGrayOutputShaper;
using Orbel::CMM::BuildInputShaper;
using Orbel::CMM::BuildOutputShaper;
using Orbel::CMM::BuildSmeltedShaper;
using Orbel::CMM::cProfile;
using Orbel::CMM::cShaperMatrix;
using Orbel::CMM::IccSignature;
using Orbel::CMM::sCIEXYZ;
using Orbel::CMM::sMatrix3;
using Orbel::CMM::sToneCurve;
using CmmOracle::LcmsProfile;
using CmmOracle::LcmsTransform;
using CmmOracle::Sampler;
using CmmOracle::Worst;

namespace {

constexpr int kToPcs = cShaperMatrix::ShaperToPcs;
constexpr int kFromPcs = cShaperMatrix::ShaperFromPcs;
constexpr int kSmelted = kToPcs | kFromPcs;

sToneCurve Table(std::vector<uint16_t> entries)
{
  sToneCurve c;
  c.table = std::move(entries);
  return c;
}

sToneCurve Line(size_t n, int offset = 0)
{
  std::vector<uint16_t> t(n);
  for (size_t j = 0; j < n; ++j) {
    const long v = std::lround(double(j) * 65535.0 / double(n - 1)) + offset;
    t[j] = uint16_t(std::min(65535L, std::max(0L, v)));
  }
  return Table(std::move(t));
}

sToneCurve Gamma(size_t n, double g)
{
  std::vector<uint16_t> t(n);
  for (size_t j = 0; j < n; ++j)
    t[j] = uint16_t(std::lround(std::pow(double(j) / double(n - 1), g) * 65535.0));
  return Table(std::move(t));
}

std::array<uint16_t, 3> Eval(const cShaperMatrix& s, uint16_t a, uint16_t b, uint16_t c)
{
  const uint16_t in[3] = {a, b, c};
  std::array<uint16_t, 3> out{};
  s.Evaluate(in, out.data());
  return out;
}

// An RGB profile of ours with the given colorants (columns of m) and curves.
cProfile::ptr_t RgbProfile(const sMatrix3& m, const sToneCurve& r, const sToneCurve& g, const sToneCurve& b)
{
  cProfile::ptr_t p(new cProfile);
  p->SetXYZTag(IccSignature("rXYZ"), {m[0][0], m[1][0], m[2][0]});
  p->SetXYZTag(IccSignature("gXYZ"), {m[0][1], m[1][1], m[2][1]});
  p->SetXYZTag(IccSignature("bXYZ"), {m[0][2], m[1][2], m[2][2]});
  p->SetCurveTag(IccSignature("rTRC"), r);
  p->SetCurveTag(IccSignature("gTRC"), g);
  p->SetCurveTag(IccSignature("bTRC"), b);
  return p;
}

const sMatrix3 kSomeColorants{{{0.4361f, 0.3851f, 0.1431f}, {0.2225f, 0.7169f, 0.0606f}, {0.0139f, 0.0971f, 0.7141f}}};

// Profiles as lcms2 writes them, read by us from the same bytes.
cProfile::ptr_t LoadLcms(cmsHPROFILE h)
{
  const QByteArray bytes = CmmOracle::LcmsProfileBytes(h);
  cProfile::ptr_t p(new cProfile);
  if (!p->LoadFromMemory(bytes.constData(), bytes.size()))
    return {};
  return p;
}

LcmsProfile LcmsWideRgb()
{
  // Wide-gamut primaries, D50 white, a 2.2 gamma on red and green and a
  // tabulated curve on blue, so the two profiles share nothing.
  const cmsCIExyYTRIPLE primaries = {{0.7347, 0.2653, 1.0}, {0.1152, 0.8264, 1.0}, {0.1566, 0.0177, 1.0}};
  CmmOracle::LcmsCurve g22(cmsBuildGamma(nullptr, 2.2));
  CmmOracle::LcmsCurve tab = CmmOracle::LcmsTabulated(Gamma(1024, 1.8).table);
  cmsToneCurve* curves[3] = {g22.get(), g22.get(), tab.get()};
  return LcmsProfile(cmsCreateRGBProfile(cmsD50_xyY(), &primaries, curves));
}

} // namespace

// --- the formulas' edges ------------------------------------------------------

TEST(ShaperMatrix, EmptyStageIsNotUsable)
{
  cShaperMatrix s;
  EXPECT_FALSE(s.isUsable());
  EXPECT_EQ(s.flags, 0);
}

TEST(ShaperMatrix, IdentityEdgesOfEachDirection)
{
  const struct
  {
    const char* name;
    int side;
    uint16_t in;
    uint16_t out;
  } rows[] = {
      {"to XYZ: device white is XYZ 1.0", kToPcs, 65535, 32768},
      {"to XYZ: black", kToPcs, 0, 0},
      {"to XYZ: below half is halved", kToPcs, 32767, 16383},
      {"to XYZ: half gains one before halving", kToPcs, 32768, 16384},
      {"from XYZ: 1.0 is device white", kFromPcs, 32768, 65535},
      {"from XYZ: 0.5 is device half", kFromPcs, 16384, 32768},
      {"from XYZ: beyond 1.0 clamps", kFromPcs, 65535, 65535},
      {"from XYZ: black", kFromPcs, 0, 0},
      {"neither side bit counts as from XYZ", 0, 32768, 65535},
  };
  for (const auto& row : rows) {
    cShaperMatrix s;
    s.Set(sMatrix3::identity(), nullptr, row.side);
    ASSERT_TRUE(s.isUsable()) << row.name;
    EXPECT_EQ(s.flags, row.side) << row.name;
    const auto out = Eval(s, row.in, row.in, row.in);
    EXPECT_EQ(out, (std::array<uint16_t, 3>{row.out, row.out, row.out})) << row.name;
  }
}

// Coefficients near the top of 16.16 (the inverse of near-collinear
// colorants, the reciprocal of a tiny gray white) put the matrix product
// within 32767 of INT32_MAX: narrowing it back to 0..65535 must saturate,
// not overflow. Expected values from the coefficient in double precision.
TEST(ShaperMatrix, NarrowingNearTheTopOfTheFixedRangeSaturates)
{
  const struct
  {
    const char* name;
    int side;
    float coefficient;
    uint16_t in;
  } rows[] = {
      {"from XYZ: 1.0 times the largest coefficient", kFromPcs, 32767.99f, 32768},
      {"from XYZ: half times it", kFromPcs, 32767.99f, 16384},
      {"from XYZ: one code times it", kFromPcs, 32767.99f, 1},
      {"from XYZ: black stays black", kFromPcs, 32767.99f, 0},
      {"from XYZ: saturated coefficient", kFromPcs, 1e9f, 32768},
      {"from XYZ: negative coefficient", kFromPcs, -32767.99f, 32768},
      {"smelted: device white times it", kSmelted, 32767.99f, 65535},
      {"smelted: one code times it", kSmelted, 32767.99f, 1},
  };
  for (const auto& row : rows) {
    sMatrix3 m = sMatrix3::identity();
    m[0][0] = row.coefficient;
    cShaperMatrix s;
    s.Set(m, nullptr, row.side);
    ASSERT_TRUE(s.isUsable()) << row.name;
    const double scale = row.side == kSmelted ? 65535.0 : 32768.0;
    const double c = std::min<double>(row.coefficient, 32768.0); // 16.16 saturates
    const double expected = std::clamp(c * double(row.in) / scale * 65535.0, 0.0, 65535.0);
    const auto out = Eval(s, row.in, 0, 0);
    EXPECT_NEAR(out[0], expected, 1.0) << row.name;
    EXPECT_EQ(out[1], 0) << row.name;
  }

  // A gray profile whose white has a tiny Y: every Y above 0 is beyond it.
  cProfile p;
  p.colorSpace = IccSignature("GRAY");
  p.illuminant = {0.96f, 1e-5f, 0.82f};
  p.SetCurveTag(IccSignature("kTRC"), Line(256));
  cShaperMatrix gray;
  ASSERT_TRUE(BuildOutputShaper(p, gray));
  EXPECT_EQ(Eval(gray, 0, 0, 0), (std::array<uint16_t, 3>{0, 0, 0}));
  for (uint16_t y : {1, 2, 100, 16384, 32767, 32768})
    EXPECT_EQ(Eval(gray, 0, y, 0), (std::array<uint16_t, 3>{65535, 65535, 65535})) << y;
}

TEST(ShaperMatrix, CurveInputOfFullScaleGivesTheLastEntry)
{
  // A falling curve whose last entry no interpolation would reach by chance.
  const sToneCurve c = Table({65535, 40000, 30000, 12345});
  const sToneCurve set[3] = {c, c, c};
  cShaperMatrix from;
  from.Set(sMatrix3::identity(), set, kFromPcs);
  EXPECT_EQ(from.flags, kFromPcs | cShaperMatrix::ShaperCurves);
  EXPECT_EQ(Eval(from, 32768, 32768, 32768)[1], 12345); // reaches the curve as 65535
  cShaperMatrix to;
  to.Set(sMatrix3::identity(), set, kToPcs);
  EXPECT_EQ(Eval(to, 65535, 65535, 65535)[0], 12345 / 2);
  EXPECT_EQ(Eval(to, 0, 0, 0)[0], 65535 / 2);
}

TEST(ShaperMatrix, MatrixNearTheIdentityIsDropped)
{
  const struct
  {
    const char* name;
    int row, col;
    float value;
    bool kept;
  } rows[] = {
      {"off-diagonal 0.00001", 0, 1, 0.00001f, false}, {"off-diagonal -0.00001", 2, 0, -0.00001f, false},
      {"off-diagonal 0.00002", 0, 1, 0.00002f, true},  {"diagonal 1.00002", 1, 1, 1.00002f, true},
      {"diagonal 0.999995", 2, 2, 0.999995f, false},    {"NaN", 1, 2, std::nanf(""), true},
  };
  for (const auto& row : rows) {
    sMatrix3 m = sMatrix3::identity();
    m[row.row][row.col] = row.value;
    cShaperMatrix s;
    s.Set(m, nullptr, kToPcs);
    EXPECT_EQ((s.flags & cShaperMatrix::ShaperMatrix) != 0, row.kept) << row.name;
    if (!row.kept) {
      EXPECT_EQ(s.matrix[row.row][row.col], row.row == row.col ? 65536 : 0) << row.name;
    }
  }
}

TEST(ShaperMatrix, MatrixElementsRoundHalfAwayFromZeroAndSaturate)
{
  sMatrix3 m;
  m[0][0] = 0.5f / 65536.0f;   // exactly half a step: away from zero
  m[0][1] = -0.5f / 65536.0f;
  m[0][2] = 1.25f;
  m[1][0] = 1e9f;              // a near-singular inverse's size
  m[1][1] = -1e9f;
  m[1][2] = std::nanf("");
  cShaperMatrix s;
  s.Set(m, nullptr, kFromPcs);
  EXPECT_EQ(s.matrix[0][0], 1);
  EXPECT_EQ(s.matrix[0][1], -1);
  EXPECT_EQ(s.matrix[0][2], 81920);
  EXPECT_EQ(s.matrix[1][0], INT32_MAX);
  EXPECT_EQ(s.matrix[1][1], INT32_MIN);
  EXPECT_EQ(s.matrix[1][2], 0);
}

TEST(ShaperMatrix, CurveSetsNearTheStraightLineAreDropped)
{
  const struct
  {
    const char* name;
    sToneCurve r, g, b;
    bool kept;
  } rows[] = {
      {"straight lines", Line(256), Line(4096), Line(2), false},
      {"within 3 above", Line(256, 3), Line(256, 3), Line(256, 3), false},
      {"within 3 below", Line(256, -3), Line(256, -3), Line(256, -3), false},
      {"4 off in the last channel", Line(256), Line(256), Line(256, 4), true},
      {"empty tables", Table({}), Table({}), Table({}), false},
      {"empty beside a line", Table({}), Line(16), Table({}), false},
      {"a gamma curve first", Gamma(256, 2.2), Line(256), Line(256), true},
      {"a single entry is a constant", Table({0}), Table({0}), Table({0}), true},
  };
  for (const auto& row : rows) {
    const sToneCurve set[3] = {row.r, row.g, row.b};
    cShaperMatrix s;
    s.Set(sMatrix3::identity(), set, kToPcs);
    EXPECT_EQ((s.flags & cShaperMatrix::ShaperCurves) != 0, row.kept) << row.name;
    if (!row.kept) {
      EXPECT_EQ(s.curveParams.entries, 0) << row.name;
      EXPECT_TRUE(s.curves[0].empty()) << row.name;
    } else {
      EXPECT_EQ(s.curveParams.entries, int32_t(s.curves[0].size())) << row.name;
    }
  }
  // One entry in the middle 4 off is enough.
  sToneCurve bump = Line(256);
  bump.table[100] += 4;
  EXPECT_FALSE(Orbel::CMM::IsNearIdentityTable(bump.table));
  bump.table[100] -= 1;
  EXPECT_TRUE(Orbel::CMM::IsNearIdentityTable(bump.table));
}

TEST(ShaperMatrix, TablesOfUnequalLengthEvaluateLikeTheirOwnCurves)
{
  const sToneCurve set[3] = {Gamma(2, 1.0), Gamma(4096, 2.2), Gamma(256, 1.6)};
  cShaperMatrix s;
  s.Set(sMatrix3::identity(), set, kFromPcs);
  ASSERT_EQ(s.flags, kFromPcs | cShaperMatrix::ShaperCurves);
  ASSERT_EQ(s.curveParams.entries, 4096);
  for (auto& t : s.curves)
    ASSERT_EQ(t.size(), 4096u);
  int worst = 0;
  for (uint32_t y = 0; y <= 32768; y += 7) {
    const auto out = Eval(s, uint16_t(y), uint16_t(y), uint16_t(y));
    const uint16_t device = uint16_t(std::min<uint32_t>(2 * y - ((2 * y + 32767) >> 16), 65535));
    for (int i = 0; i < 3; ++i) {
      // Each channel's own table, interpolated in double.
      const std::vector<uint16_t>& t = set[i].table;
      const double x = device / 65535.0 * double(t.size() - 1);
      const size_t k = std::min(size_t(x), t.size() - 2);
      const double expected = t[k] + (x - double(k)) * (double(t[k + 1]) - double(t[k]));
      worst = std::max(worst, int(std::lround(std::fabs(out[size_t(i)] - expected))));
    }
  }
  // Nodes of the 256-entry table fall between the 4096 new ones: the kinks
  // there are cut by at most a few codes.
  EXPECT_LE(worst, 3);
}

TEST(ShaperMatrix, SmeltedWithSameColorantsAndStraightCurvesIsTheIdentity)
{
  auto a = RgbProfile(kSomeColorants, Line(256, 2), Line(1024), Line(2));
  auto b = RgbProfile(kSomeColorants, Line(4096), Line(256, -3), Line(16));
  cShaperMatrix s;
  ASSERT_TRUE(BuildSmeltedShaper(*a, *b, s));
  EXPECT_EQ(s.flags, kSmelted);
  for (uint32_t v = 0; v <= 65535; ++v) {
    const uint16_t w = uint16_t(65535 - v);
    const auto out = Eval(s, uint16_t(v), w, uint16_t(v ^ 0x5555));
    ASSERT_EQ(out, (std::array<uint16_t, 3>{uint16_t(v), w, uint16_t(v ^ 0x5555)})) << v;
  }
}

// A row of pixels gives each pixel's own values, whatever the stage: runs
// where one, two or all three inputs repeat (grid rows), none repeats, and
// the first pixel's inputs at the values a fresh row starts from.
TEST(ShaperMatrix, RowsEvaluateLikeEachPixel)
{
  const sToneCurve gamma[3] = {Gamma(1024, 2.2), Gamma(4096, 1.8), Gamma(256, 0.45)};
  const sToneCurve inverse[3] = {Gamma(4096, 1 / 2.2), Gamma(1024, 1 / 1.8), Gamma(4096, 1.0 / 0.45)};
  const sMatrix3 mixing{{{0.8f, 0.15f, 0.05f}, {0.1f, 0.85f, 0.05f}, {0.02f, 0.08f, 0.9f}}};
  struct Stage
  {
    const char* name;
    cShaperMatrix s;
  };
  std::vector<Stage> stages(6);
  stages[0].name = "smelted, both curve sets and a matrix";
  stages[0].s.SetSmelted(mixing, gamma, inverse, kSmelted);
  stages[1].name = "smelted, input curves only";
  stages[1].s.SetSmelted(sMatrix3::identity(), gamma, nullptr, kSmelted);
  stages[2].name = "smelted, output curves only";
  stages[2].s.SetSmelted(mixing, nullptr, inverse, kSmelted);
  stages[3].name = "device to XYZ";
  stages[3].s.Set(mixing, gamma, kToPcs);
  stages[4].name = "XYZ to device";
  stages[4].s.Set(mixing, inverse, kFromPcs);
  stages[5].name = "joined from two profiles";
  ASSERT_TRUE(BuildSmeltedShaper(*RgbProfile(kSomeColorants, gamma[0], gamma[1], gamma[2]),
                                 *RgbProfile(mixing, inverse[0], gamma[0], inverse[2]), stages[5].s));
  // Runs of 33 pixels: the first two inputs held (a grid row), the first
  // held, none held, all held; black and white between them.
  std::mt19937 rng(33);
  std::vector<uint16_t> row;
  for (int run = 0; run < 16; ++run) {
    const int kind = run % 4;
    const uint16_t a = uint16_t(rng()), b = uint16_t(rng()), c = uint16_t(rng());
    for (int k = 0; k < 33; ++k) {
      const uint16_t varying[3] = {uint16_t(rng()), uint16_t(rng()), uint16_t(rng())};
      row.insert(row.end(), {kind == 2 ? varying[0] : a, kind == 1 || kind == 2 ? varying[1] : b,
                             kind == 3 ? c : varying[2]});
    }
    row.insert(row.end(), {0, 0, 0});
    row.insert(row.end(), {65535, 65535, 65535});
  }
  const int32_t count = int32_t(row.size() / 3);
  for (const Stage& stage : stages) {
    SCOPED_TRACE(stage.name);
    ASSERT_TRUE(stage.s.isUsable());
    std::vector<uint16_t> byRow(row.size()), each(row.size());
    stage.s.EvaluateRow(row.data(), byRow.data(), count);
    for (int32_t p = 0; p < count; ++p)
      stage.s.Evaluate(row.data() + 3 * p, each.data() + 3 * p);
    ASSERT_EQ(byRow, each);
  }
}

TEST(ShaperMatrix, BuildersFailWithoutTheirTags)
{
  const uint32_t sigs[] = {IccSignature("rXYZ"), IccSignature("gXYZ"), IccSignature("bXYZ"),
                           IccSignature("rTRC"), IccSignature("gTRC"), IccSignature("bTRC")};
  auto full = RgbProfile(kSomeColorants, Gamma(256, 2.2), Gamma(256, 2.2), Gamma(256, 2.2));
  for (uint32_t missing : sigs) {
    auto p = RgbProfile(kSomeColorants, Gamma(256, 2.2), Gamma(256, 2.2), Gamma(256, 2.2));
    const auto it = p->tags.find(missing);
    Orbel::CMM::ReleaseTag(missing, it->second);
    p->tags.erase(it);
    cShaperMatrix s;
    s.Set(sMatrix3::identity(), nullptr, kToPcs); // a builder must empty a used stage
    EXPECT_FALSE(BuildInputShaper(*p, s)) << std::hex << missing;
    EXPECT_EQ(s.eval, nullptr);
    EXPECT_FALSE(BuildOutputShaper(*p, s));
    EXPECT_EQ(s.eval, nullptr);
    EXPECT_FALSE(BuildSmeltedShaper(*p, *full, s));
    EXPECT_FALSE(BuildSmeltedShaper(*full, *p, s));
    EXPECT_EQ(s.eval, nullptr);
  }

  cProfile none;
  cShaperMatrix s;
  EXPECT_FALSE(BuildInputShaper(none, s));
  EXPECT_FALSE(BuildOutputShaper(none, s));
  none.colorSpace = IccSignature("GRAY");
  EXPECT_FALSE(BuildInputShaper(none, s));
  EXPECT_FALSE(BuildOutputShaper(none, s));
  EXPECT_FALSE(s.isUsable());

  // Singular colorants: the input side still works, the output and joined
  // sides cannot invert them.
  sMatrix3 flat = kSomeColorants;
  for (int i = 0; i < 3; ++i)
    flat[i][2] = flat[i][0];
  auto singular = RgbProfile(flat, Gamma(256, 2.2), Gamma(256, 2.2), Gamma(256, 2.2));
  EXPECT_TRUE(BuildInputShaper(*singular, s));
  EXPECT_FALSE(BuildOutputShaper(*singular, s));
  EXPECT_FALSE(BuildSmeltedShaper(*full, *singular, s));
  EXPECT_TRUE(BuildSmeltedShaper(*singular, *full, s));
}

TEST(ShaperMatrix, GrayOutputReadsYRelativeToTheWhite)
{
  // A straight gray curve: the reversed curves drop out, so the output is
  // what reaches them.
  cProfile p;
  p.colorSpace = IccSignature("GRAY");
  p.illuminant = {0.3f, 1.0f, 1.7f};
  p.SetCurveTag(IccSignature("kTRC"), Line(256));
  cShaperMatrix s;
  ASSERT_TRUE(BuildOutputShaper(p, s));
  EXPECT_EQ(s.flags, kFromPcs | cShaperMatrix::ShaperMatrix);
  EXPECT_EQ(Eval(s, 12345, 16384, 54321), (std::array<uint16_t, 3>{32768, 32768, 32768}));
  EXPECT_EQ(Eval(s, 0, 32768, 65535), (std::array<uint16_t, 3>{65535, 65535, 65535}));
  EXPECT_EQ(Eval(s, 65535, 0, 65535), (std::array<uint16_t, 3>{0, 0, 0}));

  // And the input side is the white times the curve value.
  ASSERT_TRUE(BuildInputShaper(p, s));
  const auto xyz = Eval(s, 65535, 65535, 65535);
  EXPECT_NEAR(xyz[0], 0.3 * 32768, 1);
  EXPECT_NEAR(xyz[1], 32768, 1);
  EXPECT_NEAR(xyz[2], 1.7 * 32768, 1);

  // With a Lab connection space the curves are the lightness tables.
  p.pcs = IccSignature("Lab ");
  ASSERT_TRUE(BuildInputShaper(p, s));
  EXPECT_EQ(s.curveParams.entries, 4096);
  ASSERT_TRUE(BuildOutputShaper(p, s));
  EXPECT_EQ(s.curveParams.entries, 4096);
}

TEST(ShaperMatrix, CopySwapAndRelease)
{
  auto p = RgbProfile(kSomeColorants, Gamma(256, 2.2), Gamma(512, 1.8), Gamma(256, 2.2));
  cShaperMatrix a;
  ASSERT_TRUE(BuildInputShaper(*p, a));
  const auto expected = Eval(a, 1000, 30000, 60000);
  cShaperMatrix b;
  b.swap(a);
  EXPECT_FALSE(a.isUsable());
  ASSERT_TRUE(b.isUsable());
  EXPECT_EQ(Eval(b, 1000, 30000, 60000), expected);
  const cShaperMatrix c = b;
  b.Release();
  EXPECT_FALSE(b.isUsable());
  EXPECT_EQ(b.flags, 0);
  EXPECT_TRUE(b.curves[1].empty());
  EXPECT_EQ(Eval(c, 1000, 30000, 60000), expected);
}

TEST(ShaperMatrixDeathTest, FlagsOutsideTheTableAreFatal)
{
  // Input curves belong to a joined stage only.
  const sToneCurve g[3] = {Gamma(16, 2.2), Gamma(16, 2.2), Gamma(16, 2.2)};
  cShaperMatrix s;
  EXPECT_DEATH(s.SetSmelted(sMatrix3::identity(), g, nullptr, kToPcs), "Unexpected flag combination: c\n");
  EXPECT_DEATH(s.SetSmelted(sMatrix3::identity(), g, nullptr, kFromPcs), "Unexpected flag combination: 14\n");
}

// --- against LittleCMS ----------------------------------------------------------

namespace {


// Device codes through an inverse curve are steep near black (for a pure
// gamma the slope is unbounded: one XYZ code near 0 spans hundreds of device
// codes, and our reversed tables are interpolated linearly there). Device
// results are therefore compared in two ways: as codes where every channel
// of lcms2's result is at least kLitCode, and everywhere by the XYZ that
// lcms2 computes from both results (double precision, in XYZ codes).
constexpr int kLitCode = 2048;

struct DeviceDifference
{
  Worst lit;  // device codes, channels above black
  Worst xyz;  // XYZ codes of both results
};

void AddDeviceDifference(DeviceDifference& d, cmsHTRANSFORM toXYZDouble, const uint16_t ours[3],
                         const uint16_t lcms[3], int channels)
{
  bool lit = true;
  for (int i = 0; i < channels; ++i)
    lit = lit && lcms[i] >= kLitCode;
  if (lit) {
    for (int i = 0; i < channels; ++i)
      d.lit.add(std::abs(int(ours[i]) - int(lcms[i])));
  }
  cmsCIEXYZ a;
  cmsCIEXYZ b;
  cmsDoTransform(toXYZDouble, ours, &a, 1);
  cmsDoTransform(toXYZDouble, lcms, &b, 1);
  d.xyz.add(32768.0 * std::max({std::fabs(a.X - b.X), std::fabs(a.Y - b.Y), std::fabs(a.Z - b.Z)}));
}

LcmsTransform ToXYZDouble(cmsHPROFILE device, cmsUInt32Number deviceType)
{
  LcmsProfile xyz(cmsCreateXYZProfile());
  return LcmsTransform(cmsCreateTransform(device, deviceType, xyz.get(), TYPE_XYZ_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                          cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE));
}

struct Bounds
{
  int toXYZ;   // XYZ codes
  int litDevice; // device codes
  int viaXYZ;  // XYZ codes
};

// Device -> XYZ of every channel's codes plus random pixels, and back from
// lcms2's XYZ of each pixel (in gamut by construction).
void CompareWithLcms(const char* name, cmsHPROFILE device, const cProfile& ours, cmsUInt32Number deviceType,
                     int channels, Bounds bounds)
{
  LcmsProfile xyz(cmsCreateXYZProfile());
  LcmsTransform toXYZ(cmsCreateTransform(device, deviceType, xyz.get(), TYPE_XYZ_16, INTENT_RELATIVE_COLORIMETRIC,
                                         cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE));
  LcmsTransform fromXYZ(cmsCreateTransform(xyz.get(), TYPE_XYZ_16, device, deviceType, INTENT_RELATIVE_COLORIMETRIC,
                                           cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE));
  LcmsTransform toXYZDouble = ToXYZDouble(device, deviceType);
  ASSERT_TRUE(toXYZ && fromXYZ && toXYZDouble) << name;
  cShaperMatrix in;
  cShaperMatrix out;
  ASSERT_TRUE(BuildInputShaper(ours, in)) << name;
  ASSERT_TRUE(BuildOutputShaper(ours, out)) << name;

  Sampler sampler(0x5ba9e);
  Worst worstTo;
  DeviceDifference from;
  for (int n = 0; n < 20000; ++n) {
    uint16_t dev[3];
    for (int i = 0; i < 3; ++i)
      dev[i] = n < 256 ? uint16_t(n * 257) : sampler.edgeCode();
    if (channels == 1)
      dev[1] = dev[2] = dev[0];
    uint16_t oursXYZ[3];
    uint16_t lcmsXYZ[3];
    in.Evaluate(dev, oursXYZ);
    cmsDoTransform(toXYZ.get(), dev, lcmsXYZ, 1);
    for (int i = 0; i < 3; ++i)
      worstTo.add(std::abs(int(oursXYZ[i]) - int(lcmsXYZ[i])));

    uint16_t oursDev[3];
    uint16_t lcmsDev[3] = {};
    out.Evaluate(lcmsXYZ, oursDev);
    cmsDoTransform(fromXYZ.get(), lcmsXYZ, lcmsDev, 1);
    AddDeviceDifference(from, toXYZDouble.get(), oursDev, lcmsDev, channels);
  }
  ::testing::Test::RecordProperty(std::string(name) + "_toXYZ", worstTo.text());
  ::testing::Test::RecordProperty(std::string(name) + "_fromXYZ_lit", from.lit.text());
  ::testing::Test::RecordProperty(std::string(name) + "_fromXYZ_viaXYZ", from.xyz.text());
  EXPECT_LE(worstTo.value, bounds.toXYZ) << name << " device -> XYZ, worst " << worstTo.text();
  EXPECT_LE(from.lit.value, bounds.litDevice) << name << " XYZ -> device, worst " << from.lit.text();
  EXPECT_LE(from.xyz.value, bounds.viaXYZ) << name << " XYZ -> device seen as XYZ, worst " << from.xyz.text();
}

} // namespace

TEST(ShaperMatrixOracle, DeviceAndXYZAgreeWithLcms)
{
  // Bounds in 16-bit codes ({device -> XYZ in XYZ codes, XYZ -> device in
  // device codes above black, XYZ -> device seen as XYZ}). lcms2 evaluates
  // its curves and matrix in floating point; ours are tables of at most 4096
  // entries and a 16.16 matrix. Worst seen: sRGB 2/42/1.2, wide 2/52/5.2
  // (its reversed pure gammas are cut linearly in their first cells), gray
  // 2/12/2.3.
  LcmsProfile srgb(cmsCreate_sRGBProfile());
  auto oursSrgb = LoadLcms(srgb.get());
  ASSERT_TRUE(oursSrgb);
  CompareWithLcms("sRGB", srgb.get(), *oursSrgb, TYPE_RGB_16, 3, {2, 48, 2});

  LcmsProfile wide = LcmsWideRgb();
  auto oursWide = LoadLcms(wide.get());
  ASSERT_TRUE(oursWide);
  CompareWithLcms("wide", wide.get(), *oursWide, TYPE_RGB_16, 3, {2, 64, 8});

  CmmOracle::LcmsCurve g22(cmsBuildGamma(nullptr, 2.2));
  LcmsProfile gray(cmsCreateGrayProfile(cmsD50_xyY(), g22.get()));
  auto oursGray = LoadLcms(gray.get());
  ASSERT_TRUE(oursGray);
  CompareWithLcms("gray", gray.get(), *oursGray, TYPE_GRAY_16, 1, {2, 16, 3});
}

// The real matrix-shaper profiles of the fixtures: device -> XYZ within 2
// codes of LittleCMS, and back with the bounds of the profiles above. Worst
// seen: 1 XYZ code to XYZ everywhere; back 13/1.2 (sRGB), 41/1.9 (Adobe RGB
// compatible, pure 2.2 gamma), 9/1.6 (Rec. 709), 0/0 (gray).
TEST(ShaperMatrixOracle, RealProfilesAgreeWithLcms)
{
  int compared = 0;
  for (const CmmTest::ProfileFixture& f : CmmTest::profileFixtures()) {
    if (!f.loads)
      continue;
    const QByteArray bytes = CmmTest::fixtureBytes(f.file);
    cProfile::ptr_t ours(new cProfile);
    ASSERT_TRUE(ours->LoadFromMemory(bytes.constData(), bytes.size())) << f.file;
    LcmsProfile theirs(cmsOpenProfileFromMem(bytes.constData(), cmsUInt32Number(bytes.size())));
    ASSERT_TRUE(theirs) << f.file;
    ASSERT_EQ(Orbel::CMM::HasMatrixShaperTags(*ours), bool(cmsIsMatrixShaper(theirs.get()))) << f.file;
    if (!cmsIsMatrixShaper(theirs.get()))
      continue;
    const bool gray = ours->colorSpace == IccSignature("GRAY");
    CompareWithLcms(f.file, theirs.get(), *ours, gray ? TYPE_GRAY_16 : TYPE_RGB_16, gray ? 1 : 3, {2, 48, 3});
    ++compared;
  }
  EXPECT_EQ(compared, 4) << "three RGB and one gray matrix-shaper";
}

TEST(ShaperMatrixOracle, BuiltinSRGBAgreesWithLcmsSRGB)
{
  // Our own sRGB (1024-entry curve, its own D65-to-D50 adaptation) against
  // lcms2's, whose colorants differ from ours in the fourth decimal: worst
  // seen 8 XYZ codes to XYZ, 7.3 XYZ codes back; device codes just above
  // black (slope 12.92 x 2 per XYZ code) differ by up to 358.
  LcmsProfile srgb(cmsCreate_sRGBProfile());
  auto ours = Orbel::CMM::CreateSRGBProfile();
  ASSERT_TRUE(ours);
  CompareWithLcms("builtin sRGB", srgb.get(), *ours, TYPE_RGB_16, 3, {10, 400, 10});
}

TEST(ShaperMatrixOracle, JoinedRGBToRGBAgreesWithLcms)
{
  LcmsProfile srgb(cmsCreate_sRGBProfile());
  LcmsProfile wide = LcmsWideRgb();
  auto oursSrgb = LoadLcms(srgb.get());
  auto oursWide = LoadLcms(wide.get());
  ASSERT_TRUE(oursSrgb && oursWide);

  const struct
  {
    const char* name;
    cmsHPROFILE from, to;
    const cProfile *oursFrom, *oursTo;
    Bounds bounds;
  } rows[] = {
      {"sRGB to wide", srgb.get(), wide.get(), oursSrgb.get(), oursWide.get(), {0, 24, 8}},
      {"wide to sRGB", wide.get(), srgb.get(), oursWide.get(), oursSrgb.get(), {0, 48, 3}},
      {"sRGB to itself", srgb.get(), srgb.get(), oursSrgb.get(), oursSrgb.get(), {0, 16, 2}},
  };
  // Bounds as above; worst seen (lit device codes / XYZ codes): sRGB to wide
  // 19/5.4, wide to sRGB 44/1.8, sRGB to itself 11/1.5.
  for (const auto& row : rows) {
    LcmsTransform t(cmsCreateTransform(row.from, TYPE_RGB_16, row.to, TYPE_RGB_16, INTENT_RELATIVE_COLORIMETRIC,
                                       cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE));
    ASSERT_TRUE(t) << row.name;
    cShaperMatrix s;
    ASSERT_TRUE(BuildSmeltedShaper(*row.oursFrom, *row.oursTo, s)) << row.name;
    EXPECT_EQ(s.flags & kSmelted, kSmelted);
    LcmsTransform toXYZDouble = ToXYZDouble(row.to, TYPE_RGB_16);
    ASSERT_TRUE(toXYZDouble);
    Sampler sampler(0x10147);
    DeviceDifference d;
    for (int n = 0; n < 20000; ++n) {
      uint16_t in[3];
      for (uint16_t& v : in)
        v = n < 256 ? uint16_t(n * 257) : sampler.edgeCode();
      uint16_t ours[3];
      uint16_t lcms[3];
      s.Evaluate(in, ours);
      cmsDoTransform(t.get(), in, lcms, 1);
      AddDeviceDifference(d, toXYZDouble.get(), ours, lcms, 3);
    }
    RecordProperty(std::string("lit ") + row.name, d.lit.text());
    RecordProperty(std::string("via XYZ ") + row.name, d.xyz.text());
    EXPECT_LE(d.lit.value, row.bounds.litDevice) << row.name << ", worst " << d.lit.text();
    EXPECT_LE(d.xyz.value, row.bounds.viaXYZ) << row.name << " seen as XYZ, worst " << d.xyz.text();
  }
}

}  // namespace file_cShaperMatrixTest
