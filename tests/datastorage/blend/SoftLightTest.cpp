// Soft light through the driver: the factory, exact identities (black and
// white bases, lone layers), a table of pixels with their expected results
// on each path (the three cases of the term, halves rounded up by the
// scalar loops and to even by the kernel), and every instance's kernel
// against its scalar loops and the double-precision formula.

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_soft_light.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace file_SoftLightTest {

using namespace BlendModeTest;

namespace {

constexpr auto L = &createDataProcessing_soft_light;
// The float nearest 2.5 / 255, whose product with 255 is exactly 2.5.
const double kTwoAndAHalfTo255 = 0.0098039219155907631;

TEST(SoftLightFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_soft_light>(&createDataProcessing_soft_light);
  expectRefused(&createDataProcessing_soft_light, -1, -1, -1, -4, -1,
                "critical: ( -1, -1, -4 ) unsupported parameters type\n");
}

// Exact identities over every 8-bit sample, on the kernel and on the scalar
// loops, with the flag clear and set: opaque black and white bases stay as
// they are under every blend colour; a transparent blend layer leaves x1
// over a base of any alpha above 0; a blend layer of any alpha above 0 over
// a transparent base gives x2, at opacities 1 and 0.5.
TEST(SoftLightIdentities, EverySampleComesThroughExactly)
{
  const std::vector<std::uint8_t> v = pairHigh(), alpha = pairLow(1), zero = pairsOf(0), full = pairsOf(255);
  auto run = compositeBytes<DataProcessing_soft_light>;
  forEachPathAndFlag([&](bool inverted, const std::string& how) {
    EXPECT_EQ(run(1.0f, inverted, zero, full, v, full), zero) << how << ": black base";
    EXPECT_EQ(run(1.0f, inverted, full, full, v, full), full) << how << ": white base";
    EXPECT_EQ(run(0.5f, inverted, full, full, v, alpha), full) << how << ": white base, opacity 0.5";
    EXPECT_EQ(run(1.0f, inverted, v, alpha, full, zero), v) << how << ": transparent blend";
    EXPECT_EQ(run(1.0f, inverted, full, zero, v, alpha), v) << how << ": transparent base";
    EXPECT_EQ(run(0.5f, inverted, full, zero, v, alpha), v) << how << ": transparent base, opacity 0.5";
  });
}

HALVANE_BLEND_MODE_TABLE(SoftLightTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(To8, SoftLightTable, testing::Values(
    // Opaque: a dark blend colour darkens, a light one lightens by the dark
    // base's polynomial (x1 up to 64) or the square root above.
    Row{"Opaque_DarkBlend", L, U8, U8, U8, U8, 64, 255, 0, 255, 1.0f, false, 16, Path::Both},
    Row{"Opaque_NearHalfBlend", L, U8, U8, U8, U8, 64, 255, 128, 255, 1.0f, false, 64, Path::Both},
    Row{"Opaque_Polynomial64", L, U8, U8, U8, U8, 64, 255, 255, 255, 1.0f, false, 128, Path::Both},
    Row{"Opaque_Polynomial32", L, U8, U8, U8, U8, 32, 255, 255, 255, 1.0f, false, 88, Path::Both},
    Row{"Opaque_SquareRoot", L, U8, U8, U8, U8, 128, 255, 255, 255, 1.0f, false, 181, Path::Both},
    Row{"Opaque_Darken128", L, U8, U8, U8, U8, 128, 255, 0, 255, 1.0f, false, 64, Path::Both},
    Row{"Opaque_White", L, U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 255, Path::Both},
    Row{"Opaque_HalfOpacity", L, U8, U8, U8, U8, 64, 255, 255, 255, 0.5f, false, 96, Path::Both},
    Row{"Opaque_Darken128_Inverted", L, U8, U8, U8, U8, 128, 255, 0, 255, 1.0f, Inv, 75, Path::Both},
    Row{"Opaque_SquareRoot_Inverted", L, U8, U8, U8, U8, 128, 255, 255, 255, 1.0f, Inv, 192, Path::Both},
    Row{"Opaque_Polynomial64_Inverted", L, U8, U8, U8, U8, 64, 255, 255, 255, 1.0f, Inv, 112, Path::Both},
    Row{"Opaque_Black_Inverted", L, U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, Inv, 0, Path::Both},
    Row{"HalfAlphas", L, U8, U8, U8, U8, 192, 128, 64, 128, 1.0f, false, 142, Path::Both},
    Row{"TransparentBaseShowsBlend", L, U8, U8, U8, U8, 100, 0, 200, 255, 1.0f, false, 200, Path::Both},
    Row{"TransparentBlendKeepsBase", L, U8, U8, U8, U8, 100, 255, 200, 0, 1.0f, false, 100, Path::Both},
    Row{"Kept", L, U8, U8, U8, U8, 100, 0, 200, 0, 1.0f, false, 100, Path::Both},
    Row{"Kept_Inverted", L, U8, U8, U8, U8, 100, 0, 200, 0, 1.0f, Inv, 100, Path::Both},
    // Float planes: at x1 = 1/4 the scalar loops take the polynomial (their
    // test is not strict) and the kernel the root: both 0.5, scaled 127.5.
    Row{"Float_QuarterBase", L, U8, F32, F32, F32, 0.25, 1.0, 1.0, 1.0, 1.0f, false, 128, Path::Both},
    Row{"Float_QuarterBase_Inverted", L, U8, F32, F32, F32, 0.25, 1.0, 1.0, 1.0, 1.0f, Inv, 112, Path::Both},
    Row{"Float_Polynomial", L, U8, F32, F32, F32, 0.125, 1.0, 1.0, 1.0, 1.0f, false, 88, Path::Both},
    Row{"Float_Polynomial_Inverted", L, U8, F32, F32, F32, 0.125, 1.0, 1.0, 1.0, 1.0f, Inv, 60, Path::Both},
    // A blend colour of exactly one half leaves N = X1: 2.5 scaled.
    Row{"Float_HalfBlend_Tie_Scalar", L, U8, F32, F32, F32, kTwoAndAHalfTo255, 1.0, 0.5, 0.5, 1.0f, false, 3, Path::Scalar},
    Row{"Float_HalfBlend_Tie_Kernel", L, U8, F32, F32, F32, kTwoAndAHalfTo255, 1.0, 0.5, 0.5, 1.0f, false, 2, Path::Kernel},
    // Float samples outside 0..1: a negative base never reaches the root and
    // saturates to 0; a negative base alpha sends a negative X1 there, N is
    // NaN and the pixel full scale on both paths.
    Row{"Float_NegativeBase", L, U8, F32, F32, F32, -0.5, 1.0, 1.0, 1.0, 1.0f, false, 0, Path::Both},
    Row{"Float_BaseAboveOne", L, U8, F32, F32, F32, 1.5, 1.0, 0.2, 1.0, 1.0f, false, 255, Path::Both},
    Row{"Float_NegativeBaseAlpha_Root", L, U8, F32, F32, F32, -0.5, -1.0, 1.0, 1.0, 1.0f, false, 255, Path::Both},
    Row{"Float_NegativeBaseAlpha_Root_Inverted", L, U8, F32, F32, F32, 1.5, -1.0, 0.0, 1.0, 1.0f, Inv, 0, Path::Both},
    // NaN samples make N NaN: N < F fails and the pixel is full scale.
    Row{"FloatNaNBase", L, U8, F32, U8, U8, kNaN, 1.0, 9, 255, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBlend_Inverted", L, U8, U8, F32, U8, 9, 255, kNaN, 255, 1.0f, Inv, 0, Path::Both},
    Row{"FloatNaNBaseAlpha", L, U8, F32, U8, U8, 0.3, kNaN, 9, 255, 1.0f, false, 255, Path::Both},
    // Both alphas 0: a 16-bit x1 into 8 bits, (x1 + 127) / 257, formed on
    // the complement under the flag.
    Row{"KeptU16_128", L, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"KeptU16_128_Inverted", L, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"KeptU16_129_Inverted", L, U8, U16, U8, U8, 129, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"KeptU16_130", L, U8, U16, U8, U8, 130, 0, 9, 0, 1.0f, false, 1, Path::Both},
    Row{"KeptU16_130_Inverted", L, U8, U16, U8, U8, 130, 0, 9, 0, 1.0f, Inv, 1, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(To16, SoftLightTable, testing::Values(
    Row{"U16_Darken", L, U16, U16, U16, U16, 16384, 65535, 49152, 65535, 1.0f, false, 24576, Path::Both},
    Row{"U16_Lighten", L, U16, U16, U16, U16, 49152, 65535, 16384, 65535, 1.0f, false, 43008, Path::Both},
    Row{"U16_Polynomial", L, U16, U16, U16, U16, 1000, 65535, 40000, 65535, 1.0f, false, 1623, Path::Both},
    Row{"U16_Darken_Inverted", L, U16, U16, U16, U16, 16384, 65535, 49152, 65535, 1.0f, Inv, 22528, Path::Both},
    Row{"U16_Polynomial_Inverted", L, U16, U16, U16, U16, 1000, 65535, 40000, 65535, 1.0f, Inv, 1217, Path::Both},
    Row{"U16_HalfBaseAlpha_HalfOpacity", L, U16, U16, U16, U16, 30000, 32768, 50000, 65535, 0.5f, false, 39180, Path::Both},
    Row{"U16_HalfBaseAlpha_HalfOpacity_Inverted", L, U16, U16, U16, U16, 30000, 32768, 50000, 65535, 0.5f, Inv, 39518, Path::Both},
    Row{"U8_Darken", L, U16, U8, U8, U8, 128, 255, 0, 255, 1.0f, false, 16513, Path::Both},
    Row{"U8_Darken_Inverted", L, U16, U8, U8, U8, 128, 255, 0, 255, 1.0f, Inv, 19286, Path::Both},
    Row{"U8_SquareRoot_Inverted", L, U16, U8, U8, U8, 128, 255, 255, 255, 1.0f, Inv, 49279, Path::Both},
    Row{"U8_Kept", L, U16, U8, U8, U8, 128, 0, 9, 0, 1.0f, false, 32896, Path::Both},
    // 0.5 x 65535 is 32767.5: up on the scalar loops, to even in the kernel.
    Row{"Float_QuarterBase", L, U16, F32, F32, F32, 0.25, 1.0, 1.0, 1.0, 1.0f, false, 32768, Path::Both},
    Row{"Float_QuarterBase_Inverted", L, U16, F32, F32, F32, 0.25, 1.0, 1.0, 1.0, 1.0f, Inv, 28672, Path::Both},
    Row{"Float_Kept", L, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Path::Both},
    Row{"Float_Kept_Inverted", L, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 32767, Path::Both},
    Row{"MixedTypes", L, U16, U16, U8, F32, 30000, 65535, 200, 0.5, 1.0f, false, 34077, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(ToFloat, SoftLightTable, testing::Values(
    Row{"Float_Darken", L, F32, F32, F32, F32, 0.5, 1.0, 0.0, 1.0, 1.0f, false, 0.25, Path::Both},
    Row{"Float_QuarterBase", L, F32, F32, F32, F32, 0.25, 1.0, 1.0, 1.0, 1.0f, false, 0.5, Path::Both},
    Row{"Float_SquareRoot", L, F32, F32, F32, F32, 0.5, 1.0, 1.0, 1.0, 1.0f, false, 0.7071067690849304, Path::Both},
    Row{"Float_HalfBlend", L, F32, F32, F32, F32, 0.3, 1.0, 0.5, 1.0, 1.0f, false, double(0.3f), Path::Both},
    Row{"Float_Darken_Inverted", L, F32, F32, F32, F32, 0.5, 1.0, 0.0, 1.0, 1.0f, Inv, 0.2928932309150696, Path::Both},
    Row{"Float_QuarterBase_Inverted", L, F32, F32, F32, F32, 0.25, 1.0, 1.0, 1.0, 1.0f, Inv, 0.4375, Path::Both},
    Row{"Float_SquareRoot_Inverted", L, F32, F32, F32, F32, 0.5, 1.0, 1.0, 1.0, 1.0f, Inv, 0.75, Path::Both},
    Row{"U8_Darken", L, F32, U8, U8, U8, 128, 255, 0, 255, 1.0f, false, 0.251964658, Path::Both},
    Row{"U8_SquareRoot", L, F32, U8, U8, U8, 128, 255, 255, 255, 1.0f, false, 0.708491921, Path::Both},
    Row{"U8_Darken_Inverted", L, F32, U8, U8, U8, 128, 255, 0, 255, 1.0f, Inv, 0.294281065, Path::Both},
    Row{"U8_SquareRoot_Inverted", L, F32, U8, U8, U8, 128, 255, 255, 255, 1.0f, Inv, 0.75195694, Path::Both},
    Row{"Float_Kept_Inverted", L, F32, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, Inv, 0.10000002384185791, Path::Both},
    // Float samples outside 0..1 are stored as they come out below 0.
    Row{"Float_NegativeBase", L, F32, F32, F32, F32, -0.5, 1.0, 0.5, 1.0, 1.0f, false, -0.5, Path::Both}),
    rowName);
// clang-format on

// A NaN opacity keeps the base: every destination pixel is x1, also where
// the base alpha is 0 (the opacity counts as 0, so nothing is computed).
TEST(SoftLightOpacity, NaNOpacityKeepsTheBase)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  for (const bool inverted : {false, true}) {
    checkRow(Row{"NaNOpacity", L, U8, U8, U8, U8, 77, 200, 250, 255, nan, inverted, 77, Path::Both});
    checkRow(Row{"NaNOpacityTransparentBase", L, F32, F32, F32, F32, 0.3, 0, 0.9, 1.0, nan, inverted, double(0.3f),
                 Path::Both});
  }
}

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula.
TEST(SoftLightPaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_soft_light>(softLightBlend, 3501);
}

} // namespace

}  // namespace file_SoftLightTest
