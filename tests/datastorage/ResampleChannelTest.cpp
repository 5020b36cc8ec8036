// Nearest-neighbour resampling between channels, checked against a reference
// over plain arrays that samples element by element, for every element
// width, with pooled constant tiles and with the same content read element
// by element; the mapping itself against coordinates written into the
// elements.

#include "DataStorageTestSupport.h"
#include "SamplingTestSupport.h"

#include "datastorage/DataChannel.h"
#include "datastorage/ResampleChannel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>

namespace file_ResampleChannelTest {

namespace {

using namespace SamplingTest;
using Orbel::DataStorage::resampleChannel;

// Half away from zero after the single-precision mapping of the centre.
std::int64_t sampleOf(int i, int from, int fromSize, int to, int toSize)
{
  const float scale = float(toSize) / float(fromSize);
  const float v = (float(i - from) + 0.5f) * scale - 0.5f;
  return to + std::int64_t(std::trunc(v + std::copysign(0.5f, v)));
}

// Every destination element inside dst and the channel whose sample lies
// inside src and the source takes the sample; the others keep their value.
template<class T>
Image<T> reference(const Image<T>& src, const Rect& s, Image<T> dst, const Rect& d)
{
  for (int y = std::max(0, d.top); y < std::min(dst.height, d.bottom); ++y)
    for (int x = std::max(0, d.left); x < std::min(dst.width, d.right); ++x) {
      const std::int64_t cx = sampleOf(x, d.left, d.width(), s.left, s.width());
      const std::int64_t cy = sampleOf(y, d.top, d.height(), s.top, s.height());
      if (cx >= std::max(0, s.left) && cx < std::min(src.width, s.right) && cy >= std::max(0, s.top) &&
          cy < std::min(src.height, s.bottom))
        dst.at(x, y) = src.at(int(cx), int(cy));
    }
  return dst;
}

struct Case
{
  const char* name;
  int srcWidth, srcHeight;
  Rect src;
  int dstWidth, dstHeight;
  Rect dst;
};

void PrintTo(const Case& c, std::ostream* os)
{
  *os << c.name;
}

const Case kCases[] = {
  // A tile of a finer pyramid level from the coarser one.
  {"refineOneTile", 100, 65, Rect(32, 32, 64, 64), 200, 130, Rect(64, 64, 128, 128)},
  {"refineWholeOddLevel", 97, 33, Rect(0, 0, 97, 33), 194, 66, Rect(0, 0, 194, 66)},
  {"refineClippedEdgeTile", 101, 101, Rect(96, 64, 101, 96), 201, 201, Rect(192, 64, 201, 128)},
  {"reduceByTwo", 256, 256, Rect(0, 0, 256, 256), 128, 128, Rect(0, 0, 128, 128)},
  {"thumbnail", 1000, 700, Rect(0, 0, 1000, 700), 123, 86, Rect(0, 0, 123, 86)},
  {"equalSizesShifted", 150, 90, Rect(0, 0, 150, 90), 200, 200, Rect(10, 20, 160, 110)},
  {"arbitraryScale", 333, 222, Rect(17, 9, 300, 200), 180, 170, Rect(5, 3, 170, 160)},
  {"sourcePastTheChannel", 100, 100, Rect(-30, 50, 130, 160), 160, 110, Rect(0, 0, 160, 110)},
  // The source's edge cuts its tiles: samples beyond it share a tile column
  // and row with samples inside, and constant tiles end there.
  {"sourceEdgeInsideATile", 100, 90, Rect(0, 0, 128, 128), 128, 128, Rect(0, 0, 128, 128)},
  {"destinationPastTheChannel", 85, 40, Rect(0, 0, 85, 40), 100, 100, Rect(-20, 50, 150, 130)},
  {"sourceWhollyOutside", 64, 64, Rect(70, 0, 140, 64), 128, 64, Rect(0, 0, 128, 64)},
  {"oneElementToMany", 1, 1, Rect(0, 0, 1, 1), 130, 70, Rect(0, 0, 130, 70)},
  {"manyToOneElement", 200, 130, Rect(0, 0, 200, 130), 1, 1, Rect(0, 0, 1, 1)},
};

class ResampleCase : public ::testing::TestWithParam<Case>
{
protected:
  template<class T>
  void check(unsigned seed)
  {
    const Case& c = GetParam();
    const Image<T> src = mixedImage<T>(c.srcWidth, c.srcHeight, seed);
    const Image<T> before = mixedImage<T>(c.dstWidth, c.dstHeight, seed + 1);
    const Image<T> expected = reference(src, c.src, before, c.dst);
    for (bool forceData : {false, true}) {
      SCOPED_TRACE(::testing::Message() << "element size " << sizeof(T)
                                        << (forceData ? ", constant tiles read element by element" : ""));
      DataChannel::ptr_t source = channelOf(src);
      DataChannel::ptr_t destination = channelOf(before);
      bool done;
      {
        std::unique_ptr<AllTilesOpen> open(forceData ? new AllTilesOpen(*source) : nullptr);
        done = resampleChannel(*destination, *source, c.dst, c.src);
      }
      EXPECT_TRUE(done);
      EXPECT_TRUE(sameImage(expected, imageOf<T>(*destination)));
      EXPECT_TRUE(sameImage(src, imageOf<T>(*source))) << "the source changed";
    }
  }
};

// 4- and 8-byte elements are random bit patterns (NaNs among them): they
// must arrive bit for bit.
TEST_P(ResampleCase, MatchesThePlainArrayReference)
{
  check<std::uint8_t>(21);
  check<std::uint16_t>(22);
  check<std::uint32_t>(23);
  check<std::uint64_t>(24);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ResampleCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The mapping, read back from coordinates stored in the source elements

// A source whose element (x, y) holds y << 16 | x.
DataChannel::ptr_t coordinates(int width, int height)
{
  Image<std::uint32_t> image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.at(x, y) = std::uint32_t(y) << 16 | std::uint32_t(x);
  return channelOf(image);
}

TEST(ResampleMapping, ScalesByTwoAndOne)
{
  struct Row
  {
    const char* name;
    Rect src;
    int dstSize;
    int (*column)(int); // source column of destination column x (origin 0)
  };
  const Row rows[] = {
    {"refining by two repeats each element twice", Rect(0, 0, 100, 100), 200, [](int x) { return x / 2; }},
    // (x + 0.5) * 2 - 0.5 = 2x + 0.5, away from zero.
    {"reducing by two takes the odd element", Rect(0, 0, 200, 200), 100, [](int x) { return 2 * x + 1; }},
    {"equal sizes copy", Rect(0, 0, 200, 200), 200, [](int x) { return x; }},
  };
  DataChannel::ptr_t source = coordinates(200, 200);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DataChannel destination(QSize(row.dstSize, row.dstSize), -3);
    ASSERT_TRUE(resampleChannel(destination, *source, Rect(0, 0, row.dstSize, row.dstSize), row.src));
    const Image<std::uint32_t> out = imageOf<std::uint32_t>(destination);
    for (int y = 0; y < row.dstSize; ++y)
      for (int x = 0; x < row.dstSize; ++x)
        ASSERT_EQ(out.at(x, y), std::uint32_t(row.column(y)) << 16 | std::uint32_t(row.column(x)))
          << "at (" << x << ", " << y << ")";
  }
}

TEST(ResampleMapping, OffsetsOfBothRectanglesApply)
{
  // Source {40, 30, 90, 55} onto {7, 5, 107, 55}: by two, shifted.
  DataChannel::ptr_t source = coordinates(128, 128);
  DataChannel destination(QSize(120, 60), -3);
  ASSERT_TRUE(resampleChannel(destination, *source, Rect(7, 5, 107, 55), Rect(40, 30, 90, 55)));
  const Image<std::uint32_t> out = imageOf<std::uint32_t>(destination);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 120; ++x) {
      const bool inside = x >= 7 && x < 107 && y >= 5 && y < 55;
      const std::uint32_t expected =
        inside ? std::uint32_t(30 + (y - 5) / 2) << 16 | std::uint32_t(40 + (x - 7) / 2) : 0u;
      ASSERT_EQ(out.at(x, y), expected) << "at (" << x << ", " << y << ")";
    }
}

// ---------------------------------------------------------------------------
// Constant footprints

TEST(ResampleConstant, AConstantFootprintGivesPoolTiles)
{
  // Left half of the source constant, right half random: destination tiles
  // that sample only the left half are the pool's tile of the value.
  Image<std::uint16_t> src = mixedImage<std::uint16_t>(128, 128, 3);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 64; ++x)
      src.at(x, y) = 5000;
  DataChannel::ptr_t source = channelOf(src);
  DataChannel destination(QSize(256, 256), -2);
  ASSERT_TRUE(resampleChannel(destination, *source, Rect(0, 0, 256, 256), Rect(0, 0, 128, 128)));
  DataChannel flat(QSize(64, 64), -2);
  const std::uint16_t v = 5000;
  flat.fill(Rect(0, 0, 64, 64), &v);
  DataChannel::Tile* pooled = DataChannel::TileReadOnly(&flat, 0).tile();
  for (int ty = 0; ty < 4; ++ty)
    for (int tx = 0; tx < 4; ++tx) {
      DataChannel::Tile* tile = DataChannel::TileReadOnly(&destination, destination.tileNumber(tx, ty)).tile();
      if (tx < 2)
        EXPECT_EQ(tile, pooled) << tx << "," << ty;
      else
        EXPECT_NE(tile, pooled) << tx << "," << ty;
    }
  EXPECT_TRUE(sameImage(reference(src, Rect(0, 0, 128, 128), Image<std::uint16_t>(256, 256), Rect(0, 0, 256, 256)),
                        imageOf<std::uint16_t>(destination)));
}

TEST(ResampleConstant, SamplesThatComeOutConstantGiveAPoolTile)
{
  // Reducing by two samples the odd columns of the odd rows only: those
  // hold 9, the others not, so the footprint is not constant but the
  // written tile is, and its finish hands it to the pool.
  Image<std::uint8_t> src(128, 128);
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 128; ++x)
      src.at(x, y) = (x & 1) && (y & 1) ? 9 : std::uint8_t(x);
  DataChannel::ptr_t source = channelOf(src);
  DataChannel destination(QSize(64, 64), -1);
  ASSERT_TRUE(resampleChannel(destination, *source, Rect(0, 0, 64, 64), Rect(0, 0, 128, 128)));
  DataChannel flat(QSize(64, 64), -1);
  const std::uint8_t nine = 9;
  flat.fill(Rect(0, 0, 64, 64), &nine);
  EXPECT_EQ(DataChannel::TileReadOnly(&destination, 0).tile(), DataChannel::TileReadOnly(&flat, 0).tile());
}

// ---------------------------------------------------------------------------
// Refusals and empty work

TEST(ResampleRefusal, OtherElementTypesWriteNothing)
{
  struct Row
  {
    const char* name;
    ElementType srcType, dstType;
  };
  const Row rows[] = {{"opaque 1-byte elements", 1, 1}, {"opaque 8-byte elements", 8, 8}, {"types differ", -2, -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DataChannel source(QSize(64, 64), row.srcType);
    std::vector<unsigned char> value(std::size_t(source.elementSize()), 0x3c);
    source.fill(Rect(0, 0, 64, 64), value.data());
    DataChannel destination(QSize(128, 128), row.dstType);
    DataChannel::Tile* zero = DataChannel::TileReadOnly(&destination, 0).tile();
    DataStorageTest::LogCapture log;
    EXPECT_FALSE(resampleChannel(destination, source, Rect(0, 0, 128, 128), Rect(0, 0, 64, 64)));
    ASSERT_EQ(log.messages().size(), 1);
    EXPECT_TRUE(log.messages().front().startsWith("critical: "));
    for (int n = 0; n < destination.tileCount(); ++n)
      EXPECT_EQ(DataChannel::TileReadOnly(&destination, n).tile(), zero) << n;
  }
}

TEST(ResampleRefusal, NothingToWriteIsStillDone)
{
  struct Row
  {
    const char* name;
    QSize dstSize;
    Rect dst, src;
  };
  const Row rows[] = {
    {"empty destination channel", QSize(0, 0), Rect(0, 0, 10, 10), Rect(0, 0, 64, 64)},
    {"destination rectangle outside", QSize(64, 64), Rect(64, 0, 128, 64), Rect(0, 0, 64, 64)},
    {"empty destination rectangle", QSize(64, 64), Rect(10, 10, 10, 20), Rect(0, 0, 64, 64)},
    {"empty source rectangle", QSize(64, 64), Rect(0, 0, 64, 64), Rect(5, 5, 5, 9)},
    {"inverted source rectangle", QSize(64, 64), Rect(0, 0, 64, 64), Rect(9, 0, 5, 9)},
  };
  DataChannel source(QSize(64, 64), -1);
  const std::uint8_t seven = 7;
  source.fill(Rect(0, 0, 64, 64), &seven);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DataChannel destination(row.dstSize, -1);
    std::vector<DataChannel::Tile*> tiles;
    for (int n = 0; n < destination.tileCount(); ++n)
      tiles.push_back(DataChannel::TileReadOnly(&destination, n).tile());
    DataStorageTest::LogCapture log;
    EXPECT_TRUE(resampleChannel(destination, source, row.dst, row.src));
    EXPECT_TRUE(log.messages().isEmpty());
    for (int n = 0; n < destination.tileCount(); ++n)
      EXPECT_EQ(DataChannel::TileReadOnly(&destination, n).tile(), tiles[std::size_t(n)]) << n;
  }
}

} // namespace

}  // namespace file_ResampleChannelTest
