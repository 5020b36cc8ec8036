// Linear burn through the driver: the factory, a table of pixels with their
// expected results (its 8-bit kernel stores the scalar loops' values, so every
// row holds for every path), the exact pass-through of a lone layer, and every
// instance against a double-precision oracle on random tiles.

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_linear_burn.h"
#include "datastorage/simd/SeparableKernelSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace file_LinearBurnTest {

using namespace BlendModeTest;

namespace {

constexpr auto L = &createDataProcessing_linear_burn;

// B of the mode, in double precision: X1 + X2 - 1 limited to 0..1.
double linearBurnBlend(double X1, double X2)
{
  return std::min(1.0, std::max(0.0, X1 + X2 - 1.0));
}

TEST(LinearBurnFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_linear_burn>(&createDataProcessing_linear_burn);
  expectRefused(&createDataProcessing_linear_burn, -1, -1, -1, -1, -4,
                "critical: ( -1, -1, -1 ) unsupported parameters type\n");
}

HALVANE_BLEND_MODE_TABLE(LinearBurnTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(Computed, LinearBurnTable, testing::Values(
    // All planes 8-bit, opaque: x1 + x2 - 255, black below it.
    Row{"Opaque_200_100", L, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 45, Path::Both},
    Row{"Opaque_100_200", L, U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 45, Path::Both},
    Row{"Opaque_SumBelowFullIsBlack", L, U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, false, 0, Path::Both},
    Row{"Opaque_SumJustBelowFullIsBlack", L, U8, U8, U8, U8, 128, 255, 127, 255, 1.0f, false, 0, Path::Both},
    Row{"Opaque_White", L, U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 255, Path::Both},
    // Inverted (ink planes): the complements burn, so inks add up.
    Row{"Inverted_InksAdd", L, U8, U8, U8, U8, 100, 255, 100, 255, 1.0f, Inv, 200, Path::Both},
    Row{"Inverted_InksLimitedAtFull", L, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 255, Path::Both},
    Row{"Inverted_NoInk", L, U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, Inv, 0, Path::Both},
    Row{"Inverted_FullInk", L, U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, Inv, 255, Path::Both},
    Row{"HalfOpacity_WhiteUnderBlack", L, U8, U8, U8, U8, 255, 255, 0, 255, 0.5f, false, 128, Path::Both},
    Row{"HalfOpacity_White", L, U8, U8, U8, U8, 255, 255, 255, 255, 0.5f, false, 255, Path::Both},
    Row{"HalfAlphas", L, U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 115, Path::Both},
    Row{"HalfBlendAlpha", L, U8, U8, U8, U8, 200, 255, 100, 128, 1.0f, false, 122, Path::Both},
    // A lone layer: the other colour does not take part.
    Row{"TransparentBlend_KeepsBase", L, U8, U8, U8, U8, 77, 255, 0, 0, 1.0f, false, 77, Path::Both},
    Row{"TransparentBase_ShowsBlend", L, U8, U8, U8, U8, 0, 0, 77, 255, 1.0f, false, 77, Path::Both},
    // The computed path rounds a 16-bit x1 half up where the kept one does not.
    Row{"U16To8_ComputedRoundsHalfUp", L, U8, U16, U16, U16, 129, 65535, 0, 0, 1.0f, false, 1, Path::Both},
    Row{"U16To8_KeptRoundsDown", L, U8, U16, U16, U16, 129, 0, 0, 0, 1.0f, false, 0, Path::Both},
    // All planes 16-bit, opaque.
    Row{"U16_Opaque_Half", L, U16, U16, U16, U16, 32768, 65535, 32768, 65535, 1.0f, false, 1, Path::Both},
    Row{"U16_Opaque_40000", L, U16, U16, U16, U16, 40000, 65535, 40000, 65535, 1.0f, false, 14465, Path::Both},
    Row{"U16_Opaque_BlackOverWhite", L, U16, U16, U16, U16, 0, 65535, 65535, 65535, 1.0f, false, 0, Path::Both},
    Row{"U16_Opaque_White", L, U16, U16, U16, U16, 65535, 65535, 65535, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_Inverted_InksAdd", L, U16, U16, U16, U16, 30000, 65535, 30000, 65535, 1.0f, Inv, 60000, Path::Both},
    Row{"U16_Inverted_NoInk", L, U16, U16, U16, U16, 0, 65535, 0, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"U16_Inverted_FullInk", L, U16, U16, U16, U16, 65535, 65535, 65535, 65535, 1.0f, Inv, 65535, Path::Both},
    Row{"U16_HalfOpacity", L, U16, U16, U16, U16, 65535, 65535, 0, 65535, 0.5f, false, 32768, Path::Both},
    // Into 16 bits from other types.
    Row{"U8To16_Opaque", L, U16, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 11565, Path::Both},
    Row{"FloatTo16_Opaque", L, U16, F32, F32, F32, 0.8, 1.0, 0.7, 1.0, 1.0f, false, 32768, Path::Both},
    // All planes float.
    Row{"Float_SumBelowOneIsZero", L, F32, F32, F32, F32, 0.3, 1.0, 0.4, 1.0, 1.0f, false, 0.0, Path::Both},
    Row{"Float_Opaque", L, F32, F32, F32, F32, 0.8, 1.0, 0.7, 1.0, 1.0f, false, 0.5, Path::Both},
    Row{"Float_Inverted", L, F32, F32, F32, F32, 0.3, 1.0, 0.4, 1.0, 1.0f, Inv, 0.7000000476837158, Path::Both},
    Row{"U8ToFloat_Opaque", L, F32, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 0.17647075653076172, Path::Both},
    // Float samples outside 0..1 are used as they are.
    Row{"Float_BaseAboveOneReachesFull", L, F32, F32, F32, F32, 2.0, 1.0, 0.3, 0.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NegativeBaseStored", L, F32, F32, F32, F32, -0.5, 1.0, 0.3, 0.0, 1.0f, false, -0.5, Path::Both},
    Row{"Float_NegativeBaseAlpha_Full", L, F32, F32, F32, F32, 0.5, -1.0, 0.3, 0.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NegativeBaseAlpha_Quotient", L, F32, F32, F32, F32, 1.5, -1.0, 0.3, 0.0, 1.0f, false, 1.5, Path::Both},
    Row{"Float_InfiniteBaseIsFull", L, F32, F32, F32, F32, kInf, 1.0, 0.3, 0.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NegativeInfiniteBaseStored", L, F32, F32, F32, F32, -kInf, 1.0, 0.3, 0.0, 1.0f, false, -kInf, Path::Both},
    Row{"Float_InfiniteBlendHalfBaseAlphaIsFull", L, F32, F32, F32, F32, 0.5, 0.5, kInf, 1.0, 1.0f, false, 1.0, Path::Both},
    // NaN reaching the numerator gives full scale (infinity times the zero
    // weight of a cross term included), never a NaN result.
    Row{"Float_NaNBaseIsFull", L, F32, F32, F32, F32, kNaN, 1.0, 0.3, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NaNBlendOverTransparentIsFull", L, F32, F32, F32, F32, 0.5, 1.0, kNaN, 0.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_InfiniteBlendOpaqueIsFull", L, F32, F32, F32, F32, 0.5, 1.0, kInf, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NaNBaseAlphaIsFull_Inverted", L, F32, F32, F32, F32, 0.5, kNaN, 0.3, 1.0, 1.0f, Inv, 0.0, Path::Both},
    // Bad float samples saturate into integers.
    Row{"FloatTo8_BaseAboveOneSaturates", L, U8, F32, F32, F32, 1.5, 0.5, 0.0, 0.0, 1.0f, false, 255, Path::Both},
    Row{"FloatTo16_NegativeSaturates", L, U16, F32, F32, F32, -0.5, 1.0, 0.3, 0.0, 1.0f, false, 0, Path::Both}),
    rowName);

// Both alphas 0: x1 in the destination's type, whatever x2.
INSTANTIATE_TEST_SUITE_P(Kept, LinearBurnTable, testing::Values(
    Row{"U16To8_128", L, U8, U16, U8, U8, 128, 0, 100, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_128_Inverted", L, U8, U16, U8, U8, 128, 0, 100, 0, 1.0f, Inv, 1, Path::Both},
    Row{"U16To8_129", L, U8, U16, U8, U8, 129, 0, 100, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_129_Inverted", L, U8, U16, U8, U8, 129, 0, 100, 0, 1.0f, Inv, 1, Path::Both},
    Row{"U16To8_385", L, U8, U16, U8, U8, 385, 0, 100, 0, 1.0f, false, 1, Path::Both},
    Row{"U16To8_385_Inverted", L, U8, U16, U8, U8, 385, 0, 100, 0, 1.0f, Inv, 2, Path::Both},
    Row{"FloatTo8_Half", L, U8, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, false, 128, Path::Both},
    Row{"FloatTo8_Half_Inverted", L, U8, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, Inv, 127, Path::Both},
    Row{"U16To16", L, U16, U16, U8, U8, 12345, 0, 100, 0, 1.0f, false, 12345, Path::Both},
    Row{"U16To16_Inverted", L, U16, U16, U8, U8, 12345, 0, 100, 0, 1.0f, Inv, 12345, Path::Both},
    Row{"U8To16", L, U16, U8, U8, U8, 128, 0, 100, 0, 1.0f, false, 32896, Path::Both},
    Row{"U8To16_Inverted", L, U16, U8, U8, U8, 128, 0, 100, 0, 1.0f, Inv, 32896, Path::Both},
    Row{"FloatTo16_Half", L, U16, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, false, 32768, Path::Both},
    Row{"FloatTo16_Half_Inverted", L, U16, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, Inv, 32767, Path::Both},
    Row{"FloatTo16_Third", L, U16, F32, U8, U8, 1.0 / 3.0, 0.0, 100, 0, 1.0f, false, 21845, Path::Both},
    Row{"FloatToFloat_AboveOne", L, F32, F32, F32, F32, 2.5, 0.0, 0.3, 0.0, 1.0f, false, 2.5, Path::Both},
    Row{"FloatToFloat_NegativeInfinity", L, F32, F32, F32, F32, -kInf, 0.0, 0.3, 0.0, 1.0f, false, -kInf, Path::Both},
    Row{"FloatToFloat_NaNBlendNotRead", L, F32, F32, F32, F32, 0.25, 0.0, kNaN, 0.0, 1.0f, false, 0.25, Path::Both},
    Row{"FloatToFloat_Tenth_Inverted", L, F32, F32, U8, U8, 0.1, 0.0, 100, 0, 1.0f, Inv, 0.10000002384185791, Path::Both},
    Row{"FloatToFloat_Tiny_Inverted", L, F32, F32, U8, U8, 1e-30, 0.0, 100, 0, 1.0f, Inv, 0.0, Path::Both},
    Row{"FloatToFloat_AboveOne_Inverted", L, F32, F32, U8, U8, 2.5, 0.0, 100, 0, 1.0f, Inv, 2.5, Path::Both},
    Row{"U8ToFloat_1_Inverted", L, F32, U8, U8, U8, 1, 0, 100, 0, 1.0f, Inv, 257.0 / 65536.0, Path::Both},
    Row{"U8ToFloat_0_Inverted", L, F32, U8, U8, U8, 0, 0, 100, 0, 1.0f, Inv, 0.0, Path::Both},
    Row{"U8ToFloat_255_Inverted", L, F32, U8, U8, U8, 255, 0, 100, 0, 1.0f, Inv, 1.0, Path::Both},
    Row{"U16ToFloat_1_Inverted", L, F32, U16, U8, U8, 1, 0, 100, 0, 1.0f, Inv, 1.0 / 65536.0, Path::Both}),
    rowName);
// clang-format on

// A layer over a transparent one comes through exactly, with the flag clear
// and set: an opaque base under a transparent blend, and an opaque blend
// over a transparent base, for every 8-bit and 16-bit sample, and a float
// base at each k / 65535 into 16 bits as k.
TEST(LinearBurnLoneLayer, PassesEverySampleThroughExactly)
{
  for (const bool inverted : {false, true}) {
    const char* flag = inverted ? " inverted" : "";
    std::vector<std::uint8_t> k8(256), zero8(256, 0), full8(256, 255), d8(256);
    for (int k = 0; k < 256; ++k)
      k8[std::size_t(k)] = std::uint8_t(k);
    DataProcessing_linear_burn<U8, U8, U8, U8, U8> op8;
    op8.setInverted(inverted);
    processRow(op8, 256, d8.data(), k8.data(), full8.data(), zero8.data(), zero8.data());
    EXPECT_EQ(d8, k8) << "opaque base" << flag;
    processRow(op8, 256, d8.data(), zero8.data(), zero8.data(), k8.data(), full8.data());
    EXPECT_EQ(d8, k8) << "opaque blend" << flag;

    std::vector<std::uint16_t> k16(65536), zero16(65536, 0), full16(65536, 65535), d16(65536), want(256);
    for (int k = 0; k < 65536; ++k)
      k16[std::size_t(k)] = std::uint16_t(k);
    DataProcessing_linear_burn<U16, U16, U16, U16, U16> op16;
    op16.setInverted(inverted);
    processRow(op16, 65536, d16.data(), k16.data(), full16.data(), zero16.data(), zero16.data());
    EXPECT_EQ(d16, k16) << "opaque 16-bit base" << flag;
    processRow(op16, 65536, d16.data(), zero16.data(), zero16.data(), k16.data(), full16.data());
    EXPECT_EQ(d16, k16) << "opaque 16-bit blend" << flag;

    for (int k = 0; k < 256; ++k)
      want[std::size_t(k)] = std::uint16_t(k * 257);
    DataProcessing_linear_burn<U16, U8, U8, U8, U8> op8to16;
    op8to16.setInverted(inverted);
    processRow(op8to16, 256, d16.data(), k8.data(), full8.data(), zero8.data(), zero8.data());
    EXPECT_TRUE(std::equal(want.begin(), want.end(), d16.begin())) << "8-bit base into 16 bits" << flag;
    processRow(op8to16, 256, d16.data(), zero8.data(), zero8.data(), k8.data(), full8.data());
    EXPECT_TRUE(std::equal(want.begin(), want.end(), d16.begin())) << "8-bit blend into 16 bits" << flag;
  }

  std::vector<float> kF(65536), zeroF(65536, 0.0f), fullF(65536, 1.0f);
  std::vector<std::uint16_t> k16(65536), d16(65536);
  for (int k = 0; k < 65536; ++k) {
    kF[std::size_t(k)] = float(k / 65535.0);
    k16[std::size_t(k)] = std::uint16_t(k);
  }
  DataProcessing_linear_burn<U16, F32, F32, F32, F32> opF;
  processRow(opF, 65536, d16.data(), kF.data(), fullF.data(), zeroF.data(), zeroF.data());
  EXPECT_EQ(d16, k16) << "float base at k / 65535";
}

// Every instance, both flags, several opacities, on seeded random tiles:
// a computed pixel is the double-precision formula's value at the nearest
// step of an integer destination (either neighbour within a millionth of a
// half) or within a few float steps, and a pixel whose alphas are both 0
// keeps x1 exactly (a float x1 in an integer destination at its nearest
// step).
TEST(LinearBurnInstances, EveryInstanceFollowsTheDefinition)
{
  using namespace SeparableKernelTest;
  std::mt19937 rng(2701);
  forEachMemberCode([&](ElementType d, ElementType x1, ElementType x2, ElementType a2) {
    for (const float op : {1.0f, 0.5f, 0.7f})
      for (const bool inverted : {false, true}) {
        Planes p(d, x1, x2, a2, 64);
        fillRandom(p, 64, 64, rng);
        KernelPaths::processPlanes(&KernelPaths::newMember<DataProcessing_linear_burn>, p, TileBlock{4096, 1},
                                   inverted, op);
        int faults = 0;
        for (int i = 0; i < 4096; ++i) {
          const Expected e = expected(d, x1, x2, a2, p.x1.get(i), p.a1.get(i), p.x2.get(i), p.a2.get(i), op,
                                      inverted, linearBurnBlend);
          const double got = p.dst.get(i);
          // A kept float x1 is rounded half up into an integer destination
          // (the oracle's value rounds to even), so it is held to the
          // unrounded product like a computed pixel.
          const bool roundedKept = e.kept && x1 == -3 && d != -3;
          const bool ok = e.kept && !roundedKept ? got == e.value : nearOracle(d, got, e.scaled, 3e-6);
          if (!ok && ++faults <= 3)
            ADD_FAILURE() << memberName(d, x1, x2, a2) << " opacity " << op << (inverted ? " inverted" : "")
                          << " at " << i << ": (" << p.x1.get(i) << ", " << p.a1.get(i) << ", " << p.x2.get(i)
                          << ", " << p.a2.get(i) << ") stored " << got << (e.kept ? ", kept " : ", oracle ")
                          << e.value;
        }
      }
  });
}

} // namespace

}  // namespace file_LinearBurnTest
