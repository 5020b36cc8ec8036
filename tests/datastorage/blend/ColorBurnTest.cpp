// Color burn through the driver: the factory, the exact pass-through of a
// lone layer and of a white blend colour, a table of pixels with their
// expected results on each path (the kernel rounds halves to even, the
// scalar loops up; the special cases of a blend colour of 0 and a base at
// full scale), and every instance's kernel against its scalar loops and the
// double-precision formula.

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_color_burn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace file_ColorBurnTest {

using namespace BlendModeTest;

namespace {

constexpr auto C = &createDataProcessing_color_burn;

TEST(ColorBurnFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_color_burn>(&createDataProcessing_color_burn);
  expectRefused(&createDataProcessing_color_burn, -4, -1, -1, -1, -1,
                "critical: ( -4, -1, -1 ) unsupported parameters type\n");
}

// Exact identities over every 8-bit sample, on the kernel and on the scalar
// loops, with the flag clear and set: a blend layer of alpha 0 (or opacity
// 0) over a base of any alpha above 0 leaves x1; an opaque blend over a
// transparent base gives x2; a white opaque blend over an opaque base
// leaves x1 (B = X1).
TEST(ColorBurnIdentities, EverySampleComesThroughExactly)
{
  const std::vector<std::uint8_t> x1 = pairHigh(), a1 = pairLow(1), k = pairLow(), zero = pairsOf(0),
                                  full = pairsOf(255);
  auto run = compositeBytes<DataProcessing_color_burn>;
  forEachPathAndFlag([&](bool inverted, const std::string& how) {
    EXPECT_EQ(run(1.0f, inverted, x1, a1, k, zero), x1) << how << ": transparent blend";
    EXPECT_EQ(run(0.0f, inverted, x1, a1, k, full), x1) << how << ": opacity 0";
    EXPECT_EQ(run(1.0f, inverted, x1, zero, k, full), k) << how << ": transparent base";
    if (!inverted) {
      EXPECT_EQ(run(1.0f, inverted, k, full, full, full), k) << how << ": white blend";
    }
  });
}

HALVANE_BLEND_MODE_TABLE(ColorBurnTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(To8, ColorBurnTable, testing::Values(
    Row{"WhiteBaseUnderBlack", C, U8, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 255, Path::Both},
    Row{"WhiteBaseUnderBlack_Inverted", C, U8, U8, U8, U8, 255, 255, 0, 255, 1.0f, Inv, 255, Path::Both},
    Row{"NearWhiteBaseUnderBlack", C, U8, U8, U8, U8, 254, 255, 0, 255, 1.0f, false, 0, Path::Both},
    Row{"Halves", C, U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 2, Path::Both},
    Row{"Halves_HalfOpacity", C, U8, U8, U8, U8, 128, 255, 128, 255, 0.5f, false, 65, Path::Both},
    Row{"Halves_HalfAlphas", C, U8, U8, U8, U8, 128, 128, 128, 128, 1.0f, false, 86, Path::Both},
    Row{"Halves_Inverted", C, U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, Inv, 255, Path::Both},
    Row{"Opaque", C, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 115, Path::Both},
    Row{"Opaque_HalfOpacity", C, U8, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 157, Path::Both},
    Row{"Opaque_HalfBaseAlpha", C, U8, U8, U8, U8, 200, 128, 100, 255, 1.0f, false, 107, Path::Both},
    Row{"Opaque_Inverted", C, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 255, Path::Both},
    Row{"DarkBaseUnderLight", C, U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 57, Path::Both},
    Row{"BlackBaseUnderWhite", C, U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 0, Path::Both},
    Row{"BlackBaseUnderWhite_Inverted", C, U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, Inv, 0, Path::Both},
    Row{"WhiteBlendKeepsBase", C, U8, U8, U8, U8, 10, 255, 255, 255, 1.0f, false, 10, Path::Both},
    Row{"TransparentBaseShowsBlend", C, U8, U8, U8, U8, 13, 0, 77, 255, 1.0f, false, 77, Path::Both},
    Row{"BothTransparentKeepBase", C, U8, U8, U8, U8, 13, 0, 77, 0, 1.0f, false, 13, Path::Both},
    Row{"BlackOverBlack_HalfBlendAlpha", C, U8, U8, U8, U8, 0, 255, 0, 128, 1.0f, false, 0, Path::Both},
    // A 16-bit base under a blend alpha of 0 at this pixel only is computed
    // (F = 1, N = X1), which rounds otherwise than the kept value would.
    Row{"U16BaseUnderTransparentBlend_129", C, U8, U16, U16, U8, 129, 65535, 9, 0, 1.0f, false, 1, Path::Both},
    Row{"U16BaseUnderTransparentBlend_32768", C, U8, U16, U16, U8, 32768, 65535, 9, 0, 1.0f, false, 128, Path::Both},
    // (N / F) x 255 is exactly 76.5.
    Row{"Tie_Scalar", C, U8, U8, U8, U8, 80, 255, 250, 255, 1.0f, false, 77, Path::Scalar},
    Row{"Tie_Kernel", C, U8, U8, U8, U8, 80, 255, 250, 255, 1.0f, false, 76, Path::Kernel},
    // Float samples are used unclamped; results saturate.
    Row{"FloatBlendNegative", C, U8, F32, F32, F32, 0.5, 1.0, -0.5, 1.0, 1.0f, false, 255, Path::Both},
    Row{"FloatBaseNegative", C, U8, F32, F32, F32, -0.25, 1.0, 0.5, 0.5, 1.0f, false, 0, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(To16, ColorBurnTable, testing::Values(
    Row{"U16_Opaque", C, U16, U16, U16, U16, 32768, 65535, 49152, 65535, 1.0f, false, 21846, Path::Both},
    Row{"U16_HalfBlendAlpha_HalfOpacity", C, U16, U16, U16, U16, 32768, 65535, 49152, 32768, 0.5f, false, 30038, Path::Both},
    Row{"U16_Opaque_Inverted", C, U16, U16, U16, U16, 32768, 65535, 49152, 65535, 1.0f, Inv, 65535, Path::Both},
    Row{"U16_Burnt", C, U16, U16, U16, U16, 40000, 65535, 30000, 65535, 1.0f, false, 9754, Path::Both},
    Row{"U16_Burnt_Inverted", C, U16, U16, U16, U16, 40000, 65535, 30000, 65535, 1.0f, Inv, 65535, Path::Both},
    Row{"U16_Widened8Bit", C, U16, U16, U16, U16, 51400, 65535, 25700, 65535, 1.0f, false, 29491, Path::Both},
    Row{"U16_HalfBaseAlpha", C, U16, U16, U16, U16, 49152, 32768, 16384, 65535, 1.0f, false, 8194, Path::Both},
    Row{"U16_BlackBlend", C, U16, U16, U16, U16, 30000, 65535, 0, 65535, 1.0f, false, 0, Path::Both},
    Row{"U16_WhiteBaseUnderBlack", C, U16, U16, U16, U16, 65535, 65535, 0, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_WhiteBase", C, U16, U16, U16, U16, 65535, 65535, 1000, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_BlackUnderWhite", C, U16, U16, U16, U16, 0, 65535, 65535, 65535, 1.0f, false, 0, Path::Both},
    Row{"U16_BlackUnderWhite_Inverted", C, U16, U16, U16, U16, 0, 65535, 65535, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"U16_TransparentBase", C, U16, U16, U16, U16, 7, 0, 500, 65535, 1.0f, false, 500, Path::Both},
    Row{"U16_TransparentBlend", C, U16, U16, U16, U16, 12345, 65535, 500, 0, 1.0f, false, 12345, Path::Both},
    Row{"U8_Opaque", C, U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 29491, Path::Both},
    Row{"U8_Opaque_HalfOpacity", C, U16, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 40445, Path::Both},
    Row{"U8_HalfBaseAlpha", C, U16, U8, U8, U8, 200, 128, 100, 255, 1.0f, false, 27603, Path::Both},
    Row{"U8_Opaque_Inverted", C, U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 65535, Path::Both},
    Row{"U8_WhiteBaseUnderBlack", C, U16, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 65535, Path::Both},
    Row{"U8_BlackBlend", C, U16, U8, U8, U8, 100, 255, 0, 255, 1.0f, false, 0, Path::Both},
    Row{"U8_WhiteBlendKeepsBase", C, U16, U8, U8, U8, 128, 255, 255, 255, 1.0f, false, 32896, Path::Both},
    Row{"U8_Opaque_200", C, U16, U8, U8, U8, 128, 255, 200, 255, 1.0f, false, 23920, Path::Both},
    Row{"U8_TransparentBase", C, U16, U8, U8, U8, 7, 0, 200, 255, 1.0f, false, 51400, Path::Both},
    // (N / F) x 65535 is exactly 19660.5.
    Row{"U8_Tie_Scalar", C, U16, U8, U8, U8, 80, 255, 250, 255, 1.0f, false, 19661, Path::Scalar},
    Row{"U8_Tie_Kernel", C, U16, U8, U8, U8, 80, 255, 250, 255, 1.0f, false, 19660, Path::Kernel},
    Row{"Float_Opaque", C, U16, F32, F32, F32, 0.5, 1.0, 0.75, 1.0, 1.0f, false, 21845, Path::Both},
    Row{"Float_Opaque_Inverted", C, U16, F32, F32, F32, 0.5, 1.0, 0.75, 1.0, 1.0f, Inv, 65535, Path::Both},
    Row{"Float_BurntToBlack", C, U16, F32, F32, F32, 0.5, 1.0, 0.25, 1.0, 1.0f, false, 0, Path::Both},
    Row{"Float_Opaque_Half", C, U16, F32, F32, F32, 0.8, 1.0, 0.4, 1.0, 1.0f, false, 32768, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(ToFloat, ColorBurnTable, testing::Values(
    Row{"U8_Opaque", C, F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 0.450000226, Path::Both},
    Row{"U8_Opaque_HalfOpacity", C, F32, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 0.617156982, Path::Both},
    Row{"U8_HalfBaseAlpha", C, F32, U8, U8, U8, 200, 128, 100, 255, 1.0f, false, 0.42119202, Path::Both},
    Row{"U8_WhiteBaseUnderBlack", C, F32, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 1.0, Path::Both},
    Row{"U8_BlackBlend", C, F32, U8, U8, U8, 100, 255, 0, 255, 1.0f, false, 0.0, Path::Both},
    Row{"U8_WhiteBlendKeepsBase", C, F32, U8, U8, U8, 128, 255, 255, 255, 1.0f, false, 0.501960814, Path::Both},
    Row{"U8_Tie", C, F32, U8, U8, U8, 80, 255, 250, 255, 1.0f, false, 0.300000012, Path::Both},
    Row{"U8_Opaque_Inverted", C, F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 1.0, Path::Both},
    Row{"U16_Opaque", C, F32, U16, U16, U16, 51400, 65535, 25700, 65535, 1.0f, false, 0.450000048, Path::Both},
    Row{"Float_Opaque", C, F32, F32, F32, F32, 0.8, 1.0, 0.4, 1.0, 1.0f, false, 0.5, Path::Both},
    Row{"Float_Opaque_Inverted", C, F32, F32, F32, F32, 0.8, 1.0, 0.4, 1.0, 1.0f, Inv, 1.0, Path::Both},
    Row{"Float_WhiteBase", C, F32, F32, F32, F32, 1.0, 1.0, 0.3, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_BlackBlend", C, F32, F32, F32, F32, 0.5, 1.0, 0.0, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_WhiteBlend", C, F32, F32, F32, F32, 0.3, 1.0, 1.0, 1.0, 1.0f, false, 0.300000012, Path::Both},
    Row{"Float_QuotientAboveOne", C, F32, F32, F32, F32, 0.2, 1.0, 0.1, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_HalfBaseAlpha", C, F32, F32, F32, F32, 0.8, 0.5, 0.4, 1.0, 1.0f, false, 0.449999988, Path::Both},
    Row{"Float_HalfOpacity", C, F32, F32, F32, F32, 0.8, 1.0, 0.4, 1.0, 0.5f, false, 0.649999976, Path::Both},
    // Float samples outside 0..1 are stored as they come out.
    Row{"Float_NegativeBase", C, F32, F32, F32, F32, -0.25, 1.0, 0.5, 0.5, 1.0f, false, -0.125, Path::Both},
    Row{"Float_NegativeBlend", C, F32, F32, F32, F32, 0.5, 1.0, -0.5, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_BlendAboveOne", C, F32, F32, F32, F32, 0.5, 1.0, 2.0, 1.0, 1.0f, false, 0.75, Path::Both},
    Row{"Float_BaseAboveOne", C, F32, F32, F32, F32, 1.5, 1.0, 0.5, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NegativeBaseAlpha", C, F32, F32, F32, F32, 2.0, -1.0, 0.5, 0.0, 1.0f, false, 2.0, Path::Both},
    // A NaN or infinite blend colour makes N NaN (0 x inf in a cross term):
    // N < F fails and the pixel is full scale on both paths.
    Row{"Float_NaNBlend", C, F32, F32, F32, F32, 0.5, 1.0, kNaN, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_InfiniteBlend", C, F32, F32, F32, F32, 0.5, 1.0, kInf, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_InfiniteBlend_Inverted", C, F32, F32, F32, F32, 0.5, 1.0, kInf, 1.0, 1.0f, Inv, 0.0, Path::Both},
    // A negative zero base alpha: N is -0.0, which the kernel stores as it
    // is and the scalar loops as +0.0.
    Row{"Float_NegativeZeroBaseAlpha_Scalar", C, F32, F32, F32, F32, 0.5, -0.0, 0.0, 0.5, 1.0f, false, 0.0, Path::Scalar},
    Row{"Float_NegativeZeroBaseAlpha_Kernel", C, F32, F32, F32, F32, 0.5, -0.0, 0.0, 0.5, 1.0f, false, -0.0, Path::Kernel},
    Row{"Float_NegativeZeroBaseAlpha_Inverted", C, F32, F32, F32, F32, 0.5, -0.0, 1.0, 0.5, 1.0f, Inv, 1.0, Path::Both}),
    rowName);

// Both alphas 0: x1 in the destination's type, with the flag clear and set.
INSTANTIATE_TEST_SUITE_P(Kept, ColorBurnTable, testing::Values(
    Row{"U16To8_128", C, U8, U16, U16, U8, 128, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_128_Inverted", C, U8, U16, U16, U8, 128, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"U16To8_385", C, U8, U16, U16, U8, 385, 0, 9, 0, 1.0f, false, 1, Path::Both},
    Row{"U16To8_385_Inverted", C, U8, U16, U16, U8, 385, 0, 9, 0, 1.0f, Inv, 2, Path::Both},
    Row{"U16To8_32767", C, U8, U16, U16, U8, 32767, 0, 9, 0, 1.0f, false, 127, Path::Both},
    Row{"U16To8_32767_Inverted", C, U8, U16, U16, U8, 32767, 0, 9, 0, 1.0f, Inv, 128, Path::Both},
    Row{"U16To8_65535_Inverted", C, U8, U16, U16, U8, 65535, 0, 9, 0, 1.0f, Inv, 255, Path::Both},
    Row{"FloatTo8_Half", C, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Path::Both},
    Row{"FloatTo8_Half_Inverted", C, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 127, Path::Both},
    Row{"FloatTo8_AboveOne", C, U8, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, false, 255, Path::Both},
    Row{"U16To16", C, U16, U16, U8, U8, 12345, 0, 9, 0, 1.0f, false, 12345, Path::Both},
    Row{"U16To16_Inverted", C, U16, U16, U8, U8, 12345, 0, 9, 0, 1.0f, Inv, 12345, Path::Both},
    Row{"U8To16_200", C, U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, false, 51400, Path::Both},
    Row{"U8To16_255_Inverted", C, U16, U8, U8, U8, 255, 0, 9, 0, 1.0f, Inv, 65535, Path::Both},
    Row{"FloatTo16_Half", C, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Path::Both},
    Row{"FloatTo16_Half_Inverted", C, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 32767, Path::Both},
    // 0.3 x 65535 is 19660.5 in single precision.
    Row{"FloatTo16_Point3_Scalar", C, U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, false, 19661, Path::Scalar},
    Row{"FloatTo16_Point3_Kernel", C, U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, false, 19660, Path::Kernel},
    Row{"FloatTo16_Point3_Inverted_Scalar", C, U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, Inv, 19660, Path::Scalar},
    Row{"FloatTo16_Point3_Inverted_Kernel", C, U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, Inv, 19661, Path::Kernel},
    Row{"FloatTo16_AboveOne", C, U16, F32, U8, U8, 1.00001, 0, 9, 0, 1.0f, false, 65535, Path::Both},
    Row{"FloatTo16_Negative", C, U16, F32, U8, U8, -0.25, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"U8ToFloat_128", C, F32, U8, U8, U8, 128, 0, 77, 0, 1.0f, false, 0.501960814, Path::Both},
    Row{"U8ToFloat_128_Inverted", C, F32, U8, U8, U8, 128, 0, 77, 0, 1.0f, Inv, 0.501960754, Path::Both},
    Row{"U8ToFloat_17_Inverted", C, F32, U8, U8, U8, 17, 0, 77, 0, 1.0f, Inv, 0.0666666031, Path::Both},
    Row{"U8ToFloat_1_Inverted", C, F32, U8, U8, U8, 1, 0, 77, 0, 1.0f, Inv, 0.00392150879, Path::Both},
    Row{"U16ToFloat_128", C, F32, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0.0019531548, Path::Both},
    Row{"U16ToFloat_128_Inverted", C, F32, U16, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 0.0019531846, Path::Both},
    Row{"FloatToFloat_Point3_Inverted", C, F32, F32, F32, F32, 0.3, 0, 0.7, 0, 1.0f, Inv, 0.300000012, Path::Both},
    Row{"FloatToFloat_AboveOne_Inverted", C, F32, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, Inv, 1.5, Path::Both},
    Row{"FloatToFloat_Tiny_Inverted", C, F32, F32, U8, U8, 1e-9, 0, 9, 0, 1.0f, Inv, 0.0, Path::Both}),
    rowName);
// clang-format on

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula within 5e-5 of
// full scale (1 - X1 keeps the rounding of the unit value X1, up to 2e-5 of
// a one-step difference, and the quotient carries it).
TEST(ColorBurnPaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_color_burn>(colorBurnBlend, 2610, 5e-5);
}

} // namespace

}  // namespace file_ColorBurnTest
