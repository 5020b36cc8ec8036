// Screen through the driver: the factory, a table of pixels with their
// expected results on each path (the kernel rounds halves to even, the
// scalar loops up), and every instance's kernel against its scalar loops and
// the double-precision formula.

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_screen.h"

#include <gtest/gtest.h>

namespace file_ScreenTest {


using namespace BlendModeTest;

namespace {

constexpr auto S = &createDataProcessing_screen;

TEST(ScreenFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_screen>(&createDataProcessing_screen);
  expectRefused(&createDataProcessing_screen, -3, -3, -3, 0, -3,
                "critical: ( -3, -3, 0 ) unsupported parameters type\n");
}

HALVANE_BLEND_MODE_TABLE(ScreenTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(To8, ScreenTable, testing::Values(
    Row{"Opaque", S, U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 161, Path::Both},
    Row{"Opaque_Inverted", S, U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, Inv, 39, Path::Both},
    Row{"HalfAlphas", S, U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 174, Path::Both},
    Row{"HalfAlphas_Inverted", S, U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, Inv, 126, Path::Both},
    Row{"TransparentBaseShowsBlend", S, U8, U8, U8, U8, 13, 0, 77, 255, 1.0f, false, 77, Path::Both},
    Row{"TransparentBaseShowsBlend_Inverted", S, U8, U8, U8, U8, 13, 0, 77, 255, 1.0f, Inv, 77, Path::Both},
    Row{"TransparentBase_HalfOpacity", S, U8, U8, U8, U8, 13, 0, 200, 255, 0.5f, false, 200, Path::Both},
    Row{"WhiteBaseStaysWhite", S, U8, U8, U8, U8, 255, 255, 33, 255, 1.0f, false, 255, Path::Both},
    Row{"WhiteBase_InvertedGivesBlend", S, U8, U8, U8, U8, 255, 255, 33, 255, 1.0f, Inv, 33, Path::Both},
    Row{"Black_Inverted", S, U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, Inv, 0, Path::Both},
    Row{"OpacityZero", S, U8, U8, U8, U8, 100, 255, 250, 255, 0.0f, false, 100, Path::Both},
    Row{"BothTransparent", S, U8, U8, U8, U8, 50, 0, 250, 0, 1.0f, false, 50, Path::Both},
    Row{"BothTransparent_Inverted", S, U8, U8, U8, U8, 50, 0, 250, 0, 1.0f, Inv, 50, Path::Both},
    // (N / F) x 255 is exactly 8.5.
    Row{"Tie_Scalar", S, U8, U8, U8, U8, 132, 8, 0, 120, 1.0f, false, 9, Path::Scalar},
    Row{"Tie_Kernel", S, U8, U8, U8, U8, 132, 8, 0, 120, 1.0f, false, 8, Path::Kernel},
    Row{"Tie_Inverted", S, U8, U8, U8, U8, 132, 8, 0, 120, 1.0f, Inv, 4, Path::Both},
    // Float samples are used unclamped; results saturate, a NaN alpha is
    // full scale (N < F fails).
    Row{"FloatNegativeBase", S, U8, F32, F32, F32, -0.5, 1.0, 0.3, 0.0, 1.0f, false, 0, Path::Both},
    Row{"FloatNegativeBase_Inverted", S, U8, F32, F32, F32, -0.5, 1.0, 0.3, 0.0, 1.0f, Inv, 0, Path::Both},
    Row{"FloatBaseAboveOne_Inverted", S, U8, F32, F32, F32, 1.5, 1.0, 0.3, 0.0, 1.0f, Inv, 255, Path::Both},
    Row{"NaNBaseAlpha", S, U8, F32, U8, U8, 0.5, kNaN, 9, 255, 1.0f, false, 255, Path::Both},
    Row{"NaNBaseAlpha_Inverted", S, U8, F32, U8, U8, 0.5, kNaN, 9, 255, 1.0f, Inv, 0, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(To16, ScreenTable, testing::Values(
    Row{"U16_Opaque", S, U16, U16, U16, U16, 25700, 65535, 25700, 65535, 1.0f, false, 41322, Path::Both},
    Row{"U16_BlackUnderWhite", S, U16, U16, U16, U16, 0, 65535, 65535, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_Halves", S, U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, false, 49152, Path::Both},
    Row{"U16_Halves_Inverted", S, U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, Inv, 16384, Path::Both},
    Row{"U16_WhiteBlend", S, U16, U16, U16, U16, 1234, 65535, 65535, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_WhiteBlend_Inverted", S, U16, U16, U16, U16, 1234, 65535, 65535, 65535, 1.0f, Inv, 1234, Path::Both},
    Row{"U16_BlackBlend", S, U16, U16, U16, U16, 1234, 65535, 0, 65535, 1.0f, false, 1234, Path::Both},
    Row{"U16_BlackBlend_Inverted", S, U16, U16, U16, U16, 1234, 65535, 0, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"U16_TransparentBase_Inverted", S, U16, U16, U16, U16, 99, 0, 4321, 65535, 1.0f, Inv, 4321, Path::Both},
    Row{"U8_Opaque", S, U16, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 41322, Path::Both},
    Row{"U8_Opaque_Inverted", S, U16, U8, U8, U8, 100, 255, 100, 255, 1.0f, Inv, 10078, Path::Both},
    Row{"U8_HalfAlphas", S, U16, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 44713, Path::Both},
    Row{"U8_HalfAlphas_Inverted", S, U16, U8, U8, U8, 200, 128, 100, 128, 1.0f, Inv, 32387, Path::Both},
    Row{"U8_TransparentBase_Inverted", S, U16, U8, U8, U8, 3, 0, 77, 255, 1.0f, Inv, 19789, Path::Both},
    Row{"U8_TransparentBlend", S, U16, U8, U8, U8, 200, 255, 77, 0, 1.0f, false, 51400, Path::Both},
    Row{"U8_TransparentBlend_Inverted", S, U16, U8, U8, U8, 200, 255, 77, 0, 1.0f, Inv, 51400, Path::Both},
    Row{"NaNBaseAlpha", S, U16, F32, U8, U8, 0.5, kNaN, 9, 255, 1.0f, false, 65535, Path::Both},
    Row{"NaNBaseAlpha_Inverted", S, U16, F32, U8, U8, 0.5, kNaN, 9, 255, 1.0f, Inv, 0, Path::Both},
    // A negative base alpha: F = -1 and N = -2 below it, 2 x 65535 saturates.
    Row{"NegativeBaseAlpha", S, U16, F32, F32, F32, 2.0, -1.0, 0.3, 0.0, 1.0f, false, 65535, Path::Both},
    Row{"NegativeBaseAlpha_Inverted", S, U16, F32, F32, F32, 2.0, -1.0, 0.3, 0.0, 1.0f, Inv, 0, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(ToFloat, ScreenTable, testing::Values(
    Row{"Float_Opaque", S, F32, F32, F32, F32, 0.4, 1.0, 0.4, 1.0, 1.0f, false, 0.639999986, Path::Both},
    Row{"Float_Opaque_Inverted", S, F32, F32, F32, F32, 0.4, 1.0, 0.4, 1.0, 1.0f, Inv, 0.159999967, Path::Both},
    Row{"Float_HalfAlphas", S, F32, F32, F32, F32, 1.0, 0.5, 0.2, 0.5, 1.0f, false, 0.733333349, Path::Both},
    Row{"Float_HalfAlphas_Inverted", S, F32, F32, F32, F32, 1.0, 0.5, 0.2, 0.5, 1.0f, Inv, 0.466666639, Path::Both},
    // (P + 1) - P rounds: the reduced form gives the float below 1.0 here.
    Row{"U8_UnderWhite", S, F32, U8, U8, U8, 128, 255, 255, 255, 1.0f, false, 1.0 - 1.0 / (1 << 24), Path::Both},
    Row{"U8_UnderWhite_Inverted", S, F32, U8, U8, U8, 128, 255, 255, 255, 1.0f, Inv, double(1.0f - 127.0f * kC8), Path::Both},
    Row{"Float_TransparentBlendKeepsBase", S, F32, F32, F32, F32, 0.3, 1.0, 0.9, 0.0, 1.0f, false, double(0.3f), Path::Both},
    Row{"Float_TransparentBlend_BaseAboveOne", S, F32, F32, F32, F32, 1.25, 1.0, 0.9, 0.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NegativeBaseStored", S, F32, F32, F32, F32, -0.5, 1.0, 0.9, 0.0, 1.0f, false, -0.5, Path::Both},
    Row{"Float_NegativeBase_Inverted", S, F32, F32, F32, F32, -0.5, 1.0, 0.9, 0.0, 1.0f, Inv, 0.0, Path::Both},
    Row{"Float_NegativeBaseAlpha", S, F32, F32, F32, F32, 2.0, -1.0, 0.9, 0.0, 1.0f, false, 2.0, Path::Both},
    Row{"NaNBaseAlpha", S, F32, F32, U8, U8, 0.5, kNaN, 9, 255, 1.0f, false, 1.0, Path::Both},
    Row{"NaNBaseAlpha_Inverted", S, F32, F32, U8, U8, 0.5, kNaN, 9, 255, 1.0f, Inv, 0.0, Path::Both}),
    rowName);

// Both alphas 0: x1 in the destination's type, with the flag clear and set.
INSTANTIATE_TEST_SUITE_P(Kept, ScreenTable, testing::Values(
    Row{"U16To8_127", S, U8, U16, U8, U8, 127, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_127_Inverted", S, U8, U16, U8, U8, 127, 0, 9, 0, 1.0f, Inv, 0, Path::Both},
    Row{"U16To8_129_Inverted", S, U8, U16, U8, U8, 129, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"U16To8_32768", S, U8, U16, U8, U8, 32768, 0, 9, 0, 1.0f, false, 127, Path::Both},
    Row{"U16To8_32768_Inverted", S, U8, U16, U8, U8, 32768, 0, 9, 0, 1.0f, Inv, 128, Path::Both},
    Row{"U16To8_65535_Inverted", S, U8, U16, U8, U8, 65535, 0, 9, 0, 1.0f, Inv, 255, Path::Both},
    Row{"FloatTo8_Tenth", S, U8, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, false, 26, Path::Both},
    Row{"FloatTo8_Tenth_Inverted", S, U8, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, Inv, 25, Path::Both},
    Row{"FloatTo8_Half_Inverted", S, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 127, Path::Both},
    Row{"FloatTo8_One_Inverted", S, U8, F32, U8, U8, 1.0, 0, 9, 0, 1.0f, Inv, 255, Path::Both},
    // Out-of-range and NaN float bases saturate (NaN as 0) on both paths.
    Row{"FloatTo8_AboveOne", S, U8, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, false, 255, Path::Both},
    Row{"FloatTo8_AboveOne_Inverted", S, U8, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, Inv, 255, Path::Both},
    Row{"FloatTo8_Negative_Inverted", S, U8, F32, U8, U8, -0.1, 0, 9, 0, 1.0f, Inv, 0, Path::Both},
    Row{"FloatTo8_NaN", S, U8, F32, U8, U8, kNaN, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"FloatTo8_NaN_Inverted", S, U8, F32, U8, U8, kNaN, 0, 9, 0, 1.0f, Inv, 255, Path::Both},
    Row{"FloatTo16_AboveOne", S, U16, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, false, 65535, Path::Both},
    Row{"FloatTo16_Negative", S, U16, F32, U8, U8, -0.1, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"FloatTo16_NaN_Inverted", S, U16, F32, U8, U8, kNaN, 0, 9, 0, 1.0f, Inv, 65535, Path::Both},
    Row{"U8To16_100_Inverted", S, U16, U8, U8, U8, 100, 0, 9, 0, 1.0f, Inv, 25700, Path::Both},
    Row{"U8To16_128", S, U16, U8, U8, U8, 128, 0, 9, 0, 1.0f, false, 32896, Path::Both},
    Row{"FloatTo16_Half", S, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Path::Both},
    Row{"FloatTo16_Half_Inverted", S, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 32767, Path::Both},
    Row{"U8ToFloat_100", S, F32, U8, U8, U8, 100, 0, 9, 0, 1.0f, false, 0.392156899, Path::Both},
    Row{"U8ToFloat_100_Inverted", S, F32, U8, U8, U8, 100, 0, 9, 0, 1.0f, Inv, 0.392156839, Path::Both},
    Row{"U8ToFloat_1_Inverted", S, F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, Inv, 0.0039215088, Path::Both},
    Row{"U16ToFloat_65535", S, F32, U16, U8, U8, 65535, 0, 9, 0, 1.0f, false, 1.0, Path::Both},
    Row{"FloatToFloat_Tenth_Inverted", S, F32, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, Inv, 0.100000024, Path::Both},
    Row{"FloatToFloat_Tiny", S, F32, F32, U8, U8, 1e-10, 0, 9, 0, 1.0f, false, 1e-10, Path::Both},
    Row{"FloatToFloat_Tiny_Inverted", S, F32, F32, U8, U8, 1e-10, 0, 9, 0, 1.0f, Inv, 0.0, Path::Both},
    Row{"FloatToFloat_NaN", S, F32, F32, U8, U8, kNaN, 0, 9, 0, 1.0f, false, kNaN, Path::Both}),
    rowName);
// clang-format on

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula with
// B(X1, X2) = X1 + X2 - X1 X2.
TEST(ScreenPaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_screen>([](double u, double v) { return u + v - u * v; }, 2910);
}

} // namespace

}  // namespace file_ScreenTest
