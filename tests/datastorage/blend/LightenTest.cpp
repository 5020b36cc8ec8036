// Lighten through the driver: the factory, every opaque pair of 8-bit
// colours on both paths, a table of pixels with their expected results on
// each path (the kernel rounds halves to even, the scalar loops up), and
// every instance's kernel against its scalar loops and the double-precision
// formula.

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_lighten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace file_LightenTest {

using namespace BlendModeTest;

namespace {

constexpr auto L = &createDataProcessing_lighten;

TEST(LightenFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_lighten>(&createDataProcessing_lighten);
  expectRefused(&createDataProcessing_lighten, -1, -1, -1, -1, -4,
                "critical: ( -1, -1, -1 ) unsupported parameters type\n");
}

// Opaque layers at opacity 1: every pair of 8-bit colours gives the larger
// one (the smaller under the flag), into 8 bits as it is and into 16 bits
// times 257, on the kernel and on the scalar loops alike. A layer over a
// transparent one comes through exactly.
TEST(LightenOpaque, EveryPairGivesTheLargerColour)
{
  const std::vector<std::uint8_t> x1 = pairHigh(), x2 = pairLow(), full = pairsOf(255), zero = pairsOf(0);
  forEachPathAndFlag([&](bool inverted, const std::string& how) {
    DataProcessing_lighten<U8, U8, U8, U8, U8> op8;
    DataProcessing_lighten<U16, U8, U8, U8, U8> op16;
    op8.setInverted(inverted);
    op16.setInverted(inverted);
    const std::vector<std::uint8_t> d8 = compositePairs<std::uint8_t>(op8, x1, full, x2, full);
    const std::vector<std::uint16_t> d16 = compositePairs<std::uint16_t>(op16, x1, full, x2, full);
    int faults = 0;
    for (std::size_t i = 0; i < kPairs && faults < 5; ++i) {
      const int a = x1[i], b = x2[i], want = inverted ? std::min(a, b) : std::max(a, b);
      if (d8[i] != want || d16[i] != want * 257) {
        ++faults;
        ADD_FAILURE() << how << ": (" << a << ", " << b << ") gave " << int(d8[i]) << " and " << d16[i] << ", want "
                      << want;
      }
    }
    EXPECT_EQ(compositePairs<std::uint8_t>(op8, x1, full, x2, zero), x1)
        << how << ": opaque base under a transparent blend";
    EXPECT_EQ(compositePairs<std::uint8_t>(op8, x1, zero, x2, full), x2)
        << how << ": opaque blend over a transparent base";
  });
}

HALVANE_BLEND_MODE_TABLE(LightenTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(To8, LightenTable, testing::Values(
    Row{"Opaque", L, U8, U8, U8, U8, 10, 255, 200, 255, 1.0f, false, 200, Path::Both},
    Row{"Opaque_Inverted", L, U8, U8, U8, U8, 10, 255, 200, 255, 1.0f, Inv, 10, Path::Both},
    Row{"Opaque_HalfOpacity", L, U8, U8, U8, U8, 100, 255, 200, 255, 0.5f, false, 150, Path::Both},
    Row{"HalfAlphas", L, U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 167, Path::Both},
    Row{"PartialAlphas_HalfOpacity", L, U8, U8, U8, U8, 100, 128, 200, 64, 0.5f, false, 122, Path::Both},
    Row{"OpacityZero_Inverted", L, U8, U8, U8, U8, 37, 90, 250, 255, 0.0f, Inv, 37, Path::Both},
    // (N / F) x 255 is exactly 150.5.
    Row{"Tie_Scalar", L, U8, U8, U8, U8, 218, 30, 137, 170, 1.0f, false, 151, Path::Scalar},
    Row{"Tie_Kernel", L, U8, U8, U8, U8, 218, 30, 137, 170, 1.0f, false, 150, Path::Kernel},
    // Float samples are used unclamped; the result saturates.
    Row{"FloatBlendAboveOne", L, U8, F32, F32, F32, 0.25, 1.0, 1.5, 1.0, 1.0f, false, 255, Path::Both},
    Row{"FloatNegativeBase", L, U8, F32, F32, F32, -0.5, 1.0, 0.0, 0.0, 1.0f, false, 0, Path::Both},
    // A NaN sample makes N NaN: N < F fails and the pixel is full scale.
    Row{"FloatNaNBlend", L, U8, F32, F32, F32, 0.25, 1.0, kNaN, 1.0, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBlend_Inverted", L, U8, F32, F32, F32, 0.25, 1.0, kNaN, 1.0, 1.0f, Inv, 0, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(To16, LightenTable, testing::Values(
    Row{"U16_Opaque", L, U16, U16, U16, U16, 1000, 65535, 50000, 65535, 1.0f, false, 50000, Path::Both},
    Row{"U16_Opaque_Inverted", L, U16, U16, U16, U16, 1000, 65535, 50000, 65535, 1.0f, Inv, 1000, Path::Both},
    Row{"U8_Opaque", L, U16, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 51400, Path::Both},
    Row{"U8_Opaque_Swapped", L, U16, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 51400, Path::Both},
    Row{"U8_Opaque_Inverted", L, U16, U8, U8, U8, 100, 255, 200, 255, 1.0f, Inv, 25700, Path::Both},
    Row{"U8_Black_Inverted", L, U16, U8, U8, U8, 0, 255, 0, 255, 1.0f, Inv, 0, Path::Both},
    Row{"U8_White_Inverted", L, U16, U8, U8, U8, 255, 255, 255, 255, 1.0f, Inv, 65535, Path::Both},
    Row{"U8_WhiteBlend", L, U16, U8, U8, U8, 31, 255, 255, 255, 1.0f, false, 65535, Path::Both},
    Row{"U8_HalfOpacity", L, U16, U8, U8, U8, 0, 255, 255, 255, 0.5f, false, 32768, Path::Both},
    Row{"U8_TransparentBlend", L, U16, U8, U8, U8, 10, 255, 99, 0, 1.0f, false, 2570, Path::Both},
    Row{"U8_TransparentBase", L, U16, U8, U8, U8, 10, 0, 77, 255, 1.0f, false, 19789, Path::Both},
    Row{"Float_Opaque", L, U16, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, false, 49151, Path::Both},
    Row{"Float_Opaque_Inverted", L, U16, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, Inv, 16384, Path::Both},
    // 0.3 x 65535 is 19660.5 in single precision (0.7 x 65535 45874.5).
    Row{"FloatBlendOverTransparent_Scalar", L, U16, U8, F32, F32, 10, 0, 0.3, 1.0, 1.0f, false, 19661, Path::Scalar},
    Row{"FloatBlendOverTransparent_Kernel", L, U16, U8, F32, F32, 10, 0, 0.3, 1.0, 1.0f, false, 19660, Path::Kernel},
    Row{"FloatBlendOverTransparent_Inverted_Scalar", L, U16, U8, F32, F32, 10, 0, 0.3, 1.0, 1.0f, Inv, 19660, Path::Scalar},
    Row{"FloatBlendOverTransparent_Inverted_Kernel", L, U16, U8, F32, F32, 10, 0, 0.3, 1.0, 1.0f, Inv, 19661, Path::Kernel},
    // A float base of 32767 / 65536 under a transparent blend scales to 32766.5.
    Row{"FloatBaseAtHalf_Scalar", L, U16, F32, F32, F32, 32767.0 / 65536, 1.0, 0.9, 0.0, 0.3f, false, 32767, Path::Scalar},
    Row{"FloatBaseAtHalf_Kernel", L, U16, F32, F32, F32, 32767.0 / 65536, 1.0, 0.9, 0.0, 0.3f, false, 32766, Path::Kernel},
    Row{"FloatBaseAtHalf_Inverted_Scalar", L, U16, F32, F32, F32, 32767.0 / 65536, 1.0, 0.9, 0.0, 0.3f, Inv, 32766, Path::Scalar},
    Row{"FloatBaseAtHalf_Inverted_Kernel", L, U16, F32, F32, F32, 32767.0 / 65536, 1.0, 0.9, 0.0, 0.3f, Inv, 32767, Path::Kernel}),
    rowName);

INSTANTIATE_TEST_SUITE_P(ToFloat, LightenTable, testing::Values(
    Row{"Float_Opaque", L, F32, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, false, 0.75, Path::Both},
    Row{"Float_Opaque_Swapped", L, F32, F32, F32, F32, 0.75, 1.0, 0.25, 1.0, 1.0f, false, 0.75, Path::Both},
    Row{"Float_Opaque_Inverted", L, F32, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, Inv, 0.25, Path::Both},
    Row{"Float_BlendAboveOne", L, F32, F32, F32, F32, 0.25, 1.0, 1.5, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_HalfAlphas", L, F32, F32, F32, F32, 0.25, 0.5, 0.75, 0.5, 1.0f, false, 0.58333331, Path::Both},
    Row{"Float_HalfBase_HalfOpacity", L, F32, F32, F32, F32, 0.25, 0.5, 0.75, 1.0, 0.5f, false, 0.58333331, Path::Both},
    Row{"Float_HalfAlphas_TwoThirds", L, F32, F32, F32, F32, 0.8, 0.5, 0.4, 0.5, 1.0f, false, 0.66666669, Path::Both},
    Row{"Float_NegativeBaseStored", L, F32, F32, F32, F32, -0.5, 1.0, 0.9, 0.0, 1.0f, false, -0.5, Path::Both},
    // A negative base alpha makes F negative (-0.6) with N below it (-0.8).
    Row{"Float_NegativeBaseAlpha", L, F32, F32, F32, F32, 1.0, -1.0, 0.0, 0.2, 1.0f, false, 1.3333333, Path::Both},
    Row{"Float_NegativeBaseHalfAlphas", L, F32, F32, F32, F32, -0.25, 0.5, 0.0, 0.5, 1.0f, false, -0.083333336, Path::Both},
    Row{"U8_Opaque", L, F32, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, double(200.0f * kC8), Path::Both},
    Row{"U8_WhiteOverBlack", L, F32, U8, U8, U8, 255, 255, 0, 255, 1.0f, false, 1.0, Path::Both},
    Row{"U16_Opaque", L, F32, U16, U16, U16, 1000, 65535, 50000, 65535, 1.0f, false, double(50000.0f * kC16), Path::Both},
    // An infinite blend colour: over an opaque base a cross term is 0 x inf
    // (NaN, so full scale); over a transparent one N is infinite.
    Row{"Float_InfiniteBlend", L, F32, F32, F32, F32, 0.25, 1.0, kInf, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_InfiniteBlendOverTransparent", L, F32, F32, F32, F32, 0.25, 0.0, kInf, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NaNBase", L, F32, F32, F32, F32, kNaN, 1.0, 0.5, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NaNBase_Inverted", L, F32, F32, F32, F32, kNaN, 1.0, 0.5, 1.0, 1.0f, Inv, 0.0, Path::Both}),
    rowName);

// Both alphas 0: x1 in the destination's type, with the flag clear and set.
INSTANTIATE_TEST_SUITE_P(Kept, LightenTable, testing::Values(
    Row{"U16To8_129", L, U8, U16, U8, U8, 129, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_386", L, U8, U16, U8, U8, 386, 0, 9, 0, 1.0f, false, 1, Path::Both},
    Row{"U16To8_128", L, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_128_Inverted", L, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"FloatTo8_Half", L, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Path::Both},
    Row{"FloatTo8_Half_Inverted", L, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 127, Path::Both},
    // The float nearest 2.5 / 255 scales to 2.5 exactly.
    Row{"FloatTo8_2Point5_Scalar", L, U8, F32, U8, U8, 0.0098039219155907631, 0, 9, 0, 1.0f, false, 3, Path::Scalar},
    Row{"FloatTo8_2Point5_Kernel", L, U8, F32, U8, U8, 0.0098039219155907631, 0, 9, 0, 1.0f, false, 2, Path::Kernel},
    Row{"FloatTo8_AboveOne", L, U8, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, false, 255, Path::Both},
    Row{"FloatTo16_AboveOne", L, U16, F32, U8, U8, 1.5, 0, 9, 0, 1.0f, false, 65535, Path::Both},
    Row{"U8To16_200", L, U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, false, 51400, Path::Both},
    Row{"U8To16_200_Inverted", L, U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, Inv, 51400, Path::Both},
    Row{"U8To16_128_Inverted", L, U16, U8, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 32896, Path::Both},
    Row{"FloatTo16_Half", L, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Path::Both},
    Row{"FloatTo16_Half_Inverted", L, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 32767, Path::Both},
    Row{"FloatTo16_Third", L, U16, F32, U8, U8, 1.0 / 3, 0, 9, 0, 1.0f, false, 21845, Path::Both},
    Row{"U8ToFloat_255", L, F32, U8, U8, U8, 255, 0, 9, 0, 1.0f, false, 1.0, Path::Both},
    Row{"U8ToFloat_1_Inverted", L, F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, Inv, 257.0 / 65536, Path::Both},
    Row{"U16ToFloat_1_Inverted", L, F32, U16, U8, U8, 1, 0, 9, 0, 1.0f, Inv, 1.0 / 65536, Path::Both},
    Row{"FloatToFloat_AboveOne", L, F32, F32, U8, U8, 2.5, 0, 9, 0, 1.0f, false, 2.5, Path::Both},
    Row{"FloatToFloat_AboveOne_Inverted", L, F32, F32, U8, U8, 2.5, 0, 9, 0, 1.0f, Inv, 2.5, Path::Both},
    Row{"FloatToFloat_Tiny_Inverted", L, F32, F32, U8, U8, 1e-30, 0, 9, 0, 1.0f, Inv, 0.0, Path::Both},
    Row{"FloatToFloat_Tenth_Inverted", L, F32, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, Inv, double(1.0f - (1.0f - 0.1f)), Path::Both},
    Row{"FloatToFloat_NaN", L, F32, F32, U8, U8, kNaN, 0, 9, 0, 1.0f, false, kNaN, Path::Both}),
    rowName);
// clang-format on

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula with
// B(X1, X2) = max(X1, X2).
TEST(LightenPaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_lighten>([](double u, double v) { return std::max(u, v); }, 2810);
}

} // namespace

}  // namespace file_LightenTest
