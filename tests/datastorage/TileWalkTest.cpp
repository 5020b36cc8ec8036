// Walks: a channel held once for a run of tiles, read and written without a
// pin per tile. Every way a slot gives up its tile while a walk is open
// retires the tile until the last walk closes; the write cursors of a walk
// leave the uniform test to whoever writes last. The thread cases run under
// both sanitizers: a walk that reads a freed tile is the fault they catch.

#include "datastorage/DataChannel.h"
#include "datastorage/Downsample.h"
#include "datastorage/PixelData.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/UniformTilePool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace file_TileWalkTest {

namespace {

using namespace Orbel::DataStorage;
using Tile = DataChannel::Tile;
using TileRef = DataChannel::TileRef;
using Walk = DataChannel::TileWalk;
using WriteCursor = DataChannel::TileReadWrite;
using Rect = Orbel::Detail::RectT<int>;

// Tile n of the channel written with bytes seed + i (no two equal ends).
void writeTile(DataChannel& c, int n, int seed)
{
  WriteCursor w(&c, n);
  for (int i = 0; i < 4096; ++i)
    w.data()[i] = std::uint8_t(seed + i);
}

bool holdsBytes(const Tile* t, int seed)
{
  for (int i = 0; i < 4096; ++i)
    if (t->data()[i] != std::uint8_t(seed + i))
      return false;
  return true;
}

// One way a slot of c (tile 0, holding data) gives its tile up; other is a
// second 8-bit channel of c's size that the change may use.
struct SlotChange
{
  const char* name;
  std::function<void(DataChannel& c, DataChannel& other)> change;
  // Holders of the old tile after the change besides the test's own
  // reference and the walk's retired one.
  int othersAfter;
};

std::ostream& operator<<(std::ostream& os, const SlotChange& row)
{
  return os << row.name;
}

const unsigned char kSeven = 7;

const SlotChange kChanges[] = {
  {"setTileUniform", [](DataChannel& c, DataChannel&) { c.setTileUniform(0, &kSeven); }, 0},
  {"fill", [](DataChannel& c, DataChannel&) { c.fill({0, 0, 64, 64}, &kSeven); }, 0},
  {"shareTile from another channel", [](DataChannel& c, DataChannel& o) { c.shareTile(0, o, 1); }, 0},
  {"shareTiles from another channel", [](DataChannel& c, DataChannel& o) { c.shareTiles(0, o, 1, 2); }, 0},
  {"shareTiles within the channel", [](DataChannel& c, DataChannel&) { c.shareTiles(0, c, 1, 1); }, 0},
  {"swapTiles with another channel", [](DataChannel& c, DataChannel& o) { c.swapTiles(0, o, 0, 2); }, 1},
  {"swap with another channel", [](DataChannel& c, DataChannel& o) { c.swap(o); }, 1},
  {"assignment", [](DataChannel& c, DataChannel& o) { c = o; }, 0},
  {"resize", [](DataChannel& c, DataChannel&) { c.resize(QSize(200, 64), false); }, 0},
  {"releaseTiles", [](DataChannel& c, DataChannel&) { c.releaseTiles(); }, 0},
  // The test's own reference shares the tile, so a cursor replaces it.
  {"copy on write", [](DataChannel& c, DataChannel&) { WriteCursor w(&c, 0); w.data()[9] = 1; }, 0},
  {"overwrite",
   [](DataChannel& c, DataChannel&) {
     WriteCursor w(&c, 0, DataChannel::QuickTest, DataChannel::Access::Overwrite);
     std::memset(w.data(), 3, 4096);
     w.data()[9] = 1;
   },
   0},
  {"copy on write through a writing walk",
   [](DataChannel& c, DataChannel&) {
     Walk walk;
     walk.openWriting(&c);
     WriteCursor w(walk, 0);
     w.data()[9] = 1;
   },
   0},
  {"a write made constant, pooled at its full test",
   [](DataChannel& c, DataChannel&) {
     WriteCursor w(&c, 0, DataChannel::FullTest);
     std::memset(w.data(), 7, 4096);
   },
   0},
};

class SlotChanges : public ::testing::TestWithParam<SlotChange>
{
};

TEST_P(SlotChanges, AWalkKeepsTheTileItReadsUntilItCloses)
{
  const SlotChange& row = GetParam();
  for (const bool walking : {true, false}) {
    SCOPED_TRACE(walking ? "a walk open" : "no walk open");
    DataChannel c(QSize(192, 64), -1);
    DataChannel other(QSize(192, 64), -1);
    for (int n = 0; n < 3; ++n) {
      writeTile(c, n, 10 * n);
      writeTile(other, n, 100 + n);
    }
    Walk walk;
    walk.open(&c);
    Tile* t = walk.tile(0);
    // Read without a pin: the slot's reference is the tile's only hold.
    EXPECT_EQ(t->readers(), 0);
    EXPECT_EQ(t->writers(), 0);
    EXPECT_EQ(t->references(), 1);
    const TileRef mine(t);
    if (!walking)
      walk.close();
    row.change(c, other);
    EXPECT_EQ(t->references(), 1 + row.othersAfter + (walking ? 1 : 0));
    EXPECT_TRUE(holdsBytes(t, 0));
    walk.close();
    EXPECT_EQ(t->references(), 1 + row.othersAfter);
  }
}

INSTANTIATE_TEST_SUITE_P(TileWalk, SlotChanges, ::testing::ValuesIn(kChanges),
                         [](const auto& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

TEST(TileWalk, APendingTileProvedUniformIsRetiredForTheWalk)
{
  DataChannel c(QSize(64, 64), -1);
  TileRef mine;
  {
    WriteCursor w(&c, 0);
    mine = TileRef(w.tile());
    std::memset(w.data(), 0, 4096);
  }
  ASSERT_EQ(mine->storedState(), DataChannel::StatePending);
  Walk walk;
  walk.open(&c);
  // The walk's read resolves the test: the slot takes the pool's zero tile.
  Tile* read = walk.tile(0);
  EXPECT_NE(read, mine.get());
  EXPECT_EQ(read->storedState(), DataChannel::StateUniform);
  EXPECT_EQ(mine->references(), 2);
  walk.close();
  EXPECT_EQ(mine->references(), 1);
}

TEST(TileWalk, TilesLeavingThroughSeveralWalksGoWithTheLast)
{
  DataChannel c(QSize(64, 64), -1);
  writeTile(c, 0, 1);
  Walk first, second;
  first.open(&c);
  const TileRef mine(first.tile(0));
  second.open(&c);
  c.setTileUniform(0, &kSeven);
  first.close();
  EXPECT_EQ(mine->references(), 2);
  EXPECT_TRUE(holdsBytes(mine.get(), 1));
  second.close();
  EXPECT_EQ(mine->references(), 1);
}

// The pool tiles slots give up to a walk's overwrites: a resident one (the
// zero tile of a new channel) outlives every walk and goes at once; any
// other is retired once per slot, and the close hands all those references
// back.
TEST(TileWalk, PoolTilesGivenUpToAWalksOverwrites)
{
  for (const bool resident : {true, false}) {
    SCOPED_TRACE(resident ? "the resident zero tile" : "the pool's tile of 7");
    DataChannel c(QSize(64 * 8, 64), -1);
    if (!resident)
      c.fill({0, 0, 64 * 8, 64}, &kSeven);
    Tile* pooled = nullptr;
    {
      Walk probe;
      probe.open(&c);
      pooled = probe.tile(0);
    }
    const TileRef mine(pooled);
    const int before = pooled->references();
    Walk walk;
    walk.openWriting(&c);
    for (int n = 0; n < 8; ++n) {
      WriteCursor w(walk, n, DataChannel::QuickTest, DataChannel::Access::Overwrite);
      std::memset(w.data(), n + 1, 4096);
      w.data()[100] = 0;
    }
    EXPECT_EQ(pooled->references(), resident ? before - 8 : before);
    walk.close();
    EXPECT_EQ(pooled->references(), before - 8);
    for (int n = 0; n < 8; ++n)
      EXPECT_FALSE(c.isTileUniform(n));
  }
}

// Who runs the uniform test of a tile written constant (all 5): the last
// writer, whether it is a walk's cursor or a plain one.
TEST(TileWalk, AWalksCursorTakesNoPinAndTestsWhenItWritesAlone)
{
  DataChannel c(QSize(64, 64), -1);
  writeTile(c, 0, 1);
  Walk walk;
  walk.openWriting(&c);
  Tile* t = nullptr;
  {
    WriteCursor w(walk, 0);
    t = w.tile();
    EXPECT_EQ(t->writers(), 0);
    EXPECT_EQ(t->readers(), 0);
    std::memset(w.data(), 5, 4096);
  }
  EXPECT_EQ(t->storedState(), DataChannel::StatePending);
  walk.close();
  EXPECT_TRUE(c.isTileUniform(0));
}

// Two writers of tile 0 of a channel, one a writing walk's cursor: each
// writes half the tile 5, and the one that finishes last tests it.
struct LastWriterCase
{
  const char* name;
  bool walkFirst;     // the walk's cursor finishes first
  bool walkOnTheTile; // else the walk writes another tile of the channel
};

std::ostream& operator<<(std::ostream& os, const LastWriterCase& row)
{
  return os << row.name;
}

const LastWriterCase kLastWriters[] = {
  {"the walk's cursor first, a plain cursor still open", true, true},
  {"a plain cursor first, the walk's cursor still open", false, true},
  {"a plain cursor beside a walk writing another tile", false, false},
};

class LastWriters : public ::testing::TestWithParam<LastWriterCase>
{
};

TEST_P(LastWriters, OnlyTheLastWriterTests)
{
  const LastWriterCase& row = GetParam();
  DataChannel c(QSize(128, 64), -1);
  writeTile(c, 0, 1);
  writeTile(c, 1, 1);
  Walk walk;
  walk.openWriting(&c);
  std::optional<WriteCursor> plain, walked;
  plain.emplace(&c, 0);
  walked.emplace(walk, row.walkOnTheTile ? 0 : 1);
  // The tile's state as the finishes leave it (the slot keeps the tile
  // until the query at the end).
  const Tile* t = plain->tile();
  EXPECT_EQ(walked->tile()->writers(), row.walkOnTheTile ? 1 : 0);
  std::memset(plain->data(), 5, row.walkOnTheTile ? 2048 : 4096);
  std::memset(walked->data() + (row.walkOnTheTile ? 2048 : 0), 5, row.walkOnTheTile ? 2048 : 4096);
  (row.walkFirst ? walked : plain).reset();
  // Beside a writer still open, nobody tests.
  EXPECT_EQ(t->storedState(), row.walkOnTheTile ? DataChannel::StateData : DataChannel::StatePending);
  (row.walkFirst ? plain : walked).reset();
  EXPECT_EQ(t->storedState(), DataChannel::StatePending);
  walk.close();
  EXPECT_TRUE(c.isTileUniform(0));
  unsigned char v = 0;
  c.tileUniformValue(0, &v);
  EXPECT_EQ(v, 5);
}

INSTANTIATE_TEST_SUITE_P(TileWalk, LastWriters, ::testing::ValuesIn(kLastWriters),
                         [](const auto& info) { return std::to_string(info.index); });

TEST(TileWalk, ATileRetiredWhileOlderWalksAreOpenGoesWithTheLastOfThem)
{
  // Walks that open after a tile left need not keep it: they never saw it.
  DataChannel c(QSize(64, 64), -1);
  writeTile(c, 0, 1);
  Walk older;
  older.open(&c);
  const TileRef mine(older.tile(0));
  c.setTileUniform(0, &kSeven);
  Walk newer;
  newer.open(&c);
  EXPECT_EQ(mine->references(), 2);
  older.close();
  EXPECT_EQ(mine->references(), 1);
  newer.close();
  EXPECT_EQ(mine->references(), 1);
}

TEST(TileWalk, AnEdgeTileWrittenConstantThroughAWalkIsPooled)
{
  DataChannel c(QSize(100, 64), -1);
  writeTile(c, 1, 1);
  Walk walk;
  walk.openWriting(&c);
  {
    WriteCursor w(walk, 1);
    for (int y = 0; y < 64; ++y)
      std::memset(w.data() + y * 64, 9, 36);
  }
  walk.close();
  EXPECT_TRUE(c.isTileUniform(1));
  unsigned char v = 0;
  c.tileUniformValue(1, &v);
  EXPECT_EQ(v, 9);
}

// --- threads ---------------------------------------------------------------

// Tiles of data that nobody writes in place once made: bytes (seed + i),
// the seed in the first byte, so that a reader can tell a whole tile from a
// freed and reused one.
bool wholeTile(const unsigned char* data)
{
  const std::uint8_t seed = data[0];
  for (int i = 1; i < 4096; ++i)
    if (data[i] != std::uint8_t(seed + i))
      return false;
  return true;
}

// One writer's rounds over shared (tiles of whole data or constant): each
// round gives a random slot another tile in one of the ways a slot changes,
// the pool, tiles shared and swapped in from a private channel, copies on
// write through a walk of a channel sharing the tiles, a fill; no tile is
// written where a reader may read it.
void replaceSlots(DataChannel& shared, int w, int rounds)
{
  const QSize size = shared.size();
  std::mt19937 rng{unsigned(w)};
  DataChannel mine(size, -1);
  for (int round = 0; round < rounds; ++round) {
    const int n = int(rng() % unsigned(shared.tileCount()));
    const int seed = int(rng() % 256);
    switch ((round + w) % 5) {
    case 0: {
      const unsigned char v = std::uint8_t(seed);
      shared.setTileUniform(n, &v);
      break;
    }
    case 1:
      writeTile(mine, n, seed);
      shared.shareTile(n, mine, n);
      break;
    case 2:
      writeTile(mine, n, seed);
      shared.swapTiles(n, mine, n, 1);
      break;
    case 3: {
      // A walk writing a channel that shares the tiles copies each one.
      DataChannel copy(shared);
      Walk walk;
      walk.openWriting(&copy);
      for (int k = 0; k < copy.tileCount(); ++k) {
        WriteCursor c(walk, k);
        c.data()[0] = std::uint8_t(seed);
        for (int i = 1; i < 4096; ++i)
          c.data()[i] = std::uint8_t(seed + i);
      }
      walk.close();
      shared.shareTiles(n, copy, n, 1);
      break;
    }
    default:
      shared.fill({0, 0, size.width(), 64}, nullptr);
      break;
    }
  }
}

TEST(TileWalkThreads, WalksReadWhileWritersReplaceEverySlot)
{
  // Readers walk the channel row by row reading every byte of every tile
  // while writers give each slot other tiles in every way a slot changes:
  // the pool, tiles shared and swapped in from private channels, copies on
  // write through a walk of a channel sharing the tiles. No tile is written
  // where a reader may read it, so every element read is part of a whole
  // tile unless the tile was freed under the walk.
  constexpr int kAcross = 8, kDown = 4, kRounds = 150;
  const QSize size(kAcross * 64, kDown * 64);
  DataChannel shared(size, -1);
  for (int n = 0; n < shared.tileCount(); ++n)
    writeTile(shared, n, n);
  std::atomic<bool> stop{false};
  std::atomic<int> broken{0}, walks{0};
  std::vector<std::thread> threads;
  for (int r = 0; r < 4; ++r)
    threads.emplace_back([&] {
      Walk walk;
      while (!stop.load(std::memory_order_relaxed)) {
        for (int ty = 0; ty < kDown; ++ty) {
          walk.open(&shared);
          for (int tx = 0; tx < kAcross; ++tx) {
            const Tile* t = walk.tile(ty * kAcross + tx);
            if (t->storedState() == DataChannel::StateData ? !wholeTile(t->data())
                                                            : t->data()[0] != t->data()[4095])
              broken.fetch_add(1);
          }
          walk.close();
        }
        walks.fetch_add(1);
      }
    });
  auto writer = [&](int w) { replaceSlots(shared, w, kRounds); };
  for (int w = 0; w < 3; ++w)
    threads.emplace_back(writer, w);
  for (std::size_t i = 4; i < threads.size(); ++i)
    threads[i].join();
  stop.store(true);
  for (int i = 0; i < 4; ++i)
    threads[std::size_t(i)].join();
  EXPECT_EQ(broken.load(), 0);
  EXPECT_GT(walks.load(), 0);
}

TEST(TileWalkThreads, ConvertedReadersReadWhileWritersReplaceEverySlot)
{
  // The readers that walk a plane's or a channel's tiles row by row (a
  // plane read into a buffer, a level derived from a channel) while writers
  // replace the slots they read. A plane read keeps each tile whole in its
  // buffer, or the tile was freed under the walk; the derivation is checked
  // by the sanitizers, which see a freed tile read.
  constexpr int kAcross = 8, kDown = 4, kRounds = 600;
  const QSize size(kAcross * 64, kDown * 64);
  PixelPlane plane(ChannelSets::Alpha, ElementTypes::UInt8, size);
  DataChannel& shared = *plane.channel(ChannelIds::Alpha);
  for (int n = 0; n < shared.tileCount(); ++n)
    writeTile(shared, n, n);
  const PixelFormat format(ChannelSets::Alpha, ElementTypes::UInt8);
  const Rect whole(0, 0, size.width(), size.height());
  std::atomic<bool> stop{false};
  std::atomic<int> broken{0}, reads{0};
  std::vector<std::thread> threads;
  for (int r = 0; r < 2; ++r)
    threads.emplace_back([&] {
      std::vector<std::uint8_t> buffer(std::size_t(size.width()) * std::size_t(size.height()));
      while (!stop.load(std::memory_order_relaxed)) {
        getPixelData(&plane, whole, buffer.data(), 0, format);
        for (int ty = 0; ty < kDown; ++ty)
          for (int tx = 0; tx < kAcross; ++tx) {
            const std::uint8_t* t = buffer.data() + std::size_t(ty * 64) * std::size_t(size.width()) + tx * 64;
            bool constant = true, data = true;
            for (int i = 0; i < 4096; ++i) {
              const std::uint8_t v = t[std::size_t(i / 64) * std::size_t(size.width()) + std::size_t(i % 64)];
              constant = constant && v == t[0];
              data = data && v == std::uint8_t(t[0] + i);
            }
            if (!constant && !data)
              broken.fetch_add(1);
          }
        reads.fetch_add(1);
      }
    });
  threads.emplace_back([&] {
    DataChannel half(QSize(size.width() / 2, size.height() / 2), -1);
    while (!stop.load(std::memory_order_relaxed))
      downsampleAverage(half, shared, Rect(0, 0, half.width(), half.height()), whole);
  });
  std::vector<std::thread> writers;
  for (int w = 0; w < 3; ++w)
    writers.emplace_back(replaceSlots, std::ref(shared), w, kRounds);
  for (auto& w : writers)
    w.join();
  stop.store(true);
  for (auto& t : threads)
    t.join();
  EXPECT_EQ(broken.load(), 0);
  EXPECT_GT(reads.load(), 0);
}

TEST(TileWalkThreads, WritingWalksOnTheirOwnRowsEqualOneThread)
{
  // Each tile row of a channel written through a walk of its own, on eight
  // threads at once or on one: tiles written constant (pooled at their
  // finish or pending), edge tiles with a constant valid area, and tiles of
  // data, over a channel whose tiles start shared with another.
  constexpr int kAcross = 6, kDown = 16;
  const QSize size(kAcross * 64 - 20, kDown * 64);
  auto writeRow = [](DataChannel& c, int ty) {
    Walk walk;
    walk.openWriting(&c);
    for (int tx = 0; tx < kAcross; ++tx) {
      const int n = ty * kAcross + tx;
      WriteCursor w(walk, n, n % 3 == 0 ? DataChannel::FullTest : DataChannel::QuickTest,
                    n % 2 ? DataChannel::Access::Overwrite : DataChannel::Access::Update);
      std::memset(w.data(), n % 7, 4096);
      if (n % 5 == 1)
        w.data()[2000] = 200;
    }
  };
  auto run = [&](bool threaded) {
    DataChannel base(size, -1);
    for (int n = 0; n < base.tileCount(); ++n)
      writeTile(base, n, n);
    DataChannel c(base);
    if (threaded) {
      std::vector<std::thread> threads;
      for (int t = 0; t < 8; ++t)
        threads.emplace_back([&, t] {
          for (int ty = t; ty < kDown; ty += 8)
            writeRow(c, ty);
        });
      for (auto& th : threads)
        th.join();
    } else {
      for (int ty = 0; ty < kDown; ++ty)
        writeRow(c, ty);
    }
    std::vector<int> seen;
    for (int n = 0; n < c.tileCount(); ++n) {
      const bool uniform = c.isTileUniform(n);
      unsigned char v = 0;
      if (uniform)
        c.tileUniformValue(n, &v);
      seen.push_back(uniform ? 1000 + v : 0);
      Walk look;
      look.open(&c);
      const Tile* t = look.tile(n);
      for (int i = 0; i < 4096; i += 97)
        seen.push_back(t->data()[i]);
    }
    return seen;
  };
  EXPECT_EQ(run(true), run(false));
}

} // namespace

} // namespace file_TileWalkTest
