// The data pyramid object: level geometry, the zoom-to-level choice, the
// transaction numbers and the signals of taking over planes and pyramids,
// the edits of the active level and the formats it refuses.

#include "DataPyramidTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <climits>
#include <cstdint>
#include <ostream>
#include <vector>

namespace file_DataPyramidTest {

namespace {

using namespace Orbel::DataStorage;
using namespace PyramidTest;

// ---------------------------------------------------------------------------
// Geometry
// ---------------------------------------------------------------------------

struct GeometryCase
{
  const char* name;
  QSize request;
  std::vector<QSize> levels;
  int countRule; // pyramidLevelCount of the request (no 64 x 64 stand-in there)
};

void PrintTo(const GeometryCase& c, std::ostream* os)
{
  *os << c.name;
}

const GeometryCase kGeometry[] = {
  {"photo1000x600", QSize(1000, 600),
   {QSize(1000, 600), QSize(500, 300), QSize(250, 150), QSize(125, 75), QSize(63, 38)}, 5},
  {"row1025x1", QSize(1025, 1),
   {QSize(1025, 1), QSize(513, 1), QSize(257, 1), QSize(129, 1), QSize(65, 1), QSize(33, 1)}, 6},
  {"emptyGivesOneTile", QSize(0, 0), {QSize(64, 64)}, 0},
  // The constructors replace it; the count rule alone sees 5 tile rows.
  {"negativeWidth", QSize(-5, 300), {QSize(64, 64)}, 4},
  {"exactlyOneTile", QSize(64, 64), {QSize(64, 64)}, 1},
  {"oneColumnOver", QSize(65, 64), {QSize(65, 64), QSize(33, 32)}, 2},
  {"tallOnePixel", QSize(1, 200), {QSize(1, 200), QSize(1, 100), QSize(1, 50)}, 3},
};

class PyramidGeometry : public ::testing::TestWithParam<GeometryCase>
{
};

TEST_P(PyramidGeometry, LevelsHalveRoundingUpUntilOneTile)
{
  const GeometryCase& c = GetParam();
  DataPyramid pyramid(ChannelSets::RGBModel, ElementTypes::UInt8, c.request);
  ASSERT_EQ(int(c.levels.size()), pyramid.levelCount());
  for (int i = 0; i < pyramid.levelCount(); ++i) {
    EXPECT_EQ(c.levels[std::size_t(i)], pyramid.level(i).size()) << "level " << i;
    EXPECT_EQ(i, pyramid.level(i).index());
    EXPECT_EQ(&pyramid, pyramid.level(i).owner());
    EXPECT_EQ(ChannelSet(ChannelSets::RGBModel), pyramid.level(i).channels());
    // Every channel has its level's size.
    EXPECT_EQ(c.levels[std::size_t(i)], pyramid.level(i).channel(Rect(0, 0, 0, 0), ChannelIds::Red)->size());
  }
  EXPECT_EQ(c.countRule, pyramidLevelCount(c.request));
}

INSTANTIATE_TEST_SUITE_P(Sizes, PyramidGeometry, ::testing::ValuesIn(kGeometry),
                         [](const ::testing::TestParamInfo<GeometryCase>& i) { return std::string(i.param.name); });

TEST(PyramidLevelCount, FollowsOnePlusCeilLog2OfTheTileCount)
{
  for (int tiles = 1; tiles <= 300; ++tiles) {
    int expected = 1;
    while ((1 << (expected - 1)) < tiles)
      ++expected;
    EXPECT_EQ(expected, pyramidLevelCount(QSize(64 * tiles, 1))) << tiles << " tiles";
    EXPECT_EQ(expected, pyramidLevelCount(QSize(5, 64 * tiles - 63))) << tiles << " tiles";
  }
  EXPECT_EQ(26, pyramidLevelCount(QSize(INT_MAX, 1))); // no overflow of width + 63
}

// ---------------------------------------------------------------------------
// Zoom
// ---------------------------------------------------------------------------

struct ZoomCase
{
  const char* name;
  double zoom;
  int level;
  double remaining;
};

void PrintTo(const ZoomCase& c, std::ostream* os)
{
  *os << c.name;
}

const ZoomCase kZooms[] = {
  {"one", 1.0, 0, 1.0},
  {"magnified", 2.0, 0, 2.0},
  {"justBelowOne", 0.6, 0, 0.6},
  {"half", 0.5, 1, 1.0},
  {"betweenHalfAndQuarter", 0.3, 1, 0.6},
  {"quarterWithinEpsilon", 0.2499995, 2, 0.999998},
  {"belowTheCoarsest", 0.01, 4, 0.16},
  {"exactlyTheCoarsest", 0.0625, 4, 1.0},
};

class PyramidZoom : public ::testing::TestWithParam<ZoomCase>
{
};

TEST_P(PyramidZoom, CoarsestLevelStillAtLeastTheZoom)
{
  const ZoomCase& c = GetParam();
  DataPyramid pyramid(ChannelSets::GrayModel, ElementTypes::UInt8, QSize(1000, 600));
  ASSERT_EQ(5, pyramid.levelCount());
  double zoom = c.zoom;
  EXPECT_EQ(c.level, pyramid.levelForZoom(zoom));
  EXPECT_DOUBLE_EQ(c.remaining, zoom);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PyramidZoom, ::testing::ValuesIn(kZooms),
                         [](const ::testing::TestParamInfo<ZoomCase>& i) { return std::string(i.param.name); });

TEST(PyramidZoomEmpty, NoLevelsGiveLevel0AndKeepTheZoom)
{
  DataPyramid pyramid;
  double zoom = 0.3;
  EXPECT_EQ(0, pyramid.levelForZoom(zoom));
  EXPECT_EQ(0.3, zoom);
}

// ---------------------------------------------------------------------------
// Transaction numbers and signals
// ---------------------------------------------------------------------------

// The counter is process-wide: tests that set it put it back.
class PyramidSignals : public ::testing::Test
{
protected:
  void SetUp() override { saved_ = DataPyramid::transactionCounter(); }
  void TearDown() override { DataPyramid::setTransactionCounter(saved_); }

private:
  int saved_ = 0;
};

int transactionOf(const QSignalSpy& spy, int i = 0)
{
  return spy.at(i).at(0).toInt();
}

TEST_F(PyramidSignals, NumbersRiseByOneAcrossPyramidsAndSkipZero)
{
  DataPyramid a(ChannelSets::GrayModel, ElementTypes::UInt8, QSize(10, 10));
  DataPyramid b(ChannelSets::GrayModel, ElementTypes::UInt8, QSize(10, 10));
  QSignalSpy updatedA(&a, &DataPyramid::Updated);
  QSignalSpy updatedB(&b, &DataPyramid::Updated);

  DataPyramid::setTransactionCounter(41);
  a.flushUpdated();
  b.flushUpdated();
  ASSERT_EQ(1, updatedA.count());
  ASSERT_EQ(1, updatedB.count());
  EXPECT_EQ(42, transactionOf(updatedA));
  EXPECT_EQ(43, transactionOf(updatedB));

  QSignalSpy profileA(&a, &DataPyramid::ProfileChanged);
  DataPyramid::setTransactionCounter(-1);
  a.setProfile(DataPyramid::ProfilePtr(new Orbel::CMM::cProfile));
  ASSERT_EQ(1, profileA.count());
  EXPECT_EQ(1, transactionOf(profileA));

  DataPyramid::setTransactionCounter(INT_MAX);
  a.setProfile(DataPyramid::ProfilePtr(new Orbel::CMM::cProfile));
  ASSERT_EQ(2, profileA.count());
  EXPECT_EQ(INT_MIN, transactionOf(profileA, 1));
  EXPECT_EQ(INT_MIN, DataPyramid::transactionCounter());
  EXPECT_EQ(INT_MIN + 1, DataPyramid::nextTransaction());
}

TEST_F(PyramidSignals, FlushAfterConstructionSendsTheWholeImageOnce)
{
  DataPyramid pyramid(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(300, 200));
  EXPECT_EQ(Rect(0, 0, 300, 200), regionBounds(pyramid.updatedRegion()));
  QSignalSpy updated(&pyramid, &DataPyramid::Updated);
  pyramid.flushUpdated();
  EXPECT_EQ(1, updated.count());
  EXPECT_TRUE(pyramid.updatedRegion().isEmpty());
  pyramid.flushUpdated();
  EXPECT_EQ(1, updated.count());
}

TEST_F(PyramidSignals, FlushRightAfterAnotherSignalSendsNothing)
{
  DataPyramid pyramid(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(300, 200));
  QSignalSpy updated(&pyramid, &DataPyramid::Updated);
  QSignalSpy profile(&pyramid, &DataPyramid::ProfileChanged);
  const DataPyramid::ProfilePtr p(new Orbel::CMM::cProfile);
  pyramid.setProfile(p);
  pyramid.flushUpdated();
  EXPECT_EQ(1, profile.count());
  EXPECT_EQ(0, updated.count());
  // The same profile object again changes nothing.
  pyramid.setProfile(p);
  EXPECT_EQ(1, profile.count());
}

TEST_F(PyramidSignals, SetPlaneWithLevel0sOwnChannelsSendsNothingOnceEverythingIsCurrent)
{
  PixelPlane plane = randomPlane(QSize(200, 150), ChannelSets::RGBA, ElementTypes::UInt8, 7);
  DataPyramid pyramid(plane);
  for (ChannelId id : {2, 3, 4, 13})
    EXPECT_EQ(plane.channel(id), pyramid.level(0).channel(Rect(0, 0, 0, 0), id).get()) << "shared, not copied";

  // Right after construction level 0 is stale all over: the whole image.
  {
    QSignalSpy updated(&pyramid, &DataPyramid::Updated);
    pyramid.setPlane(plane);
    ASSERT_EQ(1, updated.count());
  }
  // With level 0 refreshed and the update region flushed: nothing at all.
  for (ChannelId id : {2, 3, 4, 13})
    pyramid.channel(id);
  pyramid.flushUpdated();
  SignalCounter counted(pyramid);
  pyramid.setPlane(plane);
  EXPECT_EQ(0, counted.total());
}

TEST_F(PyramidSignals, SetPlaneMarksOnlyTheTilesThatDiffer)
{
  PixelPlane plane = randomPlane(QSize(300, 200), ChannelSets::RGBModel, ElementTypes::UInt8, 11);
  DataPyramid pyramid(plane);
  for (ChannelId id : {2, 3, 4})
    pyramid.channel(id);
  pyramid.flushUpdated();

  PixelPlane changed(plane);
  const std::uint8_t v = 9;
  changed.writableChannel(ChannelIds::Green)->fill(Rect(130, 70, 140, 75), &v);
  QSignalSpy updated(&pyramid, &DataPyramid::Updated);
  QObject::connect(&pyramid, &DataPyramid::Updated, [&](int) {
    EXPECT_EQ("(128, 64, 192, 128) ", describe(pyramid.updatedRegion().rects));
  });
  pyramid.setPlane(changed);
  EXPECT_EQ(1, updated.count());
  EXPECT_EQ(changed.channel(ChannelIds::Green), pyramid.level(0).channel(Rect(), ChannelIds::Green).get());
}

struct RecreateCase
{
  const char* name;
  QSize size;
  ChannelSet set;
  ElementType type;
  bool palette;
};

void PrintTo(const RecreateCase& c, std::ostream* os)
{
  *os << c.name;
}

const RecreateCase kRecreate[] = {
  {"otherSize", QSize(201, 150), ChannelSets::RGBModel, ElementTypes::UInt8, false},
  {"otherType", QSize(200, 150), ChannelSets::RGBModel, ElementTypes::UInt16, false},
  {"otherChannels", QSize(200, 150), ChannelSets::RGBA, ElementTypes::UInt8, false},
  {"withPalette", QSize(200, 150), ChannelSets::IndexedModel, ElementTypes::UInt8, true},
};

class PyramidRecreate : public ::testing::TestWithParam<RecreateCase>
{
};

TEST_P(PyramidRecreate, APlaneThatDoesNotFitRebuildsWithRecreatedOnly)
{
  const RecreateCase& c = GetParam();
  DataPyramid pyramid(randomPlane(QSize(200, 150), ChannelSets::RGBModel, ElementTypes::UInt8, 3));
  PixelPlane plane = randomPlane(c.size, c.set, c.type, 5);
  if (c.palette)
    plane.setPalette(DataPyramid::PalettePtr(new DataPalette));
  SignalCounter counted(pyramid);
  QSignalSpy recreated(&pyramid, &DataPyramid::Recreated);
  pyramid.setPlane(plane);
  EXPECT_EQ(1, recreated.count());
  EXPECT_EQ(1, counted.total());
  EXPECT_EQ(c.size, pyramid.size());
  EXPECT_EQ(ChannelSet(c.set), pyramid.level(0).channels(ChannelSets::ColorAndExtra));
  EXPECT_EQ(c.type, pyramid.level(0).channelType(0));
  EXPECT_EQ(c.palette, bool(pyramid.palette()));
  EXPECT_TRUE(pyramid.updatedRegion().isEmpty());
  for (int i = 0; i < pyramid.levelCount(); ++i)
    EXPECT_EQ(&pyramid, pyramid.level(i).owner());
}

INSTANTIATE_TEST_SUITE_P(Planes, PyramidRecreate, ::testing::ValuesIn(kRecreate),
                         [](const ::testing::TestParamInfo<RecreateCase>& i) { return std::string(i.param.name); });

TEST_F(PyramidSignals, SwapSendsRecreatedOnBothWithOneNumber)
{
  DataPyramid a(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(300, 200));
  DataPyramid b(ChannelSets::GrayModel, ElementTypes::UInt16, QSize(70, 70));
  QSignalSpy ra(&a, &DataPyramid::Recreated);
  QSignalSpy rb(&b, &DataPyramid::Recreated);
  DataPyramid::setTransactionCounter(100);
  a.swap(b);
  ASSERT_EQ(1, ra.count());
  ASSERT_EQ(1, rb.count());
  EXPECT_EQ(101, transactionOf(ra));
  EXPECT_EQ(101, transactionOf(rb));
  EXPECT_TRUE(a.updatedRegion().isEmpty());
  EXPECT_TRUE(b.updatedRegion().isEmpty());
  EXPECT_EQ(QSize(70, 70), a.size());
  EXPECT_EQ(QSize(300, 200), b.size());
  for (int i = 0; i < a.levelCount(); ++i)
    EXPECT_EQ(&a, a.level(i).owner());
  for (int i = 0; i < b.levelCount(); ++i)
    EXPECT_EQ(&b, b.level(i).owner());
}

TEST_F(PyramidSignals, UpdateFromPlaneTellsPaletteAndProfileChangesApart)
{
  DataPyramid::PalettePtr palette(new DataPalette);
  palette->count = 2;
  palette->entries[1] = 0xff00ff00u;
  DataPyramid pyramid(palette, QSize(100, 100));
  pyramid.flushUpdated();
  PixelPlane plane(ChannelSets::IndexedModel, ElementTypes::UInt8, QSize(100, 100));

  // A palette equal in content counts as the same: Updated.
  DataPyramid::PalettePtr equal(new DataPalette(*palette));
  plane.setPalette(equal);
  SignalCounter counted(pyramid);
  QSignalSpy updated(&pyramid, &DataPyramid::Updated);
  pyramid.updateFromPlane(plane, regionOf(Rect(0, 0, 10, 10)));
  EXPECT_EQ(1, updated.count());
  EXPECT_EQ(palette.get(), pyramid.palette().get());

  // Another entry: PaletteChanged, and the plane's palette is taken.
  DataPyramid::PalettePtr other(new DataPalette(*palette));
  other->entries[1] = 0xff0000ffu;
  plane.setPalette(other);
  QSignalSpy paletteChanged(&pyramid, &DataPyramid::PaletteChanged);
  pyramid.updateFromPlane(plane, regionOf(Rect(0, 0, 10, 10)));
  EXPECT_EQ(1, paletteChanged.count());
  EXPECT_EQ(other.get(), pyramid.palette().get());

  // Another profile object: ProfileChanged, profile and palette taken.
  plane.setProfile(DataPyramid::ProfilePtr(new Orbel::CMM::cProfile));
  QSignalSpy profileChanged(&pyramid, &DataPyramid::ProfileChanged);
  pyramid.updateFromPlane(plane, RectList());
  EXPECT_EQ(1, profileChanged.count());
  EXPECT_EQ(plane.profile().get(), pyramid.profile().get());
  EXPECT_EQ(3, counted.total());
  EXPECT_TRUE(pyramid.updatedRegion().isEmpty());
}

// ---------------------------------------------------------------------------
// Assignment and copies
// ---------------------------------------------------------------------------

TEST_F(PyramidSignals, CopySharesTilesButNotChannelsAndReportsTheWholeImage)
{
  PixelPlane plane = randomPlane(QSize(200, 130), ChannelSets::RGBModel, ElementTypes::UInt8, 21);
  DataPyramid source(plane);
  DataPyramid copy(source);
  EXPECT_EQ(Rect(0, 0, 200, 130), regionBounds(copy.updatedRegion()));
  for (int i = 0; i < copy.levelCount(); ++i) {
    EXPECT_EQ(&copy, copy.level(i).owner());
    EXPECT_NE(source.level(i).channel(Rect(), 2).get(), copy.level(i).channel(Rect(), 2).get());
  }
  EXPECT_TRUE(sameBytes(readLevel(source, 1, bgra8()), readLevel(copy, 1, bgra8())));
}

TEST_F(PyramidSignals, AssignTakesOnlyChangedTilesOrRebuilds)
{
  PixelPlane plane = randomPlane(QSize(200, 130), ChannelSets::RGBModel, ElementTypes::UInt8, 23);
  DataPyramid source(plane);
  DataPyramid target(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(200, 130));
  target.flushUpdated();
  {
    SignalCounter counted(target);
    QSignalSpy updated(&target, &DataPyramid::Updated);
    target = source;
    EXPECT_EQ(1, updated.count());
    EXPECT_EQ(1, counted.total());
  }
  EXPECT_EQ(plane.channel(2), target.level(0).channel(Rect(), 2).get());
  EXPECT_TRUE(sameBytes(readLevel(source, 2, bgra8()), readLevel(target, 2, bgra8())));

  // A source with another active level is rebuilt from.
  source.setActiveLevel(1, true);
  SignalCounter counted(target);
  QSignalSpy recreated(&target, &DataPyramid::Recreated);
  target.assign(source);
  EXPECT_EQ(1, recreated.count());
  EXPECT_EQ(1, counted.total());
  EXPECT_EQ(1, target.activeLevel());
  // Self-assignment does nothing.
  target.assign(target);
  EXPECT_EQ(1, counted.total());
}

// ---------------------------------------------------------------------------
// Edits
// ---------------------------------------------------------------------------

TEST(PyramidEdits, SetDataOfTheWholePlaneSharesItsChannels)
{
  DataPyramid pyramid(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(150, 100));
  PixelPlane plane = randomPlane(QSize(150, 100), ChannelSets::RGBModel, ElementTypes::UInt8, 31);
  pyramid.setData(plane, ChannelSets::RGBModel, Rect(0, 0, 150, 100), Point(0, 0));
  for (ChannelId id : {2, 3, 4})
    EXPECT_EQ(plane.channel(id), pyramid.level(0).channel(Rect(), id).get());
}

TEST(PyramidEdits, SetDataCopiesARectangleToAPointAndClips)
{
  DataPyramid pyramid(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(150, 100));
  pyramid.flushUpdated();
  PixelPlane plane = randomPlane(QSize(80, 60), ChannelSets::RGBModel, ElementTypes::UInt8, 33);
  // Green and Blue only: Red stays zero. Most of it hangs over the edges.
  pyramid.setData(plane, ChannelSet((1u << ChannelIds::Green) | (1u << ChannelIds::Blue)), Rect(10, 5, 50, 25),
                  Point(130, 90));
  const Bytes got = readLevel(pyramid, 0, bgra8());
  const auto green = imageOf<std::uint8_t>(*plane.channel(ChannelIds::Green));
  const auto blue = imageOf<std::uint8_t>(*plane.channel(ChannelIds::Blue));
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 150; ++x) {
      const bool inside = x >= 130 && y >= 90;
      const std::size_t p = (std::size_t(y) * 150 + std::size_t(x)) * 4;
      ASSERT_EQ(inside ? green.at(x - 120, y - 85) : 0, got[p + 1]) << x << ", " << y;
      ASSERT_EQ(inside ? blue.at(x - 120, y - 85) : 0, got[p + 0]) << x << ", " << y;
      ASSERT_EQ(0, got[p + 2]) << x << ", " << y;
    }
  EXPECT_EQ("(128, 64, 150, 100) ", describe(pyramid.updatedRegion().rects));
}

TEST(PyramidEdits, FillRegionsConvertsOneValuePerEntry)
{
  DataPyramid pyramid(ChannelSets::RGBModel, ElementTypes::UInt16, QSize(100, 100));
  const std::uint8_t bgra[4] = {10, 20, 30, 40}; // Blue, Green, Red, Alpha
  pyramid.fillRegions(regionOf(Rect(0, 0, 64, 64)), bgra, PixelFormat::makeBGRA8());
  const Bytes got = readLevel(pyramid, 0, PixelFormat(ChannelSets::RGBModel, ElementTypes::UInt16));
  std::uint16_t px[3];
  std::memcpy(px, got.data() + (std::size_t(5) * 100 + 5) * 6, 6);
  EXPECT_EQ(30 * 257, px[0]);
  EXPECT_EQ(20 * 257, px[1]);
  EXPECT_EQ(10 * 257, px[2]);
  EXPECT_TRUE(pyramid.level(0).channel(Rect(), ChannelIds::Red)->isTileUniform(0)) << "a whole tile is a pool tile";
  // A null pixel zeroes.
  pyramid.fillRegions(regionOf(Rect(0, 0, 10, 10)), nullptr, PixelFormat::makeBGRA8());
  const Bytes zeroed = readLevel(pyramid, 0, PixelFormat(ChannelSets::RGBModel, ElementTypes::UInt16));
  std::memcpy(px, zeroed.data() + (std::size_t(5) * 100 + 5) * 6, 6);
  EXPECT_EQ(0, px[0] | px[1] | px[2]);
}

TEST(PyramidEdits, SetChannelOfTheLevelsSizeSharesAndSendsUpdatedAtOnce)
{
  DataPyramid pyramid(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(100, 100));
  pyramid.flushUpdated();
  DataChannel::ptr_t red = channelOf(randomImage<std::uint8_t>(100, 100, 41));
  QSignalSpy updated(&pyramid, &DataPyramid::Updated);
  pyramid.setChannel(*red, ChannelIds::Red, Rect(10, 10, 20, 20), Point(10, 10));
  EXPECT_EQ(1, updated.count());
  const DataChannel::ptr_t level0 = pyramid.level(0).channel(Rect(), ChannelIds::Red);
  EXPECT_NE(red.get(), level0.get()) << "a copy of its own";
  EXPECT_TRUE(sameImage(imageOf<std::uint8_t>(*red), imageOf<std::uint8_t>(*level0)));

  // Another size: copied rectangle by rectangle, no signal until the flush.
  DataChannel::ptr_t small = channelOf(randomImage<std::uint8_t>(30, 30, 43));
  pyramid.setChannelRegions(*small, ChannelIds::Green, regionOf(Rect(0, 0, 30, 30)), Point(90, 90));
  pyramid.setChannelRegions2(regionOf(Rect(0, 0, 30, 30)), *small, ChannelIds::Blue, Point(-5, -5));
  EXPECT_EQ(1, updated.count());
  const auto green = imageOf<std::uint8_t>(*pyramid.level(0).channel(Rect(), ChannelIds::Green));
  const auto blue = imageOf<std::uint8_t>(*pyramid.level(0).channel(Rect(), ChannelIds::Blue));
  const auto s = imageOf<std::uint8_t>(*small);
  EXPECT_EQ(s.at(9, 9), green.at(99, 99));
  EXPECT_EQ(0, green.at(89, 89));
  EXPECT_EQ(s.at(5, 5), blue.at(0, 0));
  EXPECT_EQ(s.at(29, 29), blue.at(24, 24));
  EXPECT_EQ(0, blue.at(25, 25));
  pyramid.flushUpdated();
  EXPECT_EQ(2, updated.count());
}

// ---------------------------------------------------------------------------
// Formats the pyramid cannot hold
// ---------------------------------------------------------------------------

TEST(PyramidFormatsDeathTest, MixedTypesAndWidePalettesStop)
{
  const PixelFormat::Pair mixed[] = {{2, -1}, {3, -2}, {-1, 0}};
  EXPECT_DEATH(DataPyramid(PixelFormat(mixed), QSize(10, 10)), "Expected ChannelType: -1");
  const PixelFormat::Pair wide[] = {{12, -2}, {-1, 0}};
  EXPECT_DEATH(
    {
      DataPyramid p;
      p.create(QSize(10, 10), PixelFormat(wide), DataPyramid::PalettePtr(new DataPalette), nullptr, false);
    },
    "Palette supported only 8bit channel type");
  const PixelFormat::Pair indexed[] = {{12, -1}, {-1, 0}};
  EXPECT_DEATH(DataPyramid(PixelFormat(indexed), QSize(10, 10)), "For indexed mode, palette must be defined");
  const PixelFormat::Pair user[] = {{17, -1}, {-1, 0}};
  EXPECT_DEATH(DataPyramid(PixelFormat(user), QSize(10, 10)), "Unsupported ChannelId: 17");
  const PixelFormat::Pair opaque[] = {{2, 3}, {-1, 0}};
  EXPECT_DEATH(DataPyramid(PixelFormat(opaque), QSize(10, 10)), "Unsupported ChannelType: 3");
  const PixelFormat::Pair redWithPalette[] = {{2, -1}, {-1, 0}};
  EXPECT_DEATH(
    {
      DataPyramid p;
      p.create(QSize(10, 10), PixelFormat(redWithPalette), DataPyramid::PalettePtr(new DataPalette), nullptr,
               false);
    },
    "Unsupported ChannelId: 2 with palette");
}

TEST(PyramidFormats, PaddingIsSkipped)
{
  const PixelFormat::Pair padded[] = {{0, -3}, {4, -1}, {0, 2}, {13, -1}, {-1, 0}};
  DataPyramid pyramid(PixelFormat(padded), QSize(10, 10));
  EXPECT_EQ(ChannelSet((1u << 4) | (1u << 13)), pyramid.level(0).channels());
  EXPECT_EQ(ElementTypes::UInt8, pyramid.level(0).channelType(0));
}

} // namespace

}  // namespace file_DataPyramidTest
