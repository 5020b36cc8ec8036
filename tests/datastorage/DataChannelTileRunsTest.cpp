// Runs of tile slots shared or exchanged between two channels at once.

#include "datastorage/DataChannel.h"

#include <gtest/gtest.h>

#include <cstring>

namespace file_DataChannelTileRunsTest {

namespace {

using namespace Orbel::DataStorage;
using ReadCursor = DataChannel::TileReadOnly;
using WriteCursor = DataChannel::TileReadWrite;

DataChannel::Tile* tileOf(const DataChannel& c, int n)
{
  return ReadCursor(&c, n).tile();
}

unsigned char firstElement(const DataChannel& c, int n)
{
  return ReadCursor(&c, n).data()[0];
}

// Every tile of its own, its elements the value base + slot number.
void fillPerTile(DataChannel& c, unsigned char base)
{
  for (int n = 0; n < c.tileCount(); ++n) {
    WriteCursor w(&c, n);
    std::memset(w.data(), base + n, DataChannel::TileElements);
    w.data()[1] = 1; // not uniform
  }
}

TEST(DataChannelTileRuns, SwapExchangesTheTilesThemselvesAndTheyAreWrittenInPlace)
{
  DataChannel grid(QSize(192, 128), ElementTypes::UInt8); // 3 x 2 tiles
  DataChannel row(QSize(192, 64), ElementTypes::UInt8);
  fillPerTile(grid, 10);
  fillPerTile(row, 100);
  DataChannel::Tile* gridRow1[3] = {tileOf(grid, 3), tileOf(grid, 4), tileOf(grid, 5)};
  DataChannel::Tile* rowTiles[3] = {tileOf(row, 0), tileOf(row, 1), tileOf(row, 2)};

  row.swapTiles(0, grid, 3, 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(tileOf(row, k), gridRow1[k]) << k;
    EXPECT_EQ(tileOf(grid, 3 + k), rowTiles[k]) << k;
    EXPECT_EQ(firstElement(row, k), 13 + k) << k;
    EXPECT_EQ(firstElement(grid, k), 10 + k) << "row 0 stays, " << k;
  }
  // Held by the row alone now: a write cursor writes the tile itself.
  {
    WriteCursor w(&row, 1);
    EXPECT_EQ(w.tile(), gridRow1[1]);
    w.data()[0] = 77;
  }

  row.swapTiles(0, grid, 3, 3);
  EXPECT_EQ(tileOf(grid, 4), gridRow1[1]);
  EXPECT_EQ(firstElement(grid, 4), 77);
  EXPECT_EQ(tileOf(row, 0), rowTiles[0]);
  EXPECT_EQ(firstElement(row, 2), 102);
}

TEST(DataChannelTileRuns, SharedTilesAreCopiedOnWriteAndTheSourceKeepsItsOwn)
{
  DataChannel grid(QSize(130, 128), ElementTypes::UInt8); // 3 x 2 tiles, the last column an edge
  DataChannel row(QSize(130, 64), ElementTypes::UInt8);
  fillPerTile(grid, 20);

  row.shareTiles(0, grid, 3, 3);
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(tileOf(row, k), tileOf(grid, 3 + k)) << k;
  {
    WriteCursor w(&row, 2);
    EXPECT_NE(w.tile(), tileOf(grid, 5));
    w.data()[0] = 99;
  }
  EXPECT_EQ(firstElement(row, 2), 99);
  EXPECT_EQ(firstElement(grid, 5), 25);
  EXPECT_EQ(tileOf(row, 0), tileOf(grid, 3));
}

// Runs of one tile on either side (pool tiles of an opaque alpha, a cleared
// channel) change that tile's counts once per run: each slot still counts
// exactly once, and a replaced tile nobody else holds goes.
TEST(DataChannelTileRuns, SharingRunsOfOneTileCountsEachSlotOnce)
{
  DataChannel grid(QSize(6 * 64, 64), ElementTypes::UInt8);
  DataChannel row(QSize(6 * 64, 64), ElementTypes::UInt8);
  const unsigned char opaque = 255, seven = 7;
  for (int n : {0, 1, 3, 4})
    grid.setTileUniform(n, &opaque);
  grid.setTileUniform(5, &seven);
  row.setTileUniform(1, &seven);
  row.setTileUniform(2, &seven);
  {
    WriteCursor w(&grid, 2);
    std::memset(w.data(), 40, DataChannel::TileElements);
    w.data()[1] = 1;
  }
  {
    WriteCursor w(&row, 0);
    std::memset(w.data(), 50, DataChannel::TileElements);
    w.data()[1] = 1;
  }
  DataChannel::Tile* full = tileOf(grid, 0);
  DataChannel::Tile* other = tileOf(grid, 5);
  DataChannel::Tile* zero = tileOf(row, 3);
  DataChannel::Tile* gridData = tileOf(grid, 2);
  const int fullBefore = full->references(), otherBefore = other->references(), zeroBefore = zero->references(),
            gridDataBefore = gridData->references();
  // Keeps the row's own data tile readable once the share has dropped it.
  const ReadCursor pinned(&row, 0);
  ASSERT_EQ(pinned.tile()->references(), 1);

  row.shareTiles(0, grid, 0, 6);
  for (int n = 0; n < 6; ++n)
    EXPECT_EQ(tileOf(row, n), tileOf(grid, n)) << n;
  EXPECT_EQ(full->references(), fullBefore + 4);
  EXPECT_EQ(other->references(), otherBefore + 1 - 2);
  EXPECT_EQ(zero->references(), zeroBefore - 3);
  EXPECT_EQ(gridData->references(), gridDataBefore + 1);
  EXPECT_EQ(pinned.tile()->references(), 0);
  EXPECT_EQ(pinned.data()[0], 50);
}

} // namespace

}  // namespace file_DataChannelTileRunsTest
