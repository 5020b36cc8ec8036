// Colour-space codes, channel counts and device end points by signature.

#include "cmm/ColorSpace.h"

#include <gtest/gtest.h>

namespace file_ColorSpaceTest {

using namespace Orbel::CMM;

namespace {

uint32_t Signature(const char* text)
{
  return (uint32_t(uint8_t(text[0])) << 24) | (uint32_t(uint8_t(text[1])) << 16)
         | (uint32_t(uint8_t(text[2])) << 8) | uint32_t(uint8_t(text[3]));
}

struct SpaceRow
{
  const char* signature;
  int code;
  int channels;
};

const SpaceRow kSpaces[] = {
    {"XYZ ", 3, 3},  {"Lab ", 4, 3},  {"GRAY", 5, 1},  {"RGB ", 6, 3},  {"CMY ", 7, 3},
    {"CMYK", 8, 4},  {"YCbr", 9, 3},  {"Luv ", 10, 3}, {"LuvK", 11, 4}, {"HSV ", 12, 3},
    {"HLS ", 13, 3}, {"Yxy ", 14, 3},
    // n-colour spaces: codes from six colours on, counts from two (CLR) or five.
    {"2CLR", 0, 2},  {"3CLR", 0, 3},  {"4CLR", 0, 4},  {"5CLR", 0, 5},  {"MCH5", 0, 5},
    {"6CLR", 15, 6}, {"MCH6", 15, 6}, {"9CLR", 18, 9}, {"MCH9", 18, 9}, {"ACLR", 19, 10},
    {"MCHA", 19, 10}, {"FCLR", 24, 15}, {"MCHF", 24, 15},
    // Not signatures of the format: counted as three channels without a code.
    {"MCH2", 0, 3},  {"MCH4", 0, 3},  {"GCLR", 0, 3},  {"aCLR", 0, 3},  {"MCHG", 0, 3},
    {"rgb ", 0, 3},  {"\0\0\0\0", 0, 3},
};

} // namespace

TEST(ColorSpace, CodesAndChannelCounts)
{
  for (const SpaceRow& row : kSpaces) {
    const uint32_t signature = Signature(row.signature);
    EXPECT_EQ(ColorSpaceCode(signature), row.code) << row.signature;
    EXPECT_EQ(ChannelsOfColorSpace(signature), row.channels) << row.signature;
  }
}

TEST(ColorSpace, EndPoints)
{
  const struct
  {
    const char* signature;
    int channels;
    uint16_t white[4];
    uint16_t black[4];
  } rows[] = {
      {"GRAY", 1, {0xFFFF}, {0}},
      {"RGB ", 3, {0xFFFF, 0xFFFF, 0xFFFF}, {0, 0, 0}},
      {"CMY ", 3, {0, 0, 0}, {0xFFFF, 0xFFFF, 0xFFFF}},
      {"CMYK", 4, {0, 0, 0, 0}, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
      {"Lab ", 3, {0xFF00, 0x8000, 0x8000}, {0, 0x8000, 0x8000}},
  };
  for (const auto& row : rows) {
    const uint32_t signature = Signature(row.signature);
    const uint16_t* white = nullptr;
    const uint16_t* black = nullptr;
    ASSERT_EQ(ColorSpaceEndpoints(signature, &white, &black), row.channels) << row.signature;
    ASSERT_TRUE(white && black);
    for (int i = 0; i < row.channels; ++i) {
      EXPECT_EQ(white[i], row.white[i]) << row.signature << i;
      EXPECT_EQ(black[i], row.black[i]) << row.signature << i;
    }
    EXPECT_EQ(ColorSpaceEndpoints(signature), row.channels) << "outputs are optional";
  }

  const uint16_t untouched = 7;
  const uint16_t* white = &untouched;
  const uint16_t* black = &untouched;
  EXPECT_EQ(ColorSpaceEndpoints(IccSignature("XYZ "), &white, &black), 0);
  EXPECT_EQ(white, &untouched);
  EXPECT_EQ(black, &untouched);
}

}  // namespace file_ColorSpaceTest
