// Divide through the driver: the factory, every opaque 8-bit pair on both
// paths against the exact quotient and lone layers passed through, a table
// of pixels with their expected results on each path (the kernel rounds
// halves to even, the scalar loops up; black blend colours, equal colours,
// the inverted flag, mixed element types, float samples outside 0..1 and
// NaN), and every instance's kernel against its scalar loops and the
// double-precision formula (pixman has no divide operator).

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_divide.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace file_DivideTest {

using namespace BlendModeTest;

namespace {

constexpr auto V = &createDataProcessing_divide;

// B of the mode in double precision: X1 / X2 where the base lies below the
// blend colour, else 1 (a black blend colour gives 1 whatever the base).
double divideBlend(double X1, double X2)
{
  return X1 < X2 && X2 != 0.0 ? X1 / X2 : 1.0;
}

TEST(DivideFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_divide>(V);
  expectRefused(V, -3, -1, -1, -4, -1, "critical: ( -3, -1, -4 ) unsupported parameters type\n");
}

// Every pair of opaque 8-bit samples, on the kernel and on the scalar loops,
// with the flag clear and set: the nearest step of full x x1 / x2 where
// x1 < x2, else full scale, into 8 and into 16 bits (on the complements,
// complemented, under the flag); at an exact half either neighbour. And the
// lone layers: a blend layer of alpha 0 (or opacity 0) over a base of any
// alpha above 0 leaves x1, a blend layer of any alpha above 0 over a
// transparent base gives x2, at opacities 1 and 0.5.
TEST(DivideEightBit, OpaquePairsAreTheQuotientAndLoneLayersComeThrough)
{
  const std::vector<std::uint8_t> x1 = pairHigh(), x2 = pairLow(), alpha = pairLow(1), zero = pairsOf(0),
                                  full = pairsOf(255);
  // The unrounded result as a fraction of full scale.
  auto exact = [&](std::size_t i, bool inverted) {
    const double b = inverted ? 255 - x1[i] : x1[i], t = inverted ? 255 - x2[i] : x2[i];
    const double q = b < t ? b / t : 1.0;
    return inverted ? 1.0 - q : q;
  };
  auto run = compositeBytes<DataProcessing_divide>;
  forEachPathAndFlag([&](bool inverted, const std::string& how) {
    const std::vector<std::uint8_t> got = run(1.0f, inverted, x1, full, x2, full);
    DataProcessing_divide<U16, U8, U8, U8, U8> to16;
    to16.setInverted(inverted);
    const std::vector<std::uint16_t> got16 = compositePairs<std::uint16_t>(to16, x1, full, x2, full);
    for (std::size_t i = 0; i < kPairs; ++i) {
      const double q = exact(i, inverted);
      ASSERT_NEAR(got[i], 255.0 * q, 0.5 + 1e-3) << how << ": x1 " << int(x1[i]) << ", x2 " << int(x2[i]);
      ASSERT_NEAR(got16[i], 65535.0 * q, 0.5 + 0.02) << how << ", into 16 bits: x1 " << int(x1[i]) << ", x2 "
                                                       << int(x2[i]);
    }
    EXPECT_EQ(run(1.0f, inverted, x1, alpha, full, zero), x1) << how << ": transparent blend";
    EXPECT_EQ(run(0.0f, inverted, x1, alpha, full, full), x1) << how << ": opacity 0";
    EXPECT_EQ(run(1.0f, inverted, full, zero, x1, alpha), x1) << how << ": transparent base";
    EXPECT_EQ(run(0.5f, inverted, full, zero, x1, alpha), x1) << how << ": transparent base, opacity 0.5";
  });
}

HALVANE_BLEND_MODE_TABLE(DivideTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(To8, DivideTable, testing::Values(
    // B = 0.5 exactly: 127.5 goes up on the scalar loops and to the even 128
    // in the kernel.
    Row{"Opaque_Half", V, U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 128, Path::Both},
    Row{"Opaque_Half_HalfOpacity", V, U8, U8, U8, U8, 100, 255, 200, 255, 0.5f, false, 114, Path::Both},
    Row{"Opaque_BaseAboveBlend", V, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 255, Path::Both},
    Row{"Opaque_NearWhite", V, U8, U8, U8, U8, 254, 255, 255, 255, 1.0f, false, 254, Path::Both},
    Row{"Opaque_Equal", V, U8, U8, U8, U8, 77, 255, 77, 255, 1.0f, false, 255, Path::Both},
    Row{"Opaque_BlackBase", V, U8, U8, U8, U8, 0, 255, 77, 255, 1.0f, false, 0, Path::Both},
    // A black blend colour gives B = 1, a black base included.
    Row{"Opaque_BlackBlend", V, U8, U8, U8, U8, 50, 255, 0, 255, 1.0f, false, 255, Path::Both},
    Row{"Opaque_BlackOverBlack", V, U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, false, 255, Path::Both},
    Row{"Opaque_BlackOverBlack_HalfOpacity", V, U8, U8, U8, U8, 0, 255, 0, 255, 0.5f, false, 128, Path::Both},
    Row{"HalfAlphas_BaseAboveBlend", V, U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 185, Path::Both},
    Row{"HalfAlphas_Quotient", V, U8, U8, U8, U8, 100, 128, 200, 128, 1.0f, false, 142, Path::Both},
    // Under the flag the complements divide: 55 / 155, and 100 / 200.
    Row{"Opaque_Inverted", V, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 165, Path::Both},
    Row{"Opaque_Inverted_Half", V, U8, U8, U8, U8, 155, 255, 55, 255, 1.0f, Inv, 127, Path::Both},
    Row{"Opaque_Inverted_White", V, U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, Inv, 0, Path::Both},
    Row{"Opaque_Inverted_BlackBase", V, U8, U8, U8, U8, 0, 255, 128, 255, 1.0f, Inv, 0, Path::Both},
    Row{"Opaque_Inverted_WhiteBlend", V, U8, U8, U8, U8, 10, 255, 255, 255, 1.0f, Inv, 0, Path::Both},
    Row{"TransparentBase_HalfOpacity", V, U8, U8, U8, U8, 10, 0, 30, 255, 0.5f, false, 30, Path::Both},
    Row{"TransparentBlendKeepsBase", V, U8, U8, U8, U8, 10, 255, 30, 0, 1.0f, false, 10, Path::Both},
    Row{"Kept", V, U8, U8, U8, U8, 77, 0, 200, 0, 0.5f, false, 77, Path::Both},
    Row{"Kept_Inverted", V, U8, U8, U8, U8, 77, 0, 200, 0, 1.0f, Inv, 77, Path::Both},
    // Colours compare as unit values across element types.
    Row{"U16Blend_Equal", V, U8, U8, U16, U8, 100, 255, 25700, 255, 1.0f, false, 255, Path::Both},
    Row{"U16Base_FloatBlend", V, U8, U16, F32, F32, 16384, 65535, 0.5, 1.0, 1.0f, false, 128, Path::Both},
    Row{"Float_Opaque", V, U8, F32, F32, F32, 0.2, 1.0, 0.8, 1.0, 1.0f, false, 64, Path::Both},
    // Float samples outside 0..1: a black blend colour still gives B = 1,
    // so a negative base under it is full scale when opaque and shows the
    // blend colour when transparent (a zero divisor would give an infinite
    // B, and NaN against the transparent base).
    Row{"FloatNegativeBase_BlackBlend", V, U8, F32, F32, F32, -0.5, 1.0, 0.0, 1.0, 1.0f, false, 255, Path::Both},
    Row{"FloatBaseAboveOne_WhiteBlend_Inverted", V, U8, F32, F32, F32, 1.5, 1.0, 1.0, 1.0, 1.0f, Inv, 0, Path::Both},
    Row{"FloatNegativeTransparentBase_BlackBlend", V, U8, F32, F32, F32, -0.5, 0.0, 0.0, 1.0, 1.0f, false, 0, Path::Both},
    Row{"FloatNegativeBase_Saturates", V, U8, F32, F32, F32, -0.5, 1.0, 0.5, 1.0, 1.0f, false, 0, Path::Both},
    Row{"FloatBaseAboveOne_Kept", V, U8, F32, F32, F32, 1.5, 0.0, 0.5, 0.0, 1.0f, false, 255, Path::Both},
    // NaN samples make N NaN: N < F fails and the pixel is full scale.
    Row{"FloatNaNBase", V, U8, F32, U8, U8, kNaN, 1.0, 9, 255, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBase_Inverted", V, U8, F32, U8, U8, kNaN, 1.0, 9, 255, 1.0f, Inv, 0, Path::Both},
    Row{"FloatNaNBlend", V, U8, U8, F32, U8, 9, 255, kNaN, 255, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBlendUnderTransparent", V, U8, U8, F32, U8, 9, 255, kNaN, 0, 1.0f, false, 255, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(To16, DivideTable, testing::Values(
    // 32767.5: up on the scalar loops, to the even 32768 in the kernel.
    Row{"U8_Opaque_Half", V, U16, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 32768, Path::Both},
    Row{"U8_Opaque_Half_HalfOpacity", V, U16, U8, U8, U8, 100, 255, 200, 255, 0.5f, false, 29234, Path::Both},
    Row{"U8_Opaque_BaseAboveBlend", V, U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 65535, Path::Both},
    Row{"U8_Opaque_BlackOverBlack", V, U16, U8, U8, U8, 0, 255, 0, 255, 1.0f, false, 65535, Path::Both},
    Row{"U8_Opaque_BlackOverBlack_HalfOpacity", V, U16, U8, U8, U8, 0, 255, 0, 255, 0.5f, false, 32768, Path::Both},
    Row{"U8_Opaque_BlackBlend", V, U16, U8, U8, U8, 50, 255, 0, 255, 1.0f, false, 65535, Path::Both},
    Row{"U8_Opaque_Inverted_Half", V, U16, U8, U8, U8, 155, 255, 55, 255, 1.0f, Inv, 32767, Path::Both},
    Row{"U8_Opaque_Inverted_White", V, U16, U8, U8, U8, 255, 255, 255, 255, 1.0f, Inv, 0, Path::Both},
    Row{"U8_PartialAlphas", V, U16, U8, U8, U8, 100, 200, 150, 128, 1.0f, false, 35194, Path::Both},
    Row{"U8_PartialAlphas_Inverted", V, U16, U8, U8, U8, 100, 200, 150, 128, 1.0f, Inv, 15923, Path::Both},
    Row{"U16_Opaque_Half", V, U16, U16, U16, U16, 30000, 65535, 60000, 65535, 1.0f, false, 32768, Path::Both},
    Row{"U16_Opaque_Half_Inverted", V, U16, U16, U16, U16, 30000, 65535, 60000, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"U16_PartialAlphas_HalfOpacity", V, U16, U16, U16, U16, 30000, 40000, 50000, 20000, 0.5f, false, 33071, Path::Both},
    Row{"U16_PartialAlphas_HalfOpacity_Inverted", V, U16, U16, U16, U16, 30000, 40000, 50000, 20000, 0.5f, Inv, 27604, Path::Both},
    // B is the float nearest 0.3, and its product with 65535 lies at
    // 19660.5 exactly.
    Row{"U16_Tie_Scalar", V, U16, U16, U16, U16, 12000, 65535, 40000, 65535, 1.0f, false, 19661, Path::Scalar},
    Row{"U16_Tie_Kernel", V, U16, U16, U16, U16, 12000, 65535, 40000, 65535, 1.0f, false, 19660, Path::Kernel},
    Row{"U16_BlackBlend", V, U16, U16, U16, U16, 12345, 65535, 0, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_WhiteBlend_Inverted", V, U16, U16, U16, U16, 12345, 65535, 65535, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"U16_BaseAboveBlend", V, U16, U16, U16, U16, 40000, 65535, 39999, 65535, 1.0f, false, 65535, Path::Both},
    Row{"Mixed_U8Base_U16Blend_FloatAlpha", V, U16, U8, U16, F32, 64, 255, 40000, 1.0, 1.0f, false, 26948, Path::Both},
    Row{"Float_Opaque", V, U16, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 32768, Path::Both},
    Row{"FloatNegativeBase_BlackBlend", V, U16, F32, F32, F32, -0.5, 1.0, 0.0, 1.0, 1.0f, false, 65535, Path::Both},
    Row{"FloatNaNBlend_Inverted", V, U16, U16, F32, U16, 9, 65535, kNaN, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"KeptU8_200", V, U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, false, 51400, Path::Both},
    Row{"KeptU8_200_Inverted", V, U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, Inv, 51400, Path::Both},
    Row{"KeptFloat_Half", V, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Path::Both},
    Row{"KeptFloat_Half_Inverted", V, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 32767, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(ToFloat, DivideTable, testing::Values(
    Row{"U8_Opaque_Half", V, F32, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 0.5, Path::Both},
    Row{"U8_Opaque_Quarter", V, F32, U8, U8, U8, 64, 255, 128, 255, 1.0f, false, 0.5, Path::Both},
    Row{"U8_Opaque_BlackBlend", V, F32, U8, U8, U8, 50, 255, 0, 255, 1.0f, false, 1.0, Path::Both},
    // The complements 205 and 255: B = 205 x K8, stored as 1 - B.
    Row{"U8_Opaque_WhiteBlend_Inverted", V, F32, U8, U8, U8, 50, 255, 0, 255, 1.0f, Inv, 0.19607836, Path::Both},
    Row{"Float_Opaque", V, F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 0.5, Path::Both},
    Row{"Float_Opaque_Point3", V, F32, F32, F32, F32, 0.3, 1.0, 0.6, 1.0, 1.0f, false, 0.5, Path::Both},
    Row{"Float_Opaque_HalfOpacity", V, F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 0.5f, false, 0.375, Path::Both},
    Row{"Float_Opaque_BlackBlend", V, F32, F32, F32, F32, 0.5, 1.0, 0.0, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_Opaque_BlackOverBlack", V, F32, F32, F32, F32, 0.0, 1.0, 0.0, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_Opaque_Inverted", V, F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, Inv, 0.0, Path::Both},
    Row{"Float_Opaque_BlackBlend_Inverted", V, F32, F32, F32, F32, 0.3, 1.0, 0.0, 1.0, 1.0f, Inv, double(0.3f), Path::Both},
    Row{"Float_HalfAlphas", V, F32, F32, F32, F32, 0.2, 0.5, 0.8, 0.5, 1.0f, false, 0.416666657, Path::Both},
    Row{"Float_HalfAlphas_HalfOpacity", V, F32, F32, F32, F32, 0.2, 0.5, 0.8, 0.5, 0.5f, false, 0.330000013, Path::Both},
    Row{"Float_HalfBlendAlpha", V, F32, F32, F32, F32, 0.2, 1.0, 0.8, 0.5, 1.0f, false, 0.224999994, Path::Both},
    // Partial alphas whose result tells the grouping of the numerator:
    // (S + ... ) + (B x A1) x A2', not B x (A1 x A2') nor the mode term
    // added to one side of S first.
    Row{"U8_PartialAlphas", V, F32, U8, U8, U8, 90, 103, 150, 125, 1.0f, false, 0.521978378, Path::Both},
    // Float samples outside 0..1 are stored as they come out.
    Row{"Float_AboveOne", V, F32, F32, F32, F32, 2.0, 1.0, 4.0, 1.0, 1.0f, false, 0.5, Path::Both},
    Row{"Float_NegativeBase", V, F32, F32, F32, F32, -0.5, 1.0, 0.5, 1.0, 1.0f, false, -1.0, Path::Both},
    // A black blend colour gives B = 1 also over a negative base: full scale
    // when opaque, the blend colour over a transparent base, never an
    // infinity or NaN.
    Row{"Float_NegativeBase_BlackBlend", V, F32, F32, F32, F32, -0.5, 1.0, 0.0, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NegativeBase_BlackBlend_HalfAlphas", V, F32, F32, F32, F32, -0.5, 0.5, 0.0, 0.5, 1.0f, false, 0.166666672, Path::Both},
    Row{"Float_NegativeTransparentBase_BlackBlend", V, F32, F32, F32, F32, -0.5, 0.0, 0.0, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_NaNBase", V, F32, F32, F32, F32, kNaN, 1.0, 0.5, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NaNBase_Inverted", V, F32, F32, F32, F32, kNaN, 1.0, 0.5, 1.0, 1.0f, Inv, 0.0, Path::Both},
    // A zero result from -0.0 inputs: the scalar loops store +0.0, the
    // kernel keeps the sign.
    Row{"Float_NegativeZero_Scalar", V, F32, F32, F32, F32, 0.25, -0.0, -0.0, 0.5, 1.0f, false, 0.0, Path::Scalar},
    Row{"Float_NegativeZero_Kernel", V, F32, F32, F32, F32, 0.25, -0.0, -0.0, 0.5, 1.0f, false, -0.0, Path::Kernel},
    Row{"KeptFloat", V, F32, F32, U8, U8, 0.7, 0, 9, 0, 1.0f, false, 0.699999988, Path::Both},
    Row{"KeptU8_1", V, F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, false, 0.003921568859368563, Path::Both},
    Row{"KeptU8_1_Inverted", V, F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, Inv, 0.0039215087890625, Path::Both},
    Row{"KeptU16_1", V, F32, U16, U16, U16, 1, 0, 9, 0, 1.0f, false, 1.5259021893143654e-05, Path::Both},
    Row{"KeptU16_1_Inverted", V, F32, U16, U16, U16, 1, 0, 9, 0, 1.0f, Inv, 1.52587890625e-05, Path::Both},
    Row{"KeptU16_Full_Inverted", V, F32, U16, U16, U16, 65535, 0, 9, 0, 1.0f, Inv, 1.0, Path::Both}),
    rowName);
// clang-format on

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula.
TEST(DividePaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_divide>(divideBlend, 4201);
}

} // namespace

}  // namespace file_DivideTest
