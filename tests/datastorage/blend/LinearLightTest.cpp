// Linear light through the driver and its scalar loops (its 8-bit kernel
// stores the scalar loops' values, so every row holds for every path): the
// factory, a table of pixels, the clamped sum over opaque ladders of 8-bit and
// 16-bit colours, and every instance against a double-precision oracle on
// random tiles.

#include "BlendModeTestSupport.h"
#include "ScalarModeSupport.h"
#include "datastorage/processing/DataProcessing_linear_light.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace file_LinearLightTest {

using namespace BlendModeTest;

namespace {

constexpr auto L = &createDataProcessing_linear_light;

// B of the mode, in double precision: X1 + 2 X2 - 1 limited to 0..1.
double linearLightBlend(double X1, double X2)
{
  return std::min(1.0, std::max(0.0, X1 + 2.0 * X2 - 1.0));
}

TEST(LinearLightFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_linear_light>(&createDataProcessing_linear_light);
  expectRefused(&createDataProcessing_linear_light, -2, -2, -2, -2, 7,
                "critical: ( -2, -2, -2 ) unsupported parameters type\n");
}

HALVANE_BLEND_MODE_TABLE(LinearLightTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(Computed, LinearLightTable, testing::Values(
    // All planes 8-bit, opaque: x1 + 2 x2 - 255, limited.
    Row{"Opaque_Halves", L, U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 129, Path::Both},
    Row{"Opaque_BrightBlendDodges", L, U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 245, Path::Both},
    Row{"Opaque_DarkBlendBurns", L, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 145, Path::Both},
    Row{"Opaque_BlackBlendIsBlack", L, U8, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 0, Path::Both},
    Row{"Opaque_WhiteBlendIsWhite", L, U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 255, Path::Both},
    // Inverted: the complements blend, and the result is complemented.
    Row{"Inverted_Black", L, U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, Inv, 0, Path::Both},
    Row{"Inverted_BrightBlendDodges", L, U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, Inv, 245, Path::Both},
    Row{"Inverted_FullScaleIsZero", L, U8, U8, U8, U8, 10, 255, 20, 255, 1.0f, Inv, 0, Path::Both},
    // Partial alphas and opacity.
    Row{"Opacity_0_4", L, U8, U8, U8, U8, 200, 255, 100, 255, 0.4f, false, 178, Path::Both},
    Row{"HalfAlphas", L, U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 148, Path::Both},
    Row{"HalfAlphas_Inverted", L, U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, Inv, 148, Path::Both},
    Row{"HalfBlendAlpha", L, U8, U8, U8, U8, 200, 255, 100, 128, 1.0f, false, 172, Path::Both},
    // A lone layer: the other colour does not take part.
    Row{"TransparentBlend_KeepsBase", L, U8, U8, U8, U8, 77, 128, 200, 0, 0.5f, false, 77, Path::Both},
    Row{"TransparentBase_ShowsBlend", L, U8, U8, U8, U8, 13, 0, 77, 255, 1.0f, false, 77, Path::Both},
    // 16 bits: on either side of the half, and across types.
    Row{"U16_BelowHalf", L, U16, U16, U16, U16, 10000, 65535, 32767, 65535, 1.0f, false, 9999, Path::Both},
    Row{"U16_AboveHalf", L, U16, U16, U16, U16, 10000, 65535, 32768, 65535, 1.0f, false, 10001, Path::Both},
    Row{"U16_WhiteUnderBlack", L, U16, U16, U16, U16, 65535, 65535, 0, 65535, 1.0f, false, 0, Path::Both},
    Row{"U16_HalfBaseAlpha", L, U16, U16, U16, U16, 40000, 32768, 30000, 65535, 1.0f, false, 32233, Path::Both},
    Row{"U16_HalfOpacity", L, U16, U16, U16, U16, 40000, 65535, 30000, 65535, 0.5f, false, 37233, Path::Both},
    Row{"U8To16", L, U16, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 62965, Path::Both},
    Row{"U16To8", L, U8, U16, U16, U16, 20000, 65535, 30000, 65535, 1.0f, false, 56, Path::Both},
    Row{"FloatTo16", L, U16, F32, F32, F32, 0.3, 1.0, 0.6, 1.0, 1.0f, false, 32768, Path::Both},
    // Float destination.
    Row{"Float_PartialAlphas", L, F32, F32, F32, F32, 0.5, 0.5, 0.75, 0.5, 1.0f, false, 0.75, Path::Both},
    Row{"Float_PartialAlphas_HalfOpacity", L, F32, F32, F32, F32, 0.5, 0.5, 0.75, 0.5, 0.5f, false, 0.64999997615814209, Path::Both},
    Row{"U8ToFloat", L, F32, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 0.96078443527221680, Path::Both},
    Row{"U8ToFloat_Inverted", L, F32, U8, U8, U8, 100, 255, 200, 255, 1.0f, Inv, 0.96078419685363770, Path::Both},
    Row{"Float_FullScale_Inverted", L, F32, F32, F32, F32, 0.0, 1.0, 0.0, 1.0, 1.0f, Inv, 0.0, Path::Both},
    // Float samples outside 0..1 are used as they are; B is limited.
    Row{"Float_BaseAboveOneIsFull", L, F32, F32, F32, F32, 2.0, 1.0, 0.3, 0.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NegativeBaseStored", L, F32, F32, F32, F32, -0.5, 1.0, 0.3, 0.0, 1.0f, false, -0.5, Path::Both},
    Row{"Float_NegativeBlendLimited", L, F32, F32, F32, F32, 0.5, 1.0, -3.0, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_InfiniteBlendIsFull", L, F32, F32, F32, F32, 0.5, 1.0, kInf, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NegativeInfiniteBlendOpaqueBase", L, F32, F32, F32, F32, 0.5, 1.0, -kInf, 1.0, 1.0f, false, 1.0, Path::Both},
    // NaN reaching the numerator gives full scale, never a NaN result.
    Row{"Float_NaNBaseIsFull", L, F32, F32, F32, F32, kNaN, 1.0, 0.3, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NaNBlendIsFull_Inverted", L, F32, F32, F32, F32, 0.5, 1.0, kNaN, 1.0, 1.0f, Inv, 0.0, Path::Both},
    // Bad float samples saturate into integers.
    Row{"FloatTo8_NegativeSaturates", L, U8, F32, F32, F32, -0.5, 1.0, 0.3, 0.0, 1.0f, false, 0, Path::Both},
    Row{"FloatTo16_AboveOneIsFull", L, U16, F32, F32, F32, 1.5, 0.5, 0.0, 0.0, 1.0f, false, 65535, Path::Both}),
    rowName);

// Both alphas 0: x1 in the destination's type, whatever x2.
INSTANTIATE_TEST_SUITE_P(Kept, LinearLightTable, testing::Values(
    Row{"U8To8", L, U8, U8, U8, U8, 200, 0, 100, 0, 1.0f, false, 200, Path::Both},
    Row{"U8To16", L, U16, U8, U8, U8, 200, 0, 100, 0, 1.0f, false, 51400, Path::Both},
    Row{"U8ToFloat_1", L, F32, U8, U8, U8, 1, 0, 100, 0, 1.0f, false, 0.0039215688593685627, Path::Both},
    Row{"U8ToFloat_1_Inverted", L, F32, U8, U8, U8, 1, 0, 100, 0, 1.0f, Inv, 0.0039215087890625, Path::Both},
    Row{"U16To8_128", L, U8, U16, U8, U8, 128, 0, 100, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_128_Inverted", L, U8, U16, U8, U8, 128, 0, 100, 0, 1.0f, Inv, 1, Path::Both},
    Row{"FloatTo8_Half", L, U8, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, false, 128, Path::Both},
    Row{"FloatTo8_Half_Inverted", L, U8, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, Inv, 127, Path::Both},
    Row{"FloatToFloat_Tiny_Inverted", L, F32, F32, U8, U8, 1e-7, 0.0, 100, 0, 1.0f, Inv, 1.1920928955078125e-07, Path::Both},
    Row{"FloatTo8_AboveOneSaturates", L, U8, F32, U8, U8, 1.5, 0.0, 100, 0, 1.0f, false, 255, Path::Both},
    Row{"FloatTo16_NegativeSaturates", L, U16, F32, U8, U8, -0.1, 0.0, 100, 0, 1.0f, false, 0, Path::Both}),
    rowName);
// clang-format on

// Opaque 8-bit colours: x1 + 2 x2 - 255 limited to 0..255 for all 65,536
// pairs, with the flag clear and set.
TEST(LinearLightOpaque, EveryEightBitPairIsTheLimitedSum)
{
  for (const bool inverted : {false, true}) {
    DataProcessing_linear_light<U8, U8, U8, U8, U8> op;
    op.setInverted(inverted);
    const std::vector<std::uint8_t> d = ScalarModeTest::opaquePairs<std::uint8_t>(op);
    int faults = 0;
    for (int i = 0; i < 65536; ++i) {
      const int x1 = i >> 8, x2 = i & 255, want = std::clamp(x1 + 2 * x2 - 255, 0, 255);
      if (d[std::size_t(i)] != want && ++faults <= 5)
        ADD_FAILURE() << (inverted ? "inverted " : "") << "(" << x1 << ", " << x2 << ") gave "
                      << int(d[std::size_t(i)]) << ", want " << want;
    }
  }
}

// Opaque 16-bit colours: x1 + 2 x2 - 65535 limited, for every base under
// blends at the ends, on either side of the half and in between.
TEST(LinearLightOpaque, SixteenBitLaddersAreTheLimitedSum)
{
  std::vector<std::uint16_t> x1(65536), x2(65536), full(65536, 65535), d(65536);
  for (int k = 0; k < 65536; ++k)
    x1[std::size_t(k)] = std::uint16_t(k);
  DataProcessing_linear_light<U16, U16, U16, U16, U16> op;
  const TileBlock block{65536, 1};
  for (const int blend : {0, 1, 2, 12345, 32766, 32767, 32768, 32769, 40000, 65533, 65534, 65535}) {
    std::fill(x2.begin(), x2.end(), std::uint16_t(blend));
    op.process(d.data(), x1.data(), full.data(), x2.data(), full.data(), &block, 0);
    int faults = 0;
    for (int k = 0; k < 65536; ++k) {
      const int want = std::clamp(k + 2 * blend - 65535, 0, 65535);
      if (d[std::size_t(k)] != want && ++faults <= 3)
        ADD_FAILURE() << "(" << k << ", " << blend << ") gave " << d[std::size_t(k)] << ", want " << want;
    }
  }
}

TEST(LinearLightInstances, EveryInstanceFollowsTheDefinition)
{
  ScalarModeTest::expectEveryInstanceFollows<DataProcessing_linear_light>(linearLightBlend, 3701);
}

} // namespace

}  // namespace file_LinearLightTest
