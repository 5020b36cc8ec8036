// Named values of the three interpolation families on both paths: the
// endpoints, the rounding of each precision, the reduction of a 16-bit mask
// or weight to 8 bits, the two roundings of the mask-and-opacity weight,
// float extrapolation and NaN, the rounding ties where the kernel (to even)
// and the scalar twin (+ 0.5, truncated) differ, and bad floats saturating
// where they meet an integer. Each row fills a 16 x 2 piece with one set of
// values; every element of it must hold the row's result.

#include "datastorage/DataStorageTestSupport.h"
#include "datastorage/simd/LerpOracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace file_LerpValuesTest {

using namespace LerpOracle;
using DataStorageTest::Buffer;
using Orbel::DataStorage::elementSize;

namespace {

const double kNaN = std::nan("");
const double kInf = std::numeric_limits<double>::infinity();

struct ValueRow
{
  const char* name;
  Family family;
  ElementType codes[4]; // dst, A, B, then M (W for LerpConstFn)
  double w;             // LerpConstFn: in W; LerpMaskOpacityFn: in the working precision
  double a, b, m;
  double kernel;        // expected on each path
  double scalar;
};

ValueRow same(const char* name, Family f, ElementType d, ElementType a, ElementType b, ElementType x, double w,
              double va, double vb, double vm, double result)
{
  return {name, f, {d, a, b, x}, w, va, vb, vm, result, result};
}

ValueRow mask(const char* name, ElementType d, ElementType a, ElementType b, ElementType m, double va, double vb,
              double vm, double result)
{
  return same(name, Family::Mask, d, a, b, m, 0, va, vb, vm, result);
}

ValueRow byConst(const char* name, ElementType d, ElementType a, ElementType b, ElementType w, double vw, double va,
                 double vb, double result)
{
  return same(name, Family::Const, d, a, b, w, vw, va, vb, 0, result);
}

ValueRow byOpacity(const char* name, ElementType d, ElementType a, ElementType b, ElementType m, double w, double va,
                   double vb, double vm, double result)
{
  return same(name, Family::MaskOpacity, d, a, b, m, w, va, vb, vm, result);
}

// A float mask exactly at a rounding tie: kernel and scalar twin differ.
ValueRow tie(const char* name, int k, double kernel, double scalar)
{
  return {name, Family::Mask, {-1, -1, -1, -3}, 0, 0, 255, double(exactTie(k, 255)), kernel, scalar};
}

double f(float v)
{
  return v;
}

class LerpValues : public testing::TestWithParam<ValueRow>
{
};

TEST_P(LerpValues, BothPathsStoreTheNamedValue)
{
  const ValueRow row = GetParam();
  const int width = 16, rows = 2;
  const std::size_t n = 64 * rows;
  std::vector<Buffer> planes;
  for (int k = 0; k < 4; ++k) {
    planes.emplace_back(n * std::size_t(elementSize(row.codes[k])), 0);
    const double v = k == 0 ? 0 : k == 1 ? row.a : k == 2 ? row.b : row.m;
    for (std::size_t i = 0; i < n; ++i)
      BasicOpsOracle::writeElement(row.codes[k], planes[std::size_t(k)].data(), int(i), v);
  }
  const TileBlock block{width, rows};
  for (Path path : {Path::Kernel, Path::Scalar}) {
    Buffer d(n * std::size_t(elementSize(row.codes[0])), 0, 0);
    bool found = false;
    auto call = [&](auto family) {
      found = runByCodes<decltype(family)::value>(row.codes, path, &block, row.w, d.data(), planes[1].data(),
                                                  planes[2].data(), planes[3].data());
    };
    switch (row.family) {
    case Family::Mask:
      call(std::integral_constant<Family, Family::Mask>{});
      break;
    case Family::Const:
      call(std::integral_constant<Family, Family::Const>{});
      break;
    case Family::MaskOpacity:
      call(std::integral_constant<Family, Family::MaskOpacity>{});
      break;
    }
    ASSERT_TRUE(found) << "no such member";
    const double want = path == Path::Kernel ? row.kernel : row.scalar;
    for (int r = 0; r < rows; ++r) {
      for (int i = 0; i < width; ++i) {
        const double got = BasicOpsOracle::readElement(row.codes[0], d.data(), r * 64 + i);
        if (std::isnan(want))
          EXPECT_TRUE(std::isnan(got)) << BasicOpsOracle::pathName(path) << ": " << got;
        else
          EXPECT_EQ(got, want) << BasicOpsOracle::pathName(path);
        if (got != want && !(std::isnan(want) && std::isnan(got)))
          return;
      }
    }
  }
}

// One unit in the last place above the float nearest 3/255.
const double kThreeOver255Above = std::nextafter(float(3.0 / 255.0), 1.0f);

INSTANTIATE_TEST_SUITE_P(
    Mask, LerpValues,
    testing::Values(
        // 8-bit precision: the step rounds to nearest; endpoints exact.
        mask("HalfMaskFromFullToZero", -1, -1, -1, -1, 255, 0, 128, 127),
        mask("HalfMaskFromZeroToFull", -1, -1, -1, -1, 0, 255, 128, 128),
        mask("ZeroMaskGivesA", -1, -1, -1, -1, 3, 250, 0, 3), mask("FullMaskGivesB", -1, -1, -1, -1, 3, 250, 255, 250),
        mask("EqualPlanesAtMask1", -1, -1, -1, -1, 17, 17, 1, 17),
        mask("EqualPlanesAtMask200", -1, -1, -1, -1, 17, 17, 200, 17),
        // A 16-bit mask reduced to 8 bits, (m + 127) / 257 truncated.
        mask("WideMask129IsZero", -1, -1, -1, -2, 10, 200, 129, 10),
        mask("WideMask130IsOne", -1, -1, -1, -2, 10, 200, 130, 11),
        mask("WideMask65407Is254", -1, -1, -1, -2, 10, 200, 65407, 199),
        mask("WideMask65408IsFull", -1, -1, -1, -2, 10, 200, 65408, 200),
        mask("WideMask129IntoWide", -2, -1, -1, -2, 10, 200, 129, 2570),
        mask("WideMask130IntoWide", -2, -1, -1, -2, 10, 200, 130, 2827),
        mask("WideMask65407IntoWide", -2, -1, -1, -2, 10, 200, 65407, 51143),
        mask("WideMask65408IntoWide", -2, -1, -1, -2, 10, 200, 65408, 51400),
        // 16-bit precision and its narrowing.
        mask("WideHalfUpNarrowed", -1, -2, -2, -2, 0, 65535, 32768, 127),
        mask("WideHalfDownNarrowed", -1, -2, -2, -2, 65535, 0, 32768, 127),
        mask("WideHalfUp", -2, -2, -2, -2, 0, 65535, 32768, 32768),
        mask("WideHalfDown", -2, -2, -2, -2, 65535, 0, 32768, 32767),
        mask("EightBitResultWidened", -2, -1, -1, -1, 255, 0, 128, 32639),
        mask("EightBitResultWidenedUp", -2, -1, -1, -1, 0, 255, 128, 32896),
        mask("EightBitFullIntoFloatIsOne", -3, -1, -1, -1, 0, 255, 255, 1.0),
        mask("EightBitOneIntoFloat", -3, -1, -1, -1, 0, 255, 1, f(0.00392156886f)),
        mask("WideFullIntoFloatIsOne", -3, -2, -2, -2, 0, 65535, 65535, 1.0),
        mask("WideOneIntoFloat", -3, -2, -2, -2, 0, 1, 65535, f(1.52590219e-05f)),
        // Float planes: an integer mask at full scale gives B exactly.
        mask("FullWideMaskGivesFloatB", -3, -3, -3, -2, 0.3, 0.7, 65535, f(0.7f)),
        mask("FullByteMaskGivesFloatB", -3, -3, -3, -1, 0.3, 0.7, 255, f(0.7f)),
        mask("FloatHalfTo8BitsTiesToEven", -1, -3, -3, -3, 0, 1, 0.5, 128),
        mask("FloatExtrapolates", -3, -3, -3, -3, 0, 1, 2, 2.0),
        mask("FloatExtrapolatesBelow", -3, -3, -3, -3, 0, 1, -1, -1.0),
        mask("FloatNaNMaskGivesNaN", -3, -3, -3, -3, 0, 1, kNaN, kNaN),
        mask("InfiniteAAtFullMaskGivesNaN", -3, -3, -3, -3, kInf, 1, 1, kNaN),
        mask("InfiniteAAtZeroMask", -3, -3, -3, -3, kInf, 1, 0, kInf),
        // Bad floats saturate where they become integers (never wrap).
        mask("MaskAboveOneSaturatesToB", -1, -1, -1, -3, 40, 90, 1.002, 90),
        mask("MaskOneGivesB", -1, -1, -1, -3, 40, 90, 1.0, 90),
        mask("NaNMaskCountsAsZero", -1, -1, -1, -3, 40, 90, kNaN, 40),
        mask("NegativeMaskSaturatesToA", -1, -1, -1, -3, 40, 90, -0.002, 40),
        mask("NegativeMaskOverWidePlanes", -2, -2, -2, -3, 0, 65535, -0.001, 0),
        mask("NegativeMaskNarrowed", -1, -2, -2, -3, 0, 65535, -0.001, 0),
        mask("FloatResultAboveOneSaturates", -1, -3, -3, -3, 0, 1, 2.0, 255),
        mask("FloatResultBelowZeroSaturates", -1, -3, -3, -3, 0, 1, -0.002, 0),
        mask("FloatResultAboveOneSaturatesWide", -2, -3, -3, -3, 0, 2, 0.75, 65535),
        mask("FloatNaNResultIsZeroWide", -2, -3, -3, -3, 0, 2, kNaN, 0),
        mask("FloatBAboveOneSaturates", -1, -1, -3, -1, 0, 1.5, 255, 255),
        mask("FloatBAboveOneSaturatesWide", -2, -2, -3, -2, 0, 1.5, 65535, 65535),
        mask("NaNAIsZeroAtZeroMask", -1, -3, -1, -1, kNaN, 200, 0, 0),
        mask("NaNAIsDiscardedAtFullMask", -1, -3, -1, -1, kNaN, 200, 255, 200),
        mask("NaNAIsZeroIntoFloat", -3, -3, -1, -1, kNaN, 0, 0, 0.0),
        // Ties: the kernel rounds to even, the scalar twin adds 0.5.
        tie("TieAtHalfUnit", 0, 0, 1), tie("TieAtOneAndAHalf", 1, 2, 2), tie("TieAt254AndAHalf", 254, 254, 255)),
    [](const testing::TestParamInfo<ValueRow>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Const, LerpValues,
    testing::Values(
        byConst("HalfWeightUp", -1, -1, -1, -1, 128, 0, 255, 128),
        byConst("HalfWeightDown", -1, -1, -1, -1, 128, 255, 0, 127),
        byConst("WideHalfWeight", -2, -2, -2, -2, 32768, 0, 65535, 32768),
        // A 16-bit weight over 8-bit planes, reduced once per call.
        byConst("WideWeight129IsZero", -1, -1, -1, -2, 129, 10, 200, 10),
        byConst("WideWeight130IsOne", -1, -1, -1, -2, 130, 10, 200, 11),
        byConst("WideWeight386IsOne", -1, -1, -1, -2, 386, 10, 200, 11),
        byConst("WideWeightFullGivesB", -1, -1, -1, -2, 65535, 10, 200, 200),
        byConst("ZeroWeightGivesWidenedA", -2, -1, -1, -2, 0, 128, 3, 32896),
        // Integer weights over float planes.
        byConst("ByteWeightFullGivesFloatB", -3, -3, -3, -1, 255, 0.3, 0.75, f(0.75f)),
        byConst("ByteWeight3IsTheConvertedWeight", -3, -3, -3, -1, 3, 0, 1, kThreeOver255Above),
        byConst("WideWeightFullGivesFloatB", -3, -3, -3, -2, 65535, 0.3, 0.75, f(0.75f)),
        // Float weights: extrapolation, NaN, infinities.
        byConst("FloatWeightExtrapolates", -3, -3, -3, -3, 1.5, 0, 1, 1.5),
        byConst("FloatWeightExtrapolatedResultSaturates", -1, -3, -3, -3, 1.5, 0, 1, 255),
        byConst("ZeroWeightInfiniteBGivesNaN", -3, -3, -3, -3, 0, 0.5, kInf, kNaN),
        byConst("FullWeightNaNAGivesNaN", -3, -3, -3, -3, 1, kNaN, 0.5, kNaN),
        byConst("NaNWeightGivesNaN", -3, -3, -3, -3, kNaN, 0.2, 0.5, kNaN),
        byConst("NaNWeightGivesZeroBytes", -1, -3, -3, -3, kNaN, 0.2, 0.5, 0),
        byConst("NaNWeightGivesZeroWords", -2, -3, -3, -3, kNaN, 0.2, 0.5, 0)),
    [](const testing::TestParamInfo<ValueRow>& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    MaskOpacity, LerpValues,
    testing::Values(
        // Two roundings: c = 7, then 5 (one rounding of 5.51 would give 6).
        byOpacity("TwoRoundings", -1, -1, -1, -1, 64, 0, 200, 28, 5),
        byOpacity("TwoRoundingsWidened", -2, -1, -1, -1, 64, 0, 200, 28, 1285),
        byOpacity("TwoRoundingsIntoFloat", -3, -1, -1, -1, 64, 0, 200, 28, f(0.0196078438f)),
        byOpacity("EightBitHalfWeightFullMask", -1, -1, -1, -1, 128, 0, 255, 255, 128),
        byOpacity("WideMaskMakesWidePrecision", -1, -1, -1, -2, 32768, 0, 255, 65535, 127),
        byOpacity("FullWeightOnlyWithFullMaskGivesB", -1, -1, -1, -1, 255, 0, 255, 254, 254),
        byOpacity("Weight1Mask127IsZero", -1, -1, -1, -1, 1, 10, 200, 127, 10),
        byOpacity("Weight1Mask128IsOne", -1, -1, -1, -1, 1, 10, 200, 128, 11),
        byOpacity("WideFullWeightHalfMask", -2, -2, -2, -2, 65535, 1000, 60000, 32768, 30500),
        byOpacity("WideHalfWeightMask2IsOne", -2, -2, -2, -2, 32768, 0, 65535, 2, 1),
        byOpacity("WideByteBlend", -2, -1, -1, -2, 65535, 1, 254, 32768, 32768),
        byOpacity("WideZeroWeightIntoFloat", -3, -2, -2, -2, 0, 257, 0, 40000, f(0.00392156839f)),
        byOpacity("WideHalfAIntoFloat", -3, -2, -2, -2, 0, 32768, 0, 40000, f(0.500007629f)),
        byOpacity("FloatWeight1", -3, -3, -3, -3, 1, 0.25, 0.75, 0.5, 0.5),
        byOpacity("FloatWeight0", -3, -3, -3, -3, 0, 0.25, 0.75, 0.5, 0.25),
        byOpacity("FloatMaskExtrapolates", -3, -3, -3, -3, 1, 0, 1, 2, 2.0),
        byOpacity("FloatZeroWeightNaNMask", -3, -3, -3, -3, 0, 0.25, 0.75, kNaN, kNaN),
        byOpacity("FloatAAboveOneSaturates", -1, -3, -3, -3, 1, 1.002, 0, 0, 255),
        byOpacity("FloatABelowZeroSaturates", -1, -3, -3, -3, 1, -0.002, 0, 0, 0),
        byOpacity("FloatAHundredSaturates", -1, -3, -3, -3, 1, 100, 0, 0, 255),
        byOpacity("FloatNaNAIsZero", -1, -3, -3, -3, 1, kNaN, 0, 0, 0),
        byOpacity("FloatHalfAIntoWords", -2, -3, -3, -3, 1, 0.5, 0, 0, 32768),
        byOpacity("FloatAJustAboveOneSaturatesWide", -2, -3, -3, -3, 1, 1.0000077, 0, 0, 65535),
        byOpacity("QuantisedMaskFull", -1, -1, -1, -3, 255, 0, 255, 1.0, 255),
        byOpacity("QuantisedMaskHalf", -1, -1, -1, -3, 255, 0, 255, 0.5, 128),
        byOpacity("QuantisedMaskNegativeSaturates", -1, -1, -1, -3, 255, 0, 255, -0.1, 0),
        byOpacity("QuantisedMaskInfiniteSaturates", -1, -1, -1, -3, 255, 0, 255, kInf, 255),
        byOpacity("QuantisedMaskNaNIsZero", -1, -1, -1, -3, 255, 0, 255, kNaN, 0),
        byOpacity("WideQuantisedMaskHalf", -2, -2, -2, -3, 65535, 0, 65535, 0.5, 32768),
        byOpacity("WideQuantisedMaskAboveOneSaturates", -2, -2, -2, -3, 65535, 0, 65535, 1.0000077, 65535)),
    [](const testing::TestParamInfo<ValueRow>& info) { return std::string(info.param.name); });

} // namespace

TEST(LerpConstMembers, ExactlyTheTuplesACallerCanAskFor)
{
  using Orbel::DataStorage::Simd::LerpConstFn;
  // (A, B, W) of the instantiated members.
  std::vector<std::vector<int>> instantiated;
#define TUPLE(first, a, b, w) instantiated.push_back({a, b, w});
  HALVANE_FOR_EACH_LERP_CONST_TUPLE(TUPLE, 0)
#undef TUPLE
  // By the caller's rule: W from A, B and a mask plane of each type.
  std::vector<std::vector<int>> asked;
  forEachMember<Family::Mask>([&](auto d, auto a, auto b, auto m) {
    constexpr ElementType A = decltype(a)::value, B = decltype(b)::value, M = decltype(m)::value;
    if (decltype(d)::value != -1)
      return;
    const std::vector<int> t{A, B, int(precisionOf(A, B, M))};
    if (std::find(asked.begin(), asked.end(), t) == asked.end())
      asked.push_back(t);
    EXPECT_EQ(int(LerpConstFn::weightType<A, B, M>()), t[2]);
  });
  std::sort(instantiated.begin(), instantiated.end());
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(instantiated, asked);
}

}  // namespace file_LerpValuesTest
