// Overlay through the driver: ladders of opaque pixels, a table of pixels
// with their expected results on each path (the kernel rounds halves to
// even and takes the screen form at a base of exactly one half, the scalar
// loops round up and take the multiply form there), and every instance's
// kernel against its scalar loops and the double-precision formula.

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_overlay.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace file_OverlayTest {

using namespace BlendModeTest;

namespace {

constexpr auto O = &createDataProcessing_overlay;
// x x 255 is exactly 0.5, 1.5, 2.5 and 3.5 in single precision.
const double kTo255[] = {double(0.5f / 255.0f), double(1.5f / 255.0f), 0.0098039219155907631,
                         double(3.5f / 255.0f)};

double overlayBlend(double X1, double X2)
{
  return X1 <= 0.5 ? 2.0 * X1 * X2 : 1.0 - 2.0 * (1.0 - X1) * (1.0 - X2);
}

// One blend colour over a ladder of base colours, all opaque at opacity 1,
// with the flag clear or set, on the paths named.
struct Ladder
{
  const char* name;
  ElementType dst, type;
  double x2;
  bool inverted;
  Path path;
  std::vector<double> x1, expected;
};

TEST(OverlayLadder, OpaquePixels)
{
  const Ladder ladders[] = {
      {"8-bit under black", U8, U8, 0, false, Path::Both, {0, 64, 127, 128, 192, 255}, {0, 0, 0, 1, 129, 255}},
      {"8-bit under black", U8, U8, 0, Inv, Path::Both, {0, 64, 127, 128, 192, 255}, {0, 0, 0, 1, 129, 255}},
      {"8-bit under white", U8, U8, 255, false, Path::Both, {0, 64, 127, 128, 192, 255}, {0, 128, 254, 255, 255, 255}},
      {"8-bit under white", U8, U8, 255, Inv, Path::Both, {0, 64, 127, 128, 192, 255}, {0, 128, 254, 255, 255, 255}},
      {"8-bit under 128", U8, U8, 128, false, Path::Both, {0, 64, 127, 128, 192, 255}, {0, 64, 127, 128, 192, 255}},
      {"8-bit under 128", U8, U8, 128, Inv, Path::Both, {0, 64, 127, 128, 192, 255}, {0, 64, 127, 128, 192, 255}},
      {"16-bit under 32768", U16, U16, 32768, false, Path::Both, {0, 16384, 32767, 49152, 65535},
       {0, 16384, 32768, 49152, 65535}},
      // (32768, 32768) scales to 32768.5 exactly.
      {"16-bit under 32768", U16, U16, 32768, false, Path::Scalar, {32768}, {32769}},
      {"16-bit under 32768", U16, U16, 32768, false, Path::Kernel, {32768}, {32768}},
      {"16-bit under 32768", U16, U16, 32768, Inv, Path::Both, {32767}, {32767}},
      // Under the flag (32768, 32768) is 65535 less 32766.5.
      {"16-bit under 32768", U16, U16, 32768, Inv, Path::Scalar, {32768}, {32768}},
      {"16-bit under 32768", U16, U16, 32768, Inv, Path::Kernel, {32768}, {32769}},
      {"16-bit under 49152", U16, U16, 49152, false, Path::Both, {32767, 32768}, {49151, 49152}},
      {"8-bit into 16 under 128", U16, U8, 128, false, Path::Both, {64, 127, 128, 255}, {16513, 32767, 33024, 65535}},
      {"float under 0.5", F32, F32, 0.5, false, Path::Both, {0.5, 0.25, 0.75, 1.0}, {0.5, 0.25, 0.75, 1.0}},
      {"float into 16 under 0.5", U16, F32, 0.5, false, Path::Both, {0.75, 1.0}, {49151, 65535}},
  };
  for (const Ladder& l : ladders)
    for (std::size_t k = 0; k < l.x1.size(); ++k) {
      const std::string name = std::string(l.name) + ", x1 " + std::to_string(l.x1[k]) +
                               (l.inverted ? ", inverted" : "");
      SCOPED_TRACE(name);
      const double full = SeparableKernelTest::fullScale(l.type);
      checkRow(Row{name.c_str(), O, l.dst, l.type, l.type, l.type, l.x1[k], full, l.x2, full, 1.0f, l.inverted,
                   l.expected[k], l.path});
    }
}

HALVANE_BLEND_MODE_TABLE(OverlayTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(Computed, OverlayTable, testing::Values(
    Row{"U8_PartialAlphas", O, U8, U8, U8, U8, 192, 128, 64, 128, 0.5f, false, 160, Path::Both},
    Row{"U8_PartialAlphas_Inverted", O, U8, U8, U8, U8, 192, 128, 64, 128, 0.5f, Inv, 160, Path::Both},
    Row{"U8_TransparentBaseShowsBlend", O, U8, U8, U8, U8, 10, 0, 200, 255, 1.0f, false, 200, Path::Both},
    Row{"U8_TransparentBlendKeepsBase", O, U8, U8, U8, U8, 10, 255, 200, 0, 1.0f, false, 10, Path::Both},
    Row{"Float_HalfOverQuarterTo8", O, U8, F32, F32, F32, 0.5, 1.0, 0.25, 1.0, 1.0f, false, 64, Path::Both},
    Row{"Float_ThreeQuartersOverQuarterTo8", O, U8, F32, F32, F32, 0.75, 1.0, 0.25, 1.0, 1.0f, false, 159, Path::Both},
    Row{"Float_QuarterOverThreeQuartersTo8", O, U8, F32, F32, F32, 0.25, 1.0, 0.75, 1.0, 1.0f, false, 96, Path::Both},
    Row{"Float_HalvesTo8", O, U8, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, false, 128, Path::Both},
    Row{"Float_HalvesTo8_Inverted", O, U8, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, Inv, 127, Path::Both},
    Row{"U16_PartialAlphas", O, U16, U16, U16, U16, 49152, 32768, 16384, 32768, 0.5f, false, 40960, Path::Both},
    Row{"U16_PartialAlphas_Inverted", O, U16, U16, U16, U16, 49152, 32768, 16384, 32768, 0.5f, Inv, 40960, Path::Both},
    Row{"Float_HalvesTo16", O, U16, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, false, 32768, Path::Both},
    Row{"Float_HalvesTo16_Inverted", O, U16, F32, F32, F32, 0.5, 1.0, 0.5, 1.0, 1.0f, Inv, 32767, Path::Both},
    Row{"U16_AllFull", O, U16, U16, U16, U16, 65535, 65535, 65535, 65535, 1.0f, false, 65535, Path::Both},
    Row{"U16_AllFull_Inverted", O, U16, U16, U16, U16, 65535, 65535, 65535, 65535, 1.0f, Inv, 65535, Path::Both},
    Row{"U16_Black_Inverted", O, U16, U16, U16, U16, 0, 65535, 0, 65535, 1.0f, Inv, 0, Path::Both},
    Row{"Float_HalfBaseAlpha", O, F32, F32, F32, F32, 0.25, 0.5, 0.5, 1.0, 1.0f, false, 0.375, Path::Both},
    Row{"Float_HalfBlendAlpha", O, F32, F32, F32, F32, 0.25, 1.0, 0.5, 0.5, 1.0f, false, 0.25, Path::Both},
    Row{"Float_ScreenFormExact", O, F32, F32, F32, F32, 0.75, 0.5, 0.25, 0.5, 0.5f, false, 0.625, Path::Both},
    Row{"Float_AllFull", O, F32, F32, F32, F32, 1.0, 1.0, 1.0, 1.0, 1.0f, false, 1.0, Path::Both},
    // Float samples outside 0..1 are used as they are; a float destination
    // keeps the result unclamped below 0 (at or above full scale it is 1).
    Row{"Float_NegativeBaseStored", O, F32, F32, F32, F32, -0.25, 1.0, 0.5, 1.0, 1.0f, false, -0.25, Path::Both},
    Row{"Float_BaseAboveOneIsFull", O, F32, F32, F32, F32, 1.5, 1.0, 0.5, 1.0, 1.0f, false, 1.0, Path::Both},
    Row{"Float_NegativeBase_Inverted", O, F32, F32, F32, F32, -0.25, 1.0, 0.5, 1.0, 1.0f, Inv, 0.0, Path::Both},
    Row{"Float_BaseAboveOne_Inverted", O, F32, F32, F32, F32, 1.5, 1.0, 0.5, 1.0, 1.0f, Inv, 1.5, Path::Both},
    Row{"Float_NegativeBaseSaturatesTo8", O, U8, F32, F32, F32, -0.25, 1.0, 0.5, 1.0, 1.0f, false, 0, Path::Both},
    // A NaN alpha: the pixel is computed and N < F fails, so full scale.
    Row{"NaNBaseAlphaTo8", O, U8, F32, U8, U8, 0.5, kNaN, 100, 255, 1.0f, false, 255, Path::Both},
    Row{"NaNBlendAlphaTo16_Inverted", O, U16, U8, U8, F32, 7, 255, 100, kNaN, 1.0f, Inv, 0, Path::Both},
    Row{"NaNBlendAlphaToFloat", O, F32, U8, U8, F32, 7, 0, 100, kNaN, 1.0f, false, 1.0, Path::Both}),
    rowName);

// Where the two paths part: halves (the kernel to even, the scalar loops
// up) and a base of exactly one half, where the kernel takes the screen
// form and the scalar loops the multiply form (equal in exact arithmetic).
INSTANTIATE_TEST_SUITE_P(Paths, OverlayTable, testing::Values(
    Row{"FloatHalfStepOverTransparent_Scalar", O, U8, F32, F32, F32, kTo255[0], 1.0, 0.3, 0.0, 1.0f, false, 1, Path::Scalar},
    Row{"FloatHalfStepOverTransparent_Kernel", O, U8, F32, F32, F32, kTo255[0], 1.0, 0.3, 0.0, 1.0f, false, 0, Path::Kernel},
    Row{"Float1Point5OverTransparent", O, U8, F32, F32, F32, kTo255[1], 1.0, 0.3, 0.0, 1.0f, false, 2, Path::Both},
    Row{"Float2Point5OverTransparent_Scalar", O, U8, F32, F32, F32, kTo255[2], 1.0, 0.3, 0.0, 1.0f, false, 3, Path::Scalar},
    Row{"Float2Point5OverTransparent_Kernel", O, U8, F32, F32, F32, kTo255[2], 1.0, 0.3, 0.0, 1.0f, false, 2, Path::Kernel},
    Row{"Float3Point5OverTransparent", O, U8, F32, F32, F32, kTo255[3], 1.0, 0.3, 0.0, 1.0f, false, 4, Path::Both},
    Row{"BaseAtHalf_Scalar", O, U16, F32, U16, U16, 0.5, 0.75, 12194, 49152, 1.0f, false, 16308, Path::Scalar},
    Row{"BaseAtHalf_Kernel", O, U16, F32, U16, U16, 0.5, 0.75, 12194, 49152, 1.0f, false, 16309, Path::Kernel},
    Row{"BaseAtHalfToFloat_Scalar", O, F32, F32, F32, F32, 0.5, 0.75, 0.4, 1.0, 1.0f, false, double(0.4f), Path::Scalar},
    Row{"BaseAtHalfToFloat_Kernel", O, F32, F32, F32, F32, 0.5, 0.75, 0.4, 1.0, 1.0f, false, 0.39999997615814209, Path::Kernel}),
    rowName);

// Both alphas 0: x1 in the destination's type, with the flag clear and set.
INSTANTIATE_TEST_SUITE_P(Kept, OverlayTable, testing::Values(
    Row{"U8", O, U8, U8, U8, U8, 10, 0, 200, 0, 1.0f, false, 10, Path::Both},
    Row{"U8_Inverted", O, U8, U8, U8, U8, 10, 0, 200, 0, 1.0f, Inv, 10, Path::Both},
    Row{"U16To8_127", O, U8, U16, U8, U8, 127, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_128", O, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"U16To8_128_Inverted", O, U8, U16, U8, U8, 128, 0, 9, 0, 1.0f, Inv, 1, Path::Both},
    Row{"U16To8_256", O, U8, U16, U8, U8, 256, 0, 9, 0, 1.0f, false, 1, Path::Both},
    Row{"U16To8_32767", O, U8, U16, U8, U8, 32767, 0, 9, 0, 1.0f, false, 127, Path::Both},
    Row{"U16To8_32767_Inverted", O, U8, U16, U8, U8, 32767, 0, 9, 0, 1.0f, Inv, 128, Path::Both},
    Row{"U16To8_65535_Inverted", O, U8, U16, U8, U8, 65535, 0, 9, 0, 1.0f, Inv, 255, Path::Both},
    // 0.3 x 255 is 76.5 and 0.3 x 65535 is 19660.5 in single precision.
    Row{"FloatTo8_Point3_Scalar", O, U8, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, false, 77, Path::Scalar},
    Row{"FloatTo8_Point3_Kernel", O, U8, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, false, 76, Path::Kernel},
    Row{"FloatTo8_Point3_Inverted_Scalar", O, U8, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, Inv, 76, Path::Scalar},
    Row{"FloatTo8_Point3_Inverted_Kernel", O, U8, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, Inv, 77, Path::Kernel},
    Row{"FloatTo16_Point3_Scalar", O, U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, false, 19661, Path::Scalar},
    Row{"FloatTo16_Point3_Kernel", O, U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, false, 19660, Path::Kernel},
    Row{"FloatTo16_Point3_Inverted_Scalar", O, U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, Inv, 19660, Path::Scalar},
    Row{"FloatTo16_Point3_Inverted_Kernel", O, U16, F32, U8, U8, 0.3, 0, 9, 0, 1.0f, Inv, 19661, Path::Kernel},
    Row{"FloatTo8_HalfStep_Scalar", O, U8, F32, U8, U8, kTo255[0], 0, 9, 0, 1.0f, false, 1, Path::Scalar},
    Row{"FloatTo8_HalfStep_Kernel", O, U8, F32, U8, U8, kTo255[0], 0, 9, 0, 1.0f, false, 0, Path::Kernel},
    Row{"FloatTo8_HalfStep_Inverted_Scalar", O, U8, F32, U8, U8, kTo255[0], 0, 9, 0, 1.0f, Inv, 0, Path::Scalar},
    Row{"FloatTo8_2Point5_Inverted_Scalar", O, U8, F32, U8, U8, kTo255[2], 0, 9, 0, 1.0f, Inv, 2, Path::Scalar},
    Row{"FloatTo8_2Point5_Inverted_Kernel", O, U8, F32, U8, U8, kTo255[2], 0, 9, 0, 1.0f, Inv, 3, Path::Kernel},
    Row{"U16", O, U16, U16, U8, U8, 12345, 0, 9, 0, 1.0f, false, 12345, Path::Both},
    Row{"U16_1234_Inverted", O, U16, U16, U8, U8, 1234, 0, 9, 0, 1.0f, Inv, 1234, Path::Both},
    Row{"U8To16_200", O, U16, U8, U8, U8, 200, 0, 9, 0, 1.0f, false, 51400, Path::Both},
    Row{"U8To16_254_Inverted", O, U16, U8, U8, U8, 254, 0, 9, 0, 1.0f, Inv, 65278, Path::Both},
    Row{"U8To16_128", O, U16, U8, U8, U8, 128, 0, 9, 0, 1.0f, false, 32896, Path::Both},
    // 254 x c8, and under the flag 1 - 1 x c8, one float step lower.
    Row{"U8ToFloat_254", O, F32, U8, U8, U8, 254, 0, 9, 0, 1.0f, false, 0.9960784912109375, Path::Both},
    Row{"U8ToFloat_254_Inverted", O, F32, U8, U8, U8, 254, 0, 9, 0, 1.0f, Inv, 0.99607843160629272, Path::Both},
    Row{"U8ToFloat_1_Inverted", O, F32, U8, U8, U8, 1, 0, 9, 0, 1.0f, Inv, 0.0039215087890625, Path::Both},
    Row{"FloatToFloat_Tiny_Inverted", O, F32, F32, U8, U8, 1e-10, 0, 9, 0, 1.0f, Inv, 0.0, Path::Both},
    // Bad float samples saturate into integers.
    Row{"FloatTo8_AboveOne", O, U8, F32, U8, U8, 1.01, 0, 9, 0, 1.0f, false, 255, Path::Both},
    Row{"FloatTo16_Negative", O, U16, F32, U8, U8, -0.25, 0, 9, 0, 1.0f, false, 0, Path::Both},
    Row{"FloatTo8_NegativeOverTransparent", O, U8, F32, U8, U8, -0.2, 1.0, 9, 0, 1.0f, false, 0, Path::Both}),
    rowName);
// clang-format on

// A NaN opacity keeps the base: every destination pixel is x1, also where
// both alphas are 0 (the opacity counts as 0, so nothing is computed).
TEST(OverlayOpacity, NaNOpacityKeepsTheBase)
{
  for (const bool inverted : {false, true}) {
    const Row r{"NaNOpacity", O, U8, U8, U8, U8, 77, 200, 250, 255, std::numeric_limits<float>::quiet_NaN(), inverted,
                77, Path::Both};
    checkRow(r);
    const Row kept{"NaNOpacityTransparent", O, F32, F32, F32, F32, 0.3, 0, 0.9, 0, std::numeric_limits<float>::quiet_NaN(),
                   inverted, double(0.3f), Path::Both};
    checkRow(kept);
  }
}

// Every instance on random rows of partial alphas: the kernel equals the
// scalar loops but at exact halves, and follows the formula.
TEST(OverlayPaths, KernelMatchesTheScalarLoopsExceptAtHalves)
{
  expectKernelMatchesScalarLoops<DataProcessing_overlay>(overlayBlend, 3402);
}

} // namespace

}  // namespace file_OverlayTest
