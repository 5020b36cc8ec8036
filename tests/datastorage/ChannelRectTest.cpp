// Rectangle operations of DataChannel (fill, uniform test, copies, region
// copies, difference regions, parallel read) and RectList::clip, checked
// against a plain element array and by tile identity.

#include "DataStorageTestSupport.h"

#include "datastorage/ConvertSamples.h"
#include "datastorage/CpuSimdLevel.h"
#include "datastorage/DataChannel.h"
#include "datastorage/UniformTilePool.h"
#include "worker/RectList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

namespace file_ChannelRectTest {

namespace {

using namespace Orbel::DataStorage;
using Orbel::RectList;
using Rect = Orbel::Detail::RectT<int>;
using Point = Orbel::Detail::PointT<int>;

DataChannel::Tile* tileOf(const DataChannel& c, int n)
{
  return DataChannel::TileReadOnly(&c, n).tile();
}

DataChannel::Tile* poolTile(int elementSize, const void* value)
{
  DataChannel::TileRef slot;
  UniformTilePool::instance()->assign(slot, elementSize, value);
  return slot.get();
}

// The channel's elements, row after row, read one by one through cursors.
template<class T>
std::vector<T> contents(const DataChannel& c)
{
  std::vector<T> out(std::size_t(c.width()) * std::size_t(c.height()));
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) {
      DataChannel::TileReadOnly r(&c, c.tileNumber(x >> 6, y >> 6));
      std::memcpy(&out[std::size_t(y) * std::size_t(c.width()) + std::size_t(x)], r.data() + c.elementOffset(x, y),
                  sizeof(T));
    }
  return out;
}

// Writes every element of the channel through write cursors: value(x, y).
template<class T, class F>
void paint(DataChannel& c, F value)
{
  for (int ty = 0; ty < c.tilesPerColumn(); ++ty)
    for (int tx = 0; tx < c.tilesPerRow(); ++tx) {
      DataChannel::TileReadWrite w(&c, c.tileNumber(tx, ty));
      for (int y = ty * 64; y < std::min(c.height(), ty * 64 + 64); ++y)
        for (int x = tx * 64; x < std::min(c.width(), tx * 64 + 64); ++x) {
          const T v = value(x, y);
          std::memcpy(w.data() + c.elementOffset(x, y), &v, sizeof(T));
        }
    }
}

// A channel with data tiles, uniform tiles and a partly painted tile.
DataChannel patterned(QSize size, unsigned seed)
{
  DataChannel c(size, -1);
  std::mt19937 rng(seed);
  paint<std::uint8_t>(c, [&](int, int) { return std::uint8_t(rng()); });
  const std::uint8_t seven = 7;
  c.fill(Rect(64, 64, 128, 128), &seven);
  c.fill(Rect(0, 128, 64, 192), nullptr);
  return c;
}

template<class T>
T at(const std::vector<T>& v, int width, int x, int y)
{
  return v[std::size_t(y) * std::size_t(width) + std::size_t(x)];
}

} // namespace

// ---------------------------------------------------------------------------
// fill

TEST(ChannelFill, ZeroOnANewChannelKeepsThePoolTile)
{
  DataChannel c(QSize(130, 70), -1);
  DataChannel::Tile* zero = tileOf(c, 0);
  c.fill(Rect(0, 0, 130, 70), nullptr);
  const std::uint8_t z = 0;
  c.fill(Rect(3, 3, 9, 9), &z); // partial, but the tile holds 0 already
  for (int n = 0; n < c.tileCount(); ++n)
    EXPECT_EQ(tileOf(c, n), zero) << n;
}

TEST(ChannelFill, PartOfATileIsWrittenAndTested)
{
  DataChannel c(QSize(100, 70), -1);
  const std::uint8_t five = 5;
  c.fill(Rect(10, 10, 20, 20), &five);
  EXPECT_FALSE(c.isTileUniform(0));
  for (int n = 1; n < 4; ++n)
    EXPECT_EQ(tileOf(c, n), poolTile(1, nullptr));
  const auto v = contents<std::uint8_t>(c);
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 100; ++x)
      ASSERT_EQ(at(v, 100, x, y), (x >= 10 && x < 20 && y >= 10 && y < 20) ? 5 : 0) << x << "," << y;

  std::uint8_t out = 0;
  EXPECT_TRUE(c.isUniform(Rect(10, 10, 20, 20), &out));
  EXPECT_EQ(out, 5);
  EXPECT_FALSE(c.isUniform(&out));
}

TEST(ChannelFill, CoveredTilesBecomePoolTilesEdgesIncluded)
{
  struct Row
  {
    const char* name;
    Rect rect;
  };
  const Row rows[] = {{"exact", Rect(0, 0, 100, 70)}, {"beyond every side", Rect(-5, -5, 1000, 1000)}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DataChannel c(QSize(100, 70), -2);
    const std::uint16_t v = 4321;
    c.fill(row.rect, &v);
    for (int n = 0; n < 4; ++n)
      EXPECT_EQ(tileOf(c, n), poolTile(2, &v)) << n;
  }
}

TEST(ChannelFill, EqualFillsOfTwoChannelsShareOneTile)
{
  DataChannel a(QSize(64, 64), -2), b(QSize(200, 200), -2);
  const std::uint16_t v = 0xBEEF;
  a.fill(Rect(0, 0, 64, 64), &v);
  b.fill(Rect(64, 64, 128, 128), &v);
  EXPECT_EQ(tileOf(a, 0), tileOf(b, b.tileNumber(1, 1)));
}

TEST(ChannelFill, ATileHoldingTheValueIsLeftAlone)
{
  DataChannel c(QSize(64, 64), -1);
  const std::uint8_t v = 9;
  c.fill(Rect(0, 0, 64, 64), &v);
  DataChannel::Tile* before = tileOf(c, 0);
  c.fill(Rect(3, 3, 9, 9), &v);
  EXPECT_EQ(tileOf(c, 0), before);
}

TEST(ChannelFill, AnEmptyChannelIsZeroByZero)
{
  DataChannel c;
  EXPECT_EQ(c.size(), QSize(0, 0));
  const std::uint8_t v = 1;
  c.fill(Rect(0, 0, 10, 10), &v);
  EXPECT_EQ(c.tileCount(), 0);
  RectList l;
  c.collectDifferences(DataChannel(QSize(0, 0), -1), l);
  EXPECT_TRUE(l.isEmpty());
}

TEST(ChannelFill, EmptyOrOutsideRectanglesDoNothing)
{
  DataChannel c(QSize(64, 64), -1);
  DataChannel::Tile* zero = tileOf(c, 0);
  const std::uint8_t v = 1;
  c.fill(Rect(10, 10, 10, 30), &v);
  c.fill(Rect(64, 0, 100, 64), &v);
  c.fill(Rect(-20, -20, 0, 0), &v);
  EXPECT_EQ(tileOf(c, 0), zero);
}

// ---------------------------------------------------------------------------
// isUniform

TEST(ChannelIsUniform, WalksUniformAndPartlyCoveredTiles)
{
  DataChannel c(QSize(192, 128), -1);
  const std::uint8_t seven = 7, eight = 8;
  c.fill(Rect(0, 0, 192, 128), &seven);
  c.fill(Rect(130, 0, 140, 10), &eight); // tile (2, 0) becomes a data tile

  std::uint8_t out = 0;
  EXPECT_TRUE(c.isUniform(Rect(0, 0, 130, 128), &out));
  EXPECT_EQ(out, 7);
  out = 0;
  EXPECT_TRUE(c.isUniform(Rect(100, 20, 192, 128), &out)); // misses the 8s
  EXPECT_EQ(out, 7);
  EXPECT_FALSE(c.isUniform(Rect(100, 0, 135, 5), &out));
  out = 0;
  EXPECT_TRUE(c.isUniform(Rect(131, 1, 139, 9), &out)); // only the 8s
  EXPECT_EQ(out, 8);
  EXPECT_FALSE(c.isUniform(nullptr));

  // Uniform tiles of different values.
  c.fill(Rect(64, 64, 128, 128), &eight);
  EXPECT_FALSE(c.isUniform(Rect(0, 64, 128, 128), nullptr));
  EXPECT_TRUE(c.isUniform(Rect(60, 70, 60, 70), &out)); // empty: the corner's value
  EXPECT_EQ(out, 7);
  EXPECT_TRUE(c.isUniform(Rect(64, 64, 64, 64), &out));
  EXPECT_EQ(out, 8);
}

TEST(ChannelIsUniform, ComparesBitsNotNumbers)
{
  DataChannel c(QSize(128, 64), -3);
  const float plus = 0.0f, minus = -0.0f;
  c.fill(Rect(0, 0, 64, 64), &plus);
  c.fill(Rect(64, 0, 128, 64), &minus);
  EXPECT_FALSE(c.isUniform(nullptr));
  c.fill(Rect(64, 0, 80, 64), &plus);
  EXPECT_FALSE(c.isUniform(Rect(60, 0, 81, 64), nullptr));
  EXPECT_TRUE(c.isUniform(Rect(60, 0, 80, 64), nullptr));
}

TEST(ChannelIsUniform, WideElementsCompareBytes)
{
  DataChannel c(QSize(100, 100), 3); // 3-byte opaque elements
  const unsigned char v[3] = {1, 2, 3};
  c.fill(Rect(0, 0, 70, 70), v);
  unsigned char out[3] = {};
  EXPECT_TRUE(c.isUniform(Rect(0, 0, 70, 70), out));
  EXPECT_EQ(std::memcmp(out, v, 3), 0);
  EXPECT_FALSE(c.isUniform(Rect(0, 0, 71, 70), out));
}

// ---------------------------------------------------------------------------
// copyFrom

TEST(ChannelCopy, AlignedWholeTilesAreShared)
{
  const DataChannel src = patterned(QSize(256, 256), 1);
  DataChannel dst(QSize(256, 256), -1);
  dst.copyFrom(src, Rect(64, 0, 192, 128), Point(0, 64));
  for (int ty = 0; ty < 2; ++ty)
    for (int tx = 0; tx < 2; ++tx)
      EXPECT_EQ(tileOf(dst, dst.tileNumber(tx, ty + 1)), tileOf(src, src.tileNumber(tx + 1, ty))) << tx << "," << ty;

  // Moved back into place, the tiles compare equal by identity.
  DataChannel back(src);
  const std::uint8_t one = 1;
  back.fill(Rect(0, 0, 256, 256), &one);
  back.copyFrom(src, Rect(64, 0, 192, 128), Point(64, 0));
  RectList diff;
  back.collectDifferences(src, diff);
  for (const Rect& r : diff.rects)
    EXPECT_TRUE(r.intersected(Rect(64, 0, 192, 128)).isEmpty())
        << r.left << "," << r.top << "," << r.right << "," << r.bottom;
}

TEST(ChannelCopy, UnalignedCopiesWriteElements)
{
  const DataChannel src = patterned(QSize(256, 256), 2);
  DataChannel dst(QSize(256, 256), -1);
  const std::uint8_t three = 3;
  dst.fill(Rect(0, 0, 256, 256), &three);
  dst.copyFrom(src, Rect(64, 0, 192, 128), Point(1, 0));

  for (int n = 0; n < dst.tileCount(); ++n)
    for (int m = 0; m < src.tileCount(); ++m)
      ASSERT_NE(tileOf(dst, n), tileOf(src, m)) << n << " shares " << m;
  const auto s = contents<std::uint8_t>(src);
  const auto d = contents<std::uint8_t>(dst);
  for (int y = 0; y < 256; ++y)
    for (int x = 0; x < 256; ++x) {
      const bool inside = x >= 1 && x < 129 && y < 128;
      ASSERT_EQ(at(d, 256, x, y), inside ? at(s, 256, x + 63, y) : 3) << x << "," << y;
    }
  // Source tile (1, 1) is uniform 7: its piece became a fill of 7s.
  std::uint8_t out = 0;
  EXPECT_TRUE(dst.isUniform(Rect(1, 64, 65, 128), &out));
  EXPECT_EQ(out, 7);
}

// Every byte of every tile from the generator, through write cursors.
void paintBytes(DataChannel& c, std::mt19937& rng)
{
  for (int n = 0; n < c.tileCount(); ++n) {
    DataChannel::TileReadWrite w(&c, n);
    for (int i = 0; i < DataChannel::TileElements * c.elementSize(); ++i)
      w.data()[i] = std::uint8_t(rng());
  }
}

// The channel's elements as bytes, row after row.
std::vector<std::uint8_t> bytesOf(const DataChannel& c)
{
  const std::size_t row = std::size_t(c.width()) * std::size_t(c.elementSize());
  std::vector<std::uint8_t> out(row * std::size_t(c.height()));
  getData(c, Rect(0, 0, c.width(), c.height()), out.data(), std::uint32_t(row));
  return out;
}

// Rows of destination tiles streamed past the cache (large copies) or
// stored plainly (small ones), for the copies of a test.
class StreamedCopies
{
public:
  explicit StreamedCopies(bool on) { DataChannel::setStreamedCopyBytes(on ? 1 : SIZE_MAX); }
  ~StreamedCopies() { DataChannel::setStreamedCopyBytes(0); }
  StreamedCopies(const StreamedCopies&) = delete;
  StreamedCopies& operator=(const StreamedCopies&) = delete;
};

TEST(ChannelCopy, EveryShiftOfEveryElementSizeAgainstAPlainCopy)
{
  // Whole destination tiles of a same-type copy are assembled from the two
  // to four source tiles they straddle; each shift in x puts the seam of
  // the source rows at another byte of a row. The source mixes a uniform
  // tile, a zero tile and data tiles. The destination is a new channel (its
  // tiles all the pool's zero tile, which whole rows of overwritten tiles
  // give up at once), a copy of another channel sharing every tile with it
  // (which must keep them as they were), or such a copy with every other
  // tile its own, written in place. Each with rows streamed past the cache
  // and stored plainly.
  struct Shift
  {
    int dx, dy;
  };
  std::vector<Shift> shifts;
  for (int d = -64; d <= 64; ++d) {
    for (int other : {0, 43})
      shifts.push_back({d, other});
    shifts.push_back({37, d});
  }
  enum Destination
  {
    NewChannel,
    SharedCopy,
    HalfOwnCopy
  };
  struct Case
  {
    const char* name;
    Destination destination;
    bool streamed;
  };
  const Case cases[] = {
    {"new channel, plain rows", NewChannel, false},   {"new channel, streamed rows", NewChannel, true},
    {"shared copy, plain rows", SharedCopy, false},   {"shared copy, streamed rows", SharedCopy, true},
    {"half own copy, plain rows", HalfOwnCopy, false}, {"half own copy, streamed rows", HalfOwnCopy, true},
  };
  const QSize size(320, 192);
  const Rect rect(3, 5, 317, 190);
  for (ElementType type : {ElementTypes::UInt8, ElementTypes::UInt16, ElementTypes::Float32, ElementTypes::Float64,
                           ElementType(3)}) {
    SCOPED_TRACE(type);
    std::mt19937 rng(unsigned(10 - type));
    DataChannel src(size, type);
    paintBytes(src, rng);
    std::vector<unsigned char> seven(std::size_t(src.elementSize()), 7);
    src.fill(Rect(128, 64, 192, 128), seven.data());
    src.fill(Rect(0, 128, 64, 192), nullptr);
    const auto s = bytesOf(src);
    DataChannel base(size, type);
    paintBytes(base, rng);
    const auto before = bytesOf(base);
    const std::size_t e = std::size_t(src.elementSize());
    const std::size_t row = std::size_t(size.width()) * e;
    const std::vector<unsigned char> zero(e, 0);
    DataChannel::Tile* const zeroTile = poolTile(int(e), zero.data());

    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      const StreamedCopies streaming(c.streamed);
      for (const Shift& shift : shifts) {
        SCOPED_TRACE(::testing::Message() << "shift " << shift.dx << ", " << shift.dy);
        const int zeroReferences = zeroTile->references();
        {
          DataChannel dst = c.destination == NewChannel ? DataChannel(size, type) : DataChannel(base);
          if (c.destination == HalfOwnCopy)
            for (int n = 0; n < dst.tileCount(); n += 2) {
              const DataChannel::TileReadWrite own(&dst, n);
            }
          dst.copyFrom(src, rect, Point(rect.left + shift.dx, rect.top + shift.dy));
          auto expected = c.destination == NewChannel ? std::vector<std::uint8_t>(before.size(), 0) : before;
          const int x0 = std::max(rect.left, -shift.dx), x1 = std::min(rect.right, size.width() - shift.dx);
          for (int y = std::max(rect.top, -shift.dy); y < std::min(rect.bottom, size.height() - shift.dy); ++y)
            std::memcpy(&expected[std::size_t(y + shift.dy) * row + std::size_t(x0 + shift.dx) * e],
                        &s[std::size_t(y) * row + std::size_t(x0) * e], std::size_t(x1 - x0) * e);
          ASSERT_EQ(bytesOf(dst), expected);
        }
        // Every reference the copy took of the zero tile was given back.
        ASSERT_EQ(zeroTile->references(), zeroReferences);
      }
    }
    EXPECT_EQ(bytesOf(base), before);
  }
}

TEST(ChannelCopy, StreamedCopiesOnThreadsEqualTheCopyOnOneThread)
{
  // Threads copy one source, each into a new channel of its own, with rows
  // streamed past the cache; what the main thread reads after they end is
  // what one thread's copy wrote.
  const QSize size(448, 320);
  std::mt19937 rng(5);
  DataChannel src(size, ElementTypes::UInt8);
  paintBytes(src, rng);
  const Rect rect(0, 0, 440, 300);
  const Point to(7, 13);
  const StreamedCopies streaming(true);
  DataChannel alone(size, ElementTypes::UInt8);
  alone.copyFrom(src, rect, to);
  const auto expected = bytesOf(alone);
  constexpr int kThreads = 4;
  std::vector<DataChannel> copies(kThreads, DataChannel(size, ElementTypes::UInt8));
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i)
    threads.emplace_back([&, i] { copies[std::size_t(i)].copyFrom(src, rect, to); });
  for (std::thread& t : threads)
    t.join();
  for (int i = 0; i < kThreads; ++i)
    EXPECT_EQ(bytesOf(copies[std::size_t(i)]), expected) << "thread " << i;
}

TEST(ChannelCopy, ShiftedCopiesLeaveTheTileStatesOfThePlainPath)
{
  // The shifted copy joins whole destination tiles a tile row at a time;
  // the plain path (scalar) writes each piece through its own cursor. Both
  // must leave every destination tile in the same state: pending where its
  // first and last 64 bytes came out constant, data where they differ, and
  // uniform on the next query only where the whole tile is. The sources are
  // data tiles of 9s with one odd element each (so that every destination
  // tile is joined, none falls back to a fill): in every other source tile (a
  // checkerboard) where the copy at the shift carries it into a destination
  // tile's first row, last row or middle, in the others at a place it
  // carries into the same tile as its right neighbour's, so that some
  // destination tiles are all 9s. Two channels are walked together.
  struct Row
  {
    const char* name;
    int x, y;           // the odd element of every other source tile, tile-local
    int otherX, otherY; // that of the others
  };
  const Row rows[] = {
    {"odd element in a destination tile's middle", 30, 30, 62, 40},
    {"odd element in a destination tile's first row", 30, 61, 30, 30},
    {"odd element in a destination tile's last row", 30, 60, 62, 40},
  };
  const Point shift(2, 3);
  const QSize size(320, 256);
  for (ElementType type : {ElementTypes::UInt8, ElementTypes::UInt16, ElementTypes::Float32}) {
    for (const Row& row : rows) {
      SCOPED_TRACE(::testing::Message() << row.name << ", type " << type);
      const std::size_t e = std::size_t(elementSize(type));
      DataChannel src[2] = {DataChannel(size, type), DataChannel(size, type)};
      for (int k = 0; k < 2; ++k)
        for (int n = 0; n < src[k].tileCount(); ++n) {
          DataChannel::TileReadWrite w(&src[k], n);
          std::memset(w.data(), 9, DataChannel::TileElements * e);
          const int tx = n % src[k].tilesPerRow(), ty = n / src[k].tilesPerRow();
          const bool first = (tx + ty) % 2 == 0;
          const int x = first ? row.x : row.otherX, y = first ? row.y : row.otherY;
          w.data()[(std::size_t(y) * 64 + std::size_t(x)) * e] = std::uint8_t(k + 1);
        }
      auto copy = [&](bool scalar, DataChannel* dst) {
        setScalarPathForced(scalar);
        const DataChannel::CopyPair pairs[] = {{&dst[0], &src[0]}, {&dst[1], &src[1]}};
        DataChannel::copyChannelsFrom(pairs, 2, Rect(0, 0, 320, 256), shift, DataChannel::Walk::Together);
        setScalarPathForced(false);
      };
      DataChannel plain[2] = {DataChannel(size, type), DataChannel(size, type)};
      copy(true, plain);
      // Joined with rows stored plainly and streamed past the cache.
      for (bool streamed : {false, true}) {
        SCOPED_TRACE(streamed ? "streamed rows" : "plain rows");
        DataChannel joined[2] = {DataChannel(size, type), DataChannel(size, type)};
        {
          const StreamedCopies streaming(streamed);
          copy(false, joined);
        }
        for (int k = 0; k < 2; ++k) {
          // The states first: a read resolves pending tests.
          for (int n = 0; n < plain[k].tileCount(); ++n) {
            SCOPED_TRACE(::testing::Message() << "channel " << k << ", tile " << n);
            EXPECT_EQ(tileOf(joined[k], n)->storedState(), tileOf(plain[k], n)->storedState());
            EXPECT_EQ(joined[k].isTileUniform(n), plain[k].isTileUniform(n));
            EXPECT_EQ(tileOf(joined[k], n) == tileOf(plain[k], n), plain[k].isTileUniform(n));
          }
          EXPECT_EQ(bytesOf(joined[k]), bytesOf(plain[k]));
        }
      }
      // The fixture reaches the all-9s case (the pool's tile of 9) and a
      // destination tile that holds data.
      const std::vector<unsigned char> nine(e, 9);
      DataChannel::Tile* const pooled = poolTile(int(e), nine.data());
      bool sawPooled = false, sawData = false;
      for (int n = 0; n < plain[0].tileCount(); ++n) {
        sawPooled |= tileOf(plain[0], n) == pooled;
        sawData |= !plain[0].isTileUniform(n);
      }
      EXPECT_TRUE(sawPooled);
      EXPECT_TRUE(sawData);
    }
  }
}

TEST(ChannelCopy, ClippedOnBothSidesAgainstAnArrayModel)
{
  struct Row
  {
    const char* name;
    QSize srcSize, dstSize;
    Rect rect;
    Point to;
  };
  const Row rows[] = {
    {"source rect beyond the source's left and top", QSize(150, 130), QSize(200, 200), Rect(-10, -20, 90, 60),
     Point(30, 40)},
    {"destination beyond its right and bottom", QSize(150, 130), QSize(100, 90), Rect(5, 7, 150, 130), Point(50, 45)},
    {"destination point negative", QSize(150, 130), QSize(100, 90), Rect(0, 0, 150, 130), Point(-33, -64)},
    {"wholly outside the destination", QSize(150, 130), QSize(100, 90), Rect(0, 0, 50, 50), Point(100, 0)},
    {"wholly outside the source", QSize(150, 130), QSize(100, 90), Rect(150, 0, 200, 50), Point(0, 0)},
    {"empty", QSize(150, 130), QSize(100, 90), Rect(10, 10, 10, 50), Point(0, 0)},
    {"aligned, edge tiles of both", QSize(130, 130), QSize(130, 130), Rect(0, 64, 130, 130), Point(0, 0)},
    // The shift is beyond 32 bits: done in 32 it wraps to -100 and writes.
    {"shift of 2^32 - 100 across", QSize(150, 130), QSize(100, 90), Rect(INT_MIN + 99, 0, 150, 64),
     Point(INT_MAX, 0)},
    {"shift of 2^32 - 64 down", QSize(150, 130), QSize(100, 90), Rect(0, INT_MIN + 63, 64, 130),
     Point(0, INT_MAX)},
    {"shift of -(2^32 - 30) back", QSize(150, 130), QSize(100, 90), Rect(INT_MAX - 29, 0, INT_MAX, 10),
     Point(INT_MIN + 1, 0)},
    {"far destination point, near source", QSize(150, 130), QSize(100, 90), Rect(0, 0, 150, 130),
     Point(INT_MAX - 20, INT_MIN + 5)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const DataChannel src = patterned(row.srcSize, 3);
    DataChannel dst = patterned(row.dstSize, 4);
    const auto s = contents<std::uint8_t>(src);
    auto expected = contents<std::uint8_t>(dst);
    // Source elements inside the rectangle, each to its place, in 64 bits.
    for (int y = std::max(row.rect.top, 0); y < std::min(row.rect.bottom, src.height()); ++y)
      for (int x = std::max(row.rect.left, 0); x < std::min(row.rect.right, src.width()); ++x) {
        const long long dx = (long long)row.to.x + x - row.rect.left;
        const long long dy = (long long)row.to.y + y - row.rect.top;
        if (dx < 0 || dy < 0 || dx >= dst.width() || dy >= dst.height())
          continue;
        expected[std::size_t(dy) * std::size_t(dst.width()) + std::size_t(dx)] = at(s, src.width(), x, y);
      }
    dst.copyFrom(src, row.rect, row.to);
    EXPECT_EQ(contents<std::uint8_t>(dst), expected);
  }
}

TEST(ChannelCopy, ConvertsElementTypes)
{
  DataChannel src(QSize(128, 64), -1);
  paint<std::uint8_t>(src, [](int x, int y) { return std::uint8_t(x + y); });
  const std::uint8_t v = 200;
  src.fill(Rect(64, 0, 128, 64), &v);

  DataChannel f(QSize(128, 64), -3);
  f.copyFrom(src, Rect(0, 0, 128, 64), Point(0, 0));
  DataChannel w(QSize(128, 64), -2);
  w.copyFrom(src, Rect(0, 0, 128, 64), Point(0, 0));
  const float k = 1.0f / 255.0f;
  const auto fv = contents<float>(f);
  const auto wv = contents<std::uint16_t>(w);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 128; ++x) {
      const unsigned s = x < 64 ? unsigned(std::uint8_t(x + y)) : 200u;
      ASSERT_EQ(at(fv, 128, x, y), float(s) * k) << x << "," << y;
      ASSERT_EQ(at(wv, 128, x, y), s * 257u) << x << "," << y;
    }
  EXPECT_TRUE(f.isTileUniform(1)); // a uniform source tile stays one
}

TEST(ChannelCopy, WithinOneChannelReadsTheOldContent)
{
  struct Row
  {
    const char* name;
    Rect rect;
    Point to;
  };
  const Row rows[] = {{"down and right, overlapping", Rect(0, 0, 150, 150), Point(13, 70)},
                      {"up and left, overlapping", Rect(13, 70, 200, 200), Point(0, 0)},
                      {"aligned by whole tiles", Rect(0, 0, 128, 128), Point(64, 64)}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DataChannel c = patterned(QSize(200, 200), 5);
    const auto before = contents<std::uint8_t>(c);
    auto expected = before;
    for (int y = row.rect.top; y < row.rect.bottom; ++y)
      for (int x = row.rect.left; x < row.rect.right; ++x) {
        const int dx = row.to.x + x - row.rect.left, dy = row.to.y + y - row.rect.top;
        if (dx < 200 && dy < 200)
          expected[std::size_t(dy) * 200 + std::size_t(dx)] = at(before, 200, x, y);
      }
    c.copyFrom(c, row.rect, row.to);
    EXPECT_EQ(contents<std::uint8_t>(c), expected);
  }
}

TEST(ChannelCopy, RefusedConversionLeavesTheDestination)
{
  // A part of a tile, and whole tiles at a shift (pieces written from two
  // source tiles and more).
  for (const Rect& rect : {Rect(0, 0, 10, 10), Rect(0, 0, 128, 128)}) {
    SCOPED_TRACE(rect.right);
    DataStorageTest::LogCapture log;
    DataChannel src(QSize(200, 200), 3);
    const unsigned char v[3] = {1, 2, 3};
    src.fill(Rect(0, 0, 200, 200), v);
    DataChannel dst(QSize(200, 200), -1);
    const std::uint8_t nine = 9;
    dst.fill(Rect(0, 0, 200, 200), &nine);
    dst.copyFrom(src, rect, Point(rect.right == 10 ? 0 : 64 + 5, 64 + 3));
    std::uint8_t out = 0;
    EXPECT_TRUE(dst.isUniform(&out));
    EXPECT_EQ(out, 9);
    EXPECT_FALSE(log.messages().isEmpty());
  }
}

TEST(ChannelCopy, ConvertingCopiesOverwriteWholeTilesAndKeepTheRestOfPartOnes)
{
  // 8-bit elements into 16-bit tiles that a second channel shares, or that
  // are the pool's zero tile of a new channel: whole destination tiles come
  // from the source alone, tiles the rectangle cuts keep their other
  // elements, and the sharing channel keeps all of its own.
  struct Row
  {
    const char* name;
    bool freshDestination;
    Rect rect;
    Point to;
  };
  const Row rows[] = {
    {"shared tiles, shifted off the grid", false, Rect(3, 5, 190, 180), Point(40, 21)},
    {"shared tiles, on the grid", false, Rect(0, 0, 192, 128), Point(64, 64)},
    {"new channel, shifted off the grid", true, Rect(3, 5, 190, 180), Point(40, 21)},
    {"one whole tile from four", false, Rect(17, 33, 81, 97), Point(64, 64)},
  };
  const QSize size(260, 200);
  const DataChannel src = patterned(size, 6);
  const auto s = contents<std::uint8_t>(src);
  DataChannel base(size, -2);
  std::mt19937 rng(7);
  paint<std::uint16_t>(base, [&](int, int) { return std::uint16_t(rng()); });
  const auto before = contents<std::uint16_t>(base);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    DataChannel dst = row.freshDestination ? DataChannel(size, -2) : DataChannel(base);
    auto expected = row.freshDestination ? std::vector<std::uint16_t>(before.size(), 0) : before;
    for (int y = row.rect.top; y < row.rect.bottom; ++y)
      for (int x = row.rect.left; x < row.rect.right; ++x) {
        const int dx = row.to.x + x - row.rect.left, dy = row.to.y + y - row.rect.top;
        if (dx < size.width() && dy < size.height())
          expected[std::size_t(dy) * std::size_t(size.width()) + std::size_t(dx)] =
            std::uint16_t(at(s, size.width(), x, y) * 257u);
      }
    dst.copyFrom(src, row.rect, row.to);
    EXPECT_EQ(contents<std::uint16_t>(dst), expected);
    EXPECT_EQ(contents<std::uint16_t>(base), before);
  }
}

TEST(ChannelCopyRegions, FarOffsetsCopyNothing)
{
  // Member minus offset is far outside the source; done in 32 bits it wraps
  // into it.
  const DataChannel src = patterned(QSize(150, 150), 6);
  for (const Point offset : {Point(INT_MAX, 0), Point(0, INT_MAX), Point(INT_MIN + 10, INT_MIN + 10)}) {
    DataChannel dst(QSize(200, 200), -1);
    RectList regions;
    regions.add(Rect(INT_MIN, INT_MIN, INT_MIN + 100, INT_MIN + 100));
    regions.add(Rect(INT_MAX - 100, INT_MAX - 100, INT_MAX, INT_MAX));
    regions.add(Rect(0, 0, 200, 200));
    dst.copyRegionsFrom(regions, src, offset);
    const auto d = contents<std::uint8_t>(dst);
    EXPECT_EQ(std::count(d.begin(), d.end(), 0), 200 * 200) << offset.x << ", " << offset.y;
  }
}

TEST(ChannelCopyRegions, EachMemberFromItsOffsetSource)
{
  const DataChannel src = patterned(QSize(150, 150), 6);
  DataChannel dst(QSize(200, 200), -1);
  RectList regions;
  regions.add(Rect(10, 10, 60, 40));
  regions.add(Rect(100, 100, 200, 200)); // reaches beyond the source
  regions.add(Rect(0, 150, 5, 160));     // source rect lies at negative x
  const Point offset(-20, 30);           // destination minus source
  dst.copyRegionsFrom(regions, src, offset);

  const auto s = contents<std::uint8_t>(src);
  const auto d = contents<std::uint8_t>(dst);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      const int sx = x - offset.x, sy = y - offset.y;
      bool listed = false;
      for (const Rect& r : regions.rects)
        listed |= r.contains(x, y);
      const bool copied = listed && sx >= 0 && sy >= 0 && sx < 150 && sy < 150;
      ASSERT_EQ(at(d, 200, x, y), copied ? at(s, 150, sx, sy) : 0) << x << "," << y;
    }
}

// ---------------------------------------------------------------------------
// collectDifferences

TEST(ChannelDifferences, ByTileIdentity)
{
  DataChannel a = patterned(QSize(100, 70), 7);
  DataChannel copy(a);
  RectList l;
  a.collectDifferences(copy, l);
  a.collectDifferences(a, l);
  EXPECT_TRUE(l.isEmpty());

  {
    DataChannel::TileReadWrite w(&copy, 1); // written, though with the same bytes
  }
  copy.collectDifferences(a, l);
  ASSERT_EQ(l.rects.size(), 1u);
  EXPECT_EQ(l.rects[0], Rect(64, 0, 100, 64)); // clipped to the channel

  // Pooled tiles of equal value are the same object.
  DataChannel b(QSize(100, 70), -1), c(QSize(100, 70), -1);
  const std::uint8_t v = 3;
  b.fill(Rect(0, 0, 100, 70), &v);
  c.fill(Rect(0, 0, 64, 64), &v);
  RectList l2;
  b.collectDifferences(c, l2);
  // Tiles 1, 2 and 3 differ; add() joins 1 and 3, the clip walks backwards.
  ASSERT_EQ(l2.rects.size(), 2u);
  EXPECT_EQ(l2.rects[0], Rect(64, 0, 100, 70));
  EXPECT_EQ(l2.rects[1], Rect(0, 64, 64, 70));
}

TEST(ChannelDifferences, SizesAndAWholeList)
{
  DataChannel a(QSize(100, 70), -1), b(QSize(100, 71), -1);
  RectList l;
  a.collectDifferences(b, l);
  ASSERT_EQ(l.rects.size(), 1u);
  EXPECT_EQ(l.rects[0], Rect(0, 0, 100, 70));

  DataChannel c = patterned(QSize(100, 70), 8);
  a.collectDifferences(c, l); // the list already covers the whole channel
  ASSERT_EQ(l.rects.size(), 1u);
  EXPECT_EQ(l.rects[0], Rect(0, 0, 100, 70));
}

// ---------------------------------------------------------------------------
// RectList::clip

TEST(RectListClip, Cases)
{
  RectList l;
  l.add(Rect(0, 0, 100, 100));
  l.add(Rect(200, 200, 300, 300));
  l.clip(Rect(0, 0, 150, 150));
  ASSERT_EQ(l.rects.size(), 1u);
  EXPECT_EQ(l.rects[0], Rect(0, 0, 100, 100));
  EXPECT_EQ(l.bounds(), Rect(0, 0, 100, 100));

  l.clip(Rect(5, 5, 5, 50));
  EXPECT_TRUE(l.isEmpty());
  EXPECT_FALSE(l.stale);
  EXPECT_EQ(l.bounds(), Rect(0, 0, 0, 0));

  RectList none;
  none.clip(Rect(0, 0, 10, 10));
  EXPECT_TRUE(none.isEmpty());

  // Members are taken from the last to the first.
  RectList order;
  order.add(Rect(0, 0, 10, 10));
  order.add(Rect(20, 20, 30, 30));
  order.clip(Rect(5, 5, 25, 25));
  ASSERT_EQ(order.rects.size(), 2u);
  EXPECT_EQ(order.rects[0], Rect(20, 20, 25, 25));
  EXPECT_EQ(order.rects[1], Rect(5, 5, 10, 10));
}

// ---------------------------------------------------------------------------
// getData

TEST(ChannelGetData, ReadsRowsAtTheStride)
{
  const DataChannel c = patterned(QSize(300, 260), 9);
  const auto all = contents<std::uint8_t>(c);
  struct Row
  {
    const char* name;
    Rect rect;
  };
  const Row rows[] = {{"one element", Rect(0, 0, 1, 1)},
                      {"four tiles", Rect(60, 60, 70, 70)},
                      {"many tiles in parallel", Rect(3, 5, 300, 260)},
                      {"uniform tiles", Rect(64, 64, 128, 192)}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int w = row.rect.width(), h = row.rect.height();
    const std::uint32_t stride = std::uint32_t(w + 7);
    std::vector<std::uint8_t> buf(std::size_t(stride) * std::size_t(h), 0xEE);
    getData(c, row.rect, buf.data(), stride);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < int(stride); ++x) {
        const std::uint8_t want = x < w ? at(all, 300, row.rect.left + x, row.rect.top + y) : 0xEE;
        ASSERT_EQ(buf[std::size_t(y) * stride + std::size_t(x)], want) << x << "," << y;
      }
  }
}

TEST(ChannelGetData, SixteenBitElements)
{
  DataChannel c(QSize(130, 70), -2);
  paint<std::uint16_t>(c, [](int x, int y) { return std::uint16_t(x * 1000 + y); });
  std::vector<std::uint16_t> buf(std::size_t(130) * 70);
  getData(c, Rect(0, 0, 130, 70), buf.data(), 130 * 2);
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 130; ++x)
      ASSERT_EQ(buf[std::size_t(y) * 130 + std::size_t(x)], std::uint16_t(x * 1000 + y));
}

}  // namespace file_ChannelRectTest
