// The pool of constant tiles: one tile per value and size, lookups by key,
// the purge of unused entries.

#include "datastorage/DataChannel.h"
#include "datastorage/UniformTilePool.h"

#include <gtest/gtest.h>

#include <cstring>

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

} // namespace

}  // namespace file_UniformTilePoolTest
