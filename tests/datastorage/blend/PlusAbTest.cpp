// Lab plus through the driver and its scalar loops (its 8-bit kernel stores
// the scalar loops' values, so every row holds for every path): the factory,
// the exact pass-through of a lone layer, a table of pixels around the neutral
// value, and every instance against a double-precision oracle on random tiles
// (pixman has no such operator).

#include "ScalarModeSupport.h"
#include "datastorage/processing/DataProcessing_plus_ab.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace file_PlusAbTest {

using namespace BlendModeTest;

namespace {

constexpr auto L = &createDataProcessing_plus_ab;

// B of the mode, in double precision: X1 + X2 - 1/2 limited to 0..1.
double plusAbBlend(double X1, double X2)
{
  return std::min(1.0, std::max(0.0, X1 + X2 - 0.5));
}

TEST(PlusAbFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_plus_ab>(L);
  expectRefused(L, -3, -1, -1, -9, -2, "critical: ( -3, -1, -9 ) unsupported parameters type\n");
}

// A layer over a transparent one comes through exactly, with the flag clear
// and set, at opacities 1 and 0.5: a base of any alpha above 0 under a
// transparent blend, and a blend of any alpha above 0 over a transparent
// base, for every 8-bit sample into 8 and 16 bits, and every 16-bit sample
// under a transparent or over a transparent layer.
TEST(PlusAbLoneLayer, PassesEverySampleThroughExactly)
{
  const std::vector<std::uint8_t> v = pairHigh(), alpha = pairLow(1), zero = pairsOf(0), full = pairsOf(255);
  std::vector<std::uint16_t> v257(kPairs), v16(kPairs), zero16(kPairs, 0), full16(kPairs, 65535);
  for (std::size_t i = 0; i < kPairs; ++i) {
    v257[i] = std::uint16_t(v[i] * 257);
    v16[i] = std::uint16_t(i);
  }
  for (const float opacity : {1.0f, 0.5f})
    for (const bool inverted : {false, true}) {
      const std::string how = std::string("opacity ") + std::to_string(opacity) + (inverted ? ", inverted" : "");
      auto run8 = compositeBytes<DataProcessing_plus_ab>;
      EXPECT_EQ(run8(opacity, inverted, v, alpha, full, zero), v) << how << ": transparent blend";
      EXPECT_EQ(run8(opacity, inverted, full, zero, v, alpha), v) << how << ": transparent base";
      DataProcessing_plus_ab<U16, U8, U8, U8, U8> op8to16;
      DataProcessing_plus_ab<U16, U16, U16, U16, U16> op16;
      for (BaseDataProcessing* op : std::initializer_list<BaseDataProcessing*>{&op8to16, &op16}) {
        op->setParameter(opacity);
        op->setInverted(inverted);
      }
      EXPECT_EQ(compositePairs<std::uint16_t>(op8to16, v, alpha, full, zero), v257)
          << how << ": transparent blend into 16 bits";
      EXPECT_EQ(compositePairs<std::uint16_t>(op8to16, full, zero, v, alpha), v257)
          << how << ": transparent base into 16 bits";
      EXPECT_EQ(compositePairs<std::uint16_t>(op16, v16, full16, full16, zero16), v16)
          << how << ": 16-bit base under a transparent blend";
      EXPECT_EQ(compositePairs<std::uint16_t>(op16, full16, zero16, v16, full16), v16)
          << how << ": opaque 16-bit blend over a transparent base";
    }
}

HALVANE_BLEND_MODE_TABLE(PlusAbTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(To8, PlusAbTable, testing::Values(
    // Opaque: x1 + x2 - 127.5, limited; the neutral blend keeps the base.
    Row{"Opaque_JustBelowNeutral", L, U8, U8, U8, U8, 128, 255, 127, 255, 1.0f, false, 128, Path::Both},
    Row{"Opaque_JustBelowNeutral_Inverted", L, U8, U8, U8, U8, 128, 255, 127, 255, 1.0f, Inv, 127, Path::Both},
    Row{"Opaque_JustAboveNeutral", L, U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 129, Path::Both},
    Row{"Opaque_JustAboveNeutral_Inverted", L, U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, Inv, 128, Path::Both},
    Row{"Opaque_Low", L, U8, U8, U8, U8, 64, 255, 64, 255, 1.0f, false, 1, Path::Both},
    Row{"Opaque_Low_Inverted", L, U8, U8, U8, U8, 64, 255, 64, 255, 1.0f, Inv, 0, Path::Both},
    Row{"Opaque_BelowZero", L, U8, U8, U8, U8, 100, 255, 27, 255, 1.0f, false, 0, Path::Both},
    Row{"Opaque_AboveFull", L, U8, U8, U8, U8, 200, 255, 200, 255, 1.0f, false, 255, Path::Both},
    Row{"Opaque_White", L, U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 255, Path::Both},
    Row{"Opaque_Black", L, U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, false, 0, Path::Both},
    Row{"HalfOpacity_Low", L, U8, U8, U8, U8, 64, 255, 64, 255, 0.5f, false, 32, Path::Both},
    Row{"HalfOpacity_High", L, U8, U8, U8, U8, 200, 255, 200, 255, 0.5f, false, 228, Path::Both},
    Row{"HalfAlphas_Neutral", L, U8, U8, U8, U8, 128, 128, 128, 128, 1.0f, false, 128, Path::Both},
    Row{"HalfAlphas_Neutral_Inverted", L, U8, U8, U8, U8, 128, 128, 128, 128, 1.0f, Inv, 128, Path::Both},
    Row{"OpacityZero", L, U8, U8, U8, U8, 100, 255, 250, 255, 0.0f, false, 100, Path::Both},
    Row{"NegativeOpacity", L, U8, U8, U8, U8, 100, 255, 250, 255, -0.5f, false, 100, Path::Both},
    // Float samples outside 0..1 and NaN: results saturate, NaN is full scale.
    Row{"FloatBaseAboveOne", L, U8, F32, F32, F32, 1.5, 1.0, 0.5, 0.5, 1.0f, false, 255, Path::Both},
    Row{"FloatNegativeBase", L, U8, F32, F32, F32, -0.5, 1.0, 0.0, 0.5, 1.0f, false, 0, Path::Both},
    Row{"FloatInfiniteBlend", L, U8, F32, F32, F32, 0.5, 1.0, kInf, 0.5, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBase", L, U8, F32, F32, F32, kNaN, 1.0, 0.5, 1.0, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBase_Inverted", L, U8, F32, F32, F32, kNaN, 1.0, 0.5, 1.0, 1.0f, Inv, 0, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(To16, PlusAbTable, testing::Values(
    // The exact value is a tie that single-precision rounding decides.
    Row{"U16_Opaque", L, U16, U16, U16, U16, 40000, 65535, 30000, 65535, 1.0f, false, 37232, Path::Both},
    Row{"U16_Opaque_Inverted", L, U16, U16, U16, U16, 40000, 65535, 30000, 65535, 1.0f, Inv, 37233, Path::Both},
    // 32768 lies just above the neutral value, 32767 just below.
    Row{"U16_BlendJustAboveNeutral", L, U16, U16, U16, U16, 40000, 65535, 32768, 65535, 1.0f, false, 40001, Path::Both},
    Row{"U16_BlendJustBelowNeutral", L, U16, U16, U16, U16, 40000, 65535, 32767, 65535, 1.0f, false, 40000, Path::Both},
    Row{"U16_BlendJustAboveNeutral_Inverted", L, U16, U16, U16, U16, 40000, 65535, 32768, 65535, 1.0f, Inv, 40000, Path::Both},
    Row{"U16_White", L, U16, U16, U16, U16, 65535, 65535, 65535, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_White_Inverted", L, U16, U16, U16, U16, 65535, 65535, 65535, 65535, 1.0f, Inv, 65535, Path::Both},
    Row{"U16_Black", L, U16, U16, U16, U16, 0, 65535, 0, 65535, 1.0f, false, 0, Path::Both},
    Row{"U16_Black_Inverted", L, U16, U16, U16, U16, 0, 65535, 0, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"U16_HalfOpacity", L, U16, U16, U16, U16, 40000, 65535, 30000, 65535, 0.5f, false, 38616, Path::Both},
    Row{"U8_Opaque", L, U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 44333, Path::Both},
    Row{"U8_Opaque_JustAboveNeutral", L, U16, U8, U8, U8, 200, 255, 128, 255, 1.0f, false, 51529, Path::Both},
    Row{"U8_Opaque_JustBelowNeutral", L, U16, U8, U8, U8, 200, 255, 127, 255, 1.0f, false, 51272, Path::Both},
    Row{"Float_Opaque_AboveFull", L, U16, F32, F32, F32, 0.6, 1.0, 0.7, 1.0, 1.0f, false, 52428, Path::Both},
    Row{"Float_Opaque_Neutral", L, U16, F32, F32, F32, 0.6, 1.0, 0.5, 1.0, 1.0f, false, 39321, Path::Both},
    Row{"FloatNegativeBase", L, U16, F32, F32, F32, -0.5, 1.0, 0.0, 0.5, 1.0f, false, 0, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(ToFloat, PlusAbTable, testing::Values(
    Row{"Float_Opaque_Full", L, F32, F32, F32, F32, 0.75, 1.0, 0.75, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_Opaque_Full_Inverted", L, F32, F32, F32, F32, 0.75, 1.0, 0.75, 1.0, 1.0f, Inv, 1.0, Path::Both},
    Row{"Float_Opaque_Zero", L, F32, F32, F32, F32, 0.25, 1.0, 0.25, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_Opaque_Zero_Inverted", L, F32, F32, F32, F32, 0.25, 1.0, 0.25, 1.0, 1.0f, Inv, 0.0, Path::Both},
    Row{"Float_Opaque_Neutral", L, F32, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, false, 0.5, Path::Both},
    Row{"U8_Opaque", L, F32, U8, U8, U8, 128, 255, 200, 255, 1.0f, false, 0.786274672, Path::Both},
    Row{"U8_Opaque_Inverted", L, F32, U8, U8, U8, 128, 255, 200, 255, 1.0f, Inv, 0.786274433, Path::Both},
    Row{"U8_HalfAlphas_HalfOpacity", L, F32, U8, U8, U8, 200, 128, 100, 128, 0.5f, false, 0.684458494, Path::Both},
    Row{"Float_TransparentBaseShowsBlend", L, F32, F32, F32, F32, 0.3, 0.0, 0.6, 1.0, 1.0f, false, 0.600000024, Path::Both},
    Row{"Float_TransparentBlendKeepsBase", L, F32, F32, F32, F32, 0.3, 1.0, 0.6, 0.0, 1.0f, false, 0.300000012, Path::Both},
    // Float samples outside 0..1 are used as they are.
    Row{"Float_NegativeBase", L, F32, F32, F32, F32, -0.5, 1.0, 0.0, 0.5, 1.0f, false, -0.25, Path::Both},
    Row{"Float_BaseAboveOne", L, F32, F32, F32, F32, 1.5, 1.0, 0.5, 0.5, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NaNBlend", L, F32, F32, F32, F32, 0.5, 1.0, kNaN, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NaNBlend_Inverted", L, F32, F32, F32, F32, 0.5, 1.0, kNaN, 1.0, 1.0f, Inv, 0.0, Path::Both}),
    rowName);

// Both alphas 0: x1 in the destination's type, with the flag clear and set.
INSTANTIATE_TEST_SUITE_P(Kept, PlusAbTable, testing::Values(
    Row{"U16To8_128", L, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_128_Inverted", L, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"FloatTo8_Half", L, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Path::Both},
    Row{"FloatTo8_Half_Inverted", L, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 127, Path::Both},
    Row{"U8To16_200", L, U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, false, 51400, Path::Both},
    Row{"U8To16_200_Inverted", L, U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, Inv, 51400, Path::Both},
    Row{"FloatTo16_Tenths3", L, U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, false, 19661, Path::Both},
    Row{"FloatTo16_Tenths3_Inverted", L, U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, Inv, 19660, Path::Both},
    Row{"U8ToFloat_128", L, F32, U8, U8, U8, 128, 0, 9, 0, 1.0f, false, 0.501960814, Path::Both},
    Row{"U8ToFloat_128_Inverted", L, F32, U8, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 0.501960754, Path::Both},
    Row{"U16ToFloat_1", L, F32, U16, U8, U8, 1, 0, 9, 0, 1.0f, false, 1.5259022e-05, Path::Both},
    Row{"U16ToFloat_1_Inverted", L, F32, U16, U8, U8, 1, 0, 9, 0, 1.0f, Inv, 1.5258789e-05, Path::Both},
    Row{"FloatToFloat_Tiny", L, F32, F32, U8, U8, 1e-10, 0, 9, 0, 1.0f, false, 1e-10, Path::Both},
    Row{"FloatToFloat_Tiny_Inverted", L, F32, F32, U8, U8, 1e-10, 0, 9, 0, 1.0f, Inv, 0.0, Path::Both}),
    rowName);
// clang-format on

TEST(PlusAbInstances, EveryInstanceFollowsTheDefinition)
{
  ScalarModeTest::expectEveryInstanceFollows<DataProcessing_plus_ab>(plusAbBlend, 3210);
}

} // namespace

}  // namespace file_PlusAbTest
