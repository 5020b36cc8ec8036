// Concurrent cursors (run under ThreadSanitizer too). Pins exclude nobody by
// design, so concurrent writers work on disjoint tiles.

#include "datastorage/DataChannel.h"
#include "datastorage/UniformTilePool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace file_TileCursorThreadTest {

namespace {

using namespace Orbel::DataStorage;

constexpr int kThreads = 8;

// The bytes of tile n of a channel of data, and those writer t writes in
// round `round`.
std::uint8_t patternByte(int n, int i)
{
  return std::uint8_t(i * 7 + n * 31 + 3);
}
std::uint8_t writtenByte(int t, int round)
{
  return std::uint8_t(0x80 + t * 13 + round);
}

void fillWithPattern(DataChannel& channel)
{
  for (int n = 0; n < channel.tileCount(); ++n) {
    DataChannel::TileReadWrite w(&channel, n);
    for (int i = 0; i < 4096; ++i)
      w.data()[i] = patternByte(n, i);
  }
}

// kThreads writers started at once, writer t on target(t)'s first `tiles`
// tiles through a cursor of `access`, half of them walking backwards (so
// that copies of different tiles overlap too). Each writes a row of its own
// (pins exclude nobody), 1 + t of every tile, none that the quick test
// reads.
template<class Target>
void writeOwnRowsAtOnce(Target target, DataChannel::Access access, int tiles, int round)
{
  std::atomic<int> ready{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      ready.fetch_add(1);
      while (ready.load() < kThreads) {
      }
      DataChannel::TileReadWrite w(target(t), -1, DataChannel::QuickTest, access);
      for (int k = 0; k < tiles; ++k) {
        w.switchTo(t % 2 ? tiles - 1 - k : k);
        std::memset(w.data() + 64 * (1 + t), writtenByte(t, round), 64);
      }
      w.finish();
    });
  for (auto& th : threads)
    th.join();
}

TEST(TileCursorThreads, DisjointWritersReadersAndCopies)
{
  // 8 x 8 tiles; thread t owns the tiles whose number modulo 8 is t.
  DataChannel channel(QSize(8 * 64 - 10, 8 * 64), -2);
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      while (!go.load())
        std::this_thread::yield();
      DataChannel::TileReadWrite w(&channel);
      for (int round = 0; round < 20; ++round)
        for (int n = t; n < channel.tileCount(); n += kThreads) {
          w.switchTo(n);
          auto* d = w.data();
          // Every other round makes the tile constant (the pool is shared by
          // all threads), the others leave data.
          for (int i = 0; i < 4096; ++i) {
            const std::uint16_t v = std::uint16_t(round % 2 ? n + 1 : n + i);
            std::memcpy(d + 2 * i, &v, 2);
          }
          w.finish();
          DataChannel::TileReadOnly r(&channel, n);
          std::uint16_t first;
          std::memcpy(&first, r.data(), 2);
          EXPECT_EQ(first, n + (round % 2 ? 1 : 0));
          EXPECT_EQ(channel.isTileUniform(n), round % 2 == 1);
        }
    });
  // Alongside: copies of a channel that nobody writes, written through
  // (copy on write of tiles that other copies share at the same time) and
  // converted.
  DataChannel stable(QSize(200, 130), -2);
  {
    DataChannel::TileReadWrite w(&stable, 1);
    for (int i = 0; i < 4096; ++i)
      std::memcpy(w.data() + 2 * i, &i, 2);
  }
  for (int c = 0; c < 2; ++c)
    threads.emplace_back([&, c] {
      while (!go.load())
        std::this_thread::yield();
      for (int i = 0; i < 50; ++i) {
        DataChannel copy(stable);
        {
          DataChannel::TileReadWrite w(&copy, 1);
          w.data()[0] = std::uint8_t(c + 1);
        }
        DataChannel converted(copy, -1);
        EXPECT_EQ(DataChannel::TileReadOnly(&stable, 1).data()[0], 0);
        EXPECT_EQ(DataChannel::TileReadOnly(&copy, 1).data()[0], c + 1);
        EXPECT_EQ(converted.tileCount(), stable.tileCount());
      }
    });
  go = true;
  for (auto& th : threads)
    th.join();
  for (int n = 0; n < channel.tileCount(); ++n) {
    EXPECT_TRUE(channel.isTileUniform(n)) << n;
    std::uint16_t v = 0;
    channel.tileUniformValue(n, &v);
    EXPECT_EQ(v, n + 1);
  }
}

TEST(TileCursorThreads, WritersOfSharedTilesKeepEveryWriteAndTheOtherHolders)
{
  // Writers open the same shared tiles of two sharing copies at once, so
  // several of them copy a tile at the same time; every write must land in
  // the tile the slot finally holds, and the original must stay as it was.
  // Each writer has rows of its own (pins exclude nobody), and no row is
  // one the quick test reads.
  constexpr int kTiles = 3;
  DataChannel original(QSize(kTiles * 64, 64), -1);
  fillWithPattern(original);
  constexpr int kOnA = 6; // threads 0..5 write channel a, the others b
  for (int round = 0; round < 200; ++round) {
    DataChannel a(original);
    DataChannel b(original);
    writeOwnRowsAtOnce([&](int t) { return t < kOnA ? &a : &b; }, DataChannel::Access::Update, kTiles, round);
    for (int n = 0; n < kTiles; ++n) {
      DataChannel::TileReadOnly ro(&original, n), ra(&a, n), rb(&b, n);
      ASSERT_NE(ra.tile(), ro.tile());
      ASSERT_NE(rb.tile(), ro.tile());
      for (int i = 0; i < 4096; ++i) {
        const int row = i / 64;
        const int t = row - 1;
        ASSERT_EQ(ro.data()[i], patternByte(n, i)) << "round " << round << " tile " << n << " element " << i;
        const bool onA = t >= 0 && t < kOnA;
        const bool onB = t >= kOnA && t < kThreads;
        ASSERT_EQ(ra.data()[i], onA ? writtenByte(t, round) : patternByte(n, i))
          << "round " << round << " tile " << n << " element " << i;
        ASSERT_EQ(rb.data()[i], onB ? writtenByte(t, round) : patternByte(n, i))
          << "round " << round << " tile " << n << " element " << i;
      }
    }
  }
}

// Overwriters of one shared slot at once: each takes a new block without
// holding the old tile, and the first to publish gives the slot the tile
// that all the others then write in place, so every writer's rows land in
// the tile the slot finally holds; the shared tile (the pool's zero tile of
// a fresh channel, or a tile of data a copy holds) stays as it was.
TEST(TileCursorThreads, OverwritersOfASharedSlotAllWriteTheTileItFinallyHolds)
{
  constexpr int kTiles = 3;
  for (const bool fromData : {false, true}) {
    SCOPED_TRACE(fromData ? "tiles shared with a copy" : "the pool's zero tile");
    DataChannel original(QSize(kTiles * 64, 64), -1);
    if (fromData)
      fillWithPattern(original);
    for (int round = 0; round < 100; ++round) {
      DataChannel target(original);
      writeOwnRowsAtOnce([&](int) { return &target; }, DataChannel::Access::Overwrite, kTiles, round);
      for (int n = 0; n < kTiles; ++n) {
        const DataChannel::TileReadOnly ro(&original, n), rt(&target, n);
        ASSERT_NE(rt.tile(), ro.tile());
        ASSERT_EQ(rt.tile()->references(), 1);
        for (int t = 0; t < kThreads; ++t)
          for (int i = 0; i < 64; ++i)
            ASSERT_EQ(rt.data()[64 * (1 + t) + i], writtenByte(t, round))
              << "round " << round << " tile " << n << " writer " << t;
        for (int i = 0; i < 4096; ++i)
          ASSERT_EQ(ro.data()[i], fromData ? patternByte(n, i) : 0)
            << "round " << round << " tile " << n << " element " << i;
      }
    }
  }
}

TEST(TileCursorThreads, LastHolderFreesATileOnce)
{
  // A reader's pin and the slot's reference are dropped at the same moment
  // on two threads: exactly one of them may free the tile.
  // The reader's pin keeps the old data readable whoever drops first; a
  // tile freed twice or too early is caught by the address sanitizer build.
  DataChannel channel(QSize(64, 64), -1);
  const unsigned char seven = 7;
  int oldDataSeen = 0;
  for (int i = 0; i < 1000; ++i) {
    {
      DataChannel::TileReadWrite w(&channel, 0);
      w.data()[0] = 1;
      w.data()[4095] = 2;
    }
    auto* reader = new DataChannel::TileReadOnly(&channel, 0);
    std::atomic<int> ready{0};
    unsigned char seen[2] = {};
    std::thread a([&] {
      ready.fetch_add(1);
      while (ready.load() < 2) {
      }
      channel.setTileUniform(0, &seven);
    });
    std::thread b([&] {
      ready.fetch_add(1);
      while (ready.load() < 2) {
      }
      seen[0] = reader->data()[0];
      seen[1] = reader->data()[4095];
      delete reader;
    });
    a.join();
    b.join();
    oldDataSeen += seen[0] == 1 && seen[1] == 2;
    ASSERT_TRUE(channel.isTileUniform(0)) << "round " << i;
    unsigned char v = 0;
    channel.tileUniformValue(0, &v);
    ASSERT_EQ(v, seven) << "round " << i;
  }
  EXPECT_EQ(oldDataSeen, 1000);
}

} // namespace

}  // namespace file_TileCursorThreadTest
