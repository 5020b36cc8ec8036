// The rectangle holders in this process: the widening arithmetic, the size
// limit of a holder, the byte swap and the record's pointers into buffers
// that already hold the request (so nothing crosses the pad).

#include "RPC/GlueAPI.h"
#include "RPC/RectHolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

namespace file_RectHolderTest {

using Orbel::Glue::GlueRect;
using Orbel::Glue::RectHolder;

namespace {

constexpr std::uint32_t kPad = 4 * 1024 * 1024;

struct WidenRow
{
  const char* name;
  GlueRect request;
  int lo, hi, bytes;
  GlueRect bounds;
  std::uint32_t cap;
  GlueRect expected;
  friend void PrintTo(const WidenRow& r, std::ostream* os) { *os << r.name; }
};

// Expected values worked out by hand from the rules: round right and bottom
// up to 64 within the bounds, then whole columns and rows by the cap.
const WidenRow kWidenRows[] = {
    {"RgbTileOfAnImageThatFitsThePad", {0, 0, 64, 64}, 0, 2, 1, {0, 0, 1000, 1000}, kPad, {0, 0, 1000, 1000}},
    {"FirstBandOfAWideGrayImage", {0, 0, 64, 64}, 0, 0, 1, {0, 0, 4000, 3000}, kPad, {0, 0, 4000, 1024}},
    {"SecondBand", {0, 1024, 64, 1088}, 0, 0, 1, {0, 0, 4000, 3000}, kPad, {0, 1024, 4000, 2048}},
    {"LastBandStopsAtTheImage", {0, 2048, 64, 2112}, 0, 0, 1, {0, 0, 4000, 3000}, kPad, {0, 2048, 4000, 3000}},
    {"RightEdgeTileKeepsItsLeft", {960, 0, 1000, 64}, 0, 0, 1, {0, 0, 1000, 1000}, kPad, {960, 0, 1000, 1000}},
    {"SixteenBitRgbBand", {0, 0, 64, 64}, 0, 2, 2, {0, 0, 2000, 2000}, kPad, {0, 0, 2000, 320}},
    // M = 4 MiB / (64 x 16) = 4096 columns; 10 + 4096 rounds down to 4096,
    // and the rows that still fit are no more than the 64 asked for.
    {"ColumnsByTheCapEndOnAMultipleOf64", {10, 0, 64, 64}, 0, 3, 4, {0, 0, 10000, 10000}, kPad, {10, 0, 4096, 64}},
    {"OutsideTheImageAsAsked", {990, 0, 1054, 64}, 0, 0, 1, {0, 0, 1000, 1000}, kPad, {990, 0, 1054, 64}},
    {"FillsTheCapAlone", {0, 0, 64, 64}, 0, 0, 1, {0, 0, 1000, 1000}, 4096, {0, 0, 64, 64}},
    {"NoBytesPerChannel", {0, 0, 64, 64}, 0, 0, 0, {0, 0, 1000, 1000}, kPad, {0, 0, 64, 64}},
    {"PlanesBackwards", {0, 0, 64, 64}, 2, 0, 1, {0, 0, 1000, 1000}, kPad, {0, 0, 64, 64}},
    {"OffsetImageBounds", {10, 20, 74, 84}, 0, 0, 1, {10, 20, 110, 120}, kPad, {10, 20, 110, 120}},
    // 65536 x 65536 x 1 wraps to 0 in 32 bits: the cap test passes, the
    // widened candidate cannot hold the request, so it stays as asked.
    {"ProductThatWrapsStaysAsAsked", {0, 0, 65536, 65536}, 0, 0, 1, {0, 0, 70000, 70000}, kPad,
     {0, 0, 65536, 65536}},
    // 65536 rows x 65536 bytes a pixel wrap to 0: no division by zero.
    {"RowBytesThatWrapToZero", {0, 0, 64, 65536}, 0, 16383, 4, {0, 0, 70000, 70000}, kPad, {0, 0, 64, 65536}},
};

class Widening : public testing::TestWithParam<WidenRow>
{
};

} // namespace

TEST_P(Widening, GivesTheRectangleToFetch)
{
  const WidenRow& r = GetParam();
  EXPECT_EQ(Orbel::Glue::checkLoadRectData(r.request, r.lo, r.hi, r.bytes, r.bounds, r.cap), r.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Widening, testing::ValuesIn(kWidenRows),
                         [](const testing::TestParamInfo<WidenRow>& i) { return std::string(i.param.name); });

TEST(Widening, EveryTileOfABandIsHeldByTheFirstFetch)
{
  // A filter reading 64 x 64 tiles in order: each fetch must hold the tiles
  // that follow it until the band ends, and bands follow each other.
  const GlueRect bounds(0, 0, 3000, 2000);
  GlueRect held;
  int fetches = 0;
  for (int top = 0; top < 2000; top += 64)
    for (int left = 0; left < 3000; left += 64) {
      const GlueRect tile(left, top, std::min(left + 64, 3000), std::min(top + 64, 2000));
      if (tile.intersected(held) == tile)
        continue;
      held = Orbel::Glue::checkLoadRectData(tile, 0, 2, 1, bounds, kPad);
      ++fetches;
      EXPECT_LE(std::uint64_t(held.width()) * held.height() * 3, kPad);
      EXPECT_EQ(held.intersected(tile), tile);
    }
  // 4 MiB / (3000 x 3) = 466 rows: bands of 448 rows, five of them.
  EXPECT_EQ(fetches, 5);
}

TEST(RectHolder, BytesPerChannelOfEachImageMode)
{
  const int expected[19] = {0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 2, 2, 2, 2, 0, 0, 4, 4, 0};
  for (int mode = 0; mode <= 18; ++mode)
    EXPECT_EQ(Orbel::Glue::bytesPerChannel(mode), expected[mode]) << mode;
  EXPECT_EQ(Orbel::Glue::bytesPerChannel(-1), 0);
}

TEST(RectHolder, SizesItsBufferAndRefusesWhatNoStreamCarries)
{
  RectHolder h;
  EXPECT_EQ(h.firstPlane(), -1);
  EXPECT_EQ(h.lastPlane(), -1);
  ASSERT_TRUE(h.setRect(GlueRect(10, 20, 30, 25), 1, 3, 2));
  EXPECT_EQ(h.buffer().size(), 20u * 3u * 5u * 2u);
  EXPECT_TRUE(h.haveData(GlueRect(10, 20, 30, 25), 1, 3));
  EXPECT_TRUE(h.haveData(GlueRect(11, 21, 29, 24), 2, 2));
  EXPECT_FALSE(h.haveData(GlueRect(9, 20, 30, 25), 1, 3)) << "left of the held rectangle";
  EXPECT_FALSE(h.haveData(GlueRect(10, 20, 30, 26), 1, 3)) << "below it";
  EXPECT_FALSE(h.haveData(GlueRect(10, 20, 30, 25), 0, 3)) << "a plane before the held ones";
  EXPECT_FALSE(h.haveData(GlueRect(10, 20, 30, 25), 1, 4)) << "a plane after them";

  struct Row
  {
    const char* name;
    GlueRect rect;
    int first, last, bytes;
  };
  const Row refused[] = {
      // 2^32 bytes: zero in 32-bit arithmetic, a short buffer.
      {"WrapsIn32Bits", GlueRect(0, 0, 65536, 65536), 0, 0, 1},
      {"JustAboveOneGiB", GlueRect(0, 0, 32768, 32769), 0, 0, 1},
      {"AboveTwoGiB", GlueRect(0, 0, 30000, 30000), 0, 2, 1},
      {"NegativePlaneCount", GlueRect(0, 0, 64, 64), 3, 0, 1},
      // In int the extents wrap to -1 and -2: a 2-byte buffer for 2^64 pixels.
      {"SpansIntMinToIntMaxMinusOne", GlueRect(INT_MIN, INT_MIN, INT_MAX, INT_MAX - 1), 0, 0, 1},
      {"WiderThanIntMaxOneRowHigh", GlueRect(-64, 0, INT_MAX, 1), 0, 0, 1},
      {"NegativeWidth", GlueRect(10, 0, 0, 10), 0, 0, 1},
      // The message carries planes in one byte each.
      {"LastPlaneAbove255", GlueRect(0, 0, 8, 8), 0, 256, 1},
      {"NegativeFirstPlane", GlueRect(0, 0, 8, 8), -1, 0, 1},
  };
  for (const Row& r : refused) {
    ASSERT_TRUE(h.setRect(GlueRect(0, 0, 8, 8), 0, 0, 1));
    EXPECT_FALSE(h.setRect(r.rect, r.first, r.last, r.bytes)) << r.name;
    EXPECT_TRUE(h.buffer().empty()) << r.name;
    EXPECT_TRUE(h.rect().isEmpty()) << r.name;
    EXPECT_FALSE(h.haveData(GlueRect(0, 0, 8, 8), 0, 0)) << r.name << ": nothing held after a refusal";
  }
}

TEST(RectHolder, SwapsTwoAndFourByteElements)
{
  std::vector<unsigned char> b = {1, 2, 3, 4, 5, 6, 7, 8};
  Orbel::Glue::swapElements(b, 2);
  EXPECT_EQ(b, (std::vector<unsigned char>{2, 1, 4, 3, 6, 5, 8, 7}));
  Orbel::Glue::swapElements(b, 4);
  EXPECT_EQ(b, (std::vector<unsigned char>{3, 4, 1, 2, 7, 8, 5, 6}));
  Orbel::Glue::swapElements(b, 1);
  EXPECT_EQ(b, (std::vector<unsigned char>{3, 4, 1, 2, 7, 8, 5, 6}));
}

namespace {

// A record of the running selector for code that reads one; the holders
// are process-wide and are emptied again afterwards.
class RecordPointers : public testing::Test
{
protected:
  void SetUp() override
  {
    std::memset(&m_record, 0, sizeof m_record);
    m_record.imageMode = 11; // RGB 48: two bytes a sample
    m_record.imageSize = PIPoint{1000, 1000};
    Orbel::Glue::filterRecord = &m_record;
  }
  void TearDown() override
  {
    for (RectHolder& h : Orbel::Glue::rectData)
      h.reset();
    Orbel::Glue::filterRecord = nullptr;
  }

  FilterRecord m_record;
};

PIRect piRect(int left, int top, int right, int bottom)
{
  return PIRect{std::int16_t(top), std::int16_t(left), std::int16_t(bottom), std::int16_t(right)};
}

} // namespace

TEST_F(RecordPointers, PointIntoTheHeldBuffersWithTheirStrides)
{
  using namespace Orbel::Glue;
  ASSERT_TRUE(rectData[RPC_InRect].setRect(GlueRect(10, 20, 110, 84), 0, 3, 0));
  ASSERT_TRUE(rectData[RPC_OutRect].setRect(GlueRect(0, 0, 64, 64), 1, 1, 0));
  ASSERT_TRUE(rectData[RPC_MaskRect].setRect(GlueRect(5, 6, 55, 66), 0, 0, 1));
  m_record.inRect = piRect(30, 40, 94, 84);
  m_record.inLoPlane = 1;
  m_record.inHiPlane = 2;
  m_record.outRect = piRect(0, 0, 64, 64);
  m_record.outLoPlane = m_record.outHiPlane = 1;
  m_record.maskRect = piRect(7, 9, 20, 30);

  ASSERT_TRUE(fixPointers());
  const unsigned char* in = rectData[RPC_InRect].buffer().data();
  EXPECT_EQ(static_cast<unsigned char*>(m_record.inData) - in, (((40 - 20) * 100 + (30 - 10)) * 4 + 1) * 2);
  EXPECT_EQ(m_record.inRowBytes, 100 * 4 * 2);
  EXPECT_EQ(m_record.inColumnBytes, 4 * 2);
  EXPECT_EQ(m_record.inPlaneBytes, 2);
  EXPECT_EQ(m_record.outData, rectData[RPC_OutRect].buffer().data());
  EXPECT_EQ(m_record.outRowBytes, 64 * 2);
  EXPECT_EQ(m_record.outColumnBytes, 2);
  const unsigned char* mask = rectData[RPC_MaskRect].buffer().data();
  EXPECT_EQ(static_cast<unsigned char*>(m_record.maskData) - mask, (9 - 6) * 50 + (7 - 5));
  EXPECT_EQ(m_record.maskRowBytes, 50);

  // Empty requests clear their pointers and strides.
  m_record.inRect = m_record.maskRect = PIRect{};
  ASSERT_TRUE(fixPointers());
  EXPECT_EQ(m_record.inData, nullptr);
  EXPECT_EQ(m_record.inRowBytes, 0);
  EXPECT_EQ(m_record.inColumnBytes, 0);
  EXPECT_EQ(m_record.inPlaneBytes, 0);
  EXPECT_EQ(m_record.maskData, nullptr);
  EXPECT_EQ(m_record.maskRowBytes, 0);
}

TEST_F(RecordPointers, RectanglesAndBoundsComeFromTheRecord)
{
  using namespace Orbel::Glue;
  BigDocumentStruct big{};
  m_record.inRect = piRect(1, 2, 3, 4);
  m_record.outRect = piRect(5, 6, 7, 8);
  EXPECT_EQ(requestedRect(RPC_InRect), GlueRect(1, 2, 3, 4));
  m_record.bigDocumentData = &big;
  EXPECT_EQ(requestedRect(RPC_InRect), GlueRect(1, 2, 3, 4)) << "a 32-bit rectangle all zero falls back";
  big.inRect32 = PIRect32{40000, 1, 40064, 65};
  EXPECT_EQ(requestedRect(RPC_InRect), GlueRect(1, 40000, 65, 40064));
  EXPECT_EQ(requestedRect(RPC_OutRect), GlueRect(5, 6, 7, 8));

  // Bounds: the whole image moved by a negative float position, else the
  // image size, else the filter rectangle.
  big.wholeSize32 = PIPoint32{50000, 40000};
  big.floatCoord32 = PIPoint32{-30, 20};
  EXPECT_EQ(imageBounds(), GlueRect(0, 30, 40000, 50030));
  big.wholeSize32 = PIPoint32{0, 0};
  big.imageSize32 = PIPoint32{35000, 31000};
  EXPECT_EQ(imageBounds(), GlueRect(0, 0, 31000, 35000));
  big.imageSize32 = PIPoint32{0, 0};
  m_record.filterRect = piRect(3, 4, 5, 6);
  EXPECT_EQ(imageBounds(), GlueRect(3, 4, 5, 6));
  big.filterRect32 = PIRect32{0, 0, 32000, 33000};
  EXPECT_EQ(imageBounds(), GlueRect(0, 0, 33000, 32000));

  m_record.bigDocumentData = nullptr;
  m_record.wholeSize = PIPoint{700, 800};
  m_record.floatCoord = PIPoint{-5, -10};
  EXPECT_EQ(imageBounds(), GlueRect(10, 5, 810, 705));
}

TEST_F(RecordPointers, AHeldOutputStaysWhileTheFilterWritesInsideIt)
{
  using namespace Orbel::Glue;
  // Nothing here may reach the pad (there is none): every case must be
  // answered from the holder.
  ASSERT_TRUE(rectData[RPC_OutRect].setRect(GlueRect(0, 0, 256, 128), 0, 2, 0));
  m_record.outLoPlane = 0;
  m_record.outHiPlane = 2;
  const PIRect keep[] = {piRect(0, 0, 256, 128), piRect(64, 64, 128, 128), PIRect{}};
  for (const PIRect& r : keep) {
    m_record.outRect = r;
    EXPECT_TRUE(saveOutRectData(false));
    EXPECT_EQ(rectData[RPC_OutRect].rect(), GlueRect(0, 0, 256, 128));
  }
  rectData[RPC_OutRect].reset();
  EXPECT_TRUE(saveOutRectData(true)) << "nothing held, nothing to send";
}

}  // namespace file_RectHolderTest
