// Hard light through the driver: the factory, exact identities (black and
// white blend colours, lone layers), a table of pixels with their expected
// results on each path (the kernel rounds halves to even and takes the
// screen form at a blend colour of exactly one half, the scalar loops round
// up and take the multiply form there), and every instance's kernel against
// its scalar loops and the double-precision formula.

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_hard_light.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace file_HardLightTest {

using namespace BlendModeTest;

namespace {

constexpr auto H = &createDataProcessing_hard_light;
// The float nearest 2.5 / 255, whose product with 255 is exactly 2.5.
const double kTwoAndAHalfTo255 = 0.0098039219155907631;

double hardLightBlend(double X1, double X2)
{
  return X2 <= 0.5 ? 2.0 * X1 * X2 : 1.0 - 2.0 * (1.0 - X1) * (1.0 - X2);
}

TEST(HardLightFactory, EveryCombinationGivesItsInstance)
{
  expectFactoryGivesEveryInstance<DataProcessing_hard_light>(&createDataProcessing_hard_light);
  expectRefused(&createDataProcessing_hard_light, -3, -2, -2, -1, 0,
                "critical: ( -3, -2, -1 ) unsupported parameters type\n");
}

// Exact identities over every 8-bit sample, on the kernel and on the scalar
// loops, with the flag clear and set: over an opaque base an opaque black
// blend colour gives black and a white one white; a transparent blend layer
// leaves x1 over a base of any alpha above 0; a blend layer of any alpha
// above 0 over a transparent base gives x2, at opacities 1 and 0.5.
TEST(HardLightIdentities, EverySampleComesThroughExactly)
{
  const std::vector<std::uint8_t> v = pairHigh(), alpha = pairLow(1), zero = pairsOf(0), full = pairsOf(255);
  auto run = compositeBytes<DataProcessing_hard_light>;
  forEachPathAndFlag([&](bool inverted, const std::string& how) {
    EXPECT_EQ(run(1.0f, inverted, v, full, zero, full), zero) << how << ": black blend";
    EXPECT_EQ(run(1.0f, inverted, v, full, full, full), full) << how << ": white blend";
    EXPECT_EQ(run(1.0f, inverted, v, alpha, full, zero), v) << how << ": transparent blend";
    EXPECT_EQ(run(1.0f, inverted, full, zero, v, alpha), v) << how << ": transparent base";
    EXPECT_EQ(run(0.5f, inverted, full, zero, v, alpha), v) << how << ": transparent base, opacity 0.5";
  });
}

HALVANE_BLEND_MODE_TABLE(HardLightTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(To8, HardLightTable, testing::Values(
    Row{"Opaque_DarkBlend", H, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 157, Path::Both},
    Row{"Opaque_DarkBlend_HalfOpacity", H, U8, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 178, Path::Both},
    Row{"Opaque_DarkBlend_Inverted", H, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 157, Path::Both},
    Row{"Opaque_LightBlend", H, U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 188, Path::Both},
    Row{"Opaque_LightBlend_HalfOpacity", H, U8, U8, U8, U8, 100, 255, 200, 255, 0.5f, false, 144, Path::Both},
    Row{"AllFull", H, U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, false, 255, Path::Both},
    Row{"AllFull_Inverted", H, U8, U8, U8, U8, 255, 255, 255, 255, 1.0f, Inv, 255, Path::Both},
    Row{"Black_Inverted", H, U8, U8, U8, U8, 0, 255, 0, 255, 1.0f, Inv, 0, Path::Both},
    Row{"PartialAlphas", H, U8, U8, U8, U8, 29, 249, 194, 126, 1.0f, false, 89, Path::Both},
    // Under the flag the complement scales to 166.5 exactly.
    Row{"PartialAlphas_Inverted_Scalar", H, U8, U8, U8, U8, 29, 249, 194, 126, 1.0f, Inv, 88, Path::Scalar},
    Row{"PartialAlphas_Inverted_Kernel", H, U8, U8, U8, U8, 29, 249, 194, 126, 1.0f, Inv, 89, Path::Kernel},
    Row{"TransparentBaseShowsBlend", H, U8, U8, U8, U8, 10, 0, 200, 255, 1.0f, false, 200, Path::Both},
    Row{"TransparentBlendKeepsBase", H, U8, U8, U8, U8, 128, 255, 200, 0, 0.3f, false, 128, Path::Both},
    // A float blend colour of one half leaves the base on both forms.
    Row{"FloatHalfBlend", H, U8, U8, F32, U8, 200, 255, 0.5, 255, 1.0f, false, 200, Path::Both},
    // X1 over a transparent blend is computed and scaled: 2.5 exactly, and
    // 254.50194 for a 16-bit 65407, whose kept value (both alphas 0) is
    // (65407 + 127) / 257 = 254.
    Row{"Float2Point5OverTransparent_Scalar", H, U8, F32, F32, F32, kTwoAndAHalfTo255, 1.0, 0.3, 0.0, 1.0f, false, 3, Path::Scalar},
    Row{"Float2Point5OverTransparent_Kernel", H, U8, F32, F32, F32, kTwoAndAHalfTo255, 1.0, 0.3, 0.0, 1.0f, false, 2, Path::Kernel},
    Row{"U16_65407OverTransparent", H, U8, U16, U8, U8, 65407, 65535, 9, 0, 1.0f, false, 255, Path::Both},
    Row{"U16_65407Kept", H, U8, U16, U8, U8, 65407, 0, 9, 0, 1.0f, false, 254, Path::Both},
    // Float samples outside 0..1 saturate; NaN samples are full scale.
    Row{"Float_NegativeBase", H, U8, F32, F32, F32, -0.5, 1.0, 0.25, 1.0, 1.0f, false, 0, Path::Both},
    Row{"Float_BlendAboveOne", H, U8, F32, F32, F32, 0.5, 1.0, 1.5, 1.0, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBlend", H, U8, U8, F32, U8, 9, 255, kNaN, 255, 1.0f, false, 255, Path::Both},
    Row{"FloatNaNBlend_Inverted", H, U8, U8, F32, U8, 9, 255, kNaN, 255, 1.0f, Inv, 0, Path::Both},
    Row{"FloatNaNBlendAlpha", H, U8, U8, U8, F32, 9, 255, 9, kNaN, 1.0f, false, 255, Path::Both},
    // Both alphas 0: x1 in the destination's type, formed on the complement
    // under the flag.
    Row{"Kept", H, U8, U8, U8, U8, 200, 0, 9, 0, 1.0f, false, 200, Path::Both},
    Row{"Kept_Inverted", H, U8, U8, U8, U8, 200, 0, 9, 0, 1.0f, Inv, 200, Path::Both},
    Row{"KeptU16_32767", H, U8, U16, U8, U8, 32767, 0, 9, 0, 1.0f, false, 127, Path::Both},
    Row{"KeptU16_32767_Inverted", H, U8, U16, U8, U8, 32767, 0, 9, 0, 1.0f, Inv, 128, Path::Both},
    Row{"KeptU16_128_Inverted", H, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"KeptFloat_Half", H, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 128, Path::Both},
    Row{"KeptFloat_Half_Inverted", H, U8, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 127, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(To16, HardLightTable, testing::Values(
    Row{"U16_Opaque", H, U16, U16, U16, U16, 40000, 65535, 20000, 65535, 1.0f, false, 24414, Path::Both},
    Row{"U16_Opaque_HalfOpacity", H, U16, U16, U16, U16, 40000, 65535, 20000, 65535, 0.5f, false, 32207, Path::Both},
    // A float blend colour of one half: the scalar loops' first form scales
    // to 16308.499, the kernel's second to 16308.501.
    Row{"FloatHalfBlend_Scalar", H, U16, U16, F32, F32, 12194, 49152, 0.5, 0.75, 1.0f, false, 16308, Path::Scalar},
    Row{"FloatHalfBlend_Kernel", H, U16, U16, F32, F32, 12194, 49152, 0.5, 0.75, 1.0f, false, 16309, Path::Kernel},
    Row{"U8_Kept", H, U16, U8, U8, U8, 128, 0, 9, 0, 1.0f, false, 32896, Path::Both},
    Row{"U8_200_OverTransparent_Inverted", H, U16, U8, U8, U8, 200, 255, 9, 0, 1.0f, Inv, 51400, Path::Both},
    Row{"KeptFloat_Half", H, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, false, 32768, Path::Both},
    Row{"KeptFloat_Half_Inverted", H, U16, F32, U8, U8, 0.5, 0, 9, 0, 1.0f, Inv, 32767, Path::Both}),
    rowName);

INSTANTIATE_TEST_SUITE_P(ToFloat, HardLightTable, testing::Values(
    Row{"U8_Opaque", H, F32, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 0.615148127, Path::Both},
    Row{"Float_AllFull", H, F32, F32, F32, F32, 1.0, 1.0, 1.0, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"FloatHalfBlend_Scalar", H, F32, F32, F32, F32, 0.4, 1.0, 0.5, 0.75, 1.0f, false, double(0.4f), Path::Scalar},
    Row{"FloatHalfBlend_Kernel", H, F32, F32, F32, F32, 0.4, 1.0, 0.5, 0.75, 1.0f, false, 0.39999997615814209, Path::Kernel},
    Row{"Float_OverTransparent_Inverted", H, F32, F32, F32, F32, 0.1, 1.0, 0.7, 0.0, 1.0f, Inv, 0.10000002384185791, Path::Both},
    Row{"Float_NegativeBaseStored", H, F32, F32, F32, F32, -0.5, 1.0, 0.25, 1.0, 1.0f, false, -0.25, Path::Both},
    Row{"KeptU8_1", H, F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, false, 0.0039215689, Path::Both},
    Row{"KeptU8_1_Inverted", H, F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, Inv, 0.0039215088, Path::Both},
    Row{"KeptFloat_Tenth", H, F32, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, false, double(0.1f), Path::Both},
    Row{"KeptFloat_Tenth_Inverted", H, F32, F32, U8, U8, 0.1, 0, 9, 0, 1.0f, Inv, 0.10000002384185791, Path::Both}),
    rowName);
// clang-format on

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula.
TEST(HardLightPaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_hard_light>(hardLightBlend, 3610);
}

} // namespace

}  // namespace file_HardLightTest
