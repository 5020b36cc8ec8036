// Plus (linear dodge) through the driver: the factory, every opaque 8-bit
// pair and the exact pass-through of a lone layer on both paths, a table of
// pixels with their expected results on each path (the kernel rounds halves
// to even, the scalar loops up), and every instance's kernel against its
// scalar loops and the double-precision formula (pixman has no such
// operator: its ADD sums premultiplied colours and alphas alike).

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_plus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace file_PlusTest {

using namespace BlendModeTest;

namespace {

constexpr auto P = &createDataProcessing_plus;
// The opacity at which 0 under an opaque white blend gives exactly 66.5 / 255.
const float kTieOpacity = float(66.5 / 255.0);

// B of the mode in double precision: X1 + X2 limited to 0..1.
double plusBlend(double X1, double X2)
{
  return std::min(1.0, std::max(0.0, X1 + X2));
}

TEST(PlusFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_plus>(P);
  expectRefused(P, -1, -2, -2, 3, -1, "critical: ( -1, -2, 3 ) unsupported parameters type\n");
}

// On the kernel and on the scalar loops: every opaque pair gives
// min(x1 + x2, 255), and under the flag max(x1 + x2 - 255, 0); a blend
// layer of alpha 0 (or opacity 0) over a base of any alpha above 0 leaves
// x1, and a blend layer of any alpha above 0 over a transparent base gives
// x2, at opacities 1 and 0.5, with the flag clear and set.
TEST(PlusEightBit, OpaquePairsAddAndLoneLayersComeThrough)
{
  const std::vector<std::uint8_t> hi = pairHigh(), lo = pairLow(), alpha = pairLow(1), zero = pairsOf(0),
                                  full = pairsOf(255);
  std::vector<std::uint8_t> sum(kPairs), inkSum(kPairs);
  for (std::size_t i = 0; i < kPairs; ++i) {
    sum[i] = std::uint8_t(std::min(255, hi[i] + lo[i]));
    inkSum[i] = std::uint8_t(std::max(0, hi[i] + lo[i] - 255));
  }
  auto run = compositeBytes<DataProcessing_plus>;
  forEachPathAndFlag([&](bool inverted, const std::string& how) {
    EXPECT_EQ(run(1.0f, inverted, hi, full, lo, full), inverted ? inkSum : sum) << how << ": opaque pairs";
    EXPECT_EQ(run(1.0f, inverted, hi, alpha, full, zero), hi) << how << ": transparent blend";
    EXPECT_EQ(run(0.0f, inverted, hi, alpha, full, full), hi) << how << ": opacity 0";
    EXPECT_EQ(run(1.0f, inverted, full, zero, hi, alpha), hi) << how << ": transparent base";
    EXPECT_EQ(run(0.5f, inverted, full, zero, hi, alpha), hi) << how << ": transparent base, opacity 0.5";
  });
}

HALVANE_BLEND_MODE_TABLE(PlusTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(To8, PlusTable, testing::Values(
    Row{"Opaque", P, U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 200, Path::Both},
    Row{"Opaque_SumClips", P, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 255, Path::Both},
    Row{"Opaque_Inverted", P, U8, U8, U8, U8, 200, 255, 220, 255, 1.0f, Inv, 165, Path::Both},
    Row{"Opaque_Inverted_InksClip", P, U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, Inv, 0, Path::Both},
    Row{"HalfOpacity", P, U8, U8, U8, U8, 100, 255, 100, 255, 0.5f, false, 150, Path::Both},
    Row{"HalfAlphas_BlackUnderWhite", P, U8, U8, U8, U8, 0, 128, 255, 128, 1.0f, false, 170, Path::Both},
    Row{"HalfAlphas", P, U8, U8, U8, U8, 100, 128, 100, 128, 1.0f, false, 134, Path::Both},
    Row{"PartialAlphas", P, U8, U8, U8, U8, 200, 128, 100, 64, 1.0f, false, 191, Path::Both},
    Row{"PartialAlphas_Inverted", P, U8, U8, U8, U8, 200, 128, 100, 64, 1.0f, Inv, 149, Path::Both},
    Row{"PartialAlphas_HalfOpacity", P, U8, U8, U8, U8, 200, 128, 100, 64, 0.5f, false, 195, Path::Both},
    Row{"TransparentBaseShowsBlend", P, U8, U8, U8, U8, 100, 0, 50, 255, 1.0f, false, 50, Path::Both},
    Row{"TransparentBlendKeepsBase", P, U8, U8, U8, U8, 100, 255, 50, 0, 1.0f, false, 100, Path::Both},
    Row{"OpacityZero", P, U8, U8, U8, U8, 100, 255, 200, 255, 0.0f, false, 100, Path::Both},
    // (N / F) x 255 is exactly 127.5, which both rules take to 128.
    Row{"HalfOpacity_BlackUnderWhite", P, U8, U8, U8, U8, 0, 255, 255, 255, 0.5f, false, 128, Path::Both},
    Row{"HalfOpacity_WhiteUnderBlack_Inverted", P, U8, U8, U8, U8, 255, 255, 0, 255, 0.5f, Inv, 127, Path::Both},
    // (N / F) x 255 is exactly 66.5: the scalar loops round up, the kernel to even.
    Row{"Tie_Scalar", P, U8, U8, U8, U8, 0, 255, 255, 255, kTieOpacity, false, 67, Path::Scalar},
    Row{"Tie_Kernel", P, U8, U8, U8, U8, 0, 255, 255, 255, kTieOpacity, false, 66, Path::Kernel},
    Row{"Tie_Inverted_Scalar", P, U8, U8, U8, U8, 255, 255, 0, 255, kTieOpacity, Inv, 188, Path::Scalar},
    Row{"Tie_Inverted_Kernel", P, U8, U8, U8, U8, 255, 255, 0, 255, kTieOpacity, Inv, 189, Path::Kernel},
    Row{"Float", P, U8, F32, F32, F32, 0.2, 1.0, 0.3, 1.0, 1.0f, false, 128, Path::Both},
    Row{"Float_Inverted", P, U8, F32, F32, F32, 0.7, 1.0, 0.8, 1.0, 1.0f, Inv, 127, Path::Both},
    // Float samples outside 0..1: the sum is limited on both paths and the
    // result saturates.
    Row{"FloatNegativeSum", P, U8, F32, F32, F32, -0.5, 1.0, 0.2, 1.0, 1.0f, false, 0, Path::Both},
    Row{"FloatNegativeBase_HalfBlendAlpha", P, U8, F32, F32, F32, -0.5, 1.0, 0.2, 0.5, 1.0f, false, 0, Path::Both},
    Row{"FloatBaseAboveOne", P, U8, F32, F32, F32, 1.5, 1.0, 0.2, 0.0, 1.0f, false, 255, Path::Both},
    Row{"FloatInfiniteBlend", P, U8, F32, F32, F32, 0.5, 1.0, kInf, 0.5, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBlend", P, U8, F32, F32, F32, 0.5, 1.0, kNaN, 1.0, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBlend_Inverted", P, U8, F32, F32, F32, 0.5, 1.0, kNaN, 1.0, 1.0f, Inv, 0, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(To16, PlusTable, testing::Values(
    Row{"U16_Opaque", P, U16, U16, U16, U16, 40000, 65535, 20000, 65535, 1.0f, false, 60000, Path::Both},
    Row{"U16_Opaque_SumClips", P, U16, U16, U16, U16, 40000, 65535, 30000, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_Opaque_Inverted", P, U16, U16, U16, U16, 40000, 65535, 20000, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"U16_Opaque_Inverted_4465", P, U16, U16, U16, U16, 40000, 65535, 30000, 65535, 1.0f, Inv, 4465, Path::Both},
    Row{"U16_HalfOpacity", P, U16, U16, U16, U16, 40000, 65535, 20000, 65535, 0.5f, false, 50000, Path::Both},
    Row{"U16_QuarterOpacity", P, U16, U16, U16, U16, 30000, 65535, 10000, 65535, 0.25f, false, 32500, Path::Both},
    Row{"U16_HalfAlphas", P, U16, U16, U16, U16, 30000, 32768, 10000, 32768, 1.0f, false, 26667, Path::Both},
    Row{"U16_HalfAlphas_Inverted", P, U16, U16, U16, U16, 30000, 32768, 10000, 32768, 1.0f, Inv, 13333, Path::Both},
    Row{"U16_White", P, U16, U16, U16, U16, 65535, 65535, 65535, 65535, 1.0f, Inv, 65535, Path::Both},
    Row{"U16_Black_Inverted", P, U16, U16, U16, U16, 0, 65535, 0, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"U16_TransparentBase_HalfBlendAlpha", P, U16, U16, U16, U16, 7, 0, 10000, 32768, 1.0f, false, 10000, Path::Both},
    Row{"U8_Opaque", P, U16, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 51400, Path::Both},
    Row{"U8_Opaque_SumClips", P, U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 65535, Path::Both},
    Row{"U8_Opaque_Inverted", P, U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 11565, Path::Both},
    Row{"U8_HalfOpacity", P, U16, U8, U8, U8, 100, 255, 100, 255, 0.5f, false, 38550, Path::Both},
    Row{"U8_PartialAlphas", P, U16, U8, U8, U8, 200, 128, 100, 64, 1.0f, false, 49116, Path::Both},
    Row{"U8_TransparentBaseShowsBlend", P, U16, U8, U8, U8, 31, 0, 100, 255, 1.0f, false, 25700, Path::Both},
    Row{"U8_OpacityZero", P, U16, U8, U8, U8, 77, 128, 100, 255, 0.0f, false, 19789, Path::Both},
    Row{"Float_Opaque", P, U16, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 49151, Path::Both},
    Row{"Float_Opaque_SumClips", P, U16, F32, F32, F32, 0.6, 1.0, 0.7, 1.0, 1.0f, false, 65535, Path::Both},
    Row{"Float_HalfAlphas", P, U16, F32, F32, F32, 0.2, 0.5, 0.4, 0.5, 1.0f, false, 26214, Path::Both},
    Row{"Float_HalfOpacity", P, U16, F32, F32, F32, 0.2, 1.0, 0.4, 1.0, 0.5f, false, 26214, Path::Both},
    // 0.3 x 65535 lies at a half.
    Row{"Float_TransparentBlend_Scalar", P, U16, F32, F32, F32, 0.3, 1.0, 0.9, 0.0, 1.0f, false, 19661, Path::Scalar},
    Row{"Float_TransparentBlend_Kernel", P, U16, F32, F32, F32, 0.3, 1.0, 0.9, 0.0, 1.0f, false, 19660, Path::Kernel},
    Row{"Mixed_U8Base_U16Blend_FloatAlpha", P, U16, U8, U16, F32, 100, 255, 20000, 1.0, 1.0f, false, 45700, Path::Both},
    Row{"Mixed_U16Base_U8Blend", P, U16, U16, U8, U16, 30000, 65535, 100, 65535, 1.0f, false, 55700, Path::Both},
    Row{"Mixed_U16Base_FloatBlend", P, U16, U16, F32, U16, 30000, 65535, 0.25, 65535, 1.0f, false, 46384, Path::Both},
    Row{"Mixed_FloatBlendAlphaHalf", P, U16, U16, U16, F32, 30000, 65535, 10000, 0.5, 1.0f, false, 35000, Path::Both},
    Row{"Mixed_U8BlendAlpha128", P, U16, U16, U16, U8, 1000, 65535, 2000, 128, 1.0f, false, 2004, Path::Both},
    Row{"FloatNegativeBase", P, U16, F32, F32, F32, -0.5, 1.0, 0.2, 0.5, 1.0f, false, 0, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(ToFloat, PlusTable, testing::Values(
    Row{"Float_Opaque", P, F32, F32, F32, F32, 0.4, 1.0, 0.2, 1.0, 1.0f, false, double(0.6f), Path::Both},
    Row{"Float_Opaque_Quarters", P, F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 0.75, Path::Both},
    Row{"Float_Opaque_SumClips", P, F32, F32, F32, F32, 0.6, 1.0, 0.7, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_Opaque_Inverted", P, F32, F32, F32, F32, 0.4, 1.0, 0.2, 1.0, 1.0f, Inv, 0.0, Path::Both},
    Row{"Float_Opaque_Inverted_Inks", P, F32, F32, F32, F32, 0.8, 1.0, 0.9, 1.0, 1.0f, Inv, double(0.7f), Path::Both},
    Row{"Float_Opaque_Inverted_Inks2", P, F32, F32, F32, F32, 0.6, 1.0, 0.7, 1.0, 1.0f, Inv, double(0.3f), Path::Both},
    Row{"Float_HalfOpacity", P, F32, F32, F32, F32, 0.4, 1.0, 0.2, 1.0, 0.5f, false, 0.5, Path::Both},
    Row{"Float_HalfAlphas", P, F32, F32, F32, F32, 0.4, 0.5, 0.2, 0.5, 1.0f, false, double(0.4f), Path::Both},
    Row{"Float_HalfAlphas_Inverted", P, F32, F32, F32, F32, 0.4, 0.5, 0.2, 0.5, 1.0f, Inv, double(std::nextafter(0.2f, 0.0f)), Path::Both},
    Row{"Float_HalfAlphas_3_4", P, F32, F32, F32, F32, 0.3, 0.5, 0.4, 0.5, 1.0f, false, 0.466666698, Path::Both},
    Row{"Float_HalfAlphas_3_4_Inverted", P, F32, F32, F32, F32, 0.3, 0.5, 0.4, 0.5, 1.0f, Inv, 0.233333349, Path::Both},
    Row{"Float_TransparentBaseShowsBlend", P, F32, F32, F32, F32, 0.4, 0.0, 0.2, 1.0, 1.0f, false, double(0.2f), Path::Both},
    Row{"Float_TransparentBlend_Inverted", P, F32, F32, F32, F32, 0.4, 1.0, 0.2, 0.0, 1.0f, Inv, double(1.0f - (1.0f - 0.4f)), Path::Both},
    Row{"U8_Opaque", P, F32, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 0.784313798, Path::Both},
    Row{"U8_Opaque_ReachesFull", P, F32, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 1.0, Path::Both},
    Row{"U8_HalfOpacity", P, F32, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 0.892156899, Path::Both},
    Row{"U8_HalfOpacity_BlackUnderWhite", P, F32, U8, U8, U8, 0, 255, 255, 255, 0.5f, false, 0.5, Path::Both},
    Row{"U8_TransparentBase_QuarterOpacity", P, F32, U8, U8, U8, 10, 0, 200, 255, 0.25f, false, 0.784313798, Path::Both},
    Row{"U8_HalfAlphas", P, F32, U8, U8, U8, 64, 128, 32, 128, 1.0f, false, 0.251308918, Path::Both},
    Row{"U8_HalfAlphas_Inverted", P, F32, U8, U8, U8, 64, 128, 32, 128, 1.0f, Inv, 0.125161529, Path::Both},
    Row{"U8_Opaque_Inverted", P, F32, U8, U8, U8, 64, 255, 32, 255, 1.0f, Inv, 0.0, Path::Both},
    Row{"U16_Opaque", P, F32, U16, U16, U16, 32768, 65535, 16384, 65535, 1.0f, false, 0.750011444, Path::Both},
    Row{"U16_Opaque_SumClips", P, F32, U16, U16, U16, 40000, 65535, 30000, 65535, 1.0f, false, 1.0, Path::Both},
    Row{"U16_Opaque_FullScale", P, F32, U16, U16, U16, 65535, 65535, 65535, 65535, 1.0f, false, 1.0, Path::Both},
    Row{"Mixed_U8Base_FloatBlend", P, F32, U8, F32, F32, 128, 255, 0.25, 1.0, 1.0f, false, 0.751960814, Path::Both},
    // Float samples outside 0..1 are used as they are; the sum is limited
    // to 0..1 on both paths.
    Row{"Float_NegativeBase_Stored", P, F32, F32, F32, F32, -0.25, 1.0, 0.3, 0.0, 1.0f, false, -0.25, Path::Both},
    Row{"Float_BaseAboveOne_Full", P, F32, F32, F32, F32, 1.5, 1.0, 0.3, 0.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NegativeBase_HalfBlendAlpha", P, F32, F32, F32, F32, -0.5, 1.0, 0.2, 0.5, 1.0f, false, -0.25, Path::Both},
    Row{"Float_NegativeSum_Opaque", P, F32, F32, F32, F32, -0.5, 1.0, 0.2, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_NaNBase", P, F32, F32, F32, F32, kNaN, 1.0, 0.2, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NaNBase_Inverted", P, F32, F32, F32, F32, kNaN, 1.0, 0.2, 1.0, 1.0f, Inv, 0.0, Path::Both}),
    rowName);

// Both alphas 0: x1 in the destination's type, with the flag clear and set.
INSTANTIATE_TEST_SUITE_P(Kept, PlusTable, testing::Values(
    Row{"U8To8", P, U8, U8, U8, U8, 77, 0, 9, 0, 1.0f, false, 77, Path::Both},
    Row{"U8To8_Inverted", P, U8, U8, U8, U8, 77, 0, 9, 0, 1.0f, Inv, 77, Path::Both},
    Row{"U16To8_128", P, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_128_Inverted", P, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"U16To8_32768", P, U8, U16, U8, U8, 32768, 0, 9, 0, 1.0f, false, 127, Path::Both},
    Row{"U16To8_32768_Inverted", P, U8, U16, U8, U8, 32768, 0, 9, 0, 1.0f, Inv, 128, Path::Both},
    Row{"U16To8_25828", P, U8, U16, U8, U8, 25828, 0, 9, 0, 1.0f, false, 100, Path::Both},
    Row{"U16To8_65535", P, U8, U16, U8, U8, 65535, 0, 9, 0, 1.0f, false, 255, Path::Both},
    Row{"FloatTo8_Half", P, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Path::Both},
    Row{"FloatTo8_Half_Inverted", P, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 127, Path::Both},
    Row{"FloatTo8_AboveOne", P, U8, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, false, 255, Path::Both},
    Row{"U8To16_18", P, U16, U8, U8, U8, 18, 0, 9, 0, 1.0f, false, 4626, Path::Both},
    Row{"U8To16_18_Inverted", P, U16, U8, U8, U8, 18, 0, 9, 0, 1.0f, Inv, 4626, Path::Both},
    Row{"U16To16_Inverted", P, U16, U16, U8, U8, 12345, 0, 9, 0, 1.0f, Inv, 12345, Path::Both},
    Row{"FloatTo16_Half", P, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Path::Both},
    Row{"FloatTo16_Half_Inverted", P, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 32767, Path::Both},
    Row{"FloatTo16_Quarter_Inverted", P, U16, F32, U8, U8, 0.25, 0, 9, 0, 1.0f, Inv, 16384, Path::Both},
    Row{"FloatTo16_Negative", P, U16, F32, U8, U8, -0.1, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"U8ToFloat_128", P, F32, U8, U8, U8, 128, 0, 9, 0, 1.0f, false, 0.501960814, Path::Both},
    Row{"U8ToFloat_128_Inverted", P, F32, U8, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 0.501960754, Path::Both},
    Row{"U8ToFloat_200_Inverted", P, F32, U8, U8, U8, 200, 0, 9, 0, 1.0f, Inv, double(1.0f - 55.0f * kC8), Path::Both},
    Row{"U16ToFloat_1000", P, F32, U16, U8, U8, 1000, 0, 9, 0, 1.0f, false, 0.0152590219, Path::Both},
    Row{"U16ToFloat_1000_Inverted", P, F32, U16, U8, U8, 1000, 0, 9, 0, 1.0f, Inv, 0.0152590275, Path::Both},
    Row{"U16ToFloat_12345_Inverted", P, F32, U16, U8, U8, 12345, 0, 9, 0, 1.0f, Inv, double(1.0f - 53190.0f * kC16), Path::Both},
    Row{"FloatToFloat_Tenth", P, F32, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, false, 0.100000001, Path::Both},
    Row{"FloatToFloat_Tenth_Inverted", P, F32, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, Inv, 0.100000024, Path::Both},
    Row{"FloatToFloat_Tiny_Inverted", P, F32, F32, U8, U8, 1e-9, 0, 9, 0, 1.0f, Inv, 0.0, Path::Both}),
    rowName);
// clang-format on

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula with
// B(X1, X2) = min(X1 + X2, 1).
TEST(PlusPaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_plus>(plusBlend, 3110);
}

} // namespace

}  // namespace file_PlusTest
