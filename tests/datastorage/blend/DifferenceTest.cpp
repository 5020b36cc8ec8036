// Difference through the driver: the factory, every opaque 8-bit pair on
// both paths against |x1 - x2| (its complement under the inverted flag, 257
// times it into 16 bits) and lone layers passed through, a table of pixels
// with their expected results on each path, every instance's kernel against
// its scalar loops and the double-precision formula, and pixman's
// PIXMAN_OP_DIFFERENCE (PixmanOracleTest).

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_difference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace file_DifferenceTest {

using namespace BlendModeTest;

namespace {

constexpr auto D = &createDataProcessing_difference;

double differenceBlend(double X1, double X2)
{
  return std::fabs(X1 - X2);
}

TEST(DifferenceFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_difference>(&createDataProcessing_difference);
  expectRefused(&createDataProcessing_difference, -4, -1, -1, -1, -1,
                "critical: ( -4, -1, -1 ) unsupported parameters type\n");
}

// Every pair of opaque 8-bit samples, on the kernel and on the scalar loops,
// with the flag clear and set: |x1 - x2|, into 16 bits times 257; a
// transparent blend layer leaves x1 and a transparent base gives x2.
TEST(DifferenceOpaque, EveryPairIsTheDistance)
{
  const std::vector<std::uint8_t> x1 = pairHigh(), x2 = pairLow(), alpha = pairLow(1), zero = pairsOf(0),
                                  full = pairsOf(255);
  std::vector<std::uint8_t> want(kPairs), wantInv(kPairs);
  std::vector<std::uint16_t> want16(kPairs);
  for (std::size_t i = 0; i < kPairs; ++i) {
    const int d = std::abs(int(x1[i]) - int(x2[i]));
    want[i] = std::uint8_t(d);
    wantInv[i] = std::uint8_t(255 - d);
    want16[i] = std::uint16_t(257 * d);
  }
  auto run = compositeBytes<DataProcessing_difference>;
  forEachPathAndFlag([&](bool inverted, const std::string& how) {
    EXPECT_EQ(run(1.0f, inverted, x1, full, x2, full), inverted ? wantInv : want) << how;
    EXPECT_EQ(run(1.0f, inverted, x1, alpha, x2, zero), x1) << how << ": transparent blend";
    EXPECT_EQ(run(1.0f, inverted, full, zero, x2, alpha), x2) << how << ": transparent base";
    if (!inverted) {
      DataProcessing_difference<U16, U8, U8, U8, U8> to16;
      EXPECT_EQ(compositePairs<std::uint16_t>(to16, x1, full, x2, full), want16) << how << ", into 16 bits";
    }
  });
}

HALVANE_BLEND_MODE_TABLE(DifferenceTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(To8, DifferenceTable, testing::Values(
    Row{"Opaque_HalfOpacity", D, U8, U8, U8, U8, 200, 255, 50, 255, 0.5f, false, 175, Path::Both},
    Row{"Opaque_HalfOpacity_Inverted", D, U8, U8, U8, U8, 200, 255, 50, 255, 0.5f, Inv, 152, Path::Both},
    Row{"HalfBaseAlpha", D, U8, U8, U8, U8, 200, 128, 50, 255, 1.0f, false, 100, Path::Both},
    Row{"HalfBaseAlpha_Inverted", D, U8, U8, U8, U8, 200, 128, 50, 255, 1.0f, Inv, 78, Path::Both},
    Row{"HalfBaseAlpha_HalfOpacity", D, U8, U8, U8, U8, 200, 128, 50, 255, 0.5f, false, 134, Path::Both},
    Row{"HalfBaseAlpha_HalfOpacity_Inverted", D, U8, U8, U8, U8, 200, 128, 50, 255, 0.5f, Inv, 119, Path::Both},
    // 5 at half opacity over black scales to 2.5 exactly.
    Row{"Tie_Scalar", D, U8, U8, U8, U8, 0, 255, 5, 255, 0.5f, false, 3, Path::Scalar},
    Row{"Tie_Kernel", D, U8, U8, U8, U8, 0, 255, 5, 255, 0.5f, false, 2, Path::Kernel},
    Row{"Kept", D, U8, U8, U8, U8, 200, 0, 50, 0, 1.0f, false, 200, Path::Both},
    Row{"Kept_Inverted", D, U8, U8, U8, U8, 200, 0, 50, 0, 1.0f, Inv, 200, Path::Both},
    Row{"KeptU16_128", D, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"KeptU16_128_Inverted", D, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"KeptU16_129", D, U8, U16, U8, U8, 129, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"KeptU16_130_Inverted", D, U8, U16, U8, U8, 130, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"KeptU16_257", D, U8, U16, U8, U8, 257, 0, 9, 0, 1.0f, false, 1, Path::Both},
    Row{"KeptU16_65535", D, U8, U16, U8, U8, 65535, 0, 9, 0, 1.0f, false, 255, Path::Both},
    Row{"KeptFloat_Half", D, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Path::Both},
    Row{"KeptFloat_Half_Inverted", D, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 127, Path::Both},
    // Float samples outside 0..1 saturate into integers (no wrapped low
    // bits); NaN samples are full scale on both paths.
    Row{"KeptFloat_AboveOne", D, U8, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, false, 255, Path::Both},
    Row{"Float_NegativeResult", D, U8, F32, F32, F32, -0.5, 1.0, 0.3, 0.0, 1.0f, false, 0, Path::Both},
    Row{"Float_AboveFull", D, U8, F32, F32, F32, 0.2, 1.0, 1.5, 1.0, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBase", D, U8, F32, U8, U8, kNaN, 1.0, 9, 255, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBase_Inverted", D, U8, F32, U8, U8, kNaN, 1.0, 9, 255, 1.0f, Inv, 0, Path::Both},
    Row{"FloatNaNBlend", D, U8, U8, F32, U8, 9, 255, kNaN, 255, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBaseAlpha", D, U8, F32, U8, U8, 0.3, kNaN, 9, 255, 1.0f, false, 255, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(To16, DifferenceTable, testing::Values(
    Row{"U16_Opaque", D, U16, U16, U16, U16, 65535, 65535, 32768, 65535, 1.0f, false, 32767, Path::Both},
    Row{"U16_Opaque_Swapped", D, U16, U16, U16, U16, 32768, 65535, 65535, 65535, 1.0f, false, 32767, Path::Both},
    Row{"U16_Opaque_Inverted", D, U16, U16, U16, U16, 65535, 65535, 32768, 65535, 1.0f, Inv, 32768, Path::Both},
    Row{"U16_Opaque_U8BlendAlpha", D, U16, U16, U16, U8, 65535, 65535, 32768, 255, 1.0f, false, 32767, Path::Both},
    Row{"U16_Opaque_Far", D, U16, U16, U16, U16, 40000, 65535, 10000, 65535, 1.0f, false, 30000, Path::Both},
    Row{"U16_Opaque_Far_Inverted", D, U16, U16, U16, U16, 40000, 65535, 10000, 65535, 1.0f, Inv, 35535, Path::Both},
    Row{"U16_WhiteBlend_HalfOpacity", D, U16, U16, U16, U16, 0, 65535, 65535, 65535, 0.5f, false, 32768, Path::Both},
    Row{"U16_WhiteBlend_HalfOpacity_Inverted", D, U16, U16, U16, U16, 0, 65535, 65535, 65535, 0.5f, Inv, 0, Path::Both},
    Row{"U16_Tie_Scalar", D, U16, U16, U16, U16, 0, 65535, 5, 65535, 0.5f, false, 3, Path::Scalar},
    Row{"U16_Tie_Kernel", D, U16, U16, U16, U16, 0, 65535, 5, 65535, 0.5f, false, 2, Path::Kernel},
    Row{"U16_BelowHalf_Scalar", D, U16, U16, U16, U16, 0, 65535, 1, 65535, 0.5f, false, 1, Path::Scalar},
    Row{"U16_BelowHalf_Kernel", D, U16, U16, U16, U16, 0, 65535, 1, 65535, 0.5f, false, 0, Path::Kernel},
    Row{"U16_HalfAlphas", D, U16, U16, U16, U16, 65535, 32768, 0, 32768, 1.0f, false, 43690, Path::Both},
    Row{"U16_HalfAlphas_Inverted", D, U16, U16, U16, U16, 65535, 32768, 0, 32768, 1.0f, Inv, 21845, Path::Both},
    Row{"U8_Opaque_Inverted", D, U16, U8, U8, U8, 200, 255, 50, 255, 1.0f, Inv, 26985, Path::Both},
    Row{"U8_Opaque_HalfOpacity", D, U16, U8, U8, U8, 200, 255, 50, 255, 0.5f, false, 44975, Path::Both},
    Row{"U8_Opaque_HalfOpacity_Inverted", D, U16, U8, U8, U8, 200, 255, 50, 255, 0.5f, Inv, 39192, Path::Both},
    Row{"U8_HalfBaseAlpha", D, U16, U8, U8, U8, 200, 128, 50, 255, 1.0f, false, 25750, Path::Both},
    Row{"U8_HalfBaseAlpha_Inverted", D, U16, U8, U8, U8, 200, 128, 50, 255, 1.0f, Inv, 19945, Path::Both},
    Row{"U8_HalfBaseAlpha_HalfOpacity", D, U16, U8, U8, U8, 200, 128, 50, 255, 0.5f, false, 34323, Path::Both},
    Row{"U8_HalfBaseAlpha_HalfOpacity_Inverted", D, U16, U8, U8, U8, 200, 128, 50, 255, 0.5f, Inv, 30458, Path::Both},
    Row{"U8_Tie_Scalar", D, U16, U8, U8, U8, 0, 255, 5, 255, 0.5f, false, 643, Path::Scalar},
    Row{"U8_Tie_Kernel", D, U16, U8, U8, U8, 0, 255, 5, 255, 0.5f, false, 642, Path::Kernel},
    // 0.5 x 65535 is 32767.5: both paths store 32768, under the flag its
    // complement.
    Row{"Float_Opaque", D, U16, F32, F32, F32, 0.75, 1.0, 0.25, 1.0, 1.0f, false, 32768, Path::Both},
    Row{"Float_Opaque_Inverted", D, U16, F32, F32, F32, 0.75, 1.0, 0.25, 1.0, 1.0f, Inv, 32767, Path::Both},
    Row{"KeptU8_1_Inverted", D, U16, U8, U8, U8, 1, 0, 9, 0, 1.0f, Inv, 257, Path::Both},
    Row{"KeptU8_128", D, U16, U8, U8, U8, 128, 0, 9, 0, 1.0f, false, 32896, Path::Both},
    Row{"KeptU16", D, U16, U16, U8, U8, 12345, 0, 9, 0, 1.0f, Inv, 12345, Path::Both},
    Row{"KeptFloat_Half", D, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Path::Both},
    Row{"KeptFloat_Half_Inverted", D, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 32767, Path::Both},
    Row{"KeptFloat_Quarter", D, U16, F32, U8, U8, 0.25, 0, 9, 0, 1.0f, false, 16384, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(ToFloat, DifferenceTable, testing::Values(
    Row{"Float_Opaque", D, F32, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, false, 0.5, Path::Both},
    Row{"Float_HalfBlendAlpha", D, F32, F32, F32, F32, 0.25, 1.0, 0.75, 0.5, 1.0f, false, 0.375, Path::Both},
    Row{"Float_HalfOpacity", D, F32, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 0.5f, false, 0.375, Path::Both},
    Row{"Float_HalfAlphas", D, F32, F32, F32, F32, 0.25, 0.5, 0.75, 0.5, 1.0f, false, 0.5, Path::Both},
    Row{"Float_Quarter", D, F32, F32, F32, F32, 0.75, 1.0, 0.5, 1.0, 1.0f, false, 0.25, Path::Both},
    Row{"Float_Quarter_Inverted", D, F32, F32, F32, F32, 0.75, 1.0, 0.5, 1.0, 1.0f, Inv, 0.75, Path::Both},
    Row{"Float_Thirds", D, F32, F32, F32, F32, 1.0, 0.5, 0.0, 1.0, 0.5f, false, 0.6666666865348816, Path::Both},
    Row{"Float_Thirds_Inverted", D, F32, F32, F32, F32, 1.0, 0.5, 0.0, 1.0, 0.5f, Inv, 0.3333333134651184, Path::Both},
    Row{"U8_Opaque", D, F32, U8, U8, U8, 200, 255, 50, 255, 1.0f, false, 0.5882353186607361, Path::Both},
    Row{"U8_Opaque_Inverted", D, F32, U8, U8, U8, 200, 255, 50, 255, 1.0f, Inv, 0.4117646813392639, Path::Both},
    Row{"U8_Opaque_Half", D, F32, U8, U8, U8, 64, 255, 192, 255, 1.0f, false, 0.501960813999176, Path::Both},
    Row{"U8_Opaque_Full_Inverted", D, F32, U8, U8, U8, 255, 255, 0, 255, 1.0f, Inv, 0.0, Path::Both},
    Row{"U16_Opaque", D, F32, U16, U16, U16, 40000, 65535, 10000, 65535, 1.0f, false, 0.4577706456184387, Path::Both},
    Row{"U16_Opaque_Inverted", D, F32, U16, U16, U16, 40000, 65535, 10000, 65535, 1.0f, Inv, 0.5422293543815613, Path::Both},
    Row{"U8_OverTransparent", D, F32, U8, U8, U8, 200, 255, 9, 0, 1.0f, false, 0.7843137979507446, Path::Both},
    Row{"U8_OverTransparent_Inverted", D, F32, U8, U8, U8, 200, 255, 9, 0, 1.0f, Inv, 0.7843136787414551, Path::Both},
    Row{"KeptU8_128_Inverted", D, F32, U8, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 0.5019607543945312, Path::Both},
    Row{"KeptU16_1", D, F32, U16, U8, U8, 1, 0, 9, 0, 1.0f, false, 1.5259021893143654e-05, Path::Both},
    Row{"KeptU16_1_Inverted", D, F32, U16, U8, U8, 1, 0, 9, 0, 1.0f, Inv, 1.52587890625e-05, Path::Both},
    Row{"KeptFloat_AboveOne_Inverted", D, F32, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, Inv, 1.5, Path::Both},
    Row{"KeptFloat_Tenth_Inverted", D, F32, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, Inv, 0.10000002384185791, Path::Both},
    Row{"KeptFloat_Tiny_Inverted", D, F32, F32, U8, U8, 1e-9, 0, 9, 0, 1.0f, Inv, 0.0, Path::Both},
    Row{"KeptFloat_NaN", D, F32, F32, U8, U8, kNaN, 0, 9, 0, 1.0f, false, kNaN, Path::Both},
    // Alphas of 2 unite to exactly 0: the pixel keeps x1.
    Row{"Float_AlphasUniteToZero", D, F32, F32, F32, F32, 0.3, 2.0, 0.9, 2.0, 1.0f, false, double(0.3f), Path::Both},
    // Float samples outside 0..1 are stored as they come out.
    Row{"Float_NegativeBase", D, F32, F32, F32, F32, -1.0, 0.5, 0.9, 0.0, 1.0f, false, -1.0, Path::Both},
    Row{"Float_NegativeBaseAlpha", D, F32, F32, F32, F32, 2.0, -1.0, 0.9, 0.0, 1.0f, false, 2.0, Path::Both},
    Row{"Float_LargeAlphas", D, F32, F32, F32, F32, 0.5, 3.0, 0.5, 2.0, 1.0f, false, 3.5, Path::Both},
    Row{"Float_LargeAlphas_Inverted", D, F32, F32, F32, F32, 0.5, 3.0, 0.5, 2.0, 1.0f, Inv, -2.5, Path::Both},
    Row{"Float_BaseAboveOneIsFull", D, F32, F32, F32, F32, 2.0, 1.0, 0.9, 0.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_AboveAlphas", D, F32, F32, F32, F32, 0.5, 1.5, 0.25, 1.0, 1.0f, false, 0.25, Path::Both}),
    rowName);
// clang-format on

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula.
TEST(DifferencePaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_difference>(differenceBlend, 4301);
}

} // namespace

}  // namespace file_DifferenceTest
