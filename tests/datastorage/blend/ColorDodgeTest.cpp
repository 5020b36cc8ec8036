// Color dodge through the driver: the factory, the exact pass-through of a
// lone layer, a table of pixels with their expected results on each path
// (the kernel rounds halves to even, the scalar loops up; the cases of a
// black base and of a blend colour at full scale), and every instance's
// kernel against its scalar loops and the double-precision formula.

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_color_dodge.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace file_ColorDodgeTest {

using namespace BlendModeTest;

namespace {

constexpr auto D = &createDataProcessing_color_dodge;

TEST(ColorDodgeFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_color_dodge>(&createDataProcessing_color_dodge);
  expectRefused(&createDataProcessing_color_dodge, -2, -5, -5, -2, -2,
                "critical: ( -2, -5, -2 ) unsupported parameters type\n");
}

// Exact identities over every 8-bit sample, on the kernel and on the scalar
// loops, with the flag clear and set: a blend layer of alpha 0 (or opacity
// 0) over a base of any alpha above 0 leaves x1, and a blend layer of any
// alpha above 0 over a transparent base gives x2, at opacities 1 and 0.5.
TEST(ColorDodgeIdentities, EverySampleComesThroughExactly)
{
  const std::vector<std::uint8_t> v = pairHigh(), alpha = pairLow(1), zero = pairsOf(0), full = pairsOf(255);
  auto run = compositeBytes<DataProcessing_color_dodge>;
  forEachPathAndFlag([&](bool inverted, const std::string& how) {
    EXPECT_EQ(run(1.0f, inverted, v, alpha, full, zero), v) << how << ": transparent blend";
    EXPECT_EQ(run(0.0f, inverted, v, alpha, full, full), v) << how << ": opacity 0";
    EXPECT_EQ(run(1.0f, inverted, full, zero, v, alpha), v) << how << ": transparent base";
    EXPECT_EQ(run(0.5f, inverted, full, zero, v, alpha), v) << how << ": transparent base, opacity 0.5";
  });
}

HALVANE_BLEND_MODE_TABLE(ColorDodgeTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(To8, ColorDodgeTable, testing::Values(
    Row{"Opaque", D, U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 165, Path::Both},
    Row{"Opaque_QuarterAndHalf", D, U8, U8, U8, U8, 64, 255, 128, 255, 1.0f, false, 129, Path::Both},
    Row{"Opaque_Bright", D, U8, U8, U8, U8, 200, 255, 50, 255, 1.0f, false, 249, Path::Both},
    Row{"Opaque_JustBelowFull", D, U8, U8, U8, U8, 127, 255, 127, 255, 1.0f, false, 253, Path::Both},
    Row{"Opaque_QuotientAboveOne", D, U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 255, Path::Both},
    Row{"Opaque_NearWhiteBlend", D, U8, U8, U8, U8, 1, 255, 253, 255, 1.0f, false, 128, Path::Both},
    Row{"Opaque_Quotient100Over205", D, U8, U8, U8, U8, 100, 255, 50, 255, 1.0f, false, 124, Path::Both},
    Row{"Opaque_Quotient100Over205_Inverted", D, U8, U8, U8, U8, 100, 255, 50, 255, 1.0f, Inv, 0, Path::Both},
    Row{"Opaque_HalfOpacity", D, U8, U8, U8, U8, 100, 255, 50, 255, 0.5f, false, 112, Path::Both},
    Row{"Opaque_HalfOpacity_Inverted", D, U8, U8, U8, U8, 100, 255, 50, 255, 0.5f, Inv, 50, Path::Both},
    // A black base stays black even under a blend colour at full scale.
    Row{"BlackUnderWhite", D, U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 0, Path::Both},
    Row{"BlackUnderWhite_Inverted", D, U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, Inv, 0, Path::Both},
    Row{"NearBlackUnderWhite", D, U8, U8, U8, U8, 1, 255, 255, 255, 1.0f, false, 255, Path::Both},
    Row{"NearBlackUnderWhite_Inverted", D, U8, U8, U8, U8, 1, 255, 255, 255, 1.0f, Inv, 1, Path::Both},
    Row{"BlackUnderNearWhite", D, U8, U8, U8, U8, 0, 255, 254, 255, 1.0f, false, 0, Path::Both},
    Row{"TwoUnderNearWhite", D, U8, U8, U8, U8, 2, 255, 254, 255, 1.0f, false, 255, Path::Both},
    Row{"BlackBlendKeepsBase", D, U8, U8, U8, U8, 100, 255, 0, 255, 1.0f, false, 100, Path::Both},
    Row{"BlackBase_HalfBaseAlpha", D, U8, U8, U8, U8, 0, 128, 100, 255, 1.0f, false, 50, Path::Both},
    Row{"BlackBase_HalfBaseAlpha_Inverted", D, U8, U8, U8, U8, 0, 128, 100, 255, 1.0f, Inv, 50, Path::Both},
    Row{"BlackBase_WhiteHalfBlend", D, U8, U8, U8, U8, 0, 128, 255, 128, 1.0f, false, 85, Path::Both},
    Row{"BlackBase_NearWhiteHalfBlend", D, U8, U8, U8, U8, 0, 128, 254, 128, 1.0f, false, 84, Path::Both},
    Row{"BlackBase_WhiteBlend", D, U8, U8, U8, U8, 0, 100, 255, 255, 1.0f, false, 155, Path::Both},
    Row{"BlackBase_WhiteBlend_Inverted", D, U8, U8, U8, U8, 0, 100, 255, 255, 1.0f, Inv, 155, Path::Both},
    Row{"WhiteHalfBlend", D, U8, U8, U8, U8, 200, 255, 255, 128, 1.0f, false, 228, Path::Both},
    Row{"WhiteHalfBlend_Inverted", D, U8, U8, U8, U8, 200, 255, 255, 128, 1.0f, Inv, 200, Path::Both},
    Row{"HalfAlphas", D, U8, U8, U8, U8, 100, 128, 200, 128, 1.0f, false, 185, Path::Both},
    Row{"HalfAlphas_HalfOpacity", D, U8, U8, U8, U8, 100, 128, 200, 128, 0.5f, false, 151, Path::Both},
    Row{"HalfAlphas_Inverted", D, U8, U8, U8, U8, 100, 128, 200, 128, 1.0f, Inv, 119, Path::Both},
    Row{"HalfBlendAlpha", D, U8, U8, U8, U8, 100, 255, 200, 128, 1.0f, false, 178, Path::Both},
    Row{"HalfBlendOpacity", D, U8, U8, U8, U8, 100, 255, 200, 255, 0.5f, false, 178, Path::Both},
    Row{"Opaque_Inverted", D, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 115, Path::Both},
    Row{"Opaque_Equal_Inverted", D, U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, Inv, 0, Path::Both},
    Row{"WhiteOverBlack_Inverted", D, U8, U8, U8, U8, 255, 255, 0, 255, 1.0f, Inv, 255, Path::Both},
    Row{"NearWhiteOverBlack_Inverted", D, U8, U8, U8, U8, 254, 255, 0, 255, 1.0f, Inv, 0, Path::Both},
    // The same colours in other element types.
    Row{"U16Base", D, U8, U16, U8, U8, 25700, 65535, 100, 255, 1.0f, false, 165, Path::Both},
    Row{"FloatBlend_Inverted", D, U8, U8, F32, F32, 100, 255, 100.0 / 255, 1.0, 1.0f, Inv, 0, Path::Both},
    Row{"U16_Bright", D, U8, U16, U16, U16, 25700, 65535, 51400, 65535, 1.0f, false, 255, Path::Both},
    Row{"U16_Bright_Inverted", D, U8, U16, U16, U16, 25700, 65535, 51400, 65535, 1.0f, Inv, 57, Path::Both},
    Row{"Float_Opaque", D, U8, F32, F32, F32, 0.2, 1.0, 0.5, 1.0, 1.0f, false, 102, Path::Both},
    Row{"Float_Opaque_Half", D, U8, F32, F32, F32, 0.3, 1.0, 0.4, 1.0, 1.0f, false, 128, Path::Both},
    Row{"Float_BlackUnderWhite", D, U8, F32, F32, F32, 0.0, 1.0, 1.0, 1.0, 1.0f, false, 0, Path::Both},
    Row{"Float_NearBlackUnderWhite", D, U8, F32, F32, F32, 0.01, 1.0, 1.0, 1.0, 1.0f, false, 255, Path::Both},
    Row{"Float_HalfAlphas", D, U8, F32, F32, F32, 0.3, 0.5, 0.4, 0.5, 1.0f, false, 102, Path::Both},
    Row{"Float_HalfAlphas_Inverted", D, U8, F32, F32, F32, 0.3, 0.5, 0.4, 0.5, 1.0f, Inv, 59, Path::Both},
    // Float blend colours outside 0..1: at or above full scale B is 1;
    // below 0 the divisor exceeds 1.
    Row{"FloatBlendAboveOne", D, U8, U8, F32, U8, 64, 255, 1.5, 255, 1.0f, false, 255, Path::Both},
    Row{"FloatBlendNegative", D, U8, U8, F32, U8, 64, 255, -0.5, 255, 1.0f, false, 43, Path::Both},
    // NaN samples make N NaN: N < F fails and the pixel is full scale.
    Row{"FloatNaNBase", D, U8, F32, U8, U8, kNaN, 1.0, 9, 255, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBase_Inverted", D, U8, F32, U8, U8, kNaN, 1.0, 9, 255, 1.0f, Inv, 0, Path::Both},
    Row{"FloatNaNBlendUnderTransparent", D, U8, U8, F32, U8, 9, 255, kNaN, 0, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBlendUnderTransparent_Inverted", D, U8, U8, F32, U8, 9, 255, kNaN, 0, 1.0f, Inv, 0, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(To16, ColorDodgeTable, testing::Values(
    // 65535 x 16384 / 32767 is 32768.5 in single precision.
    Row{"U16_Opaque_Scalar", D, U16, U16, U16, U16, 16384, 65535, 32768, 65535, 1.0f, false, 32769, Path::Scalar},
    Row{"U16_Opaque_Kernel", D, U16, U16, U16, U16, 16384, 65535, 32768, 65535, 1.0f, false, 32768, Path::Kernel},
    Row{"U16_Opaque_Inverted", D, U16, U16, U16, U16, 16384, 65535, 32768, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"U16_Opaque_HalfOpacity", D, U16, U16, U16, U16, 16384, 65535, 32768, 65535, 0.5f, false, 24576, Path::Both},
    Row{"U16_Equal", D, U16, U16, U16, U16, 40000, 65535, 40000, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_Equal_Inverted", D, U16, U16, U16, U16, 40000, 65535, 40000, 65535, 1.0f, Inv, 23699, Path::Both},
    Row{"U16_Quotient", D, U16, U16, U16, U16, 32768, 65535, 16384, 65535, 1.0f, false, 43691, Path::Both},
    Row{"U16_Quotient_Inverted", D, U16, U16, U16, U16, 32768, 65535, 16384, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"U16_Halves_Inverted", D, U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, Inv, 2, Path::Both},
    Row{"U16_WhiteBlend", D, U16, U16, U16, U16, 12345, 65535, 65535, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_WhiteBlend_Inverted", D, U16, U16, U16, U16, 12345, 65535, 65535, 65535, 1.0f, Inv, 12345, Path::Both},
    Row{"U16_BlackUnderWhite", D, U16, U16, U16, U16, 0, 65535, 65535, 65535, 1.0f, false, 0, Path::Both},
    Row{"U16_BlackBase", D, U16, U16, U16, U16, 0, 65535, 30000, 65535, 1.0f, false, 0, Path::Both},
    Row{"U16_NearBlackUnderNearWhite", D, U16, U16, U16, U16, 1, 65535, 65534, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_BlackBlend", D, U16, U16, U16, U16, 12345, 65535, 0, 65535, 1.0f, false, 12345, Path::Both},
    Row{"U16_BlackBlend_Inverted", D, U16, U16, U16, U16, 12345, 65535, 0, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"U16_WhiteOverBlack_Inverted", D, U16, U16, U16, U16, 65535, 65535, 0, 65535, 1.0f, Inv, 65535, Path::Both},
    Row{"U16_TransparentBase", D, U16, U16, U16, U16, 16384, 0, 32768, 65535, 1.0f, false, 32768, Path::Both},
    Row{"U16_TransparentBlend", D, U16, U16, U16, U16, 12345, 65535, 50000, 0, 1.0f, false, 12345, Path::Both},
    Row{"U16_HalfAlphas", D, U16, U16, U16, U16, 16384, 32768, 32768, 32768, 1.0f, false, 27307, Path::Both},
    Row{"U16_HalfAlphas_WhiteBlend", D, U16, U16, U16, U16, 16384, 32768, 65535, 32768, 1.0f, false, 49152, Path::Both},
    Row{"U16_HalfAlphas_BlackUnderWhite", D, U16, U16, U16, U16, 0, 32768, 65535, 32768, 1.0f, false, 21845, Path::Both},
    Row{"U8_Opaque", D, U16, U8, U8, U8, 100, 255, 128, 255, 1.0f, false, 51602, Path::Both},
    Row{"U8_Opaque_Inverted", D, U16, U8, U8, U8, 100, 255, 128, 255, 1.0f, Inv, 0, Path::Both},
    Row{"U8_HalfBaseAlpha_HalfOpacity", D, U16, U8, U8, U8, 100, 128, 128, 255, 0.5f, false, 36743, Path::Both},
    Row{"U8_Quotient100Over205", D, U16, U8, U8, U8, 100, 255, 50, 255, 1.0f, false, 31968, Path::Both},
    Row{"U8_Quotient100Over205_HalfOpacity", D, U16, U8, U8, U8, 100, 255, 50, 255, 0.5f, false, 28834, Path::Both},
    Row{"U8_Quotient100Over205_HalfOpacity_Inverted", D, U16, U8, U8, U8, 100, 255, 50, 255, 0.5f, Inv, 12850, Path::Both},
    Row{"U8_QuarterAndHalf", D, U16, U8, U8, U8, 64, 255, 128, 255, 1.0f, false, 33026, Path::Both},
    Row{"U8_BlackBase_HalfBaseAlpha_Inverted", D, U16, U8, U8, U8, 0, 128, 100, 255, 1.0f, Inv, 12800, Path::Both},
    Row{"U8_WhiteHalfBlend", D, U16, U8, U8, U8, 200, 255, 255, 128, 1.0f, false, 58495, Path::Both},
    Row{"U8_WhiteHalfBlend_Inverted", D, U16, U8, U8, U8, 200, 255, 255, 128, 1.0f, Inv, 51400, Path::Both},
    Row{"Float_Opaque", D, U16, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 32768, Path::Both},
    Row{"Float_Opaque_Point2", D, U16, F32, F32, F32, 0.2, 1.0, 0.6, 1.0, 1.0f, false, 32768, Path::Both},
    Row{"Float_Opaque_Inverted", D, U16, F32, F32, F32, 0.75, 1.0, 0.5, 1.0, 1.0f, Inv, 32767, Path::Both},
    Row{"Float_BlendAboveOne", D, U16, F32, F32, F32, 0.25, 1.0, 1.5, 1.0, 1.0f, false, 65535, Path::Both},
    Row{"Float_BlackUnderBlendAboveOne", D, U16, F32, F32, F32, 0.0, 1.0, 1.5, 1.0, 1.0f, false, 0, Path::Both},
    Row{"Float_NegativeBlend", D, U16, F32, F32, F32, 0.5, 1.0, -1.0, 1.0, 1.0f, false, 16384, Path::Both},
    Row{"Float_NegativeBaseSaturates", D, U16, F32, F32, F32, -0.5, 1.0, 0.3, 0.0, 1.0f, false, 0, Path::Both},
    Row{"Float_NegativeBaseSaturates_Inverted", D, U16, F32, F32, F32, -0.5, 1.0, 0.3, 0.0, 1.0f, Inv, 0, Path::Both},
    Row{"MixedTypes", D, U16, U16, U8, F32, 30000, 65535, 128, 0.5, 1.0f, false, 45118, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(ToFloat, ColorDodgeTable, testing::Values(
    Row{"Float_Opaque", D, F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 0.5, Path::Both},
    Row{"Float_Opaque_Point2", D, F32, F32, F32, F32, 0.2, 1.0, 0.5, 1.0, 1.0f, false, 0.400000006, Path::Both},
    Row{"Float_QuotientAboveOne", D, F32, F32, F32, F32, 0.6, 1.0, 0.5, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_BlackUnderWhite", D, F32, F32, F32, F32, 0.0, 1.0, 1.0, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_NearBlackUnderWhite", D, F32, F32, F32, F32, 0.01, 1.0, 1.0, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_HalfAlphas", D, F32, F32, F32, F32, 0.2, 0.5, 0.5, 0.5, 1.0f, false, 0.366666675, Path::Both},
    Row{"Float_HalfBase_HalfOpacity", D, F32, F32, F32, F32, 0.2, 0.5, 0.5, 1.0, 0.5f, false, 0.366666675, Path::Both},
    Row{"Float_OpacityJustBelowOne", D, F32, F32, F32, F32, 0.2, 0.5, 0.5, 1.0, 0.99999994f, false, 0.449999988, Path::Both},
    // A blend alpha of 0 under a blend colour at full scale: no division by 1 - X2.
    Row{"Float_TransparentWhiteBlend", D, F32, F32, F32, F32, 0.3, 0.7, 1.0, 0.0, 1.0f, false, 0.300000012, Path::Both},
    Row{"U8_TransparentWhiteBlend", D, F32, U8, U8, U8, 77, 179, 255, 0, 1.0f, false, 0.301960796, Path::Both},
    Row{"Float_TransparentBase", D, F32, F32, F32, F32, 0.2, 0.0, 0.5, 1.0, 1.0f, false, 0.5, Path::Both},
    Row{"Float_TransparentBase_PartialBlend", D, F32, F32, F32, F32, 0.2, 0.0, 0.5, 0.4, 1.0f, false, 0.5, Path::Both},
    Row{"U8_BlackTransparentBase_WhiteBlend", D, F32, U8, U8, U8, 0, 0, 255, 128, 1.0f, false, 1.0, Path::Both},
    Row{"U8_Opaque", D, F32, U8, U8, U8, 64, 255, 128, 255, 1.0f, false, 0.503937066, Path::Both},
    Row{"U8_Opaque_Inverted", D, F32, U8, U8, U8, 64, 255, 128, 255, 1.0f, Inv, 0.0, Path::Both},
    Row{"U8_Black_Inverted", D, F32, U8, U8, U8, 0, 255, 0, 255, 1.0f, Inv, 0.0, Path::Both},
    Row{"U16_Opaque", D, F32, U16, U16, U16, 16384, 65535, 32768, 65535, 1.0f, false, 0.500015259, Path::Both},
    Row{"Float_Opaque_Inverted", D, F32, F32, F32, F32, 0.75, 1.0, 0.5, 1.0, 1.0f, Inv, 0.5, Path::Both},
    // Float samples outside 0..1 are stored as they come out.
    Row{"Float_NegativeBase", D, F32, F32, F32, F32, -0.25, 1.0, 0.5, 1.0, 1.0f, false, -0.5, Path::Both},
    Row{"Float_NegativeBlendAlpha", D, F32, F32, F32, F32, 0.25, 1.0, 0.5, -0.5, 1.0f, false, -0.125, Path::Both}),
    rowName);

// Both alphas 0: x1 in the destination's type, with the flag clear and set.
INSTANTIATE_TEST_SUITE_P(Kept, ColorDodgeTable, testing::Values(
    Row{"U8", D, U8, U8, U8, U8, 77, 0, 9, 0, 1.0f, false, 77, Path::Both},
    Row{"U8_Inverted_HalfOpacity", D, U8, U8, U8, U8, 77, 0, 9, 0, 0.5f, Inv, 77, Path::Both},
    Row{"U16To8_32768", D, U8, U16, U16, U8, 32768, 0, 9, 0, 1.0f, false, 127, Path::Both},
    Row{"U16To8_32768_Inverted", D, U8, U16, U16, U8, 32768, 0, 9, 0, 1.0f, Inv, 128, Path::Both},
    Row{"U16To8_129", D, U8, U16, U16, U8, 129, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_129_Inverted", D, U8, U16, U16, U8, 129, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"U16To8_65535_Inverted", D, U8, U16, U16, U8, 65535, 0, 9, 0, 1.0f, Inv, 255, Path::Both},
    Row{"FloatTo8_Half", D, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Path::Both},
    Row{"FloatTo8_Half_Inverted", D, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 127, Path::Both},
    Row{"FloatTo8_One", D, U8, F32, U8, U8, 1.0, 0, 9, 0, 1.0f, false, 255, Path::Both},
    Row{"U16To16_Inverted", D, U16, U16, U8, U8, 40000, 0, 9, 0, 1.0f, Inv, 40000, Path::Both},
    Row{"U8To16_200_Inverted", D, U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, Inv, 51400, Path::Both},
    Row{"FloatTo16_Half", D, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Path::Both},
    Row{"FloatTo16_Half_Inverted", D, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 32767, Path::Both},
    Row{"FloatTo16_Point2", D, U16, F32, U8, U8, 0.2, 0, 9, 0, 1.0f, false, 13107, Path::Both},
    Row{"FloatTo16_Point2_Inverted", D, U16, F32, U8, U8, 0.2, 0, 9, 0, 1.0f, Inv, 13107, Path::Both},
    Row{"FloatToFloat_AboveOne", D, F32, F32, U8, U8, 1.5, 0, 9, 0, 0.3f, false, 1.5, Path::Both},
    Row{"FloatToFloat_Point3", D, F32, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, false, double(0.3f), Path::Both},
    Row{"FloatToFloat_Tenth_Inverted", D, F32, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, Inv, 0.100000024, Path::Both},
    Row{"U8ToFloat_51", D, F32, U8, U8, U8, 51, 0, 9, 0, 1.0f, false, 0.200000018, Path::Both},
    Row{"U8ToFloat_51_Inverted", D, F32, U8, U8, U8, 51, 0, 9, 0, 1.0f, Inv, 0.199999928, Path::Both},
    Row{"U16ToFloat_13107", D, F32, U16, U8, U8, 13107, 0, 9, 0, 1.0f, false, 0.200000003, Path::Both}),
    rowName);
// clang-format on

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula within 5e-5 of
// full scale (1 - X2 keeps the rounding of the unit value X2, up to 2e-5 of
// a one-step difference, and the quotient carries it).
TEST(ColorDodgePaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_color_dodge>(colorDodgeBlend, 3010, 5e-5);
}

} // namespace

}  // namespace file_ColorDodgeTest
