// Subtract through the driver: the factory, every opaque 8-bit pair on both
// paths against max(x1 - x2, 0) (its complement's under the inverted flag)
// and lone layers passed through, a table of pixels with their expected
// results on each path, and every instance's kernel against its scalar
// loops and the double-precision formula (pixman has no subtract operator).

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_subtract.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace file_SubtractTest {

using namespace BlendModeTest;

namespace {

constexpr auto M = &createDataProcessing_subtract;

double subtractBlend(double X1, double X2)
{
  return std::max(X1 - X2, 0.0);
}

TEST(SubtractFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_subtract>(&createDataProcessing_subtract);
  expectRefused(&createDataProcessing_subtract, -1, -3, -3, -2, 7,
                "critical: ( -1, -3, -2 ) unsupported parameters type\n");
}

// Every pair of opaque 8-bit samples, on the kernel and on the scalar loops:
// max(x1 - x2, 0), into 16 bits times 257, and under the inverted flag the
// complement of max(x2 - x1, 0); a transparent blend layer leaves x1 and a
// transparent base gives x2.
TEST(SubtractOpaque, EveryPairIsTheClippedDifference)
{
  const std::vector<std::uint8_t> x1 = pairHigh(), x2 = pairLow(), alpha = pairLow(1), zero = pairsOf(0),
                                  full = pairsOf(255);
  std::vector<std::uint8_t> want(kPairs), wantInv(kPairs);
  std::vector<std::uint16_t> want16(kPairs);
  for (std::size_t i = 0; i < kPairs; ++i) {
    const int b = x1[i], t = x2[i];
    want[i] = std::uint8_t(std::max(b - t, 0));
    wantInv[i] = std::uint8_t(255 - std::max(t - b, 0));
    want16[i] = std::uint16_t(257 * std::max(b - t, 0));
  }
  auto run = compositeBytes<DataProcessing_subtract>;
  forEachPathAndFlag([&](bool inverted, const std::string& how) {
    EXPECT_EQ(run(1.0f, inverted, x1, full, x2, full), inverted ? wantInv : want) << how;
    EXPECT_EQ(run(1.0f, inverted, x1, alpha, x2, zero), x1) << how << ": transparent blend";
    EXPECT_EQ(run(1.0f, inverted, full, zero, x2, alpha), x2) << how << ": transparent base";
    if (!inverted) {
      DataProcessing_subtract<U16, U8, U8, U8, U8> to16;
      EXPECT_EQ(compositePairs<std::uint16_t>(to16, x1, full, x2, full), want16) << how << ", into 16 bits";
    }
  });
}

HALVANE_BLEND_MODE_TABLE(SubtractTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(To8, SubtractTable, testing::Values(
    Row{"Opaque_HalfOpacity", M, U8, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 150, Path::Both},
    Row{"Opaque_HalfOpacity_Inverted", M, U8, U8, U8, U8, 200, 255, 100, 255, 0.5f, Inv, 227, Path::Both},
    Row{"Opaque_Inverted_BlackBlend", M, U8, U8, U8, U8, 10, 255, 0, 255, 1.0f, Inv, 255, Path::Both},
    Row{"TransparentBaseShowsBlend", M, U8, U8, U8, U8, 200, 0, 100, 255, 1.0f, false, 100, Path::Both},
    Row{"TransparentBlendKeepsBase", M, U8, U8, U8, U8, 200, 255, 100, 0, 1.0f, false, 200, Path::Both},
    Row{"HalfAlphas", M, U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 133, Path::Both},
    Row{"HalfAlphas_Inverted", M, U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, Inv, 185, Path::Both},
    Row{"Kept", M, U8, U8, U8, U8, 200, 0, 100, 0, 1.0f, false, 200, Path::Both},
    Row{"Kept_Inverted", M, U8, U8, U8, U8, 200, 0, 100, 0, 1.0f, Inv, 200, Path::Both},
    Row{"KeptU16_128", M, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"KeptU16_128_Inverted", M, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"KeptU16_385", M, U8, U16, U8, U8, 385, 0, 9, 0, 1.0f, false, 1, Path::Both},
    Row{"KeptU16_65408", M, U8, U16, U8, U8, 65408, 0, 9, 0, 1.0f, false, 255, Path::Both},
    Row{"KeptFloat_Half", M, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Path::Both},
    Row{"KeptFloat_Half_Inverted", M, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 127, Path::Both},
    Row{"KeptFloat_Quarter", M, U8, F32, U8, U8, 0.25, 0, 9, 0, 1.0f, false, 64, Path::Both},
    // Float samples outside 0..1 saturate into integers (no wrapped low
    // bits): a negative base over a transparent blend and kept values.
    Row{"Float_NegativeBaseOverTransparent", M, U8, F32, F32, F32, -0.5, 1.0, 0.3, 0.0, 1.0f, false, 0, Path::Both},
    Row{"KeptFloat_AboveOne", M, U8, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, false, 255, Path::Both},
    Row{"Float_NegativeBlend", M, U8, F32, F32, F32, 0.5, 1.0, -1.0, 1.0, 1.0f, false, 255, Path::Both},
    // NaN samples make N NaN: N < F fails and the pixel is full scale.
    Row{"FloatNaNBase", M, U8, F32, U8, U8, kNaN, 1.0, 9, 255, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBase_Inverted", M, U8, F32, U8, U8, kNaN, 1.0, 9, 255, 1.0f, Inv, 0, Path::Both},
    Row{"FloatNaNBlendAlpha", M, U8, U8, U8, F32, 9, 255, 9, kNaN, 1.0f, false, 255, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(To16, SubtractTable, testing::Values(
    Row{"U16_Opaque", M, U16, U16, U16, U16, 50000, 65535, 20000, 65535, 1.0f, false, 30000, Path::Both},
    Row{"U16_Opaque_Inverted", M, U16, U16, U16, U16, 50000, 65535, 20000, 65535, 1.0f, Inv, 65535, Path::Both},
    Row{"U16_Opaque2", M, U16, U16, U16, U16, 40000, 65535, 10000, 65535, 1.0f, false, 30000, Path::Both},
    Row{"U16_Opaque2_HalfOpacity", M, U16, U16, U16, U16, 40000, 65535, 10000, 65535, 0.5f, false, 35000, Path::Both},
    Row{"U16_BlendAbove", M, U16, U16, U16, U16, 10000, 65535, 40000, 65535, 1.0f, false, 0, Path::Both},
    Row{"U16_BlendAbove_Inverted", M, U16, U16, U16, U16, 10000, 65535, 40000, 65535, 1.0f, Inv, 35535, Path::Both},
    Row{"U16_HalfAlphas", M, U16, U16, U16, U16, 40000, 32768, 10000, 32768, 1.0f, false, 26667, Path::Both},
    Row{"U8_Opaque", M, U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 25700, Path::Both},
    Row{"U8_HalfAlphas", M, U16, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 34244, Path::Both},
    Row{"U8_Opaque_Inverted", M, U16, U8, U8, U8, 200, 255, 50, 255, 1.0f, Inv, 65535, Path::Both},
    Row{"U8_White", M, U16, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 65535, Path::Both},
    // 0.5 x 65535 is 32767.5: up on the scalar loops, to even in the
    // kernel, and under the flag the complement of 32768 on both.
    Row{"Float_Opaque", M, U16, F32, F32, F32, 0.75, 1.0, 0.25, 1.0, 1.0f, false, 32768, Path::Both},
    Row{"Float_Opaque_Inverted", M, U16, F32, F32, F32, 0.75, 1.0, 0.25, 1.0, 1.0f, Inv, 65535, Path::Both},
    Row{"Float_BlendAbove", M, U16, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, false, 0, Path::Both},
    Row{"Float_BlendAbove_Inverted", M, U16, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, Inv, 32767, Path::Both},
    Row{"KeptU8_7", M, U16, U8, U8, U8, 7, 0, 9, 0, 1.0f, false, 1799, Path::Both},
    Row{"KeptU8_7_Inverted", M, U16, U8, U8, U8, 7, 0, 9, 0, 1.0f, Inv, 1799, Path::Both},
    Row{"KeptFloat_Half", M, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Path::Both},
    Row{"KeptFloat_Half_Inverted", M, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 32767, Path::Both},
    Row{"KeptFloat_One_Inverted", M, U16, F32, U8, U8, 1.0, 0, 9, 0, 1.0f, Inv, 65535, Path::Both},
    Row{"KeptFloat_Negative", M, U16, F32, U8, U8, -0.001, 0, 9, 0, 1.0f, false, 0, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(ToFloat, SubtractTable, testing::Values(
    Row{"Float_Opaque", M, F32, F32, F32, F32, 0.75, 1.0, 0.25, 1.0, 1.0f, false, 0.5, Path::Both},
    Row{"Float_Opaque_Inverted", M, F32, F32, F32, F32, 0.75, 1.0, 0.25, 1.0, 1.0f, Inv, 1.0, Path::Both},
    Row{"Float_BlendAbove", M, F32, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_BlendAbove_Inverted", M, F32, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, Inv, 0.5, Path::Both},
    Row{"Float_Opaque_HalfOpacity", M, F32, F32, F32, F32, 0.75, 1.0, 0.25, 1.0, 0.5f, false, 0.625, Path::Both},
    Row{"U8_HalfAlphas", M, F32, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 0.52253366, Path::Both},
    Row{"U8_HalfAlphas_Inverted", M, F32, U8, U8, U8, 200, 128, 100, 128, 1.0f, Inv, 0.7262088, Path::Both},
    Row{"U8_Opaque", M, F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 0.3921569, Path::Both},
    Row{"U8_Opaque_Inverted", M, F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 1.0, Path::Both},
    Row{"U8_BlendAbove", M, F32, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 0.0, Path::Both},
    Row{"U8_BlendAbove_Inverted", M, F32, U8, U8, U8, 100, 255, 200, 255, 1.0f, Inv, 0.60784316, Path::Both},
    Row{"U8_White", M, F32, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 1.0, Path::Both},
    Row{"KeptU8_1", M, F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, false, 0.003921569, Path::Both},
    Row{"KeptU8_1_Inverted", M, F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, Inv, 0.0039215088, Path::Both},
    Row{"KeptU8_255_Inverted", M, F32, U8, U8, U8, 255, 0, 9, 0, 1.0f, Inv, 1.0, Path::Both},
    Row{"KeptFloat_Tiny_Inverted", M, F32, F32, U8, U8, 1e-7, 0, 9, 0, 1.0f, Inv, 1.1920928955078125e-07, Path::Both},
    Row{"KeptFloat_Tinier_Inverted", M, F32, F32, U8, U8, 1e-9, 0, 9, 0, 1.0f, Inv, 0.0, Path::Both},
    // Float samples outside 0..1 are stored as they come out below 0.
    Row{"Float_NegativeBase", M, F32, F32, F32, F32, -1.0, 1.0, 0.5, 0.5, 1.0f, false, -0.5, Path::Both}),
    rowName);
// clang-format on

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula.
TEST(SubtractPaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_subtract>(subtractBlend, 4101);
}

} // namespace

}  // namespace file_SubtractTest
