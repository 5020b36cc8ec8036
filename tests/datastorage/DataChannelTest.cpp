// Tiles, cursors, copy on write and the uniform tests of DataChannel.

#include "DataStorageTestSupport.h"

#include "datastorage/ConvertSamples.h"
#include "datastorage/DataChannel.h"
#include "datastorage/UniformTilePool.h"

#include <QLoggingCategory>

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace file_DataChannelTest {

namespace {

using namespace Orbel::DataStorage;
using Channel = DataChannel;
using ReadCursor = DataChannel::TileReadOnly;
using WriteCursor = DataChannel::TileReadWrite;

DataChannel::Tile* tileOf(const DataChannel& c, int n)
{
  return ReadCursor(&c, n).tile();
}

template<class T>
T elementAt(const unsigned char* block, int x, int y)
{
  T v;
  std::memcpy(&v, block + (y * 64 + x) * int(sizeof(T)), sizeof(T));
  return v;
}

template<class T>
void setElement(unsigned char* block, int x, int y, T v)
{
  std::memcpy(block + (y * 64 + x) * int(sizeof(T)), &v, sizeof(T));
}

template<class T>
void fillBlock(unsigned char* block, T v)
{
  for (int i = 0; i < 4096; ++i)
    std::memcpy(block + i * int(sizeof(T)), &v, sizeof(T));
}

// The pool's tile of a value, as the channels get it.
DataChannel::Tile* poolTile(int elementSize, const void* value)
{
  DataChannel::TileRef slot;
  UniformTilePool::instance()->assign(slot, elementSize, value);
  return slot.get();
}

TEST(DataChannel, NewChannelSharesThePoolZeroTile)
{
  Channel c(QSize(100, 70), -1);
  EXPECT_EQ(c.tilesPerRow(), 2);
  EXPECT_EQ(c.tilesPerColumn(), 2);
  ASSERT_EQ(c.tileCount(), 4);
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(tileOf(c, n), tileOf(c, 0));
    EXPECT_TRUE(c.isTileUniform(n));
    unsigned char v = 99;
    c.tileUniformValue(n, &v);
    EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(tileOf(c, 0), poolTile(1, nullptr));

  Channel other(QSize(5, 5), -1);
  EXPECT_EQ(tileOf(other, 0), tileOf(c, 0));
  Channel wide(QSize(5, 5), -2);
  EXPECT_NE(tileOf(wide, 0), tileOf(c, 0));
  EXPECT_EQ(tileOf(wide, 0)->elementSize(), 2);
}

TEST(DataChannel, SlotsHoldingOneTileTakeAndDropEachOfTheirReferences)
{
  // A new channel's slots and, when it goes, runs of slots holding one tile
  // (the zero tile before and after a run of a tile of its own) count one
  // reference each: every count comes back, and the tile held outside too.
  DataChannel::Tile* zero = poolTile(1, nullptr);
  const int before = zero->references();
  DataChannel::TileRef held;
  {
    Channel c(QSize(64 * 7, 64 * 3), -1);
    EXPECT_EQ(zero->references(), before + 21);
    {
      WriteCursor w(&c, 4);
      w.data()[0] = 1;
    }
    c.shareTile(5, c, 4);
    c.shareTile(6, c, 4);
    held = DataChannel::TileRef(tileOf(c, 4));
    EXPECT_EQ(held->references(), 4);
    EXPECT_EQ(zero->references(), before + 18);
  }
  EXPECT_EQ(zero->references(), before);
  EXPECT_EQ(held->references(), 1);
  EXPECT_EQ(held->data()[0], 1);
}

TEST(DataChannel, EmptySizesHaveNoSlots)
{
  for (QSize size : {QSize(0, 10), QSize(10, 0), QSize(0, 0), QSize(-100, 5)}) {
    Channel c(size, -3);
    EXPECT_EQ(c.tileCount(), 0);
    ReadCursor r(&c, 0);
    EXPECT_EQ(r.data(), nullptr);
    WriteCursor w(&c, 0);
    EXPECT_EQ(w.data(), nullptr);
  }
  Channel empty;
  EXPECT_EQ(empty.type(), -1);
  EXPECT_EQ(empty.tileCount(), 0);
}

TEST(DataChannel, UnstorableTypesThrow)
{
  for (QSize size : {QSize(10, 10), QSize(0, 0)}) {
    try {
      Channel c(size, 0);
      FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "DataChannel with element size = 0");
    }
  }
  EXPECT_THROW(Channel(QSize(10, 10), -9), std::runtime_error); // 256-byte elements
  Channel source(QSize(10, 10), -1);
  EXPECT_THROW(Channel(source, 0), std::runtime_error);
}

TEST(DataChannel, WriteCursorCopiesSharedTilesOnly)
{
  Channel c(QSize(128, 64), -1);
  auto* zero = tileOf(c, 0);
  {
    WriteCursor w(&c, 0);
    ASSERT_NE(w.data(), nullptr);
    EXPECT_NE(w.tile(), zero);
    EXPECT_EQ(w.tile()->storedState(), Channel::StateData);
    EXPECT_EQ(w.tile()->writers(), 1);
    for (int i = 0; i < 4096; ++i)
      ASSERT_EQ(w.data()[i], 0);
    w.data()[5] = 7;
  }
  EXPECT_EQ(tileOf(c, 1), zero);
  for (int i = 0; i < 4096; ++i)
    ASSERT_EQ(zero->data()[i], 0);
  // A tile the slot alone holds is written in place.
  auto* privateTile = tileOf(c, 0);
  EXPECT_EQ(privateTile->references(), 1);
  {
    WriteCursor w(&c, 0);
    EXPECT_EQ(w.tile(), privateTile);
    EXPECT_EQ(w.data()[5], 7);
  }
}

// A cursor opened for overwriting still copies on write: a shared tile is
// replaced (its other holders keep it as it was), a private one is written
// in place with its elements as they were; every tile it switches to is
// opened the same way.
TEST(DataChannel, OverwriteCursorReplacesSharedTilesWithoutTheirElements)
{
  Channel a(QSize(192, 64), -2);
  for (int n = 0; n < 3; ++n) {
    WriteCursor w(&a, n);
    fillBlock<std::uint16_t>(w.data(), std::uint16_t(1000 + n));
  }
  Channel b(a); // shares tiles 0..2
  {
    WriteCursor w(&a, 2);
    setElement<std::uint16_t>(w.data(), 1, 1, 7); // tile 2 of a is now private
  }
  auto* shared0 = tileOf(b, 0);
  auto* private2 = tileOf(a, 2);
  ASSERT_EQ(private2->references(), 1);
  {
    WriteCursor w(&a, 0, Channel::QuickTest, Channel::Access::Overwrite);
    EXPECT_EQ(w.access(), Channel::Access::Overwrite);
    EXPECT_NE(w.tile(), shared0);
    EXPECT_EQ(w.tile()->references(), 1);
    fillBlock<std::uint16_t>(w.data(), 5);
    w.switchTo(2);
    EXPECT_EQ(w.tile(), private2);
    EXPECT_EQ(elementAt<std::uint16_t>(w.data(), 1, 1), 7);
    EXPECT_EQ(elementAt<std::uint16_t>(w.data(), 2, 1), 1002);
    w.switchTo(1);
    EXPECT_NE(w.tile(), tileOf(b, 1));
    fillBlock<std::uint16_t>(w.data(), 6);
    WriteCursor copy(w);
    EXPECT_EQ(copy.access(), Channel::Access::Overwrite);
    copy.attach(&b);
    EXPECT_EQ(copy.access(), Channel::Access::Update);
  }
  for (int n = 0; n < 2; ++n) {
    EXPECT_EQ(elementAt<std::uint16_t>(ReadCursor(&a, n).data(), 63, 63), n == 0 ? 5 : 6) << n;
    for (int i = 0; i < 4096; ++i)
      ASSERT_EQ(elementAt<std::uint16_t>(ReadCursor(&b, n).data(), i & 63, i >> 6), 1000 + n) << n;
  }
  EXPECT_EQ(tileOf(b, 0), shared0);
  // The pool's zero tile is shared too and stays zero.
  Channel fresh(QSize(64, 64), -2);
  auto* zero = tileOf(fresh, 0);
  {
    WriteCursor w(&fresh, 0, Channel::QuickTest, Channel::Access::Overwrite);
    EXPECT_NE(w.tile(), zero);
    fillBlock<std::uint16_t>(w.data(), 9);
  }
  EXPECT_EQ(tileOf(Channel(QSize(64, 64), -2), 0), zero);
  for (int i = 0; i < 4096; ++i)
    ASSERT_EQ(elementAt<std::uint16_t>(zero->data(), i & 63, i >> 6), 0);
}

// The counts an overwrite leaves: the slot's new tile holds one reference
// and the cursor's write pin (none once it closes), and a replaced shared
// tile loses exactly the slot's reference, whoever else holds or reads it.
struct OverwriteCountsCase
{
  const char* name;
  bool shareWithCopy; // the slot's tile is shared with a sharing copy
  bool written; // the tile holds data (else the pool's zero tile)
  // The cursor replaced a shared tile just before (it then has a new tile
  // ready for the next one, used only where the slot's tile is shared).
  bool afterReplacing;
};

class OverwriteCounts : public ::testing::TestWithParam<OverwriteCountsCase>
{
};

TEST_P(OverwriteCounts, NewTileHeldOnceOldTileReleasedOnce)
{
  const OverwriteCountsCase& row = GetParam();
  Channel a(QSize(128, 64), -1);
  if (row.written) {
    WriteCursor w(&a, 1);
    for (int i = 0; i < 4096; ++i)
      w.data()[i] = std::uint8_t(i * 7);
  }
  std::vector<Channel> holders;
  if (row.shareWithCopy)
    holders.emplace_back(a);
  DataChannel::Tile* before = tileOf(a, 1);
  const bool shared = before->references() >= 2;
  ASSERT_EQ(shared, row.shareWithCopy || !row.written);
  const ReadCursor reading(&a, 1); // a reader of the old tile meanwhile
  const int references = before->references(), readers = before->readers();
  // Replacing tile 0 first drops a reference of this tile too when both
  // slots held it (the pool's zero tile).
  const int droppedBefore = row.afterReplacing && tileOf(a, 0) == before ? 1 : 0;
  DataChannel::Tile* opened;
  {
    WriteCursor w(&a, row.afterReplacing ? 0 : 1, Channel::QuickTest, Channel::Access::Overwrite);
    if (row.afterReplacing) {
      for (int i = 0; i < 4096; ++i)
        w.data()[i] = std::uint8_t(i * 5 + 3);
      w.switchTo(1);
    }
    opened = w.tile();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened == before, !shared);
    EXPECT_EQ(opened->references(), 1);
    EXPECT_EQ(opened->writers(), 1);
    EXPECT_EQ(opened->readers(), opened == before ? 1 : 0);
    EXPECT_EQ(opened->storedState(), Channel::StateData);
    if (shared) {
      EXPECT_EQ(before->references(), references - 1 - droppedBefore);
      EXPECT_EQ(before->readers(), readers);
      EXPECT_EQ(before->writers(), 0);
    }
    for (int i = 0; i < 4096; ++i)
      w.data()[i] = std::uint8_t(i * 13 + 1);
  }
  EXPECT_EQ(tileOf(a, 1), opened);
  EXPECT_EQ(opened->references(), 1);
  EXPECT_EQ(opened->writers(), 0);
  EXPECT_EQ(elementAt<std::uint8_t>(ReadCursor(&a, 1).data(), 5, 2), std::uint8_t((2 * 64 + 5) * 13 + 1));
  if (shared) {
    EXPECT_EQ(elementAt<std::uint8_t>(reading.data(), 5, 2), row.written ? std::uint8_t((2 * 64 + 5) * 7) : 0);
  }
  // The untouched neighbour still shares what it shared.
  if (!row.afterReplacing) {
    EXPECT_EQ(tileOf(a, 0), tileOf(Channel(QSize(64, 64), -1), 0));
  } else {
    EXPECT_EQ(tileOf(a, 0)->references(), 1);
    EXPECT_EQ(elementAt<std::uint8_t>(ReadCursor(&a, 0).data(), 63, 63), std::uint8_t(4095 * 5 + 3));
  }
}

INSTANTIATE_TEST_SUITE_P(DataChannel, OverwriteCounts,
                         ::testing::Values(OverwriteCountsCase{"poolZeroTile", false, false, false},
                                           OverwriteCountsCase{"sharedWithACopy", true, true, false},
                                           OverwriteCountsCase{"ownTile", false, true, false},
                                           OverwriteCountsCase{"poolZeroTileAfterReplacing", false, false, true},
                                           OverwriteCountsCase{"sharedWithACopyAfterReplacing", true, true, true},
                                           OverwriteCountsCase{"ownTileAfterReplacing", false, true, true}),
                         [](const ::testing::TestParamInfo<OverwriteCountsCase>& info) { return info.param.name; });

TEST(DataChannel, QuickTestDefersAndTheQueryPoolsTheTile)
{
  Channel c(QSize(64, 64), -1);
  Channel::Tile* written;
  {
    WriteCursor w(&c, 0);
    written = w.tile();
  }
  // Checked before anything applies the pending test (which frees the tile).
  EXPECT_EQ(written->storedState(), Channel::StatePending);
  EXPECT_EQ(written->references(), 1);
  EXPECT_TRUE(c.isTileUniform(0));
  EXPECT_EQ(tileOf(c, 0), poolTile(1, nullptr));
}

TEST(DataChannel, QuickTestProvesAMismatchNearTheEnds)
{
  const struct
  {
    const char* name;
    int x, y;
    int stateAfterFinish;
  } cases[] = {
    {"middle", 30, 30, Channel::StatePending},
    {"firstBytes", 63, 0, Channel::StateData},
    {"lastBytes", 0, 63, Channel::StateData},
    {"secondRow", 0, 1, Channel::StatePending},
  };
  for (auto k : cases) {
    SCOPED_TRACE(k.name);
    Channel c(QSize(64, 64), -1);
    Channel::Tile* t;
    {
      WriteCursor w(&c, 0);
      w.data()[k.y * 64 + k.x] = 1;
      t = w.tile();
    }
    EXPECT_EQ(t->storedState(), k.stateAfterFinish);
    EXPECT_FALSE(c.isTileUniform(0));
    EXPECT_EQ(tileOf(c, 0), t);
    EXPECT_EQ(t->storedState(), Channel::StateData);
  }
}

TEST(DataChannel, QuickTestOfEveryElementSize)
{
  // A mismatch in the first 64 bytes is found at once; one in the middle is
  // left for the full test, which finds it.
  for (ElementType type : {-1, -2, -3, -4, 3, 16, 40}) {
    SCOPED_TRACE(type);
    const int size = elementSize(type);
    for (bool nearEnd : {true, false}) {
      Channel c(QSize(64, 64), type);
      Channel::Tile* t;
      {
        WriteCursor w(&c, 0);
        const int element = nearEnd ? 1 : 2000;
        w.data()[element * size + size - 1] = 0x40;
        t = w.tile();
      }
      EXPECT_EQ(t->storedState(), nearEnd ? Channel::StateData : Channel::StatePending);
      EXPECT_FALSE(c.isTileUniform(0));
    }
    // A constant non-zero value: pending, then pooled with its value.
    Channel c(QSize(64, 64), type);
    std::vector<unsigned char> value(static_cast<std::size_t>(size));
    for (int b = 0; b < size; ++b)
      value[std::size_t(b)] = std::uint8_t(0x11 * (b + 1));
    {
      WriteCursor w(&c, 0);
      for (int i = 0; i < 4096; ++i)
        std::memcpy(w.data() + i * size, value.data(), std::size_t(size));
    }
    EXPECT_TRUE(c.isTileUniform(0));
    std::vector<unsigned char> got(static_cast<std::size_t>(size));
    c.tileUniformValue(0, got.data());
    EXPECT_EQ(got, value);
    EXPECT_EQ(tileOf(c, 0), poolTile(size, value.data()));
  }
}

TEST(DataChannel, FullTestPoolsOrLeavesPending)
{
  Channel c(QSize(64, 64), -2);
  {
    WriteCursor w(&c, 0, Channel::FullTest);
    fillBlock<std::uint16_t>(w.data(), 4242);
  }
  const std::uint16_t v = 4242;
  EXPECT_EQ(tileOf(c, 0), poolTile(2, &v));
  EXPECT_EQ(tileOf(c, 0)->storedState(), Channel::StateUniform);

  Channel::Tile* t;
  {
    WriteCursor w(&c, 0, Channel::FullTest);
    setElement<std::uint16_t>(w.data(), 40, 40, 1);
    t = w.tile();
  }
  EXPECT_EQ(t->storedState(), Channel::StatePending);
  EXPECT_FALSE(c.isTileUniform(0));
  EXPECT_EQ(t->storedState(), Channel::StateData);
}

TEST(DataChannel, UniformTestsCompareBits)
{
  const struct
  {
    const char* name;
    float base, odd;
    bool uniform;
  } cases[] = {
    {"signedZeros", 0.0f, -0.0f, false},
    {"sameNaN", std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), true},
  };
  for (auto k : cases) {
    SCOPED_TRACE(k.name);
    Channel c(QSize(64, 64), -3);
    {
      WriteCursor w(&c, 0);
      fillBlock<float>(w.data(), k.base);
      setElement<float>(w.data(), 10, 30, k.odd);
    }
    EXPECT_EQ(c.isTileUniform(0), k.uniform);
  }
}

TEST(DataChannel, EdgeTileWithConstantValidAreaIsPooled)
{
  Channel c(QSize(100, 64), -1);
  Channel::Tile* t;
  {
    WriteCursor w(&c, 1);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        w.data()[y * 64 + x] = x < 36 ? 9 : std::uint8_t(x);
    t = w.tile();
  }
  const unsigned char nine = 9;
  EXPECT_NE(tileOf(c, 1), t);
  EXPECT_EQ(tileOf(c, 1), poolTile(1, &nine));
  // A difference inside the valid area keeps the tile.
  {
    WriteCursor w(&c, 1);
    w.data()[64 * 10 + 35] = 1;
    t = w.tile();
  }
  EXPECT_EQ(tileOf(c, 1), t);
  EXPECT_FALSE(c.isTileUniform(1));
}

TEST(DataChannel, ReadCursorKeepsAReplacedTile)
{
  Channel c(QSize(64, 64), -1);
  {
    WriteCursor w(&c, 0);
    w.data()[0] = 5;
  }
  ReadCursor r(&c, 0);
  auto* old = r.tile();
  const unsigned char seven = 7;
  c.setTileUniform(0, &seven);
  EXPECT_NE(tileOf(c, 0), old);
  EXPECT_EQ(old->references(), 0);
  EXPECT_EQ(old->readers(), 1);
  EXPECT_EQ(r.data()[0], 5);
  r.switchTo(-1); // frees the old tile (ASan watches)
  EXPECT_EQ(r.data(), nullptr);
  r.switchTo(0);
  EXPECT_EQ(r.data()[0], 7);
}

TEST(DataChannel, SharingCopyIsolatesWrites)
{
  Channel a(QSize(64, 64), -1);
  {
    WriteCursor w(&a, 0);
    w.data()[100] = 3;
  }
  Channel b(a);
  EXPECT_NE(a.tag(), b.tag());
  EXPECT_EQ(b.refCount(), 0);
  EXPECT_EQ(tileOf(a, 0), tileOf(b, 0));
  {
    WriteCursor w(&b, 0);
    w.data()[100] = 4;
  }
  EXPECT_NE(tileOf(a, 0), tileOf(b, 0));
  EXPECT_EQ(ReadCursor(&a, 0).data()[100], 3);
  EXPECT_EQ(ReadCursor(&b, 0).data()[100], 4);

  Channel d(QSize(200, 200), -2);
  d = a;
  EXPECT_EQ(d.type(), -1);
  EXPECT_EQ(d.size(), QSize(64, 64));
  EXPECT_EQ(tileOf(d, 0), tileOf(a, 0));
  const int tag = d.tag();
  d.swap(b);
  EXPECT_EQ(d.tag(), tag);
  EXPECT_EQ(ReadCursor(&d, 0).data()[100], 4);
  d.swap(d);
  EXPECT_EQ(ReadCursor(&d, 0).data()[100], 4);
}

TEST(DataChannel, ShareTileResolvesAPendingTile)
{
  Channel a(QSize(128, 64), -1);
  {
    WriteCursor w(&a, 1);
    std::memset(w.data(), 6, 4096);
  }
  Channel b(QSize(64, 64), -1);
  b.shareTile(0, a, 1);
  const unsigned char six = 6;
  EXPECT_EQ(tileOf(b, 0), poolTile(1, &six));
  EXPECT_EQ(tileOf(a, 1), tileOf(b, 0));
  a.shareTile(0, a, 1);
  EXPECT_EQ(tileOf(a, 0), tileOf(a, 1));
}

TEST(DataChannel, CursorsOutOfRangeHoldNothing)
{
  QLoggingCategory::setFilterRules(QStringLiteral("lib.ds.debug=true"));
  DataStorageTest::LogCapture log;
  Channel c(QSize(64, 130), -1);
  ReadCursor r(&c, c.tileCount() + 5);
  EXPECT_EQ(r.data(), nullptr);
  EXPECT_EQ(r.tileNumber(), -1);
  WriteCursor w(&c, 0);
  w.switchTo(c.tileCount() + 5);
  EXPECT_EQ(w.data(), nullptr);
  ReadCursor none(nullptr, 3);
  EXPECT_EQ(none.data(), nullptr);
  none.switchTo(1);
  EXPECT_EQ(none.data(), nullptr);
  QLoggingCategory::setFilterRules(QString());
  EXPECT_EQ(log.messages(),
            QStringList({"debug: DataChannel::TileReadOnly::switchTo() -- tNum_ = -1, tileNum = 8, size = 3\n",
                         "debug: DataChannel::TileReadWrite::switchTo() -- tNum_ = 0, tileNum = 8, size = 3\n"}));
}

// A block read holds the tiles of data of its block pinned and the constant
// ones as values (a pending test run and its proved tile pooled, as a read
// cursor's opening does), answers for tiles outside the block as zero, and
// keeps a pinned tile readable after its slot was given another one.
TEST(DataChannel, BlockReadPinsTilesOfDataAndTakesConstantOnesAsValues)
{
  for (ElementType type : {ElementTypes::UInt8, ElementTypes::Float64}) {
    SCOPED_TRACE(type);
    Channel c(QSize(256, 128), type);
    const int size = c.elementSize();
    unsigned char constant[8], other[8];
    for (int i = 0; i < 8; ++i) {
      constant[i] = std::uint8_t(0x31 + i);
      other[i] = std::uint8_t(0x90 + i);
    }
    // Each tile one constant element but for the one at oddAt (none at -1):
    // the state its write cursor's finish left it in.
    const auto write = [&](int n, int oddAt) {
      WriteCursor w(&c, n);
      for (int i = 0; i < 4096; ++i)
        std::memcpy(w.data() + i * size, i == oddAt ? other : constant, std::size_t(size));
      Channel::Tile* t = w.tile();
      w.finish();
      return t->storedState();
    };
    EXPECT_EQ(write(0, 0), Channel::StateData);
    c.setTileUniform(1, constant);
    EXPECT_EQ(write(2, -1), Channel::StatePending);   // proves constant when asked
    EXPECT_EQ(write(3, 2048), Channel::StatePending); // the full test finds the mismatch
    EXPECT_EQ(write(4, 7), Channel::StateData);
    Channel::Tile* three = tileOf(c, 3);

    Channel::TileBlockRead block(&c);
    block.open(1, 0, 4, 2); // cut to columns 1..3
    struct Case
    {
      int x, y;
      bool pinned;
      const unsigned char* value; // for a tile not pinned
    };
    const unsigned char zero[8] = {};
    const Case cases[] = {{0, 0, false, zero},     {1, 0, false, constant}, {2, 0, false, constant},
                          {3, 0, true, nullptr},   {0, 1, false, zero},     {1, 1, false, zero},
                          {3, 1, false, zero},     {4, 0, false, zero},     {1, 2, false, zero},
                          {-1, 0, false, zero}};
    for (const Case& k : cases) {
      SCOPED_TRACE(::testing::Message() << k.x << ", " << k.y);
      const unsigned char* data = block.data(k.x, k.y);
      if (k.pinned) {
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data, tileOf(c, c.tileNumber(k.x, k.y))->data());
        EXPECT_EQ(tileOf(c, c.tileNumber(k.x, k.y))->readers(), 1);
      } else {
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(std::memcmp(block.value(k.x, k.y), k.value, std::size_t(size)), 0);
      }
    }
    // Outside the block: tiles 0 and 4 hold data but are not pinned.
    EXPECT_EQ(tileOf(c, 0)->readers(), 0);
    EXPECT_EQ(tileOf(c, 4)->readers(), 0);
    EXPECT_EQ(tileOf(c, 2), poolTile(size, constant));
    EXPECT_EQ(three->storedState(), Channel::StateData);

    // The pin keeps the replaced tile and its elements.
    c.setTileUniform(3, other);
    EXPECT_NE(tileOf(c, 3), three);
    EXPECT_EQ(three->references(), 0);
    EXPECT_EQ(three->readers(), 1);
    EXPECT_EQ(std::memcmp(block.data(3, 0) + 2048 * size, other, std::size_t(size)), 0);
    EXPECT_EQ(std::memcmp(block.data(3, 0) + 2047 * size, constant, std::size_t(size)), 0);

    block.open(0, 0, 1, 2); // lets go of the old block first (frees the replaced tile)
    ASSERT_NE(block.data(0, 0), nullptr);
    EXPECT_EQ(tileOf(c, 0)->readers(), 1);
    EXPECT_EQ(block.data(3, 0), nullptr);
    EXPECT_EQ(std::memcmp(block.value(3, 0), zero, std::size_t(size)), 0);
    block.release();
    EXPECT_EQ(tileOf(c, 0)->readers(), 0);
    EXPECT_EQ(block.data(0, 0), nullptr);
    block.open(2, 1, 0, 1); // nothing across
    EXPECT_EQ(block.data(2, 1), nullptr);
  }
  Channel::TileBlockRead none(nullptr);
  none.open(0, 0, 1, 1);
  EXPECT_EQ(none.data(0, 0), nullptr);
}

TEST(DataChannel, CursorsMoveBetweenTiles)
{
  Channel c(QSize(130, 130), -2);
  WriteCursor w(&c);
  for (int ty = 0; ty < 3; ++ty)
    for (int tx = 0; tx < 3; ++tx) {
      w.switchToTile(tx, ty);
      setElement<std::uint16_t>(w.data(), 1, 1, std::uint16_t(ty * 3 + tx + 1));
    }
  w.finish();
  EXPECT_EQ(w.data(), nullptr);
  w.finish(); // nothing left to finish
  ReadCursor r(&c);
  for (int n = 0; n < 9; ++n) {
    r.switchTo(n);
    EXPECT_EQ(elementAt<std::uint16_t>(r.data(), 1, 1), n + 1);
    EXPECT_EQ(r.tile()->readers(), 1);
  }
  ReadCursor copy(r);
  EXPECT_EQ(r.tile()->readers(), 2);
  r.attach(&c);
  EXPECT_EQ(copy.tile()->readers(), 1);
  r = copy;
  EXPECT_EQ(copy.tile()->readers(), 2);
}

TEST(DataChannel, OnlyTheLastWriterTests)
{
  Channel c(QSize(64, 64), -1);
  WriteCursor first(&c, 0);
  WriteCursor second(first);
  EXPECT_EQ(first.tile()->writers(), 2);
  auto* t = first.tile();
  first.finish();
  EXPECT_EQ(t->writers(), 1);
  EXPECT_EQ(t->storedState(), Channel::StateData);
  second.finish();
  EXPECT_EQ(t->storedState(), Channel::StatePending);

  WriteCursor a(&c, 0);
  WriteCursor b(&c, 0);
  EXPECT_EQ(a.tile(), b.tile()); // pins exclude nobody
  b = a;
  EXPECT_EQ(a.tile()->writers(), 2);
}

// The counts share one word: more references than either pin count holds
// must not spill into the pins, nor pins into each other or the references.
TEST(DataChannel, ATileCountsItsReferencesAndPinsApartWhenTheyAreMany)
{
  Channel c(QSize(8192, 8192), -1); // every slot holds the zero tile
  ReadCursor zero(&c, 0);
  DataChannel::Tile* t = zero.tile();
  const int references = t->references();
  const int readers = t->readers();
  std::vector<Channel> copies(80, c); // 80 x 16384 references, past 2^20
  EXPECT_EQ(t->references(), references + 80 * c.tileCount());
  EXPECT_EQ(t->readers(), readers);
  EXPECT_EQ(t->writers(), 0);
  std::vector<ReadCursor> pins;
  pins.reserve(5000); // past 2^12
  for (int i = 0; i < 5000; ++i)
    pins.emplace_back(&copies[std::size_t(i % 80)], i % c.tileCount());
  EXPECT_EQ(t->readers(), readers + 5000);
  EXPECT_EQ(t->references(), references + 80 * c.tileCount());
  EXPECT_EQ(t->writers(), 0);
  pins.clear();
  copies.clear();
  EXPECT_EQ(t->references(), references);
  EXPECT_EQ(t->readers(), readers);
}

TEST(DataChannel, FinishAfterTheChannelChangedUnderTheCursor)
{
  Channel c(QSize(100, 100), -1);
  WriteCursor shrunk(&c, 3, Channel::FullTest);
  WriteCursor moved(&c, 1);
  std::memset(moved.data(), 4, 4096);
  c.resize(QSize(10, 10), false);
  shrunk.finish(); // its tile number is beyond the new slots
  EXPECT_EQ(c.tileCount(), 1);
  c.resize(QSize(100, 100), false);
  const unsigned char five = 5;
  c.setTileUniform(1, &five);
  moved.finish(); // the slot holds another tile now and keeps it
  unsigned char v = 0;
  c.tileUniformValue(1, &v);
  EXPECT_EQ(v, 5);
}

TEST(DataChannel, ConvertingCopy)
{
  Channel src(QSize(100, 64), -1);
  const unsigned char v128 = 128;
  src.setTileUniform(0, &v128);
  {
    WriteCursor w(&src, 1);
    for (int i = 0; i < 4096; ++i)
      w.data()[i] = std::uint8_t(i);
  }
  Channel f(src, -3);
  EXPECT_EQ(f.type(), -3);
  EXPECT_EQ(f.size(), src.size());
  EXPECT_TRUE(f.isTileUniform(0));
  float value = 0;
  f.tileUniformValue(0, &value);
  EXPECT_EQ(value, 128.0f * (1.0f / 255.0f));
  EXPECT_FALSE(f.isTileUniform(1));
  ReadCursor r(&f, 1);
  for (int i : {0, 1, 35, 64 * 5 + 3, 4095})
    EXPECT_EQ(elementAt<float>(r.data(), i % 64, i / 64), Samples::u8ToFloat(std::uint8_t(i)));

  Channel same(src, -1);
  EXPECT_EQ(tileOf(same, 1), tileOf(src, 1));

  Channel opaque(QSize(64, 64), 3);
  DataStorageTest::LogCapture log;
  Channel refused(opaque, -1);
  EXPECT_EQ(log.messages().size(), 1);
  EXPECT_TRUE(refused.isTileUniform(0));
}

TEST(DataChannel, ResizeKeepsTheCommonTileGrid)
{
  Channel c(QSize(100, 100), -1);
  for (int n = 0; n < 4; ++n) {
    WriteCursor w(&c, n);
    w.data()[1] = std::uint8_t(n + 1);
  }
  Channel::Tile* old[4];
  for (int n = 0; n < 4; ++n)
    old[n] = tileOf(c, n);
  c.resize(QSize(200, 50), true);
  EXPECT_EQ(c.size(), QSize(200, 50));
  ASSERT_EQ(c.tileCount(), 4);
  EXPECT_EQ(tileOf(c, 0), old[0]);
  EXPECT_EQ(tileOf(c, 1), old[1]);
  EXPECT_EQ(tileOf(c, 2), poolTile(1, nullptr));
  EXPECT_EQ(tileOf(c, 3), poolTile(1, nullptr));

  c.resize(QSize(64, 64), false);
  EXPECT_EQ(c.tileCount(), 1);
  EXPECT_EQ(tileOf(c, 0), poolTile(1, nullptr));
}

} // namespace

}  // namespace file_DataChannelTest
