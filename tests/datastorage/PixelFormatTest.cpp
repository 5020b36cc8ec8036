// PixelFormat: entries, offsets, positionOf, commonType, and the different
// rules of the constructors and of append.

#include "DataStorageTestSupport.h"

#include "datastorage/PixelFormat.h"

#include <gtest/gtest.h>

namespace file_PixelFormatTest {

namespace {

using namespace Orbel::DataStorage;
namespace Id = ChannelIds;

// positionOf as a list of (id, index) for the ids present.
std::vector<std::pair<int, int>> positions(const PixelFormat& f)
{
  std::vector<std::pair<int, int>> out;
  for (int id = 0; id < PixelFormat::PositionSlots; ++id)
    if (f.positionOf[id] != -1)
      out.emplace_back(id, f.positionOf[id]);
  return out;
}

using Positions = std::vector<std::pair<int, int>>;

} // namespace

TEST(PixelFormat, EmptyFormat)
{
  const PixelFormat f;
  EXPECT_EQ(f.count, 0);
  EXPECT_EQ(f.pixelSize, 0);
  EXPECT_EQ(f.commonType, 0);
  EXPECT_TRUE(positions(f).empty());
  EXPECT_EQ(f.channelSet(), 0u);
  EXPECT_EQ(PixelFormat(ChannelSet(0), -1), f);
  EXPECT_EQ(PixelFormat(static_cast<const ChannelId*>(nullptr), -1), f);
  const ChannelId endOnly[] = {-1};
  EXPECT_EQ(PixelFormat(endOnly, -2), f);
  EXPECT_EQ(PixelFormat(static_cast<const PixelFormat::Pair*>(nullptr)), f);
  const PixelFormat::Pair noPairs[] = {{-1, 0}};
  EXPECT_EQ(PixelFormat(noPairs), f);
}

TEST(PixelFormat, FromAChannelSet)
{
  const PixelFormat f(ChannelSet(0x201c), -3);
  ASSERT_EQ(f.count, 4);
  const int ids[] = {Id::Red, Id::Green, Id::Blue, Id::Alpha};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f.channels[i].id, ids[i]);
    EXPECT_EQ(f.channels[i].type, -3);
    EXPECT_EQ(f.offsets[i], 4 * i);
  }
  EXPECT_EQ(f.pixelSize, 16);
  EXPECT_EQ(f.commonType, -3);
  EXPECT_EQ(positions(f), (Positions{{2, 0}, {3, 1}, {4, 2}, {13, 3}}));
  EXPECT_EQ(f.channelSet(), 0x201cu);
}

TEST(PixelFormat, MixedTypes)
{
  const PixelFormat::Pair pairs[] = {{Id::Gray, -1}, {Id::Alpha, -2}, {-1, 0}};
  const PixelFormat f(pairs);
  EXPECT_EQ(f.commonType, 0);
  EXPECT_EQ(f.pixelSize, 3);
  EXPECT_EQ(f.offsets[1], 1);

  // Sizes by the code: -4 is 8 bytes, a positive code is its own size.
  const PixelFormat::Pair wide[] = {{Id::Red, -4}, {Id::Extra, 5}, {Id::Mask, -3}, {-1, 0}};
  const PixelFormat g(wide);
  EXPECT_EQ(g.offsets[1], 8);
  EXPECT_EQ(g.offsets[2], 13);
  EXPECT_EQ(g.pixelSize, 17);
}

TEST(PixelFormat, ListsStopAfterSixteen)
{
  ChannelId ids[20];
  for (int i = 0; i < 20; ++i)
    ids[i] = i + 1; // no -1
  const PixelFormat f(ids, -1);
  EXPECT_EQ(f.count, 16);
  EXPECT_EQ(f.channels[15].id, 16);
  EXPECT_EQ(f.pixelSize, 16);

  PixelFormat::Pair pairs[20];
  for (int i = 0; i < 20; ++i)
    pairs[i] = {i + 1, -2};
  EXPECT_EQ(PixelFormat(pairs).count, 16);

  const PixelFormat counted(ids, 3, -2);
  EXPECT_EQ(counted.count, 3);
  EXPECT_EQ(counted.pixelSize, 6);
}

TEST(PixelFormat, PaddingCopyAndRemovingIt)
{
  const PixelFormat bgra = PixelFormat::makeBGRA8();
  const PixelFormat padded(bgra, ChannelSet(0x2000));
  EXPECT_EQ(padded.pixelSize, 4);
  EXPECT_EQ(padded.count, 4);
  EXPECT_EQ(padded.channelSet(), 0x1du);
  EXPECT_EQ(padded.positionOf[Id::Alpha], -1);
  EXPECT_EQ(padded.positionOf[0], 3);
  EXPECT_EQ(padded.channels[3].type, -1);
  EXPECT_EQ(padded.commonType, -1); // padding takes part

  PixelFormat shrunk;
  shrunk.assignWithoutPadding(padded);
  EXPECT_EQ(shrunk.count, 3);
  EXPECT_EQ(shrunk.pixelSize, 3);
  const ChannelId bgr[] = {Id::Blue, Id::Green, Id::Red};
  EXPECT_EQ(shrunk, PixelFormat(bgr, 3, -1));
  EXPECT_EQ(shrunk.positionOf[0], -1);
}

TEST(PixelFormat, AppendLetsTheLastEntryWinConstructorsTheFirst)
{
  PixelFormat appended;
  appended.append(Id::Red, -1);
  appended.append(Id::Green, -1);
  appended.append(Id::Red, -1);
  EXPECT_EQ(appended.positionOf[Id::Red], 2);
  EXPECT_EQ(appended.offsets[2], 2);
  EXPECT_EQ(appended.pixelSize, 3);
  EXPECT_EQ(appended.commonType, -1);

  const PixelFormat::Pair pairs[] = {{Id::Red, -1}, {Id::Green, -1}, {Id::Red, -1}, {-1, 0}};
  const PixelFormat built(pairs);
  EXPECT_EQ(built.positionOf[Id::Red], 0);
  EXPECT_EQ(built, appended); // equality compares the entries only
}

TEST(PixelFormat, AppendedPaddingLeavesPositionsAndCommonType)
{
  PixelFormat f;
  f.append(Id::Blue, -2);
  f.append(0, -1); // padding of another type
  EXPECT_EQ(f.commonType, -2);
  EXPECT_EQ(f.positionOf[0], -1);
  EXPECT_EQ(f.pixelSize, 3);
  f.append(Id::Alpha, -1);
  EXPECT_EQ(f.commonType, 0);
  EXPECT_EQ(f.positionOf[Id::Alpha], 2);
  EXPECT_EQ(f.offsets[2], 3);

  // A padding entry then recomputed by a constructor: it takes part.
  const PixelFormat::Pair pairs[] = {{Id::Blue, -2}, {0, -1}, {-1, 0}};
  EXPECT_EQ(PixelFormat(pairs).commonType, 0);
}

TEST(PixelFormat, RemoveShiftsAndRecomputes)
{
  PixelFormat f(ChannelSet(0x201c), -1);
  const PixelFormat before = f;
  f.remove(Id::Cyan);
  EXPECT_EQ(f, before);

  const PixelFormat::Pair pairs[] = {{Id::Red, -2}, {Id::Green, -1}, {Id::Blue, -1}, {-1, 0}};
  PixelFormat g(pairs);
  EXPECT_EQ(g.commonType, 0);
  g.remove(Id::Red);
  EXPECT_EQ(g.count, 2);
  EXPECT_EQ(g.channels[0].id, Id::Green);
  EXPECT_EQ(g.offsets[1], 1);
  EXPECT_EQ(g.pixelSize, 2);
  EXPECT_EQ(g.commonType, -1);
  EXPECT_EQ(g.positionOf[Id::Red], -1);
  EXPECT_EQ(g.positionOf[Id::Blue], 1);

  // After an append named the second Red, remove takes that one.
  PixelFormat h;
  h.append(Id::Red, -1);
  h.append(Id::Red, -2);
  h.remove(Id::Red);
  ASSERT_EQ(h.count, 1);
  EXPECT_EQ(h.channels[0].type, -1);
  EXPECT_EQ(h.positionOf[Id::Red], 0);

  PixelFormat one(ChannelSet(0x2), -3);
  one.remove(Id::Gray);
  EXPECT_EQ(one, PixelFormat());
  EXPECT_EQ(one.commonType, 0);
  EXPECT_EQ(one.pixelSize, 0);
}

TEST(PixelFormat, EqualityAcrossConstructors)
{
  const ChannelId ids[] = {Id::Blue, Id::Green, Id::Red, Id::Alpha, -1};
  const PixelFormat::Pair pairs[] = {{Id::Blue, -1}, {Id::Green, -1}, {Id::Red, -1}, {Id::Alpha, -1}, {-1, 0}};
  PixelFormat appended;
  for (int i = 0; i < 4; ++i)
    appended.append(ids[i], -1);
  const PixelFormat bgra = PixelFormat::makeBGRA8();
  EXPECT_EQ(bgra, PixelFormat(ids, -1));
  EXPECT_EQ(bgra, PixelFormat(ids, 4, -1));
  EXPECT_EQ(bgra, PixelFormat(pairs));
  EXPECT_EQ(bgra, appended);
  EXPECT_NE(bgra, PixelFormat(ids, -2));
  EXPECT_NE(bgra, PixelFormat(ids, 3, -1));
  EXPECT_NE(bgra, PixelFormat(ChannelSet(0x201c), -1)); // same ids, other order
  EXPECT_EQ(bgra.offsets[3], 3);
  EXPECT_EQ(bgra.pixelSize, 4);

  PixelFormat cleared = bgra;
  cleared.clear();
  EXPECT_EQ(cleared, PixelFormat());
  EXPECT_TRUE(positions(cleared).empty());
}

TEST(PixelFormat, TooManyEntriesAreRefused)
{
  DataStorageTest::LogCapture log;
  PixelFormat f(ChannelSet(0x1ffffe), -1); // 20 ids
  EXPECT_EQ(f.count, 16);
  f.append(Id::Alpha, -1);
  EXPECT_EQ(f.count, 16);
  EXPECT_EQ(f.pixelSize, 16);
  EXPECT_EQ(log.messages().size(), 2);
}

// The two float formats every part of the process shares: one object each,
// entries written out by hand.
TEST(PixelFormat, ProcessWideFloatFormats)
{
  const PixelFormat& rgba = PixelFormat::floatRGBA();
  EXPECT_EQ(&rgba, &PixelFormat::floatRGBA());
  ASSERT_EQ(rgba.count, 4);
  const ChannelId rgbaIds[] = {Id::Red, Id::Green, Id::Blue, Id::Alpha};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(rgba.channels[i].id, rgbaIds[i]) << i;
    EXPECT_EQ(rgba.channels[i].type, -3) << i;
    EXPECT_EQ(rgba.offsets[i], 4 * i) << i;
  }
  EXPECT_EQ(rgba.pixelSize, 16);
  EXPECT_EQ(rgba.commonType, -3);
  EXPECT_EQ(positions(rgba), (Positions{{2, 0}, {3, 1}, {4, 2}, {13, 3}}));

  const PixelFormat& lab = PixelFormat::floatLab();
  EXPECT_EQ(&lab, &PixelFormat::floatLab());
  ASSERT_EQ(lab.count, 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(lab.channels[i].id, Id::L + i) << i;
    EXPECT_EQ(lab.channels[i].type, -3) << i;
    EXPECT_EQ(lab.offsets[i], 4 * i) << i;
  }
  EXPECT_EQ(lab.pixelSize, 12);
  EXPECT_EQ(lab.commonType, -3);
  EXPECT_EQ(positions(lab), (Positions{{9, 0}, {10, 1}, {11, 2}}));
}

}  // namespace file_PixelFormatTest
