// Exclusion through the driver: the factory, every opaque 8-bit pair on
// both paths against the nearest byte to x1 + x2 - 2 x1 x2 / 255 (its
// complement under the inverted flag) and lone layers passed through, a
// table of pixels with their expected results on each path, every
// instance's kernel against its scalar loops and the double-precision
// formula, and pixman's PIXMAN_OP_EXCLUSION (PixmanOracleTest).

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_exclusion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace file_ExclusionTest {

using namespace BlendModeTest;

namespace {

constexpr auto E = &createDataProcessing_exclusion;

double exclusionBlend(double X1, double X2)
{
  return X1 + X2 - 2.0 * X1 * X2;
}

TEST(ExclusionFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_exclusion>(&createDataProcessing_exclusion);
  expectRefused(&createDataProcessing_exclusion, -1, -2, -2, -1, 3,
                "critical: ( -1, -2, -1 ) unsupported parameters type\n");
}

// Every pair of opaque 8-bit samples, on the kernel and on the scalar loops,
// with the flag clear and set. The exact value x1 + x2 - 2 x1 x2 / 255 is
// never within 1 / 510 of a half, so both rounding rules give its nearest
// byte. B is the same on the complements, so the inverted flag gives the
// complement of the plain byte. A transparent blend layer leaves x1 and a
// transparent base gives x2.
TEST(ExclusionOpaque, EveryPairIsTheNearestByte)
{
  const std::vector<std::uint8_t> x1 = pairHigh(), x2 = pairLow(), alpha = pairLow(1), zero = pairsOf(0),
                                  full = pairsOf(255);
  std::vector<std::uint8_t> want(kPairs), wantInv(kPairs);
  for (std::size_t i = 0; i < kPairs; ++i) {
    const double exact = 255.0 * exclusionBlend(x1[i] / 255.0, x2[i] / 255.0);
    want[i] = std::uint8_t(std::lround(exact));
    wantInv[i] = std::uint8_t(255 - want[i]);
  }
  auto run = compositeBytes<DataProcessing_exclusion>;
  forEachPathAndFlag([&](bool inverted, const std::string& how) {
    EXPECT_EQ(run(1.0f, inverted, x1, full, x2, full), inverted ? wantInv : want) << how;
    EXPECT_EQ(run(1.0f, inverted, x1, alpha, x2, zero), x1) << how << ": transparent blend";
    EXPECT_EQ(run(1.0f, inverted, full, zero, x2, alpha), x2) << how << ": transparent base";
    EXPECT_EQ(run(0.5f, inverted, full, zero, x2, full), x2) << how << ": transparent base, opacity 0.5";
  });
}

HALVANE_BLEND_MODE_TABLE(ExclusionTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(To8, ExclusionTable, testing::Values(
    Row{"Opaque_HalfOpacity", E, U8, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 172, Path::Both},
    Row{"BlackUnderWhite_HalfOpacity", E, U8, U8, U8, U8, 0, 255, 255, 255, 0.5f, false, 128, Path::Both},
    Row{"WhiteUnderWhite_HalfOpacity", E, U8, U8, U8, U8, 255, 255, 255, 255, 0.5f, false, 128, Path::Both},
    Row{"PartialAlphas", E, U8, U8, U8, U8, 200, 128, 100, 64, 1.0f, false, 169, Path::Both},
    Row{"PartialAlphas_Inverted", E, U8, U8, U8, U8, 200, 128, 100, 64, 1.0f, Inv, 162, Path::Both},
    Row{"TransparentBase_Inverted", E, U8, U8, U8, U8, 200, 0, 100, 255, 1.0f, Inv, 100, Path::Both},
    Row{"TransparentBlend", E, U8, U8, U8, U8, 200, 255, 100, 0, 1.0f, false, 200, Path::Both},
    // (N / F) x 255 is exactly 64.5.
    Row{"Tie_Scalar", E, U8, U8, U8, U8, 2, 128, 64, 255, 1.0f, false, 65, Path::Scalar},
    Row{"Tie_Kernel", E, U8, U8, U8, U8, 2, 128, 64, 255, 1.0f, false, 64, Path::Kernel},
    Row{"Kept", E, U8, U8, U8, U8, 77, 0, 200, 0, 1.0f, false, 77, Path::Both},
    Row{"Kept_Inverted", E, U8, U8, U8, U8, 77, 0, 200, 0, 1.0f, Inv, 77, Path::Both},
    Row{"KeptU16_128_Inverted", E, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"KeptU16_32768", E, U8, U16, U8, U8, 32768, 0, 9, 0, 1.0f, false, 127, Path::Both},
    Row{"KeptU16_32768_Inverted", E, U8, U16, U8, U8, 32768, 0, 9, 0, 1.0f, Inv, 128, Path::Both},
    Row{"KeptFloat_Half_Inverted", E, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 127, Path::Both},
    // Float samples outside 0..1: past full scale N >= F gives full scale;
    // below 0 the quotient is negative and saturates at 0 (the kept base as
    // well), on both paths.
    Row{"FloatBaseAboveOne", E, U8, F32, F32, F32, 1.5, 1.0, 0.5, 0.0, 1.0f, false, 255, Path::Both},
    Row{"FloatNegativeBlend", E, U8, F32, F32, F32, 0.0, 1.0, -0.5, 1.0, 1.0f, false, 0, Path::Both},
    Row{"FloatNegativeBlend_Inverted", E, U8, F32, F32, F32, 0.0, 1.0, -0.5, 1.0, 1.0f, Inv, 255, Path::Both},
    Row{"KeptFloat_Negative", E, U8, F32, U8, U8, -0.1, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"KeptFloat_Negative_Inverted", E, U8, F32, U8, U8, -0.1, 0, 9, 0, 1.0f, Inv, 0, Path::Both},
    // A NaN alpha fails N < F: full scale on both paths.
    Row{"NaNBaseAlpha", E, U8, F32, F32, F32, 0.5, kNaN, 0.5, 1.0, 1.0f, false, 255, Path::Both},
    Row{"NaNBaseAlpha_Inverted", E, U8, F32, F32, F32, 0.5, kNaN, 0.5, 1.0, 1.0f, Inv, 0, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(To16, ExclusionTable, testing::Values(
    Row{"U16_Opaque", E, U16, U16, U16, U16, 16384, 65535, 49152, 65535, 1.0f, false, 40960, Path::Both},
    Row{"U16_Opaque_Inverted", E, U16, U16, U16, U16, 16384, 65535, 49152, 65535, 1.0f, Inv, 24575, Path::Both},
    Row{"U16_HalfBlendAlpha", E, U16, U16, U16, U16, 16384, 65535, 49152, 32768, 1.0f, false, 28672, Path::Both},
    Row{"U16_HalfBlendAlpha_Inverted", E, U16, U16, U16, U16, 16384, 65535, 49152, 32768, 1.0f, Inv, 20480, Path::Both},
    Row{"U16_HalfOpacity", E, U16, U16, U16, U16, 16384, 65535, 49152, 65535, 0.5f, false, 28672, Path::Both},
    Row{"U16_BlackUnderWhite", E, U16, U16, U16, U16, 0, 65535, 65535, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_BlackUnderWhite_Inverted", E, U16, U16, U16, U16, 0, 65535, 65535, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"U16_WhiteUnderBlack", E, U16, U16, U16, U16, 65535, 65535, 0, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_TransparentBase_Inverted", E, U16, U16, U16, U16, 9, 0, 50000, 65535, 1.0f, Inv, 50000, Path::Both},
    Row{"U8_Opaque", E, U16, U8, U8, U8, 64, 255, 191, 255, 1.0f, false, 40895, Path::Both},
    Row{"U8_Opaque_Inverted", E, U16, U8, U8, U8, 64, 255, 191, 255, 1.0f, Inv, 24640, Path::Both},
    Row{"U8_WhiteUnderWhite", E, U16, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 0, Path::Both},
    Row{"U8_WhiteUnderWhite_Inverted", E, U16, U8, U8, U8, 255, 255, 255, 255, 1.0f, Inv, 65535, Path::Both},
    Row{"U8_TransparentBlend", E, U16, U8, U8, U8, 77, 255, 9, 0, 1.0f, false, 19789, Path::Both},
    Row{"U8_TransparentBlend_Inverted", E, U16, U8, U8, U8, 77, 255, 9, 0, 1.0f, Inv, 19789, Path::Both},
    Row{"Float_Opaque", E, U16, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, false, 40959, Path::Both},
    Row{"Float_Opaque_Inverted", E, U16, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, Inv, 24576, Path::Both},
    Row{"Float_HalfBlendAlpha", E, U16, F32, F32, F32, 0.25, 1.0, 0.75, 0.5, 1.0f, false, 28672, Path::Both},
    Row{"Float_HalfBlendAlpha_Inverted", E, U16, F32, F32, F32, 0.25, 1.0, 0.75, 0.5, 1.0f, Inv, 20480, Path::Both},
    // A transparent blend over an opaque float base: q x 65535 is exactly
    // 32766.5.
    Row{"Float_Tie_Scalar", E, U16, F32, F32, F32, 0.4999847412109375, 1.0, 0.5, 0.0, 1.0f, false, 32767, Path::Scalar},
    Row{"Float_Tie_Kernel", E, U16, F32, F32, F32, 0.4999847412109375, 1.0, 0.5, 0.0, 1.0f, false, 32766, Path::Kernel},
    // Partial alphas where (N / F) x 65535 is exactly 33234.5 as grouped;
    // the shortened P1 + P2 - 2 P1 P2 falls below the half.
    Row{"U8_PartialAlphas_Tie_Scalar", E, U16, U8, U8, U8, 211, 24, 76, 37, 1.0f, false, 33235, Path::Scalar},
    Row{"U8_PartialAlphas_Tie_Kernel", E, U16, U8, U8, U8, 211, 24, 76, 37, 1.0f, false, 33234, Path::Kernel},
    Row{"KeptU8_1_Inverted", E, U16, U8, U8, U8, 1, 0, 9, 0, 1.0f, Inv, 257, Path::Both},
    Row{"KeptFloat_Half_Inverted", E, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 32767, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(ToFloat, ExclusionTable, testing::Values(
    Row{"Float_HalfBlendAlpha", E, F32, F32, F32, F32, 0.25, 1.0, 0.75, 0.5, 1.0f, false, 0.4375, Path::Both},
    Row{"Float_HalfOpacity", E, F32, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 0.5f, false, 0.4375, Path::Both},
    Row{"Float_HalfBlendAlpha_Inverted", E, F32, F32, F32, F32, 0.25, 1.0, 0.75, 0.5, 1.0f, Inv, 0.3125, Path::Both},
    Row{"Float_Opaque_QuarterHalf", E, F32, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 0.5, Path::Both},
    Row{"Float_Opaque_Halves", E, F32, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, false, 0.5, Path::Both},
    // The grouped numerator's last bits (the shortened form gives
    // 0.45811885595321655).
    Row{"U8_PartialAlphas", E, F32, U8, U8, U8, 136, 127, 102, 225, 1.0f, false, 0.45811882615089417, Path::Both},
    // N equals F: exactly 1.0 without a division.
    Row{"Float_WhiteOverBlack", E, F32, F32, F32, F32, 1.0, 1.0, 0.0, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_WhiteOverBlack_Inverted", E, F32, F32, F32, F32, 1.0, 1.0, 0.0, 1.0, 1.0f, Inv, 0.0, Path::Both},
    Row{"U8_WhiteUnderWhite", E, F32, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 0.0, Path::Both},
    Row{"U8_BlackUnderWhite", E, F32, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 1.0, Path::Both},
    // A blend alpha of 0 in a computed piece: (0.3 x x1) / 0.3, one float
    // step above x1 here (a uniform 0 would copy x1 instead).
    Row{"Float_TransparentBlend_Quotient", E, F32, F32, F32, F32, 0.03, 0.3, 0.5, 0.0, 1.0f, false, 0.030000001192092896, Path::Both},
    // Float samples outside 0..1 are stored as they come out, capped only at
    // 1.0 by N >= F.
    Row{"Float_NegativeBase", E, F32, F32, F32, F32, -0.25, 1.0, 0.5, 0.0, 1.0f, false, -0.25, Path::Both},
    Row{"Float_BaseAboveOne", E, F32, F32, F32, F32, 1.5, 1.0, 0.5, 0.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NegativeBlend", E, F32, F32, F32, F32, 0.3, 0.0, -0.5, 1.0, 1.0f, false, -0.5, Path::Both},
    Row{"Float_NegativeBlend_Inverted", E, F32, F32, F32, F32, 0.3, 0.0, -0.5, 1.0, 1.0f, Inv, 0.0, Path::Both},
    Row{"Float_BlendAboveOne", E, F32, F32, F32, F32, 0.3, 0.0, 1.5, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"KeptFloat_NaNBlend", E, F32, F32, F32, F32, 0.3, 0.0, kNaN, 0.0, 1.0f, false, double(0.3f), Path::Both},
    Row{"KeptFloat_Tiny_Inverted", E, F32, F32, U8, U8, 1e-9, 0, 9, 0, 1.0f, Inv, 0.0, Path::Both},
    Row{"KeptU8_17", E, F32, U8, U8, U8, 17, 0, 9, 0, 1.0f, false, 0.06666667014360428, Path::Both},
    Row{"KeptU8_17_Inverted", E, F32, U8, U8, U8, 17, 0, 9, 0, 1.0f, Inv, 0.0666666030883789, Path::Both},
    Row{"KeptU16_1000_Inverted", E, F32, U16, U8, U8, 1000, 0, 9, 0, 1.0f, Inv, 0.015259027481079102, Path::Both},
    Row{"NaNBaseAlpha", E, F32, F32, F32, F32, 0.5, kNaN, 0.5, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"NaNBaseAlpha_Inverted", E, F32, F32, F32, F32, 0.5, kNaN, 0.5, 1.0, 1.0f, Inv, 0.0, Path::Both}),
    rowName);
// clang-format on

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula with
// B(X1, X2) = X1 + X2 - 2 X1 X2.
TEST(ExclusionPaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_exclusion>(exclusionBlend, 4410);
}

} // namespace

}  // namespace file_ExclusionTest
