// Hard mix through the driver and its scalar loops (its 8-bit kernel stores
// the scalar loops' values, so every row holds for every path): the factory, a
// table of pixels into 8 bits, 16 bits and float, the threshold over every
// opaque pair of 8-bit colours, of 8-bit and 16-bit colours and of 16-bit
// colours near full scale, and every instance against a double-precision
// oracle on random tiles.

#include "BlendModeTestSupport.h"
#include "ScalarModeSupport.h"
#include "datastorage/processing/DataProcessing_hard_mix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace file_HardMixTest {

using namespace BlendModeTest;

namespace {

constexpr auto H = &createDataProcessing_hard_mix;

// B of the mode, in double precision: 1 where X1 + X2 reaches 1 and X2 is
// not zero.
double hardMixBlend(double X1, double X2)
{
  return X1 + X2 >= 1.0 && X2 != 0.0 ? 1.0 : 0.0;
}

TEST(HardMixFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_hard_mix>(&createDataProcessing_hard_mix);
  expectRefused(&createDataProcessing_hard_mix, -3, 0, 0, -3, -3,
                "critical: ( -3, 0, -3 ) unsupported parameters type\n");
}

HALVANE_BLEND_MODE_TABLE(HardMixTable)

// Opaque pixels give 0 or full scale; each row into 8 bits, 16 bits and
// float.
std::vector<Row> opaqueRows()
{
  struct Case
  {
    const char* name;
    ElementType base, x2Type;
    double x1, x2;
    bool full;
  };
  const double kOne = 1.0;
  // clang-format off
  const Case cases[] = {
      {"U8_SumReachesFull", U8, U8, 100, 155, true},
      {"U8_SumBelowFull", U8, U8, 100, 154, false},
      {"U8_WhiteUnderZeroBlend", U8, U8, 255, 0, false},
      {"U8_BlackUnderWhite", U8, U8, 0, 255, true},
      {"U8_WhiteUnderOne", U8, U8, 255, 1, true},
      {"U8_BlackUnderBlack", U8, U8, 0, 0, false},
      // 16-bit pairs summing to full scale: single-precision rounding of
      // the complement decides.
      {"U16_0_65535", U16, U16, 0, 65535, true},
      {"U16_127_65408", U16, U16, 127, 65408, true},
      {"U16_128_65407", U16, U16, 128, 65407, false},
      {"U16_129_65406", U16, U16, 129, 65406, true},
      {"U16_640_64895", U16, U16, 640, 64895, false},
      {"U16_32768_32767", U16, U16, 32768, 32767, true},
      {"U16_65535_0", U16, U16, 65535, 0, false},
      {"Float_WhiteUnderZero", F32, F32, kOne, 0.0, false},
      {"Float_WhiteUnderNegativeZero", F32, F32, kOne, -0.0, false},
      {"Float_WhiteUnderSmallestDenormal", F32, F32, kOne, 1.4e-45, true},
      {"Float_Halves", F32, F32, 0.5, 0.5, true},
      {"Float_0_3_0_6", F32, F32, 0.3, 0.6, false},
      {"Float_0_25_0_75", F32, F32, 0.25, 0.75, true},
      // 1 - 0.1 rounds to the single-precision 0.9.
      {"Float_0_1_0_9", F32, F32, 0.1, 0.9, true},
      // Outside 0..1, still 0 or full scale.
      {"Float_2_Minus0_5", F32, F32, 2.0, -0.5, true},
      {"Float_Minus0_25_1_5", F32, F32, -0.25, 1.5, true},
      {"Float_1_5_Minus0_6", F32, F32, 1.5, -0.6, false},
  };
  // clang-format on
  std::vector<Row> rows;
  for (const Case& c : cases)
    for (const ElementType dst : {U8, U16, F32}) {
      // Row names point into this list, which never moves its members.
      static std::deque<std::string> names;
      names.push_back(std::string(c.name) + (dst == U8 ? "_To8" : dst == U16 ? "_To16" : "_ToFloat"));
      const double full = dst == U8 ? 255.0 : dst == U16 ? 65535.0 : 1.0;
      const double alpha = c.base == U8 ? 255.0 : c.base == U16 ? 65535.0 : 1.0;
      const double alpha2 = c.x2Type == U8 ? 255.0 : c.x2Type == U16 ? 65535.0 : 1.0;
      rows.push_back(Row{names.back().c_str(), H, dst, c.base, c.x2Type, c.x2Type, c.x1, alpha, c.x2, alpha2, 1.0f,
                         false, c.full ? full : 0.0, Path::Both});
    }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Opaque, HardMixTable, testing::ValuesIn(opaqueRows()), rowName);

// clang-format off
INSTANTIATE_TEST_SUITE_P(Partial, HardMixTable, testing::Values(
    // 8-bit planes, base 200: B = 1 under blend 100, 0 under blend 40.
    Row{"U8_BlendAlphaHalf_To8", H, U8, U8, U8, U8, 200, 255, 100, 128, 1.0f, false, 228, Path::Both},
    Row{"U8_BlendAlphaHalf_To16", H, U16, U8, U8, U8, 200, 255, 100, 128, 1.0f, false, 58495, Path::Both},
    Row{"U8_BlendAlphaHalf_ToFloat", H, F32, U8, U8, U8, 200, 255, 100, 128, 1.0f, false, 0.89257985353469849, Path::Both},
    Row{"U8_BlendAlphaHalf_BZero_To8", H, U8, U8, U8, U8, 200, 255, 40, 128, 1.0f, false, 100, Path::Both},
    Row{"U8_BlendAlphaHalf_BZero_To16", H, U16, U8, U8, U8, 200, 255, 40, 128, 1.0f, false, 25599, Path::Both},
    Row{"U8_BaseAlphaHalf_To8", H, U8, U8, U8, U8, 200, 128, 100, 255, 1.0f, false, 178, Path::Both},
    Row{"U8_BaseAlphaHalf_BZero_ToFloat", H, F32, U8, U8, U8, 200, 128, 40, 255, 1.0f, false, 0.078123800456523895, Path::Both},
    Row{"U8_BothHalf_To16", H, U16, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 47592, Path::Both},
    Row{"U8_BothHalf_BZero_To16", H, U16, U8, U8, U8, 200, 128, 40, 128, 1.0f, false, 20506, Path::Both},
    Row{"U8_HalfOpacity_To16", H, U16, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 58468, Path::Both},
    Row{"U8_HalfOpacity_BZero_ToFloat", H, F32, U8, U8, U8, 200, 255, 40, 255, 0.5f, false, 0.39215689897537231, Path::Both},
    // A transparent base shows the blend whatever B is.
    Row{"U8_TransparentBase_To8", H, U8, U8, U8, U8, 0, 0, 100, 255, 1.0f, false, 100, Path::Both},
    Row{"U8_TransparentBase_To16", H, U16, U8, U8, U8, 0, 0, 100, 255, 1.0f, false, 25700, Path::Both},
    Row{"U8_TransparentBase_ToFloat", H, F32, U8, U8, U8, 0, 0, 100, 255, 1.0f, false, 0.39215689897537231, Path::Both},
    Row{"U8_TransparentBlend_KeepsBase", H, U8, U8, U8, U8, 77, 128, 200, 0, 0.5f, false, 77, Path::Both},
    // 16-bit planes, base alpha one half, blend alpha one quarter.
    Row{"U16_WhiteUnderZero_To8", H, U8, U16, U16, U16, 65535, 32768, 0, 16384, 1.0f, false, 153, Path::Both},
    Row{"U16_WhiteUnderZero_To16", H, U16, U16, U16, U16, 65535, 32768, 0, 16384, 1.0f, false, 39321, Path::Both},
    Row{"U16_WhiteUnderZero_ToFloat", H, F32, U16, U16, U16, 65535, 32768, 0, 16384, 1.0f, false, 0.59999877214431763, Path::Both},
    Row{"U16_BlackUnderWhite_To16", H, U16, U16, U16, U16, 0, 32768, 65535, 16384, 1.0f, false, 26214, Path::Both},
    Row{"U16_BlackUnderWhite_ToFloat", H, F32, U16, U16, U16, 0, 32768, 65535, 16384, 1.0f, false, 0.40000122785568237, Path::Both},
    Row{"U16_40000_30000_To8", H, U8, U16, U16, U16, 40000, 32768, 30000, 16384, 1.0f, false, 168, Path::Both},
    Row{"U16_40000_30000_To16", H, U16, U16, U16, U16, 40000, 32768, 30000, 16384, 1.0f, false, 43107, Path::Both},
    Row{"U16_10000_20000_To16", H, U16, U16, U16, U16, 10000, 32768, 20000, 16384, 1.0f, false, 10000, Path::Both},
    Row{"U16_10000_20000_ToFloat", H, F32, U16, U16, U16, 10000, 32768, 20000, 16384, 1.0f, false, 0.15258927643299103, Path::Both},
    Row{"U16_HalfOpacity_To16", H, U16, U16, U16, U16, 40000, 65535, 30000, 65535, 0.5f, false, 52768, Path::Both},
    Row{"U16_HalfOpacity_BZero_To8", H, U8, U16, U16, U16, 10000, 65535, 20000, 65535, 0.5f, false, 19, Path::Both},
    Row{"U16_HalfOpacity_BZero_ToFloat", H, F32, U16, U16, U16, 10000, 65535, 20000, 65535, 0.5f, false, 0.076295107603073120, Path::Both},
    // Float planes: with the blend alpha full the base enters only by B.
    Row{"Float_BaseOpaque_B1", H, F32, F32, F32, F32, 0.75, 1.0, 0.5, 0.5, 1.0f, false, 0.875, Path::Both},
    Row{"Float_BaseOpaque_B0", H, F32, F32, F32, F32, 0.25, 1.0, 0.5, 0.5, 1.0f, false, 0.125, Path::Both},
    Row{"Float_BlendOpaque_B1", H, F32, F32, F32, F32, 0.75, 0.5, 0.5, 1.0, 1.0f, false, 0.75, Path::Both},
    Row{"Float_BlendOpaque_B0", H, F32, F32, F32, F32, 0.25, 0.5, 0.5, 1.0, 1.0f, false, 0.25, Path::Both},
    // Outside 0..1 the one-sided terms are unclamped: a negative quotient is
    // stored in float and saturates in integers.
    Row{"Float_NegativeBase_B0", H, F32, F32, F32, F32, -0.5, 1.0, 0.2, 0.5, 1.0f, false, -0.25, Path::Both},
    Row{"Float_NegativeBase_B0_To8", H, U8, F32, F32, F32, -0.5, 1.0, 0.2, 0.5, 1.0f, false, 0, Path::Both},
    Row{"Float_BaseAboveOne_B1", H, F32, F32, F32, F32, 1.5, 1.0, 0.2, 0.5, 1.0f, false, 1.0, Path::Both},
    // Inverted: the complements are thresholded and the result complemented.
    Row{"U8_Inverted_SumReachesFull", H, U8, U8, U8, U8, 100, 255, 155, 255, 1.0f, Inv, 0, Path::Both},
    Row{"U8_Inverted_SumAboveFull", H, U8, U8, U8, U8, 100, 255, 156, 255, 1.0f, Inv, 255, Path::Both},
    Row{"U8_Inverted_WhiteBlend", H, U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, Inv, 255, Path::Both},
    // NaN: B is 0, but the NaN reaches the numerator, which gives full scale.
    Row{"Float_NaNBaseIsFull", H, F32, F32, F32, F32, kNaN, 1.0, 0.3, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NaNBlendIsFull_To16", H, U16, F32, F32, F32, 0.5, 1.0, kNaN, 1.0, 1.0f, false, 65535, Path::Both}),
    rowName);

// Both alphas 0: x1 in the destination's type, whatever x2.
INSTANTIATE_TEST_SUITE_P(Kept, HardMixTable, testing::Values(
    Row{"U8To8", H, U8, U8, U8, U8, 200, 0, 100, 0, 1.0f, false, 200, Path::Both},
    Row{"U8To16", H, U16, U8, U8, U8, 200, 0, 100, 0, 1.0f, false, 51400, Path::Both},
    Row{"U8ToFloat", H, F32, U8, U8, U8, 200, 0, 100, 0, 1.0f, false, 0.78431379795074463, Path::Both},
    Row{"U16To8", H, U8, U16, U8, U8, 40000, 0, 100, 0, 1.0f, false, 156, Path::Both},
    Row{"U16To16", H, U16, U16, U8, U8, 40000, 0, 100, 0, 1.0f, false, 40000, Path::Both},
    Row{"U16ToFloat", H, F32, U16, U8, U8, 40000, 0, 100, 0, 1.0f, false, 0.61036086082458496, Path::Both},
    Row{"FloatTo8", H, U8, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, false, 128, Path::Both},
    Row{"FloatTo16", H, U16, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, false, 32768, Path::Both},
    Row{"FloatToFloat", H, F32, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, false, 0.5, Path::Both},
    Row{"FloatTo16_Half_Inverted", H, U16, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, Inv, 32767, Path::Both},
    Row{"FloatTo8_AboveOneSaturates", H, U8, F32, U8, U8, 1.5, 0.0, 100, 0, 1.0f, false, 255, Path::Both}),
    rowName);
// clang-format on

// The 16-bit results d of op over rows x1 and x2 of one length with both
// alphas full.
template<class TB, class TX2>
void compositeOpaqueRow(BaseDataProcessing& op, std::vector<std::uint16_t>& d, const std::vector<TB>& x1,
                        const std::vector<TX2>& x2, TB fullBase, TX2 fullBlend)
{
  const std::vector<TB> a1(x1.size(), fullBase);
  const std::vector<TX2> a2(x2.size(), fullBlend);
  d.resize(x1.size());
  processRow(op, int(x1.size()), d.data(), x1.data(), a1.data(), x2.data(), a2.data());
}

// Opaque colours: full scale exactly where the blend reaches the
// complement of the base and is not zero. Every pair of 8-bit colours
// (x1 + x2 >= 255), flag clear and set; every 8-bit colour against every
// 16-bit one (257 x8 + x16 >= 65535, either way round); and 16-bit pairs
// summing to 65534 (always 0), 65536 (always full) and 65535, where the
// single-precision complement decides and 13,749 of the pairs with a blend
// above 0 give 0.
TEST(HardMixOpaque, FullScaleExactlyWhereTheBlendReachesTheComplement)
{
  for (const bool inverted : {false, true}) {
    DataProcessing_hard_mix<U8, U8, U8, U8, U8> op;
    op.setInverted(inverted);
    const std::vector<std::uint8_t> d = ScalarModeTest::opaquePairs<std::uint8_t>(op);
    int faults = 0;
    for (int i = 0; i < 65536; ++i) {
      const int x1 = i >> 8, x2 = i & 255;
      // Inverted, the complements are thresholded: (255 - x1) + (255 - x2)
      // >= 255 with x2 < 255 gives 1, complemented to 0.
      const bool full = inverted ? !(x1 + x2 <= 255 && x2 < 255) : x1 + x2 >= 255 && x2 > 0;
      if (d[std::size_t(i)] != (full ? 255 : 0) && ++faults <= 5)
        ADD_FAILURE() << (inverted ? "inverted " : "") << "(" << x1 << ", " << x2 << ") gave "
                      << int(d[std::size_t(i)]);
    }
  }

  std::vector<std::uint16_t> k16(65536), d;
  for (int k = 0; k < 65536; ++k)
    k16[std::size_t(k)] = std::uint16_t(k);
  DataProcessing_hard_mix<U16, U8, U8, U16, U16> base8;
  DataProcessing_hard_mix<U16, U16, U16, U8, U8> blend8;
  int faults = 0;
  for (int v = 0; v < 256; ++v) {
    const std::vector<std::uint8_t> v8(65536, std::uint8_t(v));
    compositeOpaqueRow(base8, d, v8, k16, std::uint8_t(255), std::uint16_t(65535));
    for (int k = 0; k < 65536; ++k)
      if (d[std::size_t(k)] != (257 * v + k >= 65535 && k > 0 ? 65535 : 0) && ++faults <= 5)
        ADD_FAILURE() << "8-bit base " << v << " under 16-bit " << k << " gave " << d[std::size_t(k)];
    compositeOpaqueRow(blend8, d, k16, v8, std::uint16_t(65535), std::uint8_t(255));
    for (int k = 0; k < 65536; ++k)
      if (d[std::size_t(k)] != (k + 257 * v >= 65535 && v > 0 ? 65535 : 0) && ++faults <= 5)
        ADD_FAILURE() << "16-bit base " << k << " under 8-bit " << v << " gave " << d[std::size_t(k)];
  }

  DataProcessing_hard_mix<U16, U16, U16, U16, U16> op16;
  for (const int sum : {65534, 65535, 65536}) {
    std::vector<std::uint16_t> x1, x2;
    for (int k = std::max(0, sum - 65535); k <= std::min(sum, 65535); ++k) {
      x1.push_back(std::uint16_t(k));
      x2.push_back(std::uint16_t(sum - k));
    }
    compositeOpaqueRow(op16, d, x1, x2, std::uint16_t(65535), std::uint16_t(65535));
    int zeros = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
      if (d[i] != 0 && d[i] != 65535)
        ADD_FAILURE() << "(" << x1[i] << ", " << x2[i] << ") gave " << d[i];
      if (d[i] == 0 && x2[i] > 0)
        ++zeros;
    }
    const int want = sum == 65534 ? int(d.size()) - 1 : sum == 65535 ? 13749 : 0;
    EXPECT_EQ(zeros, want) << "pairs summing to " << sum << " with a blend above 0 that give 0";
  }
}

TEST(HardMixInstances, EveryInstanceFollowsTheDefinition)
{
  ScalarModeTest::expectEveryInstanceFollows<DataProcessing_hard_mix>(hardMixBlend, 4001);
}

} // namespace

}  // namespace file_HardMixTest
