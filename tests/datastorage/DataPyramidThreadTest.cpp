// Readers on several threads deriving overlapping tiles of the same pyramid
// levels while the owner edits the active level and marks (run under
// ThreadSanitizer too): reads after the last edit must equal what a single
// thread derives from the final image.

#include "DataPyramidTestSupport.h"
#include "DataStorageTestSupport.h"

#include "datastorage/DataPalette.h"
#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

namespace file_DataPyramidThreadTest {

namespace {

using namespace Orbel::DataStorage;
using namespace PyramidTest;

constexpr int kReaders = 4;

// The tile-parallel paths on the calling thread alone for one scope.
class OneTileWorker
{
public:
  OneTileWorker() : previous_(tileWorkers()) { setTileWorkers(1); }
  ~OneTileWorker() { setTileWorkers(previous_); }
  OneTileWorker(const OneTileWorker&) = delete;
  OneTileWorker& operator=(const OneTileWorker&) = delete;

private:
  unsigned previous_;
};

Rect randomRect(std::mt19937& rng, int width, int height, int largest = 150)
{
  const int x0 = int(rng() % unsigned(width));
  const int y0 = int(rng() % unsigned(height));
  const int x1 = x0 + 1 + int(rng() % unsigned(std::min(width - x0, largest)));
  const int y1 = y0 + 1 + int(rng() % unsigned(std::min(height - y0, largest)));
  return Rect(x0, y0, x1, y1);
}

// Readers take rectangles of up to `largest` pixels of the derived levels
// while the owner edits; large ones are derived on the jobs pool.
void readWhileEditing(const QSize& size, int levelCount, int largest)
{
  DataPyramid pyramid(randomPlane(size, ChannelSets::RGBA, ElementTypes::UInt8, 71));
  const int levels = pyramid.levelCount();
  ASSERT_EQ(levelCount, levels);
  const PixelPlane patch = randomPlane(QSize(120, 90), ChannelSets::RGBA, ElementTypes::UInt8, 73);

  std::atomic<bool> editsDone{false};
  std::vector<std::vector<Bytes>> finalReads(kReaders);
  std::vector<std::thread> readers;
  for (int t = 0; t < kReaders; ++t)
    readers.emplace_back([&, t] {
      std::mt19937 rng(100u + unsigned(t));
      Bytes buffer;
      while (!editsDone.load(std::memory_order_acquire)) {
        const int i = 1 + int(rng() % unsigned(levels - 1));
        DataPyramid::Level& level = pyramid.level(i);
        const Rect r = randomRect(rng, level.width(), level.height(), largest);
        if (rng() % 4 == 0) {
          // A channel held while others rebuild its tiles.
          const DataChannel::ptr_t c = level.channel(r, ChannelIds::Green);
          DataChannel::TileReadOnly reader(c.get(), c->tileNumber(r.left / 64, r.top / 64));
          volatile unsigned char sink = reader.data() ? reader.data()[0] : 0;
          (void)sink;
        } else {
          buffer.assign(std::size_t(r.width()) * std::size_t(r.height()) * 4, 0);
          level.getData(r, buffer.data(), 0, bgra8());
        }
      }
      // After the last edit: every derived level in full, together with the
      // other readers.
      for (int i = 1; i < levels; ++i)
        finalReads[std::size_t(t)].push_back(readLevel(pyramid, i, bgra8()));
    });

  std::mt19937 rng(7);
  for (int edit = 0; edit < 400; ++edit) {
    const Rect r = randomRect(rng, size.width(), size.height());
    if (edit % 3 == 0) {
      pyramid.setData(patch, ChannelSets::RGBA, Rect(0, 0, 120, 90), Point(r.left, r.top));
    } else {
      const std::uint8_t pixel[4] = {std::uint8_t(rng()), std::uint8_t(rng()), std::uint8_t(rng()),
                                     std::uint8_t(rng())};
      pyramid.fillRegions(regionOf(r), pixel, bgra8());
    }
    if (edit % 10 == 0)
      pyramid.flushUpdated();
    std::this_thread::yield();
  }
  editsDone.store(true, std::memory_order_release);
  for (std::thread& t : readers)
    t.join();

  // The single-threaded result: a new pyramid over the final image, read
  // on this thread alone.
  PixelPlane finalImage(ChannelSets::RGBA, ElementTypes::UInt8, size);
  for (ChannelId id : {2, 3, 4, 13})
    finalImage.setChannel(id, *pyramid.channel(id));
  DataPyramid oracle(finalImage);
  for (int i = 1; i < levels; ++i) {
    Bytes expected;
    {
      const OneTileWorker alone;
      expected = readLevel(oracle, i, bgra8());
    }
    for (int t = 0; t < kReaders; ++t)
      EXPECT_TRUE(sameBytes(expected, finalReads[std::size_t(t)][std::size_t(i - 1)]))
        << "reader " << t << ", level " << i;
    EXPECT_TRUE(sameBytes(expected, readLevel(pyramid, i, bgra8()))) << "level " << i;
  }
}

TEST(PyramidThreads, ReadsAfterTheLastEditEqualTheSingleThreadedResult)
{
  readWhileEditing(QSize(300, 260), 4, 150);
}

// Levels of 72 and 20 tiles, read in rectangles up to whole levels: the
// derivations on the jobs pool race the edits, and those an edit overtook
// must be dropped.
TEST(PyramidThreads, PoolDerivationsRacingEditsEqualTheSingleThreadedResult)
{
  readWhileEditing(QSize(1100, 900), 6, 1100);
}

// The same with every read on its own thread alone: cold bands are halved
// and interleaved in one pass while the edits overtake them.
TEST(PyramidThreads, OneThreadReadsRacingEditsEqualTheSingleThreadedResult)
{
  const OneTileWorker one;
  readWhileEditing(QSize(1100, 900), 6, 1100);
}

// Every level of pyramids of several element types and both filters, read
// whole on the jobs pool, against the same read on one thread.
TEST(PyramidThreads, PoolDerivationEqualsOneThread)
{
  struct Row
  {
    const char* name;
    ChannelSet set;
    ElementType type;
    bool palette; // indices are picked, never averaged
  };
  const Row rows[] = {
    {"8-bit averaged", ChannelSets::RGBA, ElementTypes::UInt8, false},
    {"16-bit averaged", ChannelSets::RGBA, ElementTypes::UInt16, false},
    {"float averaged", ChannelSets::RGBA, ElementTypes::Float32, false},
    {"indices picked", ChannelSet(1u << ChannelIds::Indexed), ElementTypes::UInt8, true},
  };
  const QSize size(1500, 1100);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PixelPlane plane = randomPlane(size, row.set, row.type, 91);
    if (row.palette)
      plane.setPalette(DataPyramid::PalettePtr(new DataPalette));
    const PixelFormat format = plane.pixelFormat();
    DataPyramid pooled(plane), alone(plane);
    // From the coarsest level down: each read derives its finer sources too.
    for (int i = pooled.levelCount() - 1; i >= 1; --i) {
      Bytes expected;
      {
        const OneTileWorker one;
        expected = readLevel(alone, i, format);
      }
      EXPECT_TRUE(sameBytes(expected, readLevel(pooled, i, format))) << "level " << i;
    }
  }
}

// The coarsest level refreshed first, so that every level on the way is
// derived in blocks through several levels at once: on the pool and on one
// thread the same bytes on every level, for sizes that cut blocks and tiles
// at the edges of every level, every element type and both filters; and
// again after an edit of the whole image has replaced the derived tiles.
TEST(PyramidThreads, LevelsDerivedInBlocksOnThePoolEqualOneThread)
{
  struct Row
  {
    const char* name;
    QSize size;
    ChannelSet set;
    ElementType type;
    bool palette;
  };
  const Row rows[] = {
    {"8-bit, odd sizes", QSize(1301, 1111), ChannelSets::RGBA, ElementTypes::UInt8, false},
    {"16-bit, wide", QSize(2049, 700), ChannelSets::RGBA, ElementTypes::UInt16, false},
    {"float, tall", QSize(777, 1999), ChannelSet(1u << ChannelIds::Red), ElementTypes::Float32, false},
    {"indices picked", QSize(1500, 1029), ChannelSet(1u << ChannelIds::Indexed), ElementTypes::UInt8, true},
  };
  const auto deriveAll = [](DataPyramid& pyramid, unsigned workers) {
    const unsigned previous = tileWorkers();
    setTileWorkers(workers);
    DataPyramid::Level& coarsest = pyramid.level(pyramid.levelCount() - 1);
    const ChannelSet set = pyramid.level(0).channels(ChannelSets::ColorAndExtra);
    for (ChannelId id = set.first(); id != -1; id = set.next(id))
      coarsest.refresh(coarsest.rect(), id);
    setTileWorkers(previous);
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PixelPlane plane = randomPlane(row.size, row.set, row.type, 93);
    PixelPlane edited = randomPlane(row.size, row.set, row.type, 94);
    if (row.palette) {
      plane.setPalette(DataPyramid::PalettePtr(new DataPalette));
      edited.setPalette(plane.palette());
    }
    const PixelFormat format = plane.pixelFormat();
    DataPyramid pooled(plane), alone(plane);
    for (const char* step : {"first derivation", "after an edit of everything"}) {
      SCOPED_TRACE(step);
      deriveAll(pooled, 8);
      deriveAll(alone, 1);
      for (int i = 1; i < pooled.levelCount(); ++i)
        EXPECT_TRUE(sameBytes(readLevel(alone, i, format), readLevel(pooled, i, format))) << "level " << i;
      pooled.setPlane(edited);
      alone.setPlane(edited);
    }
  }
}

// A level too large to be read from the cache soon (its tiles are stored
// past it) against the rule over plain arrays, on one thread and on the
// pool: odd edges and constant tiles.
TEST(PyramidThreads, ALevelDerivedPastTheCacheEqualsTheRule)
{
  const int width = 6001, height = 5999;
  const Image<std::uint8_t> image = randomImage<std::uint8_t>(width, height, 17);
  const Image<std::uint8_t> expected = halve(image, true);
  PixelPlane plane(ChannelSet(1u << ChannelIds::Red), ElementTypes::UInt8, QSize(width, height));
  plane.setChannel(ChannelIds::Red, *channelOf(image));
  for (const bool pooled : {false, true}) {
    SCOPED_TRACE(pooled ? "on the pool" : "one thread");
    const unsigned previous = tileWorkers();
    setTileWorkers(pooled ? 8 : 1);
    DataPyramid pyramid(plane);
    DataPyramid::Level& level = pyramid.level(1);
    level.refresh(level.rect(), ChannelIds::Red);
    setTileWorkers(previous);
    const Image<std::uint8_t> actual = imageOf<std::uint8_t>(*level.channel(level.rect(), ChannelIds::Red));
    ASSERT_EQ(expected.width, actual.width);
    ASSERT_EQ(expected.height, actual.height);
    for (int y = 0, mismatches = 0; y < expected.height && mismatches < 3; ++y)
      for (int x = 0; x < expected.width && mismatches < 3; ++x)
        if (actual.at(x, y) != expected.at(x, y)) {
          ADD_FAILURE() << "(" << x << ", " << y << "): " << +actual.at(x, y) << ", expected " << +expected.at(x, y);
          ++mismatches;
        }
  }
}

// Reading a level none of whose tiles is current halves its four channels
// and interleaves them in one pass on one thread: the bytes of the scalar
// path, the level's tiles too (read again, and halved further into the
// next level), for whole and partial tiles, odd edges, constant tiles and
// reads large enough to be stored past the cache.
TEST(PyramidThreads, ColdFourChannelReadsOnOneThreadEqualTheScalarPath)
{
  struct Row
  {
    const char* name;
    QSize size;
    Rect rect; // in level 1
    std::ptrdiff_t pad; // bytes after each buffer row
  };
  const Row rows[] = {
    {"whole level", QSize(1000, 700), Rect(0, 0, 500, 350), 0},
    {"partial tiles", QSize(1000, 700), Rect(3, 5, 450, 301), 12},
    {"past the cache", QSize(3001, 2999), Rect(0, 0, 1501, 1500), 16},
  };
  const PixelPlane::ptr_t planes[] = {
    new PixelPlane(randomPlane(QSize(1000, 700), ChannelSets::RGBA, ElementTypes::UInt8, 29)),
    new PixelPlane(randomPlane(QSize(3001, 2999), ChannelSets::RGBA, ElementTypes::UInt8, 31))};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PixelPlane& plane = *planes[row.size.width() == 1000 ? 0 : 1];
    const std::ptrdiff_t stride = std::ptrdiff_t(row.rect.width()) * 4 + row.pad;
    const std::size_t bytes = std::size_t(stride) * std::size_t(row.rect.height());
    const OneTileWorker one;
    const auto read = [&](DataPyramid& pyramid, int level, const Rect& r, std::ptrdiff_t s) {
      Bytes out(std::size_t(s) * std::size_t(r.height()) + 16, 0xEE);
      // Rows on 16-byte boundaries, so that large reads stream.
      unsigned char* at = out.data() + (16 - reinterpret_cast<std::uintptr_t>(out.data()) % 16) % 16;
      pyramid.level(level).getData(r, at, s, bgra8());
      return Bytes(at, at + std::size_t(s) * std::size_t(r.height()));
    };
    DataPyramid fused(plane), scalar(plane);
    Bytes expected;
    {
      const DataStorageTest::ScalarForced forced(true);
      expected = read(scalar, 1, row.rect, stride);
    }
    ASSERT_EQ(bytes, expected.size());
    EXPECT_TRUE(sameBytes(expected, read(fused, 1, row.rect, stride))) << "cold";
    const DataPyramid::Level& level = fused.level(1);
    const std::uint32_t rgba = ChannelSets::RGBA.bits();
    EXPECT_EQ(rgba, rgba & level.validWord(0)) << "tile 0 not current";
    EXPECT_TRUE(sameBytes(expected, read(fused, 1, row.rect, stride))) << "read again";
    const Rect whole2 = fused.level(2).rect();
    Bytes expected2;
    {
      const DataStorageTest::ScalarForced forced(true);
      expected2 = read(scalar, 2, whole2, whole2.width() * 4);
    }
    EXPECT_TRUE(sameBytes(expected2, read(fused, 2, whole2, whole2.width() * 4))) << "level 2";
  }
}

} // namespace

}  // namespace file_DataPyramidThreadTest
