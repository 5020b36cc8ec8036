// The alpha blend operation: its parameter, the classify table with the case
// it keeps, each case's values on the scalar loop and the kernel (with the
// specified differences), the case word's reset, and a driver run.

#include "BasicOpsOracle.h"
#include "ProcessingTestSupport.h"
#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "datastorage/processing/DataProcessing_alpha_blend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace file_AlphaBlendTest {

using namespace ProcessingTest;
using namespace BasicOpsOracle;
using DataStorageTest::ScalarForced;

namespace {

const bool kSimd = cpuSimdLevel() > 0;

// The case word of an alpha blend behind the interface.
int caseWordOf(BaseDataProcessing& op)
{
  struct Probe
  {
    static int of(BaseDataProcessing& op, ElementType d, ElementType a, ElementType b)
    {
      int found = -1;
      forEachMember([&](auto dc, auto ac, auto bc) {
        if (dc.value == d && ac.value == a && bc.value == b)
          found = dynamic_cast<DataProcessing_alpha_blend<decltype(dc)::value, decltype(ac)::value,
                                                          decltype(bc)::value>&>(op)
                      .caseWord();
      });
      return found;
    }
  };
  return Probe::of(op, op.argType(0), op.argType(1), op.argType(2));
}

struct ClassifyRow
{
  const char* name;
  ElementType a, b;
  float opacity;
  bool aUniform;
  double aValue;
  bool bUniform;
  double bValue;
  int code;
  int caseWord; // the case kept for process
};

class AlphaBlendClassify : public testing::TestWithParam<ClassifyRow>
{
};

} // namespace

TEST_P(AlphaBlendClassify, CodeAndCase)
{
  const ClassifyRow r = GetParam();
  auto op = createDataProcessing_alpha_blend(-1, r.a, r.b);
  op->setParameter(r.opacity);
  std::uint32_t a = 0, b = 0;
  writeElement(r.a, &a, 0, r.aValue);
  writeElement(r.b, &b, 0, r.bValue);
  EXPECT_EQ(op->classify(r.aUniform ? &a : nullptr, r.bUniform ? &b : nullptr), r.code);
  EXPECT_EQ(caseWordOf(*op), r.caseWord);
}

const float kAlmostOne = std::nextafter(1.0f, 0.0f);

INSTANTIATE_TEST_SUITE_P(
    Table, AlphaBlendClassify,
    testing::Values(
        ClassifyRow{"OpacityZeroIsA", -1, -1, 0.0f, false, 0, true, 200, 1, 0},
        ClassifyRow{"FullAIsA", -1, -1, 0.5f, true, 255, false, 0, 1, 0},
        ClassifyRow{"FullAWithUniformB", -1, -1, 1.0f, true, 255, true, 9, 1, 0},
        // P8(128, 200) = 100 differs from 200: one value for the piece.
        ClassifyRow{"ZeroAUniformBScaled", -1, -1, 0.5f, true, 0, true, 200, -1, 3},
        // P8(128, 1) = 1: the result is B.
        ClassifyRow{"ZeroAUniformBUnchanged", -1, -1, 0.5f, true, 0, true, 1, 2, 0},
        ClassifyRow{"ZeroAUniformBFullOpacity", -1, -1, 1.0f, true, 0, true, 200, 2, 0},
        ClassifyRow{"ZeroAAndZeroB", -1, -1, 0.5f, true, 0, true, 0, 2, 0},
        ClassifyRow{"ZeroAVaryingB", -1, -1, 0.5f, true, 0, false, 0, 0, 4},
        ClassifyRow{"VaryingBAtOpacityOne", -1, -1, 1.0f, false, 0, false, 0, 0, 2},
        ClassifyRow{"VaryingBBelowOne", -1, -1, 0.5f, true, 128, false, 0, 0, 0},
        ClassifyRow{"ZeroBIsA", -1, -1, 0.5f, false, 0, true, 0, 1, 0},
        ClassifyRow{"ZeroBWithUniformA", -1, -1, 0.5f, true, 128, true, 0, 1, 0},
        ClassifyRow{"FullBAtOpacityOneIsB", -1, -1, 1.0f, false, 0, true, 255, 2, 0},
        ClassifyRow{"FullBBelowOne", -1, -1, 0.5f, false, 0, true, 255, 0, 1},
        ClassifyRow{"UniformBothBelowOne", -1, -1, 0.5f, true, 128, true, 200, -1, 1},
        ClassifyRow{"FloatNegativeZeroB", -1, -3, 0.5f, false, 0, true, -0.0, 1, 0},
        ClassifyRow{"FloatJustBelowOneIsNotFull", -1, -3, 1.0f, false, 0, true, double(kAlmostOne), 0, 1},
        ClassifyRow{"U16FullA", -1, -2, 0.5f, false, 0, true, 65535, 0, 1},
        ClassifyRow{"U16ZeroAUniformB", -2, -2, 0.5f, true, 0, true, 65535, -1, 3}),
    [](const testing::TestParamInfo<ClassifyRow>& info) { return std::string(info.param.name); });

TEST(AlphaBlend, ParameterIsClampedAndDecidesTriviality)
{
  auto op = createDataProcessing_alpha_blend(-1, -1, -1);
  auto& blend = dynamic_cast<DataProcessing_alpha_blend<-1, -1, -1>&>(*op);
  EXPECT_EQ(op->rawParameter(), 1.0f);
  EXPECT_EQ(blend.opacity(), 1.0f);
  EXPECT_EQ(blend.caseWord(), 0);
  EXPECT_TRUE(op->isTrivial());
  op->setParameter(1.7f);
  EXPECT_EQ(op->rawParameter(), 1.7f);
  EXPECT_EQ(blend.opacity(), 1.0f);
  EXPECT_TRUE(op->isTrivial());
  EXPECT_EQ(op->classify(nullptr, nullptr), 0);
  EXPECT_EQ(blend.caseWord(), 2);
  op->setParameter(-0.2f);
  EXPECT_EQ(blend.opacity(), 0.0f);
  EXPECT_TRUE(op->isTrivial());
  const std::uint8_t v = 77;
  EXPECT_EQ(op->classify(nullptr, nullptr), 1);
  EXPECT_EQ(op->classify(&v, &v), 1);
  op->setParameter(0.5f);
  EXPECT_FALSE(op->isTrivial());
  // NaN: the blend keeps A (opacity 0) rather than making every coverage NaN.
  op->setParameter(std::nanf(""));
  EXPECT_TRUE(std::isnan(op->rawParameter()));
  EXPECT_EQ(blend.opacity(), 0.0f);
  EXPECT_TRUE(op->isTrivial());
  EXPECT_EQ(op->classify(nullptr, nullptr), 1);
}

// ---- Values by case: one element repeated over a 63-wide (scalar loop)
// and a 64-wide (kernel, where SSE2 is present) piece ----

namespace {

struct CaseRow
{
  const char* name;
  ElementType d, a, b;
  float opacity;
  bool classifyFirst; // with uniform pointers as below, else process alone
  bool aUniform, bUniform;
  double aValue, bValue;
  int expectedCase;
  double scalar, kernel;
};

class AlphaBlendCases : public testing::TestWithParam<CaseRow>
{
};

} // namespace

TEST_P(AlphaBlendCases, EachPathGivesItsValue)
{
  const CaseRow r = GetParam();
  for (int width : {63, 64}) {
    auto op = createDataProcessing_alpha_blend(r.d, r.a, r.b);
    op->setParameter(r.opacity);
    std::vector<std::uint32_t> a(64), b(64), d(64, 0);
    for (int i = 0; i < 64; ++i) {
      writeElement(r.a, a.data(), i, r.aValue);
      writeElement(r.b, b.data(), i, r.bValue);
    }
    if (r.classifyFirst) {
      op->classify(r.aUniform ? a.data() : nullptr, r.bUniform ? b.data() : nullptr);
      EXPECT_EQ(caseWordOf(*op), r.expectedCase);
    }
    const TileBlock block{width, 1};
    op->process(d.data(), a.data(), b.data(), &block, 0);
    EXPECT_EQ(caseWordOf(*op), 0) << "case word after process";
    const double expected = width % 16 == 0 && kSimd && r.expectedCase != 3 ? r.kernel : r.scalar;
    for (int i = 0; i < width; ++i) {
      const double got = readElement(r.d, d.data(), i);
      if (r.d == -3)
        ASSERT_EQ(float(got), float(expected)) << "width " << width << " element " << i;
      else
        ASSERT_EQ(got, expected) << "width " << width << " element " << i;
    }
  }
}

const double k128Over255 = double(128.0f * float(1.0 / 255.0));
const float kOpacityTie = float(126.5 / 255.0);

INSTANTIATE_TEST_SUITE_P(
    Values, AlphaBlendCases,
    testing::Values(
        CaseRow{"Case0U8", -1, -1, -1, 0.5f, false, false, false, 100, 200, 0, 161, 161},
        CaseRow{"Case0Float", -3, -3, -3, 0.5f, false, false, false, 0.5, 0.5, 0, 0.625, 0.625},
        CaseRow{"Case2U8", -1, -1, -1, 1.0f, true, false, false, 128, 128, 2, 192, 192},
        // opacity 0.005 gives o8 1: P8(1, 101) = 0 in the scalar loop, while
        // the kernel unites 0 with 101 x f255 x 0.005 (x 255 = 0.505, so 1).
        CaseRow{"Case1RoundsBToItsScaleOnlyInTheScalarLoop", -1, -1, -1, 0.005f, true, false, true, 0, 101, 1, 0, 1},
        CaseRow{"Case1U16DestinationFromU8", -2, -1, -1, 0.5f, true, false, true, 0, 255, 1, 32896, 32768},
        CaseRow{"Case1FloatB", -1, -1, -3, 0.5f, true, false, true, 100, 0.5, 1, 139, 139},
        CaseRow{"Case4Half", -1, -1, -1, 0.5f, true, true, false, 0, 255, 4, 128, 128},
        CaseRow{"Case4OpacityTie", -1, -1, -1, kOpacityTie, true, true, false, 0, 255, 4, 127, 126},
        CaseRow{"Case3U16BIntoU8", -1, -1, -2, 0.5f, true, true, true, 0, 65535, 3, 127, 127},
        CaseRow{"Case3U8BIntoU16", -2, -1, -1, 0.5f, true, true, true, 0, 255, 3, 32896, 32896},
        CaseRow{"Case3U8BIntoFloat", -3, -1, -1, 0.5f, true, true, true, 0, 255, 3, k128Over255, k128Over255}),
    [](const testing::TestParamInfo<CaseRow>& info) { return std::string(info.param.name); });

TEST(AlphaBlend, CaseWordIsResetByEveryProcessEvenWithoutRows)
{
  auto op = createDataProcessing_alpha_blend(-1, -1, -1);
  op->setParameter(0.5f);
  const std::uint8_t zero = 0, b200 = 200;
  ASSERT_EQ(op->classify(&zero, &b200), -1);
  ASSERT_EQ(caseWordOf(*op), 3);
  std::uint8_t d[64] = {}, a[64] = {}, b[64];
  std::fill(std::begin(b), std::end(b), std::uint8_t(200));
  const TileBlock none{16, 0};
  op->process(d, a, b, &none, 0);
  EXPECT_EQ(caseWordOf(*op), 0);
  EXPECT_EQ(d[0], 0);
  // Now process alone computes case 0: 0 united with 200 x 0.5 gives 100.
  std::fill(std::begin(a), std::end(a), std::uint8_t(0));
  const TileBlock one{1, 1};
  op->process(d, a, b, &one, 0);
  EXPECT_EQ(d[0], 100);
}

TEST(AlphaBlend, AWholeTileAsOneRowEqualsSixtyFourRows)
{
  auto op = createDataProcessing_alpha_blend(-2, -1, -3);
  op->setParameter(0.7f);
  std::vector<std::uint8_t> a(4096);
  std::vector<float> b(4096);
  std::mt19937 rng(5);
  for (int i = 0; i < 4096; ++i) {
    a[std::size_t(i)] = randomElement<std::uint8_t>(rng);
    b[std::size_t(i)] = randomElement<float>(rng);
  }
  std::vector<std::uint16_t> asRow(4096), asRows(4096);
  const TileBlock row{4096, 1}, rows{64, 64};
  op->process(asRow.data(), a.data(), b.data(), &row, 0);
  op->process(asRows.data(), a.data(), b.data(), &rows, 0);
  EXPECT_EQ(asRow, asRows);
}

TEST(AlphaBlendDriver, ChannelsMatchTheScalarFormulaAndTrivialOpacities)
{
  ScalarForced forced(true);
  DataChannel dst(QSize(150, 90), -1), a(QSize(150, 90), -1), b(QSize(150, 90), -2);
  fillRandom(a, 3);
  fillRandom(b, 4);
  const std::uint8_t zero = 0;
  a.fill(Rect(64, 0, 128, 64), &zero); // a uniform 0 tile: case 4
  auto op = createDataProcessing_alpha_blend(-1, -1, -2);
  op->setParameter(0.7f);
  applyProcessing3(op.get(), target(&dst, {Rect(0, 0, 150, 90)}), {&a, 0, 0}, {&b, 0, 0});
  const float op8 = 0.7f;
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 150; ++x) {
      const std::uint8_t av = at<std::uint8_t>(a, x, y);
      const std::uint16_t bv = at<std::uint16_t>(b, x, y);
      std::uint8_t expected;
      if (x >= 64 && x < 128 && y < 64) {
        // opacity x B in 16 bits, then D.
        const int o16 = toInteger(op8, 65535, Path::Scalar);
        expected = std::uint8_t((std::llround(double(o16) * bv / 65535.0) + 127) / 257);
      } else {
        const float fa = float(av) * k255();
        const float ob = float(bv) * k65535() * op8;
        expected = std::uint8_t(toInteger((fa + ob) - fa * ob, 255, Path::Scalar));
      }
      ASSERT_EQ(at<std::uint8_t>(dst, x, y), expected) << x << ", " << y;
    }
  // Opacity 0: the destination is A, whole tiles shared.
  op->setParameter(0.0f);
  applyProcessing3(op.get(), target(&dst, {Rect(0, 0, 150, 90)}), {&a, 0, 0}, {&b, 0, 0});
  EXPECT_EQ(tileOf(dst, 0), tileOf(a, 0));
  EXPECT_EQ(tileOf(dst, 1), tileOf(a, 1));
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 150; ++x)
      ASSERT_EQ(at<std::uint8_t>(dst, x, y), at<std::uint8_t>(a, x, y)) << x << ", " << y;
}

}  // namespace file_AlphaBlendTest
