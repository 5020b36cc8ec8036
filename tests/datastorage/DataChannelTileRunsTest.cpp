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

} // namespace

}  // namespace file_DataChannelTileRunsTest
