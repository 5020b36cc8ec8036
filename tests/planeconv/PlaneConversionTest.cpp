#include "planeconv/PlaneConversion.h"

#include "TestProcessors.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelData.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

namespace file_PlaneConversionTest {

using namespace Orbel::DataStorage;
using PlaneConvTest::copyingProcessor;
using PlaneConvTest::swappingProcessor;
using Rect = Orbel::Detail::RectT<int>;
using Point = Orbel::Detail::PointT<int>;

namespace {

constexpr uint32_t kRgb8 = 393241;
constexpr uint32_t kRgba8 = 393369;
constexpr uint32_t kBgra8 = 396441;
constexpr uint32_t kBgr8 = 394265;
constexpr uint32_t kRgb16 = 393242;
constexpr uint32_t kRgbFloat = 393240;

PixelFormat rgba8() { return PixelFormat(ChannelSets::RGBA, ElementTypes::UInt8); }

// A plane of the format whose elements are seeded random bytes.
PixelPlane::ptr_t randomPlane(const PixelFormat& format, int w, int h, unsigned seed)
{
  PixelPlane::ptr_t plane(new PixelPlane(format, QSize(w, h)));
  std::vector<unsigned char> data(std::size_t(w) * h * format.pixelSize);
  std::mt19937 rng(seed);
  for (auto& b : data)
    b = static_cast<unsigned char>(rng());
  // Floats from random bytes could be NaN patterns: keep them ordinary.
  if (format.commonType == ElementTypes::Float32)
    for (std::size_t i = 0; i + 4 <= data.size(); i += 4) {
      const float v = float(data[i]) / 255.0f;
      std::memcpy(&data[i], &v, 4);
    }
  setPixelData(plane.get(), Rect(0, 0, w, h), data.data(), 0, format);
  return plane;
}

std::vector<unsigned char> pixels(const PixelPlane& plane, const PixelFormat& format)
{
  std::vector<unsigned char> data(std::size_t(plane.width()) * plane.height() * format.pixelSize);
  getPixelData(&plane, Rect(0, 0, plane.width(), plane.height()), data.data(), 0, format);
  return data;
}

bool sameTile(const DataChannel* a, int na, const DataChannel* b, int nb)
{
  DataChannel::TileReadOnly ca(a, na), cb(b, nb);
  return ca.tile() == cb.tile();
}

TEST(ConvertFrom, SameModelAndProfileCopiesEveryChannelSharingTiles)
{
  const auto source = randomPlane(rgba8(), 130, 70, 1);
  PixelPlane destination(rgba8(), QSize(200, 100));
  EXPECT_FALSE(makePlaneProcessing(*source, destination));
  destination.convertFrom(*source, Rect(0, 0, 128, 64), Point(64, 0));
  for (ChannelId id : {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue, ChannelIds::Alpha}) {
    EXPECT_TRUE(sameTile(source->channel(id), 0, destination.channel(id), 1)) << id;
    EXPECT_TRUE(sameTile(source->channel(id), 1, destination.channel(id), 2)) << id;
  }
  const auto from = pixels(*source, rgba8());
  const auto to = pixels(destination, rgba8());
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x)
      ASSERT_EQ(0, std::memcmp(&to[(std::size_t(y) * 200 + x + 64) * 4], &from[(std::size_t(y) * 130 + x) * 4], 4))
        << x << "," << y;
}

struct RectRow
{
  const char* name;
  Rect rect;
  Point to;
  uint32_t word;
  ElementType type;
};

class ConvertPlaneRect : public testing::TestWithParam<RectRow>
{};

// Every destination pixel of the moved rectangle holds its source pixel with
// Red and Blue exchanged, every other pixel keeps its sentinel, the processor
// sees each pixel exactly once, and Alpha (outside the processor) is not
// touched.
TEST_P(ConvertPlaneRect, WritesEveryTargetPixelOnce)
{
  const RectRow& row = GetParam();
  const PixelFormat format(ChannelSets::RGBA, row.type);
  const int e = elementSize(row.type);
  const auto source = randomPlane(format, 200, 180, 2);
  const auto destination = randomPlane(format, 190, 170, 3);
  const auto before = pixels(*destination, format);
  const auto from = pixels(*source, format);
  const auto processor = swappingProcessor(row.word);

  convertPlaneRect(*destination, *source, *processor, row.rect, row.to);

  const auto after = pixels(*destination, format);
  const int dx = row.to.x - row.rect.left, dy = row.to.y - row.rect.top;
  long inside = 0;
  for (int y = 0; y < 170; ++y)
    for (int x = 0; x < 190; ++x) {
      const unsigned char* got = &after[(std::size_t(y) * 190 + x) * format.pixelSize];
      const unsigned char* old = &before[(std::size_t(y) * 190 + x) * format.pixelSize];
      const int sx = x - dx, sy = y - dy;
      if (!row.rect.contains(sx, sy) || sx >= 200 || sy >= 180 || sx < 0 || sy < 0) {
        ASSERT_EQ(0, std::memcmp(got, old, std::size_t(format.pixelSize))) << x << "," << y;
        continue;
      }
      ++inside;
      const unsigned char* src = &from[(std::size_t(sy) * 200 + sx) * format.pixelSize];
      ASSERT_EQ(0, std::memcmp(got, src + 2 * e, std::size_t(e))) << "red " << x << "," << y;
      ASSERT_EQ(0, std::memcmp(got + e, src + e, std::size_t(e))) << "green " << x << "," << y;
      ASSERT_EQ(0, std::memcmp(got + 2 * e, src, std::size_t(e))) << "blue " << x << "," << y;
      ASSERT_EQ(0, std::memcmp(got + 3 * e, old + 3 * e, std::size_t(e))) << "alpha " << x << "," << y;
    }
  EXPECT_EQ(processor->pixels.load(), inside);
  EXPECT_GT(inside, 0);
  // Rows of a tile piece go in one call at most per row.
  EXPECT_LE(processor->calls.load(), inside / 1);
}

INSTANTIATE_TEST_SUITE_P(
  Rects, ConvertPlaneRect,
  testing::Values(RectRow{"FourSourceTilesToOffset10", Rect(40, 30, 110, 100), Point(50, 40), kRgb8, ElementTypes::UInt8},
                  RectRow{"TileAlignedColumnsGoAsBlocks", Rect(0, 10, 128, 150), Point(64, 3), kRgb8, ElementTypes::UInt8},
                  RectRow{"ClippedAtBothPlanes", Rect(-30, 150, 240, 400), Point(-50, 120), kRgb8, ElementTypes::UInt8},
                  RectRow{"Sixteen", Rect(5, 60, 150, 130), Point(17, 1), kRgb16, ElementTypes::UInt16},
                  RectRow{"Float", Rect(63, 63, 130, 129), Point(0, 64), kRgbFloat, ElementTypes::Float32}),
  [](const testing::TestParamInfo<RectRow>& info) { return std::string(info.param.name); });

TEST(ConvertPlaneRectCalls, WholeTileColumnsGoAsOneRunPerPiece)
{
  const auto source = randomPlane(rgba8(), 128, 128, 4);
  PixelPlane destination(rgba8(), QSize(128, 128));
  const auto processor = swappingProcessor(kRgb8);
  convertPlaneRect(destination, *source, *processor, Rect(0, 0, 128, 128), Point(0, 0));
  EXPECT_EQ(processor->calls.load(), 4);
  EXPECT_EQ(processor->pixels.load(), 128 * 128);
}

TEST(ConvertPlaneRectCalls, UniformSourceTilesBecomePoolTilesFromOnePixelEach)
{
  PixelPlane source(rgba8(), QSize(128, 128));
  const unsigned char value[4] = {10, 20, 30, 255};
  source.fill(Rect(0, 0, 128, 128), value, rgba8());
  PixelPlane destination(rgba8(), QSize(256, 192));
  const auto processor = swappingProcessor(kRgb8);
  convertPlaneRect(destination, source, *processor, Rect(0, 0, 128, 128), Point(64, 64));
  EXPECT_EQ(processor->calls.load(), 4);
  EXPECT_EQ(processor->singlePixelCalls.load(), 4);
  const unsigned char expected[3] = {30, 20, 10};
  for (int id = ChannelIds::Red; id <= ChannelIds::Blue; ++id) {
    const DataChannel* channel = destination.channel(id);
    for (int ty = 1; ty <= 2; ++ty)
      for (int tx = 1; tx <= 2; ++tx) {
        const int n = channel->tileNumber(tx, ty);
        ASSERT_TRUE(channel->isTileUniform(n)) << id << " tile " << tx << "," << ty;
        unsigned char v = 0;
        channel->tileUniformValue(n, &v);
        EXPECT_EQ(v, expected[id - ChannelIds::Red]);
      }
  }
}

TEST(ConvertPlaneRectCalls, WithinOnePlaneReadsTheOldPixels)
{
  const auto plane = randomPlane(rgba8(), 150, 100, 5);
  const auto before = pixels(*plane, rgba8());
  const auto processor = swappingProcessor(kRgb8);
  convertPlaneRect(*plane, *plane, *processor, Rect(0, 0, 100, 100), Point(20, 0));
  const auto after = pixels(*plane, rgba8());
  for (int y = 0; y < 100; ++y)
    for (int x = 20; x < 120; ++x) {
      const unsigned char* got = &after[(std::size_t(y) * 150 + x) * 4];
      const unsigned char* src = &before[(std::size_t(y) * 150 + x - 20) * 4];
      ASSERT_EQ(got[0], src[2]) << x << "," << y;
      ASSERT_EQ(got[2], src[0]) << x << "," << y;
    }
}

TEST(ConvertLevel, LevelZeroConvertsLikeThePlane)
{
  const auto plane = randomPlane(rgba8(), 140, 90, 6);
  DataPyramid pyramid(*plane);
  PixelPlane fromPlane(rgba8(), QSize(140, 90));
  PixelPlane fromLevel(rgba8(), QSize(140, 90));
  const auto processor = swappingProcessor(kRgb8);
  convertPlaneRect(fromPlane, *plane, *processor, Rect(3, 7, 133, 88), Point(5, 1));
  convertLevelRect(fromLevel, pyramid.level(0), *processor, Rect(3, 7, 133, 88), Point(5, 1));
  EXPECT_EQ(pixels(fromPlane, rgba8()), pixels(fromLevel, rgba8()));

  // Without a processor (same model, no profiles) everything is copied.
  PixelPlane copy(rgba8(), QSize(140, 90));
  EXPECT_FALSE(makeLevelProcessing(pyramid.level(0), copy));
  copy.convertFromPyramid(pyramid, Rect(0, 0, 140, 90), Point(0, 0));
  EXPECT_EQ(pixels(copy, rgba8()), pixels(*plane, rgba8()));
}

TEST(ConvertRegions, EachRectangleToItselfPlusTheOffset)
{
  const auto source = randomPlane(rgba8(), 100, 100, 7);
  PixelPlane destination(rgba8(), QSize(100, 100));
  Orbel::RectList regions;
  regions.add(Rect(0, 0, 10, 10));
  regions.add(Rect(50, 60, 70, 90));
  destination.convertRegionsFrom(*source, regions, Point(5, 3));
  const auto from = pixels(*source, rgba8());
  const auto to = pixels(destination, rgba8());
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const bool listed = regions.rects[0].contains(x - 5, y - 3) || regions.rects[1].contains(x - 5, y - 3);
      const unsigned char* got = &to[(std::size_t(y) * 100 + x) * 4];
      if (!listed) {
        ASSERT_EQ(got[0] | got[1] | got[2] | got[3], 0) << x << "," << y;
        continue;
      }
      ASSERT_EQ(0, std::memcmp(got, &from[(std::size_t(y - 3) * 100 + x - 5) * 4], 4)) << x << "," << y;
    }
}

TEST(GetConvertedData, HalfOutsideWritesOnlyInsidePixelsFromTheRectanglesCorner)
{
  const auto plane = randomPlane(rgba8(), 100, 80, 8);
  const auto from = pixels(*plane, rgba8());
  const Rect rect(-20, 50, 30, 100);
  std::vector<unsigned char> buffer(std::size_t(50) * 50 * 4, 0xEE);
  // R, G, B, A stored as B, G, R, A: the bytes move across.
  const auto processor = copyingProcessor(kRgba8, kBgra8);
  getConvertedData(*plane, rect, buffer.data(), 0, *processor);
  for (int by = 0; by < 50; ++by)
    for (int bx = 0; bx < 50; ++bx) {
      const int x = bx - 20, y = by + 50;
      const unsigned char* got = &buffer[(std::size_t(by) * 50 + bx) * 4];
      if (x < 0 || y >= 80) {
        ASSERT_EQ(got[0] & got[1] & got[2] & got[3], 0xEE) << bx << "," << by;
        continue;
      }
      ASSERT_EQ(0, std::memcmp(got, &from[(std::size_t(y) * 100 + x) * 4], 4)) << bx << "," << by;
    }
  EXPECT_EQ(processor->pixels.load(), 30 * 30);
}

TEST(GetConvertedData, UniformTilesFillPixelsOfAnySize)
{
  PixelPlane plane(PixelFormat(ChannelSets::RGBModel, ElementTypes::UInt8), QSize(130, 70));
  const unsigned char value[3] = {1, 2, 3};
  plane.fill(Rect(0, 0, 130, 70), value, PixelFormat(ChannelSets::RGBModel, ElementTypes::UInt8));
  const std::uint32_t stride = 130 * 3 + 5;
  std::vector<unsigned char> buffer(std::size_t(stride) * 70, 0xEE);
  const auto processor = copyingProcessor(kRgb8, kBgr8); // 3-byte output pixels
  getConvertedData(plane, Rect(0, 0, 130, 70), buffer.data(), stride, *processor);
  EXPECT_EQ(processor->pixels.load(), 6); // one per tile
  for (int y = 0; y < 70; ++y) {
    for (int x = 0; x < 130; ++x)
      ASSERT_EQ(0, std::memcmp(&buffer[std::size_t(y) * stride + std::size_t(x) * 3], value, 3)) << x << "," << y;
    for (int p = 130 * 3; p < int(stride); ++p)
      ASSERT_EQ(buffer[std::size_t(y) * stride + std::size_t(p)], 0xEE);
  }
}

TEST(SetConvertedData, WritesTheProcessedBufferAndTestsTilesForUniformity)
{
  PixelPlane plane(rgba8(), QSize(100, 70));
  std::vector<unsigned char> buffer(std::size_t(100) * 70 * 4);
  std::mt19937 rng(9);
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 100; ++x)
      for (int c = 0; c < 4; ++c)
        // The first tile holds one colour; the rest varies.
        buffer[(std::size_t(y) * 100 + x) * 4 + c] =
          x < 64 && y < 64 ? static_cast<unsigned char>(40 + c) : static_cast<unsigned char>(rng());
  const auto processor = copyingProcessor(kBgra8, kRgba8);
  setConvertedData(plane, Rect(0, 0, 100, 70), buffer.data(), 0, *processor);
  const auto got = pixels(plane, rgba8());
  EXPECT_EQ(got, buffer);
  EXPECT_TRUE(plane.channel(ChannelIds::Red)->isTileUniform(0));
  EXPECT_FALSE(plane.channel(ChannelIds::Red)->isTileUniform(1));
}

TEST(ScratchRows, GrowToTheExactLengthAndAreReused)
{
  std::thread([] {
    EXPECT_EQ(scratchRowInCapacity(), 0u);
    void* first = scratchRowIn(100000);
    EXPECT_EQ(scratchRowInCapacity(), 100000u);
    EXPECT_EQ(scratchRowIn(1000), first);
    EXPECT_EQ(scratchRowInCapacity(), 100000u);
    auto* zeroed = static_cast<unsigned char*>(scratchRowIn(1000, true));
    for (int i = 0; i < 1000; ++i)
      ASSERT_EQ(zeroed[i], 0);
    // The output row starts at 65,536 for a small request.
    scratchRowOut(10);
    EXPECT_EQ(scratchRowOutCapacity(), 65536u);
  }).join();
}

} // namespace

namespace {

// Gray with Alpha into RGB with Alpha, neither with a profile: the default
// profiles differ, so the colours go through the colour engine while Alpha
// is copied (tiles shared).
TEST(ConvertFrom, OtherModelConvertsColoursAndCopiesAlpha)
{
  const ChannelId ids[] = {ChannelIds::Gray, ChannelIds::Alpha};
  const PixelFormat grayAlpha(ids, 2, ElementTypes::UInt8);
  PixelPlane source(grayAlpha, QSize(256, 64));
  std::vector<unsigned char> data(std::size_t(256) * 64 * 2);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x) {
      data[(std::size_t(y) * 256 + x) * 2] = static_cast<unsigned char>(x);
      data[(std::size_t(y) * 256 + x) * 2 + 1] = static_cast<unsigned char>(x * 7 + y);
    }
  setPixelData(&source, Rect(0, 0, 256, 64), data.data(), 0, grayAlpha);
  PixelPlane destination(rgba8(), QSize(256, 64));
  ASSERT_TRUE(makePlaneProcessing(source, destination));
  EXPECT_FALSE(source.profile());
  EXPECT_FALSE(destination.profile());

  destination.convertFrom(source, Rect(0, 0, 256, 64), Point(0, 0));

  for (int n = 0; n < 4; ++n)
    EXPECT_TRUE(sameTile(source.channel(ChannelIds::Alpha), n, destination.channel(ChannelIds::Alpha), n));
  const auto got = pixels(destination, rgba8());
  int previous = -1;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 256; ++x) {
      const unsigned char* p = &got[(std::size_t(y) * 256 + x) * 4];
      ASSERT_EQ(p[3], static_cast<unsigned char>(x * 7 + y)) << x << "," << y;
      // Gray stays on the neutral axis, black and white at the ends.
      ASSERT_LE(std::abs(p[0] - p[1]), 1) << x;
      ASSERT_LE(std::abs(p[2] - p[1]), 1) << x;
      if (y == 0) {
        ASSERT_GE(p[1], previous) << x;
        previous = p[1];
      }
    }
  EXPECT_LE(got[1], 1);
  EXPECT_GE(got[255 * 4 + 1], 254);
}

} // namespace

}  // namespace file_PlaneConversionTest
