// Vivid light through the driver and its scalar loops (its 8-bit kernel stores
// the scalar loops' values, so every row holds for every path): the factory, a
// table of pixels (opaque float planes show B itself), every opaque 8-bit pair
// with the flag clear and set, and every instance against a double-precision
// oracle on random tiles.

#include "BlendModeTestSupport.h"
#include "ScalarModeSupport.h"
#include "datastorage/processing/DataProcessing_vivid_light.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace file_VividLightTest {

using namespace BlendModeTest;

namespace {

constexpr auto V = &createDataProcessing_vivid_light;

// B of the mode, in double precision: a colour dodge by 2 X2 - 1 above one
// half, a colour burn by 2 X2 at or below it, limited to 0..1.
double vividLightBlend(double X1, double X2)
{
  if (X2 >= 1.0)
    return 1.0;
  if (X2 <= 0.0)
    return 0.0;
  const double t = X2 > 0.5 ? X1 / (2.0 * (1.0 - X2)) : 1.0 - (1.0 - X1) / (2.0 * X2);
  return std::min(1.0, std::max(0.0, t));
}

TEST(VividLightFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_vivid_light>(&createDataProcessing_vivid_light);
  expectRefused(&createDataProcessing_vivid_light, -4, -1, -1, -3, -3,
                "critical: ( -4, -1, -3 ) unsupported parameters type\n");
}

HALVANE_BLEND_MODE_TABLE(VividLightTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(Computed, VividLightTable, testing::Values(
    // All planes 8-bit, opaque; blends up to 127 burn, from 128 dodge.
    Row{"Opaque_Dodge", V, U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 232, Path::Both},
    Row{"Opaque_Dodge_Inverted", V, U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, Inv, 232, Path::Both},
    Row{"Opaque_Burn", V, U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 57, Path::Both},
    Row{"Opaque_FirstDodge", V, U8, U8, U8, U8, 100, 255, 128, 255, 1.0f, false, 100, Path::Both},
    Row{"Opaque_LastBurn", V, U8, U8, U8, U8, 100, 255, 127, 255, 1.0f, false, 99, Path::Both},
    Row{"Opaque_BurnToBlack", V, U8, U8, U8, U8, 100, 255, 50, 255, 1.0f, false, 0, Path::Both},
    Row{"Opaque_BlackBlendOverWhite", V, U8, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 0, Path::Both},
    Row{"Opaque_WhiteBlendOverBlack", V, U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, false, 255, Path::Both},
    Row{"HalfOpacity", V, U8, U8, U8, U8, 100, 255, 200, 255, 0.5f, false, 166, Path::Both},
    Row{"HalfAlphas", V, U8, U8, U8, U8, 100, 128, 200, 128, 1.0f, false, 177, Path::Both},
    // A lone layer: the other colour does not take part.
    Row{"TransparentBlend_KeepsBase", V, U8, U8, U8, U8, 77, 128, 200, 0, 0.5f, false, 77, Path::Both},
    Row{"TransparentBase_ShowsBlend", V, U8, U8, U8, U8, 13, 0, 77, 255, 1.0f, false, 77, Path::Both},
    // Float planes into 16 bits.
    Row{"FloatTo16_Dodge", V, U16, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, false, 32768, Path::Both},
    Row{"FloatTo16_Dodge_Inverted", V, U16, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, Inv, 32767, Path::Both},
    Row{"FloatTo16_HalfBlendKeepsBase", V, U16, F32, F32, F32, 0.25, 1.0, 0.5, 1.0, 1.0f, false, 16384, Path::Both},
    Row{"FloatTo16_HalfBlendKeepsBase_0_6", V, U16, F32, F32, F32, 0.6, 1.0, 0.5, 1.0, 1.0f, false, 39321, Path::Both},
    Row{"FloatTo16_HalfOpacity", V, U16, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 0.5f, false, 24576, Path::Both},
    Row{"FloatTo16_TransparentBase", V, U16, F32, F32, F32, 0.25, 0.0, 0.75, 1.0, 1.0f, false, 49151, Path::Both},
    // All planes float, opaque: the pixel is B.
    Row{"Float_Burn", V, F32, F32, F32, F32, 0.9, 1.0, 0.1, 1.0, 1.0f, false, 0.49999988079071045, Path::Both},
    Row{"Float_Dodge", V, F32, F32, F32, F32, 0.1, 1.0, 0.75, 1.0, 1.0f, false, 0.20000000298023224, Path::Both},
    Row{"Float_Dodge_0_3", V, F32, F32, F32, F32, 0.3, 1.0, 0.75, 1.0, 1.0f, false, 0.60000002384185791, Path::Both},
    Row{"Float_Halves", V, F32, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, false, 0.5, Path::Both},
    Row{"Float_Burn_Inverted", V, F32, F32, F32, F32, 0.3, 1.0, 0.7, 1.0, 1.0f, Inv, 0.5, Path::Both},
    // A blend of exactly one half burns by one: 1 - (1 - X1), not always X1.
    Row{"Float_HalfBlend_0_4", V, F32, F32, F32, F32, 0.4, 1.0, 0.5, 1.0, 1.0f, false, 0.39999997615814209, Path::Both},
    Row{"Float_HalfBlend_White", V, F32, F32, F32, F32, 1.0, 1.0, 0.5, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_HalfBlend_Black", V, F32, F32, F32, F32, 0.0, 1.0, 0.5, 1.0, 1.0f, false, 0.0, Path::Both},
    // The ends: zero, a negative zero and a denormal blend burn to black
    // unless the base is full scale; no division by zero.
    Row{"Float_ZeroBlend", V, F32, F32, F32, F32, 0.7, 1.0, 0.0, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_NegativeZeroBlend", V, F32, F32, F32, F32, 0.7, 1.0, -0.0, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_DenormalBlend", V, F32, F32, F32, F32, 0.7, 1.0, 1e-40, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_DenormalBlendOverWhite", V, F32, F32, F32, F32, 1.0, 1.0, 1e-40, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_BlendJustBelowOne", V, F32, F32, F32, F32, 1e-7, 1.0, 0.99999994, 1.0, 1.0f, false, 0.83886080980300903, Path::Both},
    Row{"Float_OneBlend", V, F32, F32, F32, F32, 0.0, 1.0, 1.0, 1.0, 1.0f, false, 1.0, Path::Both},
    // Float samples outside 0..1: B stays in 0..1, the one-sided terms do not.
    Row{"Float_BaseAboveOneDodges", V, F32, F32, F32, F32, 1.5, 1.0, 0.2, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NegativeBaseBurns", V, F32, F32, F32, F32, -0.5, 1.0, 0.8, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_NegativeBase_BLimited", V, F32, F32, F32, F32, -0.5, 1.0, 0.8, 0.5, 1.0f, false, -0.25, Path::Both},
    Row{"Float_BlendAboveOne", V, F32, F32, F32, F32, 0.0, 1.0, 1.5, 1.0, 1.0f, false, 1.0, Path::Both},
    // A NaN blend gives a NaN B, and the pixel full scale, never NaN.
    Row{"Float_NaNBlendIsFull", V, F32, F32, F32, F32, 0.5, 1.0, kNaN, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NaNBlendIsFull_Inverted", V, F32, F32, F32, F32, 0.5, 1.0, kNaN, 1.0, 1.0f, Inv, 0.0, Path::Both},
    Row{"FloatTo8_NaNBlendIsFull", V, U8, F32, F32, F32, 0.5, 1.0, kNaN, 1.0, 1.0f, false, 255, Path::Both},
    // Mixed types.
    Row{"U8BaseFloatBlendTo16", V, U16, U8, F32, F32, 64, 255, 0.75, 1.0, 1.0f, false, 32896, Path::Both},
    Row{"FloatTo8_NegativeSaturates", V, U8, F32, F32, F32, -0.5, 1.0, 0.8, 0.5, 1.0f, false, 0, Path::Both}),
    rowName);

// Both alphas 0: x1 in the destination's type, whatever x2.
INSTANTIATE_TEST_SUITE_P(Kept, VividLightTable, testing::Values(
    Row{"U8To16", V, U16, U8, U8, U8, 200, 0, 100, 0, 1.0f, false, 51400, Path::Both},
    Row{"U16To8_129_Inverted", V, U8, U16, U8, U8, 129, 0, 100, 0, 1.0f, Inv, 1, Path::Both},
    Row{"FloatToFloat_Tenth", V, F32, F32, F32, F32, 0.1, 0.0, 0.7, 0.0, 1.0f, false, 0.10000000149011612, Path::Both},
    Row{"FloatToFloat_Tenth_Inverted", V, F32, F32, F32, F32, 0.1, 0.0, 0.7, 0.0, 1.0f, Inv, 0.10000002384185791, Path::Both},
    Row{"FloatToFloat_NaNBlendNotRead", V, F32, F32, F32, F32, 0.25, 0.0, kNaN, 0.0, 1.0f, false, 0.25, Path::Both},
    Row{"FloatTo16_Half_Inverted", V, U16, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, Inv, 32767, Path::Both},
    Row{"FloatTo8_AboveOneSaturates", V, U8, F32, U8, U8, 1.5, 0.0, 100, 0, 1.0f, false, 255, Path::Both}),
    rowName);
// clang-format on

// Opaque 8-bit colours: a zero blend gives 0 and a full-scale one 255 for
// every base; the mirrored branches make the flag change a result only by
// rounding, one step down for 1,218 of the 65,536 pairs.
TEST(VividLightOpaque, EveryEightBitPairWithEitherFlag)
{
  DataProcessing_vivid_light<U8, U8, U8, U8, U8> op;
  const std::vector<std::uint8_t> plain = ScalarModeTest::opaquePairs<std::uint8_t>(op);
  op.setInverted(true);
  const std::vector<std::uint8_t> inverted = ScalarModeTest::opaquePairs<std::uint8_t>(op);
  int lower = 0, faults = 0;
  for (int i = 0; i < 65536; ++i) {
    const int x1 = i >> 8, x2 = i & 255, p = plain[std::size_t(i)], q = inverted[std::size_t(i)];
    const bool end = x2 == 0 || x2 == 255;
    if (end && (p != x2 || q != x2) && ++faults <= 5)
      ADD_FAILURE() << "(" << x1 << ", " << x2 << ") gave " << p << " and " << q << " inverted";
    if (q == p - 1)
      ++lower;
    else if (q != p && ++faults <= 5)
      ADD_FAILURE() << "(" << x1 << ", " << x2 << ") gave " << p << ", inverted " << q;
  }
  EXPECT_EQ(lower, 1218);
}

TEST(VividLightInstances, EveryInstanceFollowsTheDefinition)
{
  ScalarModeTest::expectEveryInstanceFollows<DataProcessing_vivid_light>(vividLightBlend, 3801);
}

} // namespace

}  // namespace file_VividLightTest
