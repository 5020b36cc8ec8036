// Darken through the driver: the table of pixels with their expected
// results (one pixel per row, in small channels of the row's types), and the
// round trips of a kept blend colour into the destination types.

#include "BlendModeTestSupport.h"
#include "datastorage/processing/DataProcessing_darken.h"

#include <gtest/gtest.h>

#include <vector>

namespace file_DarkenTest {

using namespace BlendModeTest;

namespace {

constexpr auto D = &createDataProcessing_darken;

HALVANE_BLEND_MODE_TABLE(DarkenTable)

// clang-format off
INSTANTIATE_TEST_SUITE_P(Computed, DarkenTable, testing::Values(
    // All planes 8-bit.
    Row{"Opaque_SmallerBlend", D, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, false, 100, Path::Scalar},
    Row{"Opaque_HalfOpacity", D, U8, U8, U8, U8, 200, 255, 100, 255, 0.5f, false, 150, Path::Scalar},
    Row{"Opaque_SmallerBase", D, U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, false, 100, Path::Scalar},
    Row{"Opaque_Equal", D, U8, U8, U8, U8, 128, 255, 128, 255, 1.0f, false, 128, Path::Scalar},
    Row{"Inverted_KeepsLargerBase", D, U8, U8, U8, U8, 200, 255, 100, 255, 1.0f, Inv, 200, Path::Scalar},
    Row{"Inverted_KeepsLargerBlend", D, U8, U8, U8, U8, 100, 255, 200, 255, 1.0f, Inv, 200, Path::Scalar},
    Row{"Inverted_White", D, U8, U8, U8, U8, 0, 255, 255, 255, 1.0f, Inv, 255, Path::Scalar},
    Row{"HalfAlphas", D, U8, U8, U8, U8, 200, 128, 100, 128, 1.0f, false, 133, Path::Scalar},
    Row{"HalfBlendAlpha", D, U8, U8, U8, U8, 200, 255, 100, 128, 1.0f, false, 150, Path::Scalar},
    Row{"TransparentBase_ShowsBlend", D, U8, U8, U8, U8, 200, 0, 77, 255, 1.0f, false, 77, Path::Scalar},
    Row{"TransparentBlend_KeepsBase", D, U8, U8, U8, U8, 200, 255, 77, 0, 1.0f, false, 200, Path::Scalar},
    // q x 255 = 54.5 exactly: the scalar loops round half up.
    Row{"HalfwayRoundsUp", D, U8, U8, U8, U8, 55, 255, 38, 15, 0.5f, false, 55, Path::Scalar},
    // All planes 16-bit.
    Row{"U16_Opaque", D, U16, U16, U16, U16, 40000, 65535, 20000, 65535, 1.0f, false, 20000, Path::Scalar},
    Row{"U16_HalfOpacity", D, U16, U16, U16, U16, 40000, 65535, 20000, 65535, 0.5f, false, 30000, Path::Scalar},
    Row{"U16_Inverted", D, U16, U16, U16, U16, 40000, 65535, 20000, 65535, 1.0f, Inv, 40000, Path::Scalar},
    Row{"U16_InvertedHalfOpacity", D, U16, U16, U16, U16, 40000, 65535, 20000, 65535, 0.5f, Inv, 40000, Path::Scalar},
    Row{"U16_HalfAlphas", D, U16, U16, U16, U16, 40000, 32768, 20000, 32768, 1.0f, false, 26667, Path::Scalar},
    // A 16-bit base under a float blend, into 8 bits.
    Row{"U16BaseFloatBlend_To8", D, U8, U16, F32, F32, 40000, 65535, 0.25, 1.0, 1.0f, false, 64, Path::Scalar},
    Row{"U16BaseFloatBlend_To8_Inverted", D, U8, U16, F32, F32, 40000, 65535, 0.25, 1.0, 1.0f, Inv, 156, Path::Scalar},
    Row{"U16BaseFloatBlend_To8_HalfAlphas", D, U8, U16, F32, F32, 40000, 32768, 0.25, 0.5, 1.0f, false, 94, Path::Scalar},
    // A float base under an 8-bit blend.
    Row{"FloatBase8BitBlend", D, U8, F32, U8, U8, 0.6, 1.0, 100, 255, 1.0f, false, 100, Path::Scalar},
    // 8-bit planes into 16 bits.
    Row{"U8To16_Opaque", D, U16, U8, U8, U8, 128, 255, 200, 255, 1.0f, false, 32896, Path::Scalar},
    Row{"U8To16_HalfBlendAlpha", D, U16, U8, U8, U8, 200, 255, 100, 128, 1.0f, false, 38500, Path::Scalar},
    Row{"U8To16_InvertedWhite", D, U16, U8, U8, U8, 255, 255, 255, 255, 1.0f, Inv, 65535, Path::Scalar},
    // A computed 16-bit value reaches 8 bits half up (the kept one does not).
    Row{"U16To8_ComputedHalfUp", D, U8, U16, U16, U16, 65535, 65535, 129, 65535, 1.0f, false, 1, Path::Scalar},
    // All planes float.
    Row{"Float_Opaque", D, F32, F32, F32, F32, 0.8, 1.0, 0.3, 1.0, 1.0f, false, 0.30000001192092896, Path::Scalar},
    Row{"Float_Inverted", D, F32, F32, F32, F32, 0.8, 1.0, 0.3, 1.0, 1.0f, Inv, 0.800000011920929, Path::Scalar},
    Row{"Float_HalfOpacity", D, F32, F32, F32, F32, 0.8, 1.0, 0.3, 1.0, 0.5f, false, 0.550000011920929, Path::Scalar},
    Row{"Float_WhiteIsFullScale", D, F32, F32, F32, F32, 1.0, 1.0, 1.0, 1.0, 1.0f, false, 1.0, Path::Scalar},
    Row{"Float_WhiteInverted", D, F32, F32, F32, F32, 1.0, 1.0, 1.0, 1.0, 1.0f, Inv, 1.0, Path::Scalar},
    Row{"Float_BlackInvertedIsPositiveZero", D, F32, F32, F32, F32, 0.0, 1.0, 0.0, 1.0, 1.0f, Inv, 0.0, Path::Scalar},
    // Float samples outside 0..1: used as they are, saturated into integers.
    Row{"Float_NegativeBlendStored", D, F32, F32, F32, F32, 0.8, 1.0, -0.5, 1.0, 1.0f, false, -0.5, Path::Scalar},
    Row{"Float_NegativeBlendSaturatesTo8", D, U8, F32, F32, F32, 0.8, 1.0, -0.5, 1.0, 1.0f, false, 0, Path::Scalar},
    Row{"Float_NegativeBlendSaturatesTo16", D, U16, F32, F32, F32, 0.8, 1.0, -0.5, 1.0, 1.0f, false, 0, Path::Scalar}),
    rowName);

// Both alphas 0: x1 in the destination's type, with the flag clear and set.
INSTANTIATE_TEST_SUITE_P(Kept, DarkenTable, testing::Values(
    Row{"U8_Itself", D, U8, U8, U8, U8, 200, 0, 100, 0, 1.0f, false, 200, Path::Scalar},
    Row{"U8_Itself_Inverted", D, U8, U8, U8, U8, 200, 0, 100, 0, 1.0f, Inv, 200, Path::Scalar},
    Row{"U16To8_128", D, U8, U16, U8, U8, 128, 0, 100, 0, 1.0f, false, 0, Path::Scalar},
    Row{"U16To8_128_Inverted", D, U8, U16, U8, U8, 128, 0, 100, 0, 1.0f, Inv, 1, Path::Scalar},
    Row{"U16To8_129", D, U8, U16, U8, U8, 129, 0, 100, 0, 1.0f, false, 0, Path::Scalar},
    Row{"U16To8_129_Inverted", D, U8, U16, U8, U8, 129, 0, 100, 0, 1.0f, Inv, 1, Path::Scalar},
    Row{"U16To8_130", D, U8, U16, U8, U8, 130, 0, 100, 0, 1.0f, false, 1, Path::Scalar},
    Row{"U16To8_130_Inverted", D, U8, U16, U8, U8, 130, 0, 100, 0, 1.0f, Inv, 1, Path::Scalar},
    Row{"U16To8_30000", D, U8, U16, U8, U8, 30000, 0, 100, 0, 1.0f, false, 117, Path::Scalar},
    Row{"U16To8_30000_Inverted", D, U8, U16, U8, U8, 30000, 0, 100, 0, 1.0f, Inv, 117, Path::Scalar},
    Row{"FloatTo8_Half", D, U8, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, false, 128, Path::Scalar},
    Row{"FloatTo8_Half_Inverted", D, U8, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, Inv, 127, Path::Scalar},
    Row{"FloatTo8_HalfStep", D, U8, F32, U8, U8, double(0.5f / 255.0f), 0.0, 100, 0, 1.0f, false, 1, Path::Scalar},
    Row{"FloatTo8_HalfStep_Inverted", D, U8, F32, U8, U8, double(0.5f / 255.0f), 0.0, 100, 0, 1.0f, Inv, 0, Path::Scalar},
    Row{"FloatTo16_Half", D, U16, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, false, 32768, Path::Scalar},
    Row{"FloatTo16_Half_Inverted", D, U16, F32, U8, U8, 0.5, 0.0, 100, 0, 1.0f, Inv, 32767, Path::Scalar},
    Row{"FloatTo16_TwoAndAHalf", D, U16, F32, U8, U8, 3.8147554732859135e-05, 0.0, 100, 0, 1.0f, false, 3, Path::Scalar},
    Row{"FloatTo16_TwoAndAHalf_Inverted", D, U16, F32, U8, U8, 3.8147554732859135e-05, 0.0, 100, 0, 1.0f, Inv, 2, Path::Scalar},
    Row{"U8To16", D, U16, U8, U8, U8, 200, 0, 100, 0, 1.0f, false, 51400, Path::Scalar},
    Row{"U8To16_Inverted", D, U16, U8, U8, U8, 200, 0, 100, 0, 1.0f, Inv, 51400, Path::Scalar},
    Row{"U8ToFloat", D, F32, U8, U8, U8, 1, 0, 100, 0, 1.0f, false, 0.003921568859368563, Path::Scalar},
    Row{"U8ToFloat_Inverted", D, F32, U8, U8, U8, 1, 0, 100, 0, 1.0f, Inv, 0.0039215087890625, Path::Scalar},
    Row{"U16ToFloat", D, F32, U16, U8, U8, 1, 0, 100, 0, 1.0f, false, 1.5259021893143654e-05, Path::Scalar},
    Row{"U16ToFloat_Inverted", D, F32, U16, U8, U8, 1, 0, 100, 0, 1.0f, Inv, 1.52587890625e-05, Path::Scalar},
    Row{"FloatToFloat_Tiny", D, F32, F32, U8, U8, 1e-10, 0.0, 100, 0, 1.0f, false, double(1e-10f), Path::Scalar},
    Row{"FloatToFloat_Tiny_Inverted", D, F32, F32, U8, U8, 1e-10, 0.0, 100, 0, 1.0f, Inv, 0.0, Path::Scalar},
    Row{"FloatToFloat_NegativeZero", D, F32, F32, U8, U8, -0.0, 0.0, 100, 0, 1.0f, false, -0.0, Path::Scalar},
    // Bad float samples saturate into integers and are stored as they are in floats.
    Row{"FloatTo8_AboveOne", D, U8, F32, U8, U8, 1.5, 0.0, 100, 0, 1.0f, false, 255, Path::Scalar},
    Row{"FloatTo8_AboveOne_Inverted", D, U8, F32, U8, U8, 1.5, 0.0, 100, 0, 1.0f, Inv, 255, Path::Scalar},
    Row{"FloatTo16_AboveOne", D, U16, F32, U8, U8, 1.5, 0.0, 100, 0, 1.0f, false, 65535, Path::Scalar},
    Row{"FloatTo8_Negative", D, U8, F32, U8, U8, -0.1, 0.0, 100, 0, 1.0f, false, 0, Path::Scalar},
    Row{"FloatTo16_Negative", D, U16, F32, U8, U8, -0.1, 0.0, 100, 0, 1.0f, false, 0, Path::Scalar},
    Row{"FloatToFloat_AboveOne", D, F32, F32, U8, U8, 1.5, 0.0, 100, 0, 1.0f, false, 1.5, Path::Scalar},
    Row{"FloatToFloat_Negative", D, F32, F32, U8, U8, -0.1, 0.0, 100, 0, 1.0f, false, double(-0.1f), Path::Scalar}),
    rowName);
// clang-format on

// An opaque blend colour that Darken keeps, over an opaque white base, is
// stored exactly in every destination it can reach unchanged: all 16-bit k
// into 16 bits, all 8-bit k into 16 bits as k x 257, over both paths.
TEST(DarkenRoundTrip, KeptBlendColourReachesTheDestinationExactly)
{
  for (bool forced : {true, false}) {
    DataStorageTest::ScalarForced scope(forced);
    DataProcessing_darken<U16, U16, U16, U16, U16> op16;
    std::vector<std::uint16_t> white(4096, 65535), k16(4096), d16(4096);
    for (int base = 0; base < 65536; base += 4096) {
      for (int i = 0; i < 4096; ++i)
        k16[std::size_t(i)] = std::uint16_t(base + i);
      processRow(op16, 4096, d16.data(), white.data(), white.data(), k16.data(), white.data());
      ASSERT_EQ(d16, k16) << "16-bit k from " << base << (forced ? ", scalar forced" : "");
    }

    DataProcessing_darken<U16, U16, U16, U8, U8> op8;
    std::vector<std::uint8_t> k8(4096), opaque8(4096, 255);
    for (int i = 0; i < 4096; ++i)
      k8[std::size_t(i)] = std::uint8_t(i);
    processRow(op8, 4096, d16.data(), white.data(), white.data(), k8.data(), opaque8.data());
    for (int i = 0; i < 4096; ++i)
      ASSERT_EQ(d16[std::size_t(i)], (i & 255) * 257) << i << (forced ? ", scalar forced" : "");

    // Into float: an opaque integer blend colour arrives as its unit value.
    DataProcessing_darken<F32, F32, F32, U8, U8> opF;
    std::vector<float> oneF(4096, 1.0f), dF(4096);
    processRow(opF, 4096, dF.data(), oneF.data(), oneF.data(), k8.data(), opaque8.data());
    for (int i = 0; i < 4096; ++i)
      ASSERT_EQ(dF[std::size_t(i)], float(i & 255) * (1.0f / 255.0f)) << i;
  }
}

} // namespace

}  // namespace file_DarkenTest
