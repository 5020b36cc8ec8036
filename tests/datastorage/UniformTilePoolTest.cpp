// The pool of constant tiles: one tile per value and size, lookups by key,
// the purge of unused entries.

#include "datastorage/DataChannel.h"
#include "datastorage/UniformTilePool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace file_UniformTilePoolTest {

namespace {

using namespace Orbel::DataStorage;
using Tile = DataChannel::Tile;
using TileRef = DataChannel::TileRef;

// A tile outside any pool that holds the value everywhere and is uniform.
TileRef constantTile(int elementSize, const void* value)
{
  TileRef ref(new Tile(elementSize));
  for (int i = 0; i < 4096; ++i)
    std::memcpy(ref->data() + i * elementSize, value, std::size_t(elementSize));
  ref->setState(DataChannel::StateUniform);
  return ref;
}

TEST(UniformTilePool, KeysByElementSize)
{
  const unsigned char b = 0xab;
  const std::uint16_t h = 0x1234;
  const std::uint32_t w = 0xff010203;
  const unsigned char three[3] = {1, 2, 3};
  const unsigned char eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  EXPECT_EQ(UniformTilePool::keyOf(1, &b), 0xab01u);
  EXPECT_EQ(UniformTilePool::keyOf(2, &h), 0x123402u);
  EXPECT_EQ(UniformTilePool::keyOf(4, &w), 0x01020304u); // the top byte is lost
  EXPECT_EQ(UniformTilePool::keyOf(3, three), 0x03020103u);
  EXPECT_EQ(UniformTilePool::keyOf(8, eight), 0x03020108u);
}

TEST(UniformTilePool, OneTilePerValueAndSize)
{
  UniformTilePool pool;
  TileRef a, b, c, d;
  pool.assign(a, 2, nullptr);
  pool.assign(b, 2, nullptr);
  pool.assign(c, 1, nullptr);
  const std::uint16_t v = 77;
  pool.assign(d, 2, &v);
  EXPECT_EQ(a.get(), b.get());
  EXPECT_NE(a.get(), c.get());
  EXPECT_NE(a.get(), d.get());
  EXPECT_EQ(pool.entryCount(), 3);
  EXPECT_EQ(a->references(), 3); // two slots and the pool
  EXPECT_EQ(a->storedState(), DataChannel::StateUniform);
  std::uint16_t got = 0;
  d->uniformValue(&got);
  EXPECT_EQ(got, 77);
  for (int i = 0; i < 4096; ++i) {
    std::uint16_t e;
    std::memcpy(&e, d->data() + 2 * i, 2);
    ASSERT_EQ(e, 77);
  }
}

TEST(UniformTilePool, ValuesSharingAKeyKeepTheirOwnTiles)
{
  UniformTilePool pool;
  const std::uint32_t v1 = 0x01000005, v2 = 0x02000005;
  ASSERT_EQ(UniformTilePool::keyOf(4, &v1), UniformTilePool::keyOf(4, &v2));
  TileRef a, b, a2, b2;
  pool.assign(a, 4, &v1);
  pool.assign(b, 4, &v2);
  EXPECT_NE(a.get(), b.get());
  pool.assign(b2, 4, &v2);
  pool.assign(a2, 4, &v1);
  EXPECT_EQ(a2.get(), a.get());
  EXPECT_EQ(b2.get(), b.get());

  // Opaque sizes: same first four bytes, different tail or size.
  const unsigned char x[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const unsigned char y[8] = {1, 2, 3, 4, 9, 9, 9, 9};
  TileRef tx, ty, tx2;
  pool.assign(tx, 8, x);
  pool.assign(ty, 8, y);
  pool.assign(tx2, 8, x);
  EXPECT_NE(tx.get(), ty.get());
  EXPECT_EQ(tx2.get(), tx.get());
}

TEST(UniformTilePool, AdoptRegistersOrReplaces)
{
  UniformTilePool pool;
  const std::uint16_t v = 500;
  TileRef slot = constantTile(2, &v);
  Tile* mine = slot.get();
  pool.adopt(slot, 2);
  EXPECT_EQ(slot.get(), mine); // became the pool's tile of 500
  EXPECT_EQ(mine->references(), 2);
  TileRef other = constantTile(2, &v);
  pool.adopt(other, 2);
  EXPECT_EQ(other.get(), mine); // replaced by the pool's equal tile
  TileRef assigned;
  pool.assign(assigned, 2, &v);
  EXPECT_EQ(assigned.get(), mine);
}

TEST(UniformTilePool, AdoptPurgesEntriesNobodyUses)
{
  UniformTilePool pool;
  std::vector<TileRef> held;
  for (std::uint16_t v = 0; v < 101; ++v) {
    TileRef slot;
    pool.assign(slot, 2, &v);
    if (v % 5 < 3 || v >= 100) // 61 stay in use, 40 are held by the pool alone
      held.push_back(slot);
  }
  ASSERT_EQ(pool.entryCount(), 101);
  ASSERT_EQ(held.size(), 61u);

  // A reader still pins one of the unused tiles.
  const std::uint16_t pinnedValue = 4;
  TileRef probe;
  pool.assign(probe, 2, &pinnedValue);
  Tile* pinned = probe.get();
  pinned->lock(0);
  probe.reset();

  const std::uint16_t fresh = 9999;
  TileRef slot = constantTile(2, &fresh);
  pool.adopt(slot, 2);
  EXPECT_EQ(pool.entryCount(), 62);
  for (auto& t : held)
    EXPECT_EQ(t->references(), 2);
  // Erased from the pool, still readable while pinned.
  EXPECT_EQ(pinned->references(), 0);
  std::uint16_t e;
  std::memcpy(&e, pinned->data() + 2 * 4095, 2);
  EXPECT_EQ(e, 4);
  pinned->unlock(0);

  // The pool is not purged by assign, only by adopt above the threshold.
  for (std::uint16_t v = 200; v < 300; ++v) {
    TileRef t;
    pool.assign(t, 2, &v);
  }
  EXPECT_EQ(pool.entryCount(), 162);
}

TEST(UniformTilePool, ChannelsFilledAlikeShareTiles)
{
  DataChannel a(QSize(128, 128), -2), b(QSize(64, 64), -2);
  const std::uint16_t v = 1234;
  a.setTileUniform(3, &v);
  b.setTileUniform(0, &v);
  EXPECT_EQ(DataChannel::TileReadOnly(&a, 3).tile(), DataChannel::TileReadOnly(&b, 0).tile());
  EXPECT_NE(UniformTilePool::instance(), nullptr);
  EXPECT_EQ(UniformTilePool::instance(), UniformTilePool::instance());
}

// Threads assigning and adopting the same values at once, each round on a
// fresh pool so that they also race to make each value's tile: every value
// still has one tile, counted once per slot and once for the pool. Values of
// each element size: zero and full scale, which the pool hands out without
// its mutex, and others, which go through the map.
TEST(UniformTilePool, ThreadsAssigningAndAdoptingAtOnceShareOneTilePerValue)
{
  struct Value
  {
    int size;
    unsigned char bytes[8];
  };
  const float one = 1.0f, half = 0.5f;
  std::vector<Value> values = {{1, {0}}, {1, {0xff}}, {1, {7}}, {2, {0, 0}}, {2, {0xff, 0xff}}, {2, {0x2c, 0x01}},
                               {4, {}}, {4, {}}, {4, {}}, {8, {1, 2, 3, 4, 5, 6, 7, 8}}};
  std::memcpy(values[7].bytes, &one, 4);
  std::memcpy(values[8].bytes, &half, 4);
  // A 32-bit value of the same key as 1.0f but another top byte.
  values.push_back({4, {}});
  const std::uint32_t nearOne = 0x4a800000u;
  std::memcpy(values.back().bytes, &nearOne, 4);
  const int valueCount = int(values.size());

  constexpr int kThreads = 8, kRounds = 20, kSlotsPerValue = 24;
  for (int round = 0; round < kRounds; ++round) {
    UniformTilePool pool;
    // slotsOf[t][v * kSlotsPerValue + k]: thread t's k-th slot of value v.
    std::vector<std::vector<TileRef>> slotsOf(kThreads, std::vector<TileRef>(std::size_t(valueCount * kSlotsPerValue)));
    std::atomic<int> ready{0}, finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        ready.fetch_add(1);
        while (ready.load() < kThreads)
          std::this_thread::yield();
        for (int k = 0; k < kSlotsPerValue; ++k)
          for (int i = 0; i < valueCount; ++i) {
            // Each thread its own order of values and its own mix of both calls.
            const int v = (i + t * 3) % valueCount;
            TileRef& slot = slotsOf[std::size_t(t)][std::size_t(v * kSlotsPerValue + k)];
            if ((k + t + v) % 2 == 0) {
              pool.assign(slot, values[std::size_t(v)].size, values[std::size_t(v)].bytes);
            } else {
              slot = constantTile(values[std::size_t(v)].size, values[std::size_t(v)].bytes);
              pool.adopt(slot, values[std::size_t(v)].size);
            }
          }
        finished.fetch_add(1);
      });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (finished.load() < kThreads)
      if (std::chrono::steady_clock::now() > deadline) {
        std::fprintf(stderr, "round %d: %d of %d threads finished within 60 s\n", round, finished.load(), kThreads);
        std::abort(); // the others are stuck; their slots are on this stack
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    for (auto& th : threads)
      th.join();

    ASSERT_EQ(pool.entryCount(), valueCount) << "round " << round;
    std::vector<Tile*> tiles;
    for (int v = 0; v < valueCount; ++v) {
      const Value& value = values[std::size_t(v)];
      Tile* tile = slotsOf[0][std::size_t(v * kSlotsPerValue)].get();
      for (const auto& own : slotsOf)
        for (int k = 0; k < kSlotsPerValue; ++k)
          ASSERT_EQ(own[std::size_t(v * kSlotsPerValue + k)].get(), tile) << "round " << round << " value " << v;
      EXPECT_EQ(tile->references(), kThreads * kSlotsPerValue + 1) << "round " << round << " value " << v;
      EXPECT_EQ(tile->storedState(), DataChannel::StateUniform);
      unsigned char got[8] = {};
      tile->uniformValue(got);
      EXPECT_EQ(std::memcmp(got, value.bytes, std::size_t(value.size)), 0) << "round " << round << " value " << v;
      tiles.push_back(tile);
    }
    for (Tile* a : tiles)
      EXPECT_EQ(std::count(tiles.begin(), tiles.end(), a), 1);

    // Everything dropped: each tile is held by the pool alone, and stays
    // until a purge.
    slotsOf.clear();
    for (Tile* tile : tiles)
      EXPECT_EQ(tile->references(), 1);
    ASSERT_EQ(pool.entryCount(), valueCount);
  }
}

TEST(UniformTilePool, PurgeKeepsTheTilesOfZeroAndFullScale)
{
  UniformTilePool pool;
  const unsigned char zero8 = 0, full8 = 0xff;
  const std::uint16_t zero16 = 0, full16 = 0xffff;
  const float zeroF = 0.0f, oneF = 1.0f;
  const std::pair<int, const void*> resident[] = {{1, &zero8}, {1, &full8}, {2, &zero16},
                                                  {2, &full16}, {4, &zeroF}, {4, &oneF}};
  std::vector<Tile*> kept;
  for (const auto& [size, value] : resident) {
    TileRef slot;
    pool.assign(slot, size, value);
    kept.push_back(slot.get());
  }
  for (std::uint16_t v = 1; v <= 100; ++v) {
    TileRef slot;
    pool.assign(slot, 2, &v);
  }
  ASSERT_EQ(pool.entryCount(), 106);
  const std::uint16_t fresh = 9999;
  TileRef slot = constantTile(2, &fresh);
  pool.adopt(slot, 2);
  // Only the new entry and the six that are handed out without the mutex.
  EXPECT_EQ(pool.entryCount(), 7);
  for (std::size_t i = 0; i < kept.size(); ++i) {
    EXPECT_EQ(kept[i]->references(), 1);
    TileRef again;
    pool.assign(again, resident[i].first, resident[i].second);
    EXPECT_EQ(again.get(), kept[i]);
  }
}

} // namespace

}  // namespace file_UniformTilePoolTest
