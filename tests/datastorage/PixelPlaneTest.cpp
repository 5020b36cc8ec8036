// PixelPlane: construction, channel slots and commonType, the two-level copy
// on write, add/set/remove/swap of channels, profiles and resizing.

#include "DataStorageTestSupport.h"

#include "cmm/cProfile.h"
#include "cmm/ColorSpace.h"
#include "datastorage/PixelData.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/UniformTilePool.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <vector>

namespace file_PixelPlaneTest {

namespace {

using namespace Orbel::DataStorage;
using Orbel::CMM::cProfile;
using Rect = Orbel::Detail::RectT<int>;
namespace Id = ChannelIds;

template<class T>
T elementAt(const DataChannel& c, int x, int y)
{
  DataChannel::TileReadOnly r(&c, c.tileNumber(x >> 6, y >> 6));
  T v;
  std::memcpy(&v, r.data() + c.elementOffset(x, y), sizeof(T));
  return v;
}

template<class T>
void setElement(DataChannel& c, int x, int y, T v)
{
  DataChannel::TileReadWrite w(&c, c.tileNumber(x >> 6, y >> 6));
  std::memcpy(w.data() + c.elementOffset(x, y), &v, sizeof(T));
}

cProfile::ptr_t profileOf(const char (&space)[5])
{
  cProfile::ptr_t p(new cProfile);
  p->colorSpace = Orbel::CMM::IccSignature(space);
  return p;
}

} // namespace

TEST(PixelPlane, FromAChannelSet)
{
  const PixelPlane p(ChannelSet(0x201c), -1, QSize(100, 70), nullptr);
  EXPECT_EQ(p.tilesPerRow(), 2);
  EXPECT_EQ(p.tilesPerColumn(), 2);
  EXPECT_EQ(p.channelCount(), 4);
  EXPECT_EQ(p.commonType(), -1);
  EXPECT_EQ(p.channels(), ChannelSet(0x201c));
  EXPECT_EQ(p.channels(ChannelSet(0x2004)), ChannelSet(0x2004));
  for (ChannelId id : {Id::Red, Id::Green, Id::Blue, Id::Alpha}) {
    ASSERT_TRUE(p.hasChannel(id));
    EXPECT_EQ(p.channel(id)->size(), QSize(100, 70));
    std::uint8_t v = 1;
    EXPECT_TRUE(p.channel(id)->isUniform(&v));
    EXPECT_EQ(v, 0);
  }
  EXPECT_EQ(p.channel(Id::Gray), nullptr);
  EXPECT_EQ(p.channel(31), nullptr);
  EXPECT_EQ(p.channel(-1), nullptr);
  EXPECT_EQ(p.channelRef(Rect(0, 0, 1, 1), Id::Red), p.channel(Id::Red));
  EXPECT_EQ(p.pixelFormat(), PixelFormat(ChannelSet(0x201c), -1));
  EXPECT_EQ(p.pixelFormat(ChannelSet(0x2008)), PixelFormat(ChannelSet(0x2008), -1));

  const PixelPlane empty;
  EXPECT_EQ(empty.size(), QSize(0, 0));
  EXPECT_EQ(empty.channelCount(), 0);
  EXPECT_EQ(empty.commonType(), 0);
  EXPECT_TRUE(empty.pixelFormat().isEmpty());
}

TEST(PixelPlane, TypesOfMixedChannels)
{
  const PixelFormat::Pair pairs[] = {{Id::Red, -1}, {0, -1}, {Id::Alpha, -2}, {-1, 0}};
  const PixelPlane p{PixelFormat(pairs), QSize(10, 10)};
  EXPECT_EQ(p.channelCount(), 2);
  EXPECT_FALSE(p.hasChannel(0)); // padding makes no channel
  EXPECT_EQ(p.commonType(), 0);
  EXPECT_EQ(p.colorChannelType(), -1);
  EXPECT_EQ(p.channelType(0), 0);
  EXPECT_EQ(p.channelType(Id::Alpha), -2);
  EXPECT_EQ(p.channelType(Id::Blue), 0);
  const PixelFormat::Pair own[] = {{Id::Red, -1}, {Id::Alpha, -2}, {-1, 0}};
  EXPECT_EQ(p.pixelFormat(), PixelFormat(own));

  const PixelFormat::Pair colours[] = {{Id::Red, -1}, {Id::Green, -3}, {Id::Alpha, -1}, {-1, 0}};
  EXPECT_EQ(PixelPlane(PixelFormat(colours), QSize(1, 1)).colorChannelType(), 0);
  const PixelFormat::Pair maskOnly[] = {{Id::Mask, -1}, {Id::Alpha, -2}, {-1, 0}};
  EXPECT_EQ(PixelPlane(PixelFormat(maskOnly), QSize(1, 1)).colorChannelType(), 0);
}

TEST(PixelPlane, WritableChannelCopiesOnWrite)
{
  PixelPlane a(ChannelSet(0x1c), -1, QSize(100, 70));
  setElement<std::uint8_t>(*a.writableChannel(Id::Red), 5, 5, 50);
  const PixelPlane b(a);
  DataChannel* aRed = a.channel(Id::Red);
  EXPECT_EQ(b.channel(Id::Red), aRed); // shared objects
  EXPECT_EQ(aRed->refCount(), 2);

  PixelPlane c(b);
  DataChannel* w = c.writableChannel(Id::Red);
  EXPECT_NE(w, aRed);
  setElement<std::uint8_t>(*w, 5, 5, 99);
  setElement<std::uint8_t>(*w, 90, 60, 7);
  EXPECT_EQ(elementAt<std::uint8_t>(*a.channel(Id::Red), 5, 5), 50);
  EXPECT_EQ(elementAt<std::uint8_t>(*b.channel(Id::Red), 90, 60), 0);
  EXPECT_EQ(elementAt<std::uint8_t>(*c.channel(Id::Red), 5, 5), 99);
  EXPECT_EQ(c.channel(Id::Green), a.channel(Id::Green)); // untouched ones stay shared
  EXPECT_EQ(c.writableChannelRef(Rect(), Id::Red), w);    // exclusive now: unchanged
  EXPECT_EQ(c.writableChannel(Id::Gray), nullptr);
}

TEST(PixelPlane, ChannelForOverwrite)
{
  PixelPlane a(ChannelSet(0x2), -2, QSize(64, 64));
  setElement<std::uint16_t>(*a.channel(Id::Gray), 1, 1, 1234);
  DataChannel* own = a.channelForOverwrite(Id::Gray);
  EXPECT_EQ(elementAt<std::uint16_t>(*own, 1, 1), 1234); // held alone: content kept

  const PixelPlane b(a);
  DataChannel* fresh = a.channelForOverwrite(Id::Gray);
  EXPECT_NE(fresh, b.channel(Id::Gray));
  EXPECT_EQ(fresh->type(), -2);
  EXPECT_EQ(fresh->size(), QSize(64, 64));
  EXPECT_EQ(elementAt<std::uint16_t>(*fresh, 1, 1), 0);
  EXPECT_EQ(elementAt<std::uint16_t>(*b.channel(Id::Gray), 1, 1), 1234);
  EXPECT_EQ(a.channelForOverwrite(Id::Red), nullptr);
}

TEST(PixelPlane, AddChannel)
{
  PixelPlane p(ChannelSet(0x2), -1, QSize(70, 70));
  setElement<std::uint8_t>(*p.channel(Id::Gray), 3, 3, 255);
  DataChannel* gray = p.channel(Id::Gray);
  p.addChannel(Id::Gray, -1);
  EXPECT_EQ(p.channel(Id::Gray), gray);
  EXPECT_EQ(p.channelCount(), 1);

  p.addChannel(Id::Gray, -3); // converts, count stays
  EXPECT_EQ(p.channelCount(), 1);
  EXPECT_EQ(p.channelType(Id::Gray), -3);
  EXPECT_EQ(p.commonType(), -3);
  EXPECT_EQ(elementAt<float>(*p.channel(Id::Gray), 3, 3), 1.0f);

  p.addChannel(Id::Alpha, -1);
  EXPECT_EQ(p.channelCount(), 2);
  EXPECT_EQ(p.commonType(), 0);
  EXPECT_EQ(p.channel(Id::Alpha)->size(), QSize(70, 70));
}

TEST(PixelPlane, RemoveChannelRecomputesCommonType)
{
  const PixelFormat::Pair pairs[] = {{Id::Red, -1}, {Id::Green, -1}, {Id::Alpha, -2}, {-1, 0}};
  PixelPlane p(PixelFormat(pairs), QSize(8, 8));
  EXPECT_EQ(p.commonType(), 0);
  p.removeChannel(Id::Blue); // absent
  EXPECT_EQ(p.channelCount(), 3);
  p.removeChannel(Id::Alpha);
  EXPECT_EQ(p.channelCount(), 2);
  EXPECT_EQ(p.commonType(), -1);
  p.removeChannel(Id::Red);
  p.removeChannel(Id::Green);
  EXPECT_EQ(p.channelCount(), 0);
  EXPECT_EQ(p.commonType(), 0);
  EXPECT_TRUE(p.channels().isEmpty());
}

TEST(PixelPlane, SetChannelStoresASharingCopy)
{
  DataChannel src(QSize(100, 50), -2);
  setElement<std::uint16_t>(src, 70, 10, 777);
  PixelPlane p(src, Id::Mask);
  EXPECT_EQ(p.size(), QSize(100, 50));
  EXPECT_EQ(p.tilesPerRow(), 2);
  EXPECT_EQ(p.commonType(), -2);
  EXPECT_EQ(p.channelCount(), 1);
  DataChannel* stored = p.channel(Id::Mask);
  EXPECT_NE(stored, &src);
  EXPECT_EQ(DataChannel::TileReadOnly(stored, 1).tile(), DataChannel::TileReadOnly(&src, 1).tile());

  // Writing the plane's channel leaves the given one alone.
  setElement<std::uint16_t>(*p.writableChannel(Id::Mask), 70, 10, 1);
  EXPECT_EQ(elementAt<std::uint16_t>(src, 70, 10), 777);

  DataChannel other(QSize(100, 50), -1);
  EXPECT_TRUE(p.setChannel(Id::Alpha, other));
  EXPECT_EQ(p.channelCount(), 2);
  EXPECT_EQ(p.commonType(), 0);

  DataStorageTest::LogCapture log;
  DataChannel wrongSize(QSize(10, 10), -2);
  EXPECT_FALSE(p.setChannel(Id::Gray, wrongSize));
  EXPECT_FALSE(p.hasChannel(Id::Gray));
  EXPECT_EQ(log.messages().size(), 1);

  // The only channel may be replaced by one of another size: the plane
  // takes it.
  PixelPlane single(src, Id::Gray);
  EXPECT_TRUE(single.setChannel(Id::Gray, wrongSize));
  EXPECT_EQ(single.size(), QSize(10, 10));
  EXPECT_EQ(single.tilesPerRow(), 1);
}

TEST(PixelPlane, SwapChannel)
{
  PixelPlane a(ChannelSet(0x1c), -1, QSize(10, 10));
  PixelPlane b(ChannelSet(0x2000), -2, QSize(10, 10));
  DataChannel* red = a.channel(Id::Red);
  DataChannel* blue = a.channel(Id::Blue);
  a.swapChannel(Id::Red, a, Id::Blue);
  EXPECT_EQ(a.channel(Id::Red), blue);
  EXPECT_EQ(a.channel(Id::Blue), red);
  a.swapChannel(Id::Red, a, Id::Red);
  EXPECT_EQ(a.channel(Id::Red), blue);

  // Both slots occupied: the counts stay, commonType follows the types
  // each plane now holds.
  DataChannel* alpha = b.channel(Id::Alpha);
  EXPECT_TRUE(a.swapChannel(Id::Green, b, Id::Alpha));
  EXPECT_EQ(a.channel(Id::Green), alpha);
  EXPECT_EQ(a.channelCount(), 3);
  EXPECT_EQ(a.commonType(), 0) << "8-bit Red and Blue beside a 16-bit Green";
  EXPECT_EQ(b.channelCount(), 1);
  EXPECT_EQ(b.commonType(), -1) << "b holds only the 8-bit channel now";

  // An empty slot on one side moves the channel: the counts follow.
  EXPECT_TRUE(a.swapChannel(Id::Red, b, Id::Gray));
  EXPECT_FALSE(a.hasChannel(Id::Red));
  EXPECT_EQ(b.channel(Id::Gray), blue);
  EXPECT_EQ(a.channelCount(), 2);
  EXPECT_EQ(a.commonType(), 0);
  EXPECT_EQ(b.channelCount(), 2);
  EXPECT_EQ(b.commonType(), -1);

  // Swapping the 16-bit Green back out leaves a's channels agreeing again.
  EXPECT_TRUE(a.swapChannel(Id::Green, b, Id::Red));
  EXPECT_EQ(a.channelCount(), 1);
  EXPECT_EQ(a.commonType(), -1);
  EXPECT_EQ(b.commonType(), 0);
}

// A channel of another size is refused as setChannel refuses it: the plane
// would otherwise read it by its own tile counts, past the channel's tiles.
TEST(PixelPlane, SwapChannelRefusesAChannelOfAnotherSize)
{
  PixelPlane big(ChannelSet(0x1c), -1, QSize(200, 130));
  PixelPlane small(ChannelSet(0x2000), -1, QSize(10, 10));
  DataChannel* bigRed = big.channel(Id::Red);
  DataChannel* smallAlpha = small.channel(Id::Alpha);
  {
    DataStorageTest::LogCapture log;
    EXPECT_FALSE(big.swapChannel(Id::Red, small, Id::Alpha)) << "both ways occupied";
    EXPECT_FALSE(big.swapChannel(Id::Alpha, small, Id::Alpha)) << "into the small plane";
    EXPECT_FALSE(small.swapChannel(Id::Gray, big, Id::Green)) << "the small plane asks";
    const QStringList messages = log.messages();
    ASSERT_EQ(messages.size(), 3);
    EXPECT_EQ(messages[0], "critical: PixelPlane::swapChannel: channel of 10x10 in a plane of 200x130");
    EXPECT_EQ(messages[1], "critical: PixelPlane::swapChannel: channel of 10x10 in a plane of 200x130");
    EXPECT_EQ(messages[2], "critical: PixelPlane::swapChannel: channel of 200x130 in a plane of 10x10");
  }
  EXPECT_EQ(big.channel(Id::Red), bigRed);
  EXPECT_EQ(small.channel(Id::Alpha), smallAlpha);
  EXPECT_FALSE(big.hasChannel(Id::Alpha));
  EXPECT_FALSE(small.hasChannel(Id::Gray));
  EXPECT_EQ(big.channelCount(), 3);
  EXPECT_EQ(small.channelCount(), 1);

  // The whole plane still reads back within its channels.
  const Rect whole(0, 0, 200, 130);
  std::vector<std::uint8_t> pixels(200 * 130 * 3, 0xA5);
  getPixelData(&big, whole, pixels.data(), 200 * 3, big.pixelFormat());
  EXPECT_EQ(pixels[200 * 130 * 3 - 1], 0);

  // A plane whose only channel is exchanged takes the size of the one it
  // receives, as setChannel does.
  PixelPlane lone(ChannelSet(0x2), -2, QSize(10, 10));
  PixelPlane donor(ChannelSet(0x4), -1, QSize(200, 130));
  EXPECT_TRUE(lone.swapChannel(Id::Gray, donor, Id::Red));
  EXPECT_EQ(lone.size(), QSize(200, 130));
  EXPECT_EQ(lone.tilesPerRow(), 4);
  EXPECT_EQ(lone.commonType(), -1);
  EXPECT_EQ(donor.size(), QSize(10, 10));
  EXPECT_EQ(donor.tilesPerRow(), 1);
  EXPECT_EQ(donor.commonType(), -2);
}

// Sides near INT_MAX: the tile counts are rounded up in 64 bits (no tiles
// exist at a height of 0).
TEST(PixelPlane, TileCountsOfExtremeSizes)
{
  const PixelPlane wide(ChannelSet(0x4), -1, QSize(INT_MAX, 0));
  EXPECT_EQ(wide.tilesPerRow(), 33554432);
  EXPECT_EQ(wide.tilesPerColumn(), 0);
  const PixelPlane tall(ChannelSet(0x4), -1, QSize(0, INT_MAX - 1));
  EXPECT_EQ(tall.tilesPerColumn(), 33554432);
}

TEST(PixelPlane, ProfilesAreCountedAndMatchedByColourSpace)
{
  const cProfile::ptr_t rgb = profileOf("RGB ");
  const cProfile::ptr_t lab = profileOf("Lab ");
  {
    PixelPlane p(ChannelSet(0x201c), -1, QSize(4, 4), rgb);
    EXPECT_EQ(rgb->refCount(), 2);
    const PixelPlane copy(p);
    EXPECT_EQ(copy.profile(), rgb);
    EXPECT_EQ(rgb->refCount(), 3);
    EXPECT_TRUE(p.profileMatches(rgb));
    EXPECT_FALSE(p.profileMatches(lab));
    EXPECT_TRUE(p.profileMatches(nullptr));
    p.setProfile(lab);
    EXPECT_EQ(rgb->refCount(), 2);
    EXPECT_EQ(p.profile(), lab);
  }
  EXPECT_EQ(rgb->refCount(), 1);
  EXPECT_EQ(lab->refCount(), 1);

  using Orbel::CMM::IccSignature;
  struct Row
  {
    const char* name;
    ChannelSet set;
    std::uint32_t space;
    bool matches;
  };
  const Row rows[] = {
    {"gray", 0x2, IccSignature("GRAY"), true},
    {"gray with alpha and mask", 0x6002, IccSignature("GRAY"), true},
    {"rgb as gray", 0x1c, IccSignature("GRAY"), false},
    {"indexed", 0x1000, IccSignature("RGB "), true},
    {"cmyk", 0x1e0, IccSignature("CMYK"), true},
    {"lab", 0xe00, IccSignature("Lab "), true},
    {"partial rgb", 0xc, IccSignature("RGB "), false},
    {"no colour channel", 0x2000, IccSignature("RGB "), false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    cProfile::ptr_t prof(new cProfile);
    prof->colorSpace = row.space;
    EXPECT_EQ(PixelPlane(row.set, -1, QSize(1, 1)).profileMatches(prof), row.matches);
  }
  EXPECT_TRUE(PixelPlane().profileMatches(lab));
}

TEST(PixelPlane, PaletteIsShared)
{
  PixelPlane p(ChannelSet(0x1000), -1, QSize(4, 4));
  EXPECT_FALSE(p.palette());
  Orbel::ptr_t<DataPalette> pal(new DataPalette);
  p.setPalette(pal);
  const PixelPlane copy(p);
  EXPECT_EQ(copy.palette(), pal);
  EXPECT_EQ(pal->refCount(), 3);
}

TEST(PixelPlane, ResizeKeepsOrClears)
{
  PixelPlane p(ChannelSet(0x1c), -1, QSize(100, 70));
  setElement<std::uint8_t>(*p.channel(Id::Red), 10, 10, 11);
  setElement<std::uint8_t>(*p.channel(Id::Green), 99, 69, 22);
  const PixelPlane before(p);
  const int tag = p.tag();

  p.resize(QSize(200, 150), true);
  EXPECT_EQ(p.size(), QSize(200, 150));
  EXPECT_EQ(p.tilesPerRow(), 4);
  EXPECT_EQ(p.tilesPerColumn(), 3);
  EXPECT_EQ(p.channelCount(), 3);
  EXPECT_EQ(p.tag(), tag);
  EXPECT_EQ(elementAt<std::uint8_t>(*p.channel(Id::Red), 10, 10), 11);
  EXPECT_EQ(elementAt<std::uint8_t>(*p.channel(Id::Green), 99, 69), 22);
  EXPECT_EQ(elementAt<std::uint8_t>(*p.channel(Id::Red), 150, 120), 0);
  std::uint8_t v = 1;
  EXPECT_TRUE(p.channel(Id::Blue)->isUniform(&v));
  EXPECT_EQ(v, 0);
  // The other holder keeps the old size and content.
  EXPECT_EQ(before.channel(Id::Red)->size(), QSize(100, 70));
  EXPECT_EQ(elementAt<std::uint8_t>(*before.channel(Id::Red), 10, 10), 11);

  PixelPlane q(before);
  q.resize(QSize(50, 50), false);
  for (ChannelId id : {Id::Red, Id::Green, Id::Blue}) {
    EXPECT_EQ(q.channel(id)->size(), QSize(50, 50));
    EXPECT_TRUE(q.channel(id)->isUniform(&v));
    EXPECT_EQ(v, 0);
  }

  // Channels already of the new size stay shared.
  PixelPlane r(before);
  r.addChannel(Id::Alpha, -1);
  r.removeChannel(Id::Alpha);
  r.resize(QSize(100, 70), true);
  EXPECT_EQ(r.channel(Id::Red), before.channel(Id::Red));
}

TEST(PixelPlane, SwapAndAssignment)
{
  PixelPlane a(ChannelSet(0x2), -1, QSize(10, 10));
  PixelPlane b(ChannelSet(0x1c), -2, QSize(20, 30));
  const int ta = a.tag(), tb = b.tag();
  DataChannel* gray = a.channel(Id::Gray);

  a.swap(a);
  a = a;
  EXPECT_EQ(a.channel(Id::Gray), gray);
  EXPECT_EQ(a.channelCount(), 1);

  a.swap(b);
  EXPECT_EQ(a.size(), QSize(20, 30));
  EXPECT_EQ(a.channelCount(), 3);
  EXPECT_EQ(a.commonType(), -2);
  EXPECT_EQ(b.channel(Id::Gray), gray);
  EXPECT_EQ(a.tag(), ta);
  EXPECT_EQ(b.tag(), tb);

  a = b; // sharing copy
  EXPECT_EQ(a.channel(Id::Gray), gray);
  EXPECT_EQ(a.channelCount(), 1);
  EXPECT_EQ(a.tag(), ta);

  PixelPlane c(ChannelSet(0x2000), -3, QSize(5, 5));
  DataChannel* alpha = c.channel(Id::Alpha);
  a = std::move(c);
  EXPECT_EQ(a.channel(Id::Alpha), alpha);
  EXPECT_EQ(c.channel(Id::Gray), gray); // the old contents went to c
}

TEST(PixelPlane, WritableChannelFromManyThreadsCopiesOnce)
{
  PixelPlane a(ChannelSets::RGBA, -1, QSize(100, 100));
  const PixelPlane b(a);
  std::vector<DataChannel*> got(8);
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&, t] { got[std::size_t(t)] = a.writableChannelRef(Rect(), Id::Red); });
  for (std::thread& t : threads)
    t.join();
  for (DataChannel* c : got)
    EXPECT_EQ(c, got[0]);
  EXPECT_NE(got[0], b.channel(Id::Red));
  EXPECT_EQ(got[0]->refCount(), 1);
  EXPECT_EQ(b.channel(Id::Red)->refCount(), 1);
}

TEST(PixelPlane, AFailedConstructionReleasesWhatItTook)
{
  const cProfile::ptr_t rgb = profileOf("RGB ");
  EXPECT_THROW(PixelPlane(ChannelSets::RGBModel, 0, QSize(10, 10), rgb), std::runtime_error);
  EXPECT_EQ(rgb->refCount(), 1);

  PixelPlane p(ChannelSets::GrayModel, -1, QSize(10, 10), rgb);
  DataChannel* gray = p.channel(Id::Gray);
  EXPECT_THROW(p.addChannel(Id::Gray, 0), std::runtime_error);
  EXPECT_EQ(p.channel(Id::Gray), gray);
  p.addChannel(Id::Alpha, -1); // the lock was let go
  EXPECT_EQ(p.channelCount(), 2);
}

}  // namespace file_PixelPlaneTest
