// The oracle harness itself: format words map onto lcms2's TYPE_ values, and
// the float CMYK scale and the colour difference helpers hold.

#include "oracle/LcmsOracle.h"

#include <gtest/gtest.h>

namespace file_OracleTest {

using namespace CmmOracle;

TEST(Oracle, FormatWordsMapOntoLcmsTypes)
{
  const struct
  {
    const char* name;
    uint32_t ours;
    cmsUInt32Number lcms;
  } rows[] = {
      {"BGRA 8", 0x60C99, TYPE_BGRA_8},       {"RGB 8", 0x60019, TYPE_RGB_8},
      {"RGB 16", 0x6001A, TYPE_RGB_16},       {"RGBA 8", 0x60099, TYPE_RGBA_8},
      {"ARGB 8", 0x60899, TYPE_ARGB_8},       {"ABGR 8", 0x60499, TYPE_ABGR_8},
      {"BGR 16", 0x6041A, TYPE_BGR_16},       {"RGB float", 0x60018, TYPE_RGB_FLT},
      {"Lab 16", 0x4001A, TYPE_LabV2_16},     {"Lab 8", 0x40019, TYPE_LabV2_8},
      {"Lab float", 0x40018, TYPE_Lab_FLT},   {"Gray 8", 0x50009, TYPE_GRAY_8},
      {"GrayA 16", 0x5008A, TYPE_GRAYA_16},   {"CMYK 16", 0x80022, TYPE_CMYK_16},
      {"CMYK float", 0x80020, TYPE_CMYK_FLT}, {"KYMC 8", 0x80421, TYPE_KYMC_8},
      {"XYZ 16", 0x3001A, TYPE_XYZ_16},       {"CMY 8", 0x70019, TYPE_CMY_8},
      {"any space", 0x0001A, CHANNELS_SH(3) | BYTES_SH(2)},
      {"unsupported layout bit 12", 0x6101A, 0}, {"unsupported layout bit 13", 0x6201A, 0},
      {"YCbCr", 0x9001A, 0},                  {"eight bytes", 0x6001C, 0},
  };
  for (const auto& row : rows)
    EXPECT_EQ(LcmsFormat(row.ours), row.lcms) << row.name;
}

TEST(Oracle, FloatCmykScale)
{
  float cmyk[4] = {0.0f, 0.25f, 1.0f, 0.5f};
  CmykFloatToLcms(cmyk, 4);
  EXPECT_EQ(cmyk[1], 25.0f);
  EXPECT_EQ(cmyk[2], 100.0f);
  CmykFloatFromLcms(cmyk, 4);
  EXPECT_EQ(cmyk[1], 0.25f);
  EXPECT_EQ(cmyk[3], 0.5f);
}

TEST(Oracle, DeltaE76)
{
  EXPECT_DOUBLE_EQ(DeltaE76(sCIELab{50, 0, 0}, sCIELab{50, 3, 4}), 5.0);
  const uint16_t a[3] = {0xFF00, 0x8000, 0x8000};
  const uint16_t b[3] = {0, 0x8000 + 256 * 3, 0x8000 - 256 * 4};
  EXPECT_DOUBLE_EQ(DeltaE76Lab16(a, b), std::sqrt(100.0 * 100.0 + 25.0));
}

}  // namespace file_OracleTest
