// Pin light through the driver and its scalar loops (its 8-bit kernel stores
// the scalar loops' values, so every row holds for every path): the factory, a
// table of pixels, every opaque 8-bit pair with the flag clear and set, and
// every instance against a double-precision oracle on random tiles.

#include "BlendModeTestSupport.h"
#include "ScalarModeSupport.h"
#include "datastorage/processing/DataProcessing_pin_light.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace file_PinLightTest {

using namespace BlendModeTest;

namespace {

constexpr auto P = &createDataProcessing_pin_light;

// B of the mode, in double precision: the larger of X1 and 2 X2 - 1 above
// one half, the smaller of X1 and 2 X2 otherwise, limited to 0..1.
double pinLightBlend(double X1, double X2)
{
  const double b = X2 > 0.5 ? std::max(X1, 2.0 * X2 - 1.0) : std::min(X1, 2.0 * X2);
  return std::min(1.0, std::max(0.0, b));
}

TEST(PinLightFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_pin_light>(&createDataProcessing_pin_light);
  expectRefused(&createDataProcessing_pin_light, -1, -3, -3, 2, -1,
                "critical: ( -1, -3, 2 ) unsupported parameters type\n");
}

HALVANE_BLEND_MODE_TABLE(PinLightTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(Computed, PinLightTable, testing::Values(
    // 8-bit planes, opaque: blends from 128 lighten by 2 x2 - 255, blends
    // up to 127 darken by 2 x2.
    Row{"Opaque_FirstLightenKeepsBase", P, U8, U8, U8, U8, 200, 255, 128, 255, 1.0f, false, 200, Path::Both},
    Row{"Opaque_FirstLightenKeepsBase_To16", P, U16, U8, U8, U8, 200, 255, 128, 255, 1.0f, false, 51400, Path::Both},
    Row{"Opaque_Darken", P, U8, U8, U8, U8, 200, 255, 64, 255, 1.0f, false, 128, Path::Both},
    Row{"Opaque_Darken_To16", P, U16, U8, U8, U8, 200, 255, 64, 255, 1.0f, false, 32896, Path::Both},
    Row{"Opaque_Darken_Inverted", P, U8, U8, U8, U8, 200, 255, 64, 255, 1.0f, Inv, 128, Path::Both},
    Row{"Opaque_Lighten", P, U8, U8, U8, U8, 100, 255, 230, 255, 1.0f, false, 205, Path::Both},
    Row{"Opaque_Lighten_Inverted", P, U8, U8, U8, U8, 100, 255, 230, 255, 1.0f, Inv, 205, Path::Both},
    Row{"Opaque_WhiteBlend", P, U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 255, Path::Both},
    Row{"Opaque_BlackBlend", P, U8, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 0, Path::Both},
    // Either side of the half.
    Row{"Opaque_LastDarken", P, U8, U8, U8, U8, 255, 255, 127, 255, 1.0f, false, 254, Path::Both},
    Row{"Opaque_LastDarken_To16", P, U16, U8, U8, U8, 255, 255, 127, 255, 1.0f, false, 65278, Path::Both},
    Row{"Opaque_FirstLighten", P, U8, U8, U8, U8, 0, 255, 128, 255, 1.0f, false, 1, Path::Both},
    Row{"Opaque_FirstLighten_To16", P, U16, U8, U8, U8, 0, 255, 128, 255, 1.0f, false, 257, Path::Both},
    Row{"U16_LastDarken", P, U16, U16, U16, U16, 65535, 65535, 32767, 65535, 1.0f, false, 65534, Path::Both},
    Row{"U16_FirstLighten", P, U16, U16, U16, U16, 0, 65535, 32768, 65535, 1.0f, false, 1, Path::Both},
    // A float blend of exactly one half keeps the base.
    Row{"Float_HalfBlend", P, F32, F32, F32, F32, 0.3, 1.0, 0.5, 1.0, 1.0f, false, 0.30000001192092896, Path::Both},
    Row{"Float_HalfBlend_To16", P, U16, F32, F32, F32, 0.3, 1.0, 0.5, 1.0, 1.0f, false, 19661, Path::Both},
    Row{"Float_HalfBlend_To8", P, U8, F32, F32, F32, 0.3, 1.0, 0.5, 1.0, 1.0f, false, 77, Path::Both},
    // Partial alphas and opacity; the blend term is (B x A1) x A2'
    // (B x (A1 x A2') gives 185 and 47417 on the last two rows).
    Row{"HalfBlendAlpha", P, U8, U8, U8, U8, 200, 255, 64, 128, 1.0f, false, 164, Path::Both},
    Row{"HalfBlendAlpha_To16", P, U16, U8, U8, U8, 200, 255, 64, 128, 1.0f, false, 42112, Path::Both},
    Row{"HalfOpacity", P, U8, U8, U8, U8, 200, 255, 64, 255, 0.5f, false, 164, Path::Both},
    Row{"HalfOpacity_To16", P, U16, U8, U8, U8, 200, 255, 64, 255, 0.5f, false, 42148, Path::Both},
    Row{"BlendTermGrouping", P, U8, U8, U8, U8, 197, 102, 142, 50, 1.0f, false, 184, Path::Both},
    Row{"BlendTermGrouping_To16", P, U16, U8, U8, U8, 197, 102, 142, 50, 1.0f, false, 47416, Path::Both},
    // A lone layer: the other colour does not take part.
    Row{"TransparentBlend_KeepsBase", P, U8, U8, U8, U8, 77, 128, 200, 0, 0.5f, false, 77, Path::Both},
    Row{"TransparentBase_ShowsBlend", P, U8, U8, U8, U8, 13, 0, 77, 255, 1.0f, false, 77, Path::Both},
    // 8-bit planes into float.
    Row{"U8ToFloat_Lighten", P, F32, U8, U8, U8, 128, 255, 200, 255, 1.0f, false, 0.56862759590148926, Path::Both},
    Row{"U8ToFloat_DarkenKeepsBase", P, F32, U8, U8, U8, 128, 255, 100, 255, 1.0f, false, 0.50196081399917603, Path::Both},
    // Float samples outside 0..1: B is limited, the one-sided terms are not.
    Row{"Float_BaseAboveOneLimited", P, F32, F32, F32, F32, 1.5, 1.0, 0.9, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_BaseAboveOneLimited_To16", P, U16, F32, F32, F32, 1.5, 1.0, 0.9, 1.0, 1.0f, false, 65535, Path::Both},
    Row{"Float_NegativeBaseLimited", P, F32, F32, F32, F32, -0.25, 1.0, 0.1, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_BlendAboveOne", P, F32, F32, F32, F32, 0.3, 1.0, 1.2, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NegativeBlend", P, F32, F32, F32, F32, 0.5, 1.0, -0.3, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_NegativeBase_HalfBlendAlpha", P, F32, F32, F32, F32, -0.5, 1.0, 0.2, 0.5, 1.0f, false, -0.25, Path::Both},
    Row{"FloatTo8_NegativeSaturates", P, U8, F32, F32, F32, -0.5, 1.0, 0.2, 0.5, 1.0f, false, 0, Path::Both},
    // NaN reaching the numerator gives full scale, never a NaN result.
    Row{"Float_NaNBaseIsFull", P, F32, F32, F32, F32, kNaN, 1.0, 0.3, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NaNBlendIsFull_Inverted", P, F32, F32, F32, F32, 0.5, 1.0, kNaN, 1.0, 1.0f, Inv, 0.0, Path::Both}),
    rowName);

// Both alphas 0: x1 in the destination's type, whatever x2.
INSTANTIATE_TEST_SUITE_P(Kept, PinLightTable, testing::Values(
    Row{"U8To16", P, U16, U8, U8, U8, 200, 0, 100, 0, 1.0f, false, 51400, Path::Both},
    Row{"FloatTo16_Half", P, U16, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, false, 32768, Path::Both},
    Row{"FloatTo8_Half", P, U8, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, false, 128, Path::Both},
    Row{"FloatTo8_Half_Inverted", P, U8, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, Inv, 127, Path::Both},
    Row{"U16ToFloat_1_Inverted", P, F32, U16, U8, U8, 1, 0, 100, 0, 1.0f, Inv, 1.52587890625e-05, Path::Both},
    Row{"FloatTo16_NegativeSaturates", P, U16, F32, U8, U8, -0.1, 0.0, 100, 0, 1.0f, false, 0, Path::Both}),
    rowName);
// clang-format on

// Opaque 8-bit colours, flag clear and set: the larger of x1 and
// 2 x2 - 255 for blends from 128, the smaller of x1 and 2 x2 below, for
// all 65,536 pairs into 8 bits, and times 257 into 16 bits.
TEST(PinLightOpaque, EveryEightBitPairIsTheLimitedExtreme)
{
  for (const bool inverted : {false, true}) {
    DataProcessing_pin_light<U8, U8, U8, U8, U8> op8;
    DataProcessing_pin_light<U16, U8, U8, U8, U8> op16;
    op8.setInverted(inverted);
    op16.setInverted(inverted);
    const std::vector<std::uint8_t> d8 = ScalarModeTest::opaquePairs<std::uint8_t>(op8);
    const std::vector<std::uint16_t> d16 = ScalarModeTest::opaquePairs<std::uint16_t>(op16);
    int faults = 0;
    for (int i = 0; i < 65536; ++i) {
      const int x1 = i >> 8, x2 = i & 255;
      const int want = x2 >= 128 ? std::max(x1, 2 * x2 - 255) : std::min(x1, 2 * x2);
      if ((d8[std::size_t(i)] != want || d16[std::size_t(i)] != want * 257) && ++faults <= 5)
        ADD_FAILURE() << (inverted ? "inverted " : "") << "(" << x1 << ", " << x2 << ") gave "
                      << int(d8[std::size_t(i)]) << " and " << d16[std::size_t(i)] << ", want " << want;
    }
  }
}

TEST(PinLightInstances, EveryInstanceFollowsTheDefinition)
{
  ScalarModeTest::expectEveryInstanceFollows<DataProcessing_pin_light>(pinLightBlend, 3901);
}

} // namespace

}  // namespace file_PinLightTest
