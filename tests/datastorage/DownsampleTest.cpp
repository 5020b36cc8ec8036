// Halving a channel rectangle by averaging and by picking, checked against a
// reference over plain arrays that knows nothing of tiles, for every element
// type, with pooled constant tiles and with the same content read element by
// element.

#include "DataStorageTestSupport.h"
#include "SamplingTestSupport.h"

#include "datastorage/DataChannel.h"
#include "datastorage/Downsample.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <type_traits>

namespace file_DownsampleTest {

namespace {

using namespace SamplingTest;
using Orbel::DataStorage::downsampleAverage;
using Orbel::DataStorage::downsamplePick;

Rect halved(const Rect& s)
{
  return Rect(s.left / 2, s.top / 2, (s.right + 1) / 2, (s.bottom + 1) / 2);
}

// The mean as the definition gives it: integers round half up.
template<class T>
T mean4(T a, T b, T c, T d)
{
  if constexpr (std::is_integral<T>::value)
    return T(std::floor((double(a) + b + c + d) / 4.0 + 0.5));
  T s = a + b;
  s = s + c;
  s = s + d;
  return s * T(0.25);
}

template<class T>
T mean2(T p, T q)
{
  if constexpr (std::is_integral<T>::value)
    return T(std::floor((double(p) + q) / 2.0 + 0.5));
  return (p + q) * T(0.5);
}

// Element by element over the destination rectangle. Picks assume values
// below 65536 (integers, the floats of these fixtures): the top-right
// element of a block, the lower one of a column pair, the right one of a
// row pair.
template<class T>
Image<T> reference(const Image<T>& src, const Rect& s, Image<T> dst, bool average)
{
  const Rect d = halved(s);
  for (int j = d.top; j < d.bottom; ++j)
    for (int i = d.left; i < d.right; ++i) {
      const int x = 2 * i, y = 2 * j;
      const bool right = x + 1 < s.right, below = y + 1 < s.bottom;
      const T a = src.at(x, y);
      T v = a;
      if (right && below)
        v = average ? mean4(a, src.at(x + 1, y), src.at(x, y + 1), src.at(x + 1, y + 1)) : src.at(x + 1, y);
      else if (right)
        v = average ? mean2(a, src.at(x + 1, y)) : src.at(x + 1, y);
      else if (below)
        v = average ? mean2(a, src.at(x, y + 1)) : src.at(x, y + 1);
      dst.at(i, j) = v;
    }
  return dst;
}

struct Case
{
  const char* name;
  int srcWidth, srcHeight;
  Rect src;
  int dstWidth, dstHeight;
};

const Case kCases[] = {
  {"odd5x5Corner", 5, 5, Rect(0, 0, 5, 5), 3, 3},
  {"wholeTiles", 256, 192, Rect(0, 0, 256, 192), 128, 96},
  {"oddEdgesAcrossTiles", 193, 131, Rect(0, 0, 193, 131), 97, 66},
  {"innerRectOffTheGrid", 300, 260, Rect(2, 6, 177, 133), 150, 130},
  {"oneTileOfALevel", 300, 300, Rect(128, 64, 192, 128), 150, 150},
  {"lastTileOfAnOddLevel", 1001, 701, Rect(896, 640, 1001, 701), 501, 351},
  {"startsOnAnOddTileAcrossTiles", 400, 330, Rect(64, 64, 383, 329), 200, 165},
  {"oneColumn", 1, 77, Rect(0, 0, 1, 77), 1, 39},
  {"oneRow", 131, 1, Rect(0, 0, 131, 1), 66, 1},
  {"oneElement", 1, 1, Rect(0, 0, 1, 1), 1, 1},
};

void PrintTo(const Case& c, std::ostream* os)
{
  *os << c.name;
}

class DownsampleCase : public ::testing::TestWithParam<Case>
{
protected:
  template<class T>
  void check(unsigned seed)
  {
    const Case& c = GetParam();
    const Image<T> src = mixedImage<T>(c.srcWidth, c.srcHeight, seed);
    const Image<T> before = mixedImage<T>(c.dstWidth, c.dstHeight, seed + 1);
    for (bool scalar : {false, true})
    for (bool average : {true, false})
      for (bool forceData : {false, true}) {
        SCOPED_TRACE(::testing::Message() << "element size " << sizeof(T) << (average ? ", average" : ", pick")
                                          << (forceData ? ", constant tiles read element by element" : "")
                                          << (scalar ? ", scalar path" : ""));
        const DataStorageTest::ScalarForced path(scalar);
        DataChannel::ptr_t source = channelOf(src);
        DataChannel::ptr_t destination = channelOf(before);
        bool sawUniform = false;
        for (int n = 0; n < source->tileCount(); ++n)
          sawUniform = sawUniform || source->isTileUniform(n);
        EXPECT_EQ(sawUniform, c.srcWidth > 64 || c.srcHeight > 64 || c.srcWidth * c.srcHeight == 1)
          << "the fixture should mix constant tiles in";
        bool done;
        {
          std::unique_ptr<AllTilesOpen> open(forceData ? new AllTilesOpen(*source) : nullptr);
          done = average ? downsampleAverage(*destination, *source, halved(c.src), c.src)
                         : downsamplePick(*destination, *source, halved(c.src), c.src);
        }
        EXPECT_TRUE(done);
        EXPECT_TRUE(sameImage(reference(src, c.src, before, average), imageOf<T>(*destination)));
        EXPECT_TRUE(sameImage(src, imageOf<T>(*source))) << "the source changed";
      }
  }
};

TEST_P(DownsampleCase, MatchesThePlainArrayReference)
{
  check<std::uint8_t>(11);
  check<std::uint16_t>(12);
  check<float>(13);
  check<double>(14);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DownsampleCase, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Element rules on single blocks

template<class T>
struct Block
{
  const char* name;
  T a, b, c, d; // top-left, top-right, bottom-left, bottom-right
  T average;
  T pick;
};

template<class T>
void checkBlocks(const std::vector<Block<T>>& rows)
{
  for (const Block<T>& row : rows) {
    SCOPED_TRACE(row.name);
    Image<T> src(2, 2);
    src.at(0, 0) = row.a;
    src.at(1, 0) = row.b;
    src.at(0, 1) = row.c;
    src.at(1, 1) = row.d;
    DataChannel::ptr_t source = channelOf(src);
    DataChannel averaged(QSize(1, 1), typeOf<T>()), picked(QSize(1, 1), typeOf<T>());
    ASSERT_TRUE(downsampleAverage(averaged, *source, Rect(0, 0, 1, 1), Rect(0, 0, 2, 2)));
    ASSERT_TRUE(downsamplePick(picked, *source, Rect(0, 0, 1, 1), Rect(0, 0, 2, 2)));
    const T avg = imageOf<T>(averaged).at(0, 0);
    const T pick = imageOf<T>(picked).at(0, 0);
    EXPECT_EQ(0, std::memcmp(&avg, &row.average, sizeof(T))) << +avg << " instead of " << +row.average;
    EXPECT_EQ(0, std::memcmp(&pick, &row.pick, sizeof(T))) << +pick << " instead of " << +row.pick;
  }
}

TEST(DownsampleBlock, IntegerMeansRoundHalfUp)
{
  checkBlocks<std::uint8_t>({
    {"10 11 / 12 13", 10, 11, 12, 13, 12, 11},
    {"0 0 / 0 1", 0, 0, 0, 1, 0, 0},
    {"1 1 / 1 2", 1, 1, 1, 2, 1, 1},
    {"mean 1.5 rounds up", 1, 2, 1, 2, 2, 2},
    {"254 255 / 255 255", 254, 255, 255, 255, 255, 255},
    {"all 255", 255, 255, 255, 255, 255, 255},
  });
  checkBlocks<std::uint16_t>({
    {"mean 0.5 rounds up", 0, 0, 1, 1, 1, 0},
    {"full scale", 65535, 65535, 65535, 65535, 65535, 65535},
    {"65534 65535 / 65535 65535", 65534, 65535, 65535, 65535, 65535, 65535},
    {"0 65535 / 0 0", 0, 65535, 0, 0, 16384, 65535},
  });
}

// Every block whose sum the rounding depends on, through the kernels and the
// scalar path: each of the four positions in turn runs over every value
// while the other three take values of every residue modulo 4 near 0, the
// middle and full scale (integers round on the sum's two low bits and its
// carries), laid out across whole tile rows so the kernels see them all.
template<class T>
void checkEveryRoundingBlock(const std::vector<T>& all, const std::vector<T>& others)
{
  std::vector<std::array<T, 4>> blocks;
  for (int free = 0; free < 4; ++free)
    for (T v : all)
      for (T p : others)
        for (T q : others)
          for (T r : others) {
            std::array<T, 4> b{};
            const T rest[3] = {p, q, r};
            for (int k = 0, j = 0; k < 4; ++k)
              b[std::size_t(k)] = k == free ? v : rest[j++];
            blocks.push_back(b);
          }
  const int perRow = 1024;
  const int rows = int((blocks.size() + perRow - 1) / perRow);
  Image<T> src(2 * perRow, 2 * rows);
  Image<T> expected(perRow, rows);
  for (std::size_t n = 0; n < blocks.size(); ++n) {
    const int x = int(n % perRow), y = int(n / perRow);
    const std::array<T, 4>& b = blocks[n];
    src.at(2 * x, 2 * y) = b[0];
    src.at(2 * x + 1, 2 * y) = b[1];
    src.at(2 * x, 2 * y + 1) = b[2];
    src.at(2 * x + 1, 2 * y + 1) = b[3];
    expected.at(x, y) = mean4(b[0], b[1], b[2], b[3]);
  }
  // The unused end of the last row: zero blocks average to zero.
  const DataChannel::ptr_t source = channelOf(src);
  for (bool scalar : {false, true}) {
    SCOPED_TRACE(scalar ? "scalar path" : "kernel path");
    const DataStorageTest::ScalarForced path(scalar);
    DataChannel destination(QSize(perRow, rows), typeOf<T>());
    ASSERT_TRUE(downsampleAverage(destination, *source, Rect(0, 0, perRow, rows), Rect(0, 0, 2 * perRow, 2 * rows)));
    EXPECT_TRUE(sameImage(expected, imageOf<T>(destination)));
  }
}

TEST(DownsampleBlock, EveryBlockThatDecidesRoundingFollowsTheRule)
{
  std::vector<std::uint8_t> all8;
  for (int v = 0; v < 256; ++v)
    all8.push_back(std::uint8_t(v));
  checkEveryRoundingBlock<std::uint8_t>(all8, {0, 1, 2, 3, 126, 127, 128, 129, 252, 253, 254, 255});
  std::vector<std::uint16_t> all16;
  for (int v = 0; v < 65536; v += v < 16 || v >= 65520 ? 1 : 251)
    all16.push_back(std::uint16_t(v));
  checkEveryRoundingBlock<std::uint16_t>(all16, {0, 1, 2, 3, 32766, 32767, 32768, 32769, 65532, 65533, 65534, 65535});
}

TEST(DownsampleBlock, FloatMeansSumInRowOrder)
{
  checkBlocks<float>({
    {"0.25 0.5 / 0.75 1", 0.25f, 0.5f, 0.75f, 1.0f, 0.625f, 0.5f},
    {"signed zeros", -0.0f, -0.0f, -0.0f, -0.0f, -0.0f, -0.0f},
    // 2^24 + 1 rounds back to 2^24 twice before -2^24 comes: 0, not 0.25.
    {"order matters", 16777216.0f, 1.0f, 1.0f, -16777216.0f, 0.0f, 1.0f},
  });
  checkBlocks<double>({
    {"0.25 0.5 / 0.75 1", 0.25, 0.5, 0.75, 1.0, 0.625, 0.5},
    {"order matters", 9007199254740992.0, 1.0, 1.0, -9007199254740992.0, 0.0, 1.0},
  });
}

// Picking reads the values as integers (truncated, low 32 bits) and lets
// bits 16 and 17 of their XOR choose; small values always give the top-right.
TEST(DownsampleBlock, PickIndexComesFromBits16And17)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  checkBlocks<float>({
    {"bit 16 picks the top-left", 65536.0f, 0.0f, 0.0f, 0.0f, 16384.0f, 65536.0f},
    {"bit 17 picks the bottom-right", 131072.0f, 0.0f, 0.0f, 3.0f, 32768.75f, 3.0f},
    {"bits 16 and 17 pick the bottom-left", 196608.0f, 0.0f, 7.0f, 0.0f, 49153.75f, 7.0f},
    {"-1 is all ones", -1.0f, 0.0f, 5.0f, 0.0f, 1.0f, 5.0f},
    {"-0.5 truncates to 0", -0.5f, 2.0f, 0.0f, 0.0f, 0.375f, 2.0f},
    {"not a number counts as 0", 0.0f, 2.0f, nan, 0.0f, nan, 2.0f},
    {"infinity counts as 0", inf, 2.0f, 0.0f, 0.0f, inf, 2.0f},
    {"65535.9 truncates below 65536", 65535.9f, 4.0f, 0.0f, 0.0f, 16384.975f, 4.0f},
  });
  checkBlocks<double>({
    // 2^40 + 2^16: beyond 32 bits, only the low 32 of the integer count.
    {"low 32 bits of a large integer", 1099511693312.0, 0.0, 0.0, 0.0, 274877923328.0, 1099511693312.0},
    {"2^40 alone has no low bits", 1099511627776.0, 8.0, 0.0, 0.0, 274877906946.0, 8.0},
  });
}

TEST(DownsampleBlock, OddEdgesTakePairsAndTheCorner)
{
  // 5 x 5 source, value 10 * y + x: the odd right column pairs vertically,
  // the odd bottom row horizontally, the corner (4, 4) is copied.
  Image<std::uint8_t> src(5, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      src.at(x, y) = std::uint8_t(10 * y + x);
  DataChannel::ptr_t source = channelOf(src);
  DataChannel avg(QSize(3, 3), -1), pick(QSize(3, 3), -1);
  ASSERT_TRUE(downsampleAverage(avg, *source, Rect(0, 0, 3, 3), Rect(0, 0, 5, 5)));
  ASSERT_TRUE(downsamplePick(pick, *source, Rect(0, 0, 3, 3), Rect(0, 0, 5, 5)));
  const Image<std::uint8_t> a = imageOf<std::uint8_t>(avg), p = imageOf<std::uint8_t>(pick);
  EXPECT_EQ(a.at(2, 0), (4 + 14 + 1) / 2);
  EXPECT_EQ(p.at(2, 0), 14);
  EXPECT_EQ(a.at(0, 2), (40 + 41 + 1) / 2);
  EXPECT_EQ(p.at(0, 2), 41);
  EXPECT_EQ(a.at(2, 2), 44);
  EXPECT_EQ(p.at(2, 2), 44);
  EXPECT_EQ(a.at(1, 1), (22 + 23 + 32 + 33 + 2) / 4);
  EXPECT_EQ(p.at(1, 1), 23);
}

// ---------------------------------------------------------------------------
// Constant tiles

TEST(DownsampleConstant, FourConstantTilesMakeAConstantTile)
{
  for (bool average : {true, false}) {
    SCOPED_TRACE(average ? "average" : "pick");
    DataChannel source(QSize(256, 128), -2);
    const std::uint16_t v = 40000;
    source.fill(Rect(0, 0, 256, 128), &v);
    DataChannel destination(QSize(128, 64), -2);
    ASSERT_TRUE(average ? downsampleAverage(destination, source, Rect(0, 0, 128, 64), Rect(0, 0, 256, 128))
                        : downsamplePick(destination, source, Rect(0, 0, 128, 64), Rect(0, 0, 256, 128)));
    for (int n = 0; n < destination.tileCount(); ++n) {
      ASSERT_TRUE(destination.isTileUniform(n)) << n;
      std::uint16_t value = 0;
      destination.tileUniformValue(n, &value);
      EXPECT_EQ(value, v) << n;
    }
    // Once tested, the tile is the pool's tile of the value.
    DataChannel flat(QSize(64, 64), -2);
    flat.fill(Rect(0, 0, 64, 64), &v);
    EXPECT_EQ(DataChannel::TileReadOnly(&destination, 0).tile(), DataChannel::TileReadOnly(&flat, 0).tile());
  }
}

TEST(DownsampleConstant, AConstantTileFillsOnlyItsQuarter)
{
  // Source tile (1, 0) constant, the others random: the destination's
  // top-right quarter holds the constant, the rest the means.
  Image<std::uint8_t> src = mixedImage<std::uint8_t>(128, 128, 5);
  for (int y = 0; y < 64; ++y)
    for (int x = 64; x < 128; ++x)
      src.at(x, y) = 77;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      src.at(x, y) = std::uint8_t(x * 3 + y);
  DataChannel::ptr_t source = channelOf(src);
  ASSERT_TRUE(source->isTileUniform(1));
  ASSERT_FALSE(source->isTileUniform(0));
  const Image<std::uint8_t> before(64, 64, 200);
  DataChannel::ptr_t destination = channelOf(before);
  ASSERT_TRUE(downsampleAverage(*destination, *source, Rect(0, 0, 64, 64), Rect(0, 0, 128, 128)));
  const Image<std::uint8_t> out = imageOf<std::uint8_t>(*destination);
  EXPECT_TRUE(sameImage(reference(src, Rect(0, 0, 128, 128), before, true), out));
  EXPECT_EQ(out.at(32, 0), 77);
  EXPECT_EQ(out.at(63, 31), 77);
  EXPECT_FALSE(destination->isTileUniform(0));
}

// ---------------------------------------------------------------------------
// Refusals: false, a critical message, nothing written

TEST(DownsampleRefusal, BrokenPreconditionsWriteNothing)
{
  struct Row
  {
    const char* name;
    ElementType srcType, dstType;
    QSize srcSize, dstSize;
    Rect dst, src;
  };
  const Row rows[] = {
    {"destination one column too wide", -1, -1, QSize(128, 128), QSize(64, 64), Rect(0, 0, 65, 64),
     Rect(0, 0, 128, 128)},
    {"destination shifted", -1, -1, QSize(128, 128), QSize(64, 64), Rect(1, 0, 64, 64), Rect(0, 0, 128, 128)},
    {"opaque element type", 1, 1, QSize(128, 128), QSize(64, 64), Rect(0, 0, 64, 64), Rect(0, 0, 128, 128)},
    {"opaque 8-byte elements", 8, 8, QSize(128, 128), QSize(64, 64), Rect(0, 0, 64, 64), Rect(0, 0, 128, 128)},
    {"types differ", -1, -3, QSize(128, 128), QSize(64, 64), Rect(0, 0, 64, 64), Rect(0, 0, 128, 128)},
    {"odd left", -2, -2, QSize(128, 128), QSize(64, 64), Rect(0, 0, 64, 64), Rect(1, 0, 128, 128)},
    {"negative top", -2, -2, QSize(128, 128), QSize(64, 64), Rect(0, -1, 64, 64), Rect(0, -2, 128, 128)},
    {"source past the channel", -3, -3, QSize(100, 100), QSize(64, 64), Rect(0, 0, 64, 64), Rect(0, 0, 128, 128)},
    {"destination too small", -4, -4, QSize(128, 128), QSize(32, 64), Rect(0, 0, 64, 64), Rect(0, 0, 128, 128)},
  };
  for (const Row& row : rows)
    for (bool average : {true, false}) {
      SCOPED_TRACE(::testing::Message() << row.name << (average ? ", average" : ", pick"));
      DataChannel source(row.srcSize, row.srcType);
      std::vector<unsigned char> one(std::size_t(source.elementSize()), 0x3c);
      source.fill(Rect(0, 0, 1000, 1000), one.data());
      DataChannel destination(row.dstSize, row.dstType);
      std::vector<DataChannel::Tile*> tiles;
      for (int n = 0; n < destination.tileCount(); ++n)
        tiles.push_back(DataChannel::TileReadOnly(&destination, n).tile());
      DataStorageTest::LogCapture log;
      EXPECT_FALSE(average ? downsampleAverage(destination, source, row.dst, row.src)
                           : downsamplePick(destination, source, row.dst, row.src));
      ASSERT_EQ(log.messages().size(), 1);
      EXPECT_TRUE(log.messages().front().startsWith("critical: ")) << log.messages().front().toStdString();
      for (int n = 0; n < destination.tileCount(); ++n)
        EXPECT_EQ(DataChannel::TileReadOnly(&destination, n).tile(), tiles[std::size_t(n)]) << "tile " << n;
    }
}

TEST(DownsampleRefusal, AnEmptySourceIsDoneWithoutWriting)
{
  DataChannel source(QSize(64, 64), -1), destination(QSize(32, 32), -1);
  DataChannel::Tile* zero = DataChannel::TileReadOnly(&destination, 0).tile();
  DataStorageTest::LogCapture log;
  EXPECT_TRUE(downsampleAverage(destination, source, Rect(2, 2, 2, 2), Rect(4, 4, 4, 4)));
  EXPECT_TRUE(downsamplePick(destination, source, Rect(2, 2, 2, 2), Rect(4, 4, 3, 4)));
  EXPECT_TRUE(log.messages().isEmpty());
  EXPECT_EQ(DataChannel::TileReadOnly(&destination, 0).tile(), zero);
}

} // namespace

}  // namespace file_DownsampleTest
