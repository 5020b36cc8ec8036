#include "datastorage/PixelFormatFromColorFormat.h"

#include "MessageCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace file_PixelFormatFromColorFormatTest {

using namespace Orbel::DataStorage;

namespace {

struct WordRow
{
  const char* name;
  uint32_t word;
  std::vector<ChannelId> ids; // stored order; empty: an empty format
  ElementType type;
};

constexpr ChannelId R = ChannelIds::Red, G = ChannelIds::Green, B = ChannelIds::Blue, A = ChannelIds::Alpha;

class PixelFormatFromWord : public testing::TestWithParam<WordRow>
{};

TEST_P(PixelFormatFromWord, GivesTheStoredChannelOrder)
{
  const WordRow& row = GetParam();
  CmmTest::MessageCapture capture;
  const PixelFormat format = pixelFormatFromColorFormat(row.word);
  ASSERT_EQ(format.count, int(row.ids.size()));
  int offset = 0;
  for (int i = 0; i < format.count; ++i) {
    EXPECT_EQ(format.channels[i].id, row.ids[std::size_t(i)]) << "entry " << i;
    EXPECT_EQ(format.channels[i].type, row.type) << "entry " << i;
    EXPECT_EQ(format.offsets[i], offset);
    offset += elementSize(row.type);
  }
  EXPECT_EQ(format.pixelSize, offset);
  EXPECT_TRUE(capture.messages().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
  Words, PixelFormatFromWord,
  testing::Values(WordRow{"Rgba8", 393369, {R, G, B, A}, ElementTypes::UInt8},
                  WordRow{"ScreenBgra8", 396441, {B, G, R, A}, ElementTypes::UInt8},
                  WordRow{"ScreenBgr8", 394265, {B, G, R}, ElementTypes::UInt8},
                  WordRow{"LastFirstArgb", 393369 | 0x800, {A, R, G, B}, ElementTypes::UInt8},
                  WordRow{"ReversedAbgr", 393369 | 0x400, {A, B, G, R}, ElementTypes::UInt8},
                  WordRow{"RgbLastFirstRotatesColours", 393241 | 0x800, {B, R, G}, ElementTypes::UInt8},
                  WordRow{"Laba16", 262298, {9, 10, 11, A}, ElementTypes::UInt16},
                  WordRow{"CmykFloat", 524320, {5, 6, 7, 8}, ElementTypes::Float32},
                  WordRow{"GrayAlpha8", 327817, {ChannelIds::Gray, A}, ElementTypes::UInt8},
                  WordRow{"GrayAlphaReversed", 327817 | 0x400, {A, ChannelIds::Gray}, ElementTypes::UInt8},
                  WordRow{"TwoExtrasAddNoAlpha", 0x60119, {R, G, B}, ElementTypes::UInt8},
                  WordRow{"ColourSpace7", 0x70099, {}, ElementTypes::UInt8},
                  WordRow{"BytesField3IsSilent", 0x6009B, {}, ElementTypes::UInt8}),
  [](const testing::TestParamInfo<WordRow>& info) { return std::string(info.param.name); });

TEST(PixelFormatFromWord, FlavourBitGivesAnEmptyFormatAndTheMessage)
{
  CmmTest::MessageCapture capture;
  EXPECT_TRUE(pixelFormatFromColorFormat(393369 | 0x2000).isEmpty());
  ASSERT_EQ(capture.messages().size(), 1);
  EXPECT_TRUE(capture.contains(QtCriticalMsg, "lib.cmm", "CMM Flavor in color format not supported\n"));
}

} // namespace

}  // namespace file_PixelFormatFromColorFormatTest
