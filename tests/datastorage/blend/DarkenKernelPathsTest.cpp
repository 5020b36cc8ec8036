// Darken's two paths side by side: the operation's kernel against its own
// scalar loops (the forced-scalar switch) on every opaque 8-bit pair and on
// random rows of every instance, where they may differ only at exact halves;
// then the table rows whose values hold for the kernel, or for both paths.

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_darken.h"
#include "datastorage/simd/SeparableKernelSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace file_DarkenKernelPathsTest {

namespace {

using namespace BlendModeTest;
using KernelPaths::simdAvailable;

} // namespace

// Opaque pixels at opacity 1 give the smaller colour (the larger under the
// flag) on both paths for all 65,536 pairs of 8-bit colours.
TEST(DarkenPaths, OpaquePairsGiveTheSmallerOrLargerColourOnBothPaths)
{
  if (!simdAvailable())
    GTEST_SKIP() << "no SSE2";
  const std::vector<std::uint8_t> x1 = pairLow(), x2 = pairHigh(), opaque = pairsOf(255);
  forEachPathAndFlag([&](bool inverted, const std::string& how) {
    DataProcessing_darken<U8, U8, U8, U8, U8> op;
    op.setInverted(inverted);
    const std::vector<std::uint8_t> d = compositePairs<std::uint8_t>(op, x1, opaque, x2, opaque);
    for (std::size_t i = 0; i < kPairs; ++i) {
      const int a = x1[i], b = x2[i];
      ASSERT_EQ(d[i], inverted ? std::max(a, b) : std::min(a, b)) << "x1 " << a << ", x2 " << b << ", " << how;
    }
  });
}

// Every instance on random rows: the kernel equals the scalar loops but at
// exact halves, and both follow the formula.
TEST(DarkenPaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_darken>([](double u, double v) { return std::min(u, v); }, 4511);
}

namespace {

constexpr auto D = &createDataProcessing_darken;
// x1 x 255 and x1 x 65535 are exactly 2.5 in single precision.
const double kHalf255 = 0.0098039219155907631;
const double kHalf65535 = 3.8147554732859135e-05;

HALVANE_BLEND_MODE_TABLE(DarkenPathTable)

// clang-format off
// Scaled values at exact halves: the kernel rounds to even, the scalar
// loops up.
INSTANTIATE_TEST_SUITE_P(Halves, DarkenPathTable, testing::Values(
    Row{"At180Point5_Kernel", D, U8, U8, U8, U8, 172, 170, 206, 170, 1.0f, false, 180, Path::Kernel},
    Row{"At180Point5_Scalar", D, U8, U8, U8, U8, 172, 170, 206, 170, 1.0f, false, 181, Path::Scalar},
    Row{"At22Point5_Kernel", D, U8, U8, U8, U8, 0, 130, 81, 102, 1.0f, false, 22, Path::Kernel},
    Row{"At22Point5_Scalar", D, U8, U8, U8, U8, 0, 130, 81, 102, 1.0f, false, 23, Path::Scalar},
    Row{"At160Point5_Kernel", D, U8, U8, U8, U8, 148, 101, 179, 226, 0.5f, false, 160, Path::Kernel},
    Row{"At160Point5_Scalar", D, U8, U8, U8, U8, 148, 101, 179, 226, 0.5f, false, 161, Path::Scalar},
    Row{"At54Point5_Kernel", D, U8, U8, U8, U8, 55, 255, 38, 15, 0.5f, false, 54, Path::Kernel},
    Row{"KeptFloatTo8At2Point5_Kernel", D, U8, F32, U8, U8, kHalf255, 0.0, 100, 0, 1.0f, false, 2, Path::Kernel},
    Row{"KeptFloatTo8At2Point5_Scalar", D, U8, F32, U8, U8, kHalf255, 0.0, 100, 0, 1.0f, false, 3, Path::Scalar},
    Row{"KeptFloatTo8At2Point5_Inverted_Kernel", D, U8, F32, U8, U8, kHalf255, 0.0, 100, 0, 1.0f, Inv, 3, Path::Kernel},
    Row{"KeptFloatTo8At2Point5_Inverted_Scalar", D, U8, F32, U8, U8, kHalf255, 0.0, 100, 0, 1.0f, Inv, 2, Path::Scalar},
    Row{"KeptFloatTo16At2Point5_Kernel", D, U16, F32, U8, U8, kHalf65535, 0.0, 100, 0, 1.0f, false, 2, Path::Kernel},
    Row{"KeptFloatTo16At2Point5_Inverted_Kernel", D, U16, F32, U8, U8, kHalf65535, 0.0, 100, 0, 1.0f, Inv, 3, Path::Kernel}),
    rowName);

// Kept values (both alphas 0) that the two paths share.
INSTANTIATE_TEST_SUITE_P(Kept, DarkenPathTable, testing::Values(
    Row{"U16To8_127", D, U8, U16, U8, U8, 127, 0, 100, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_128", D, U8, U16, U8, U8, 128, 0, 100, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_129", D, U8, U16, U8, U8, 129, 0, 100, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_130", D, U8, U16, U8, U8, 130, 0, 100, 0, 1.0f, false, 1, Path::Both},
    Row{"U16To8_385", D, U8, U16, U8, U8, 385, 0, 100, 0, 1.0f, false, 1, Path::Both},
    Row{"U16To8_65408", D, U8, U16, U8, U8, 65408, 0, 100, 0, 1.0f, false, 255, Path::Both},
    Row{"U16To8_65535", D, U8, U16, U8, U8, 65535, 0, 100, 0, 1.0f, false, 255, Path::Both},
    Row{"U16To8_128_Inverted", D, U8, U16, U8, U8, 128, 0, 100, 0, 1.0f, Inv, 1, Path::Both},
    Row{"U16To8_129_Inverted", D, U8, U16, U8, U8, 129, 0, 100, 0, 1.0f, Inv, 1, Path::Both},
    Row{"U16To8_385_Inverted", D, U8, U16, U8, U8, 385, 0, 100, 0, 1.0f, Inv, 2, Path::Both},
    Row{"FloatTo8_Half", D, U8, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, false, 128, Path::Both},
    Row{"FloatTo8_Half_Inverted", D, U8, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, Inv, 127, Path::Both},
    Row{"FloatTo16_Half", D, U16, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, false, 32768, Path::Both},
    Row{"FloatTo16_Half_Inverted", D, U16, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, Inv, 32767, Path::Both},
    Row{"U8ToFloat", D, F32, U8, U8, U8, 1, 0, 100, 0, 1.0f, false, 0.003921568859368563, Path::Both},
    Row{"U8ToFloat_Inverted", D, F32, U8, U8, U8, 1, 0, 100, 0, 1.0f, Inv, 0.0039215087890625, Path::Both},
    Row{"U16ToFloat", D, F32, U16, U8, U8, 1, 0, 100, 0, 1.0f, false, 1.5259021893143654e-05, Path::Both},
    Row{"U16ToFloat_Inverted", D, F32, U16, U8, U8, 1, 0, 100, 0, 1.0f, Inv, 1.52587890625e-05, Path::Both},
    Row{"FloatToFloat", D, F32, F32, U8, U8, 0.1, 0.0, 100, 0, 1.0f, false, 0.10000000149011612, Path::Both},
    Row{"FloatToFloat_Inverted", D, F32, F32, U8, U8, 0.1, 0.0, 100, 0, 1.0f, Inv, 0.10000002384185791, Path::Both}),
    rowName);

// Computed values the two paths share, and bad float input: saturated into
// integers, never wrapped; a NaN alpha gives full scale.
INSTANTIATE_TEST_SUITE_P(Shared, DarkenPathTable, testing::Values(
    Row{"Opaque_SmallerBlend", D, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 100, Path::Both},
    Row{"Opaque_Inverted", D, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 200, Path::Both},
    Row{"HalfAlphas", D, U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 133, Path::Both},
    Row{"U16BaseFloatBlend_To8", D, U8, U16, F32, F32, 40000, 65535, 0.25, 1.0, 1.0f, false, 64, Path::Both},
    Row{"U8To16_HalfBlendAlpha", D, U16, U8, U8, U8, 200, 255, 100, 128, 1.0f, false, 38500, Path::Both},
    Row{"U16_HalfAlphas", D, U16, U16, U16, U16, 40000, 32768, 20000, 32768, 1.0f, false, 26667, Path::Both},
    Row{"Float_HalfOpacity", D, F32, F32, F32, F32, 0.8, 1.0, 0.3, 1.0, 0.5f, false, 0.550000011920929, Path::Both},
    Row{"FloatBaseAboveOneOverTransparentTo8", D, U8, F32, U8, U8, 2.0, 1.0, 100, 0, 1.0f, false, 255, Path::Both},
    Row{"FloatBaseAboveOneOverTransparentTo16", D, U16, F32, U8, U8, 2.0, 1.0, 100, 0, 1.0f, false, 65535, Path::Both},
    Row{"FloatBaseAboveOneOverTransparentToFloat", D, F32, F32, U8, U8, 2.0, 1.0, 100, 0, 1.0f, false, 1.0, Path::Both},
    Row{"KeptFloatAboveOneTo8", D, U8, F32, U8, U8, 1.5, 0.0, 100, 0, 1.0f, false, 255, Path::Both},
    Row{"KeptFloatAboveOneTo16", D, U16, F32, U8, U8, 1.5, 0.0, 100, 0, 1.0f, false, 65535, Path::Both},
    Row{"KeptFloatNegativeTo8", D, U8, F32, U8, U8, -0.1, 0.0, 100, 0, 1.0f, false, 0, Path::Both},
    Row{"KeptFloatNegativeTo16", D, U16, F32, U8, U8, -0.1, 0.0, 100, 0, 1.0f, false, 0, Path::Both},
    Row{"NaNBaseAlphaTo8", D, U8, F32, U8, U8, 0.5, kNaN, 100, 255, 1.0f, false, 255, Path::Both},
    Row{"NaNBaseAlphaTo16", D, U16, F32, U8, U8, 0.5, kNaN, 100, 255, 1.0f, false, 65535, Path::Both},
    Row{"NaNBlendAlphaToFloat", D, F32, U8, U8, F32, 7, 0, 100, kNaN, 1.0f, false, 1.0, Path::Both},
    Row{"NaNBlendAlphaToFloat_Inverted", D, F32, U8, U8, F32, 7, 0, 100, kNaN, 1.0f, Inv, 0.0, Path::Both}),
    rowName);
// clang-format on

} // namespace

}  // namespace file_DarkenKernelPathsTest
