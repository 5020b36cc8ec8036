// The plane pyramid caches: level layout, how marks reach every level, the
// coarsening of crowded regions, and refreshes against a plain-array chain
// of halvings.

#include "DataPyramidTestSupport.h"

#include "datastorage/ChannelRegions.h"
#include "datastorage/PlanePyramid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <vector>

namespace file_PlanePyramidTest {

namespace {

using namespace Orbel::DataStorage;
using namespace PyramidTest;

using U8 = Image<std::uint8_t>;

U8 imageOfId(const PixelPlane& plane, ChannelId id)
{
  return imageOf<std::uint8_t>(*plane.channel(id));
}

// The members by position, where only the area matters.
std::string sortedMembers(const RectList& list)
{
  std::vector<Rect> rects = list.rects;
  std::sort(rects.begin(), rects.end(),
            [](const Rect& a, const Rect& b) { return a.top != b.top ? a.top < b.top : a.left < b.left; });
  return describe(rects);
}

// Level 0 written with random content, every level dirty.
template<class Pyramid>
void writeLevel0(Pyramid& pyramid, unsigned seed)
{
  const PixelPlane content = randomPlane(pyramid.level(0).plane.size(), pyramid.level(0).plane.channels(),
                                         pyramid.level(0).plane.commonType(), seed);
  PixelPlane& base = pyramid.level(0).plane;
  base.copyFrom(content, content.channels(), Rect(0, 0, content.width(), content.height()), Point(0, 0));
}

// ---------------------------------------------------------------------------
// Layout
// ---------------------------------------------------------------------------

struct LayoutCase
{
  const char* name;
  QSize size;
  int minimumSide;
  std::vector<QSize> levels;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
  *os << c.name;
}

const LayoutCase kLayouts[] = {
  {"narrowOneTile", QSize(64, 30), -1, {QSize(64, 30)}},
  {"twoLevels", QSize(100, 30), -1, {QSize(100, 30), QSize(50, 15)}},
  {"fullPyramid", QSize(4096, 4096), -1,
   {QSize(4096, 4096), QSize(2048, 2048), QSize(1024, 1024), QSize(512, 512), QSize(256, 256), QSize(128, 128),
    QSize(64, 64)}},
  {"minimumSide512", QSize(4096, 4096), 512,
   {QSize(4096, 4096), QSize(2048, 2048), QSize(1024, 1024), QSize(512, 512)}},
  {"minimumSide64DoesNotLimit", QSize(256, 100), 64, {QSize(256, 100), QSize(128, 50), QSize(64, 25)}},
  {"minimumSideAboveTheImage", QSize(300, 300), 4096, {QSize(300, 300)}},
  {"emptySize", QSize(0, 0), -1, {QSize(64, 64)}},
};

class PlanePyramidLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P(PlanePyramidLayout, LevelsHalveAndStartWhollyDirty)
{
  const LayoutCase& c = GetParam();
  const PixelFormat format(ChannelSets::RGBA, ElementTypes::UInt8);
  PlanePyramid pyramid(format, c.size, nullptr, c.minimumSide);
  SimplePlanePyramid simple(format, c.size, nullptr, c.minimumSide);
  ASSERT_EQ(int(c.levels.size()), pyramid.levelCount());
  ASSERT_EQ(int(c.levels.size()), simple.levelCount());
  for (int i = 0; i < pyramid.levelCount(); ++i) {
    const PlanePyramid::Level& level = pyramid.level(i);
    EXPECT_EQ(c.levels[std::size_t(i)], level.plane.size()) << i;
    EXPECT_EQ(c.levels[std::size_t(i)], simple.level(i).plane.size()) << i;
    EXPECT_EQ(i, level.index);
    EXPECT_EQ(&pyramid, level.owner);
    EXPECT_EQ(i ? &pyramid.level(i - 1) : nullptr, level.finer());
    EXPECT_EQ(ChannelSet(ChannelSets::RGBA), level.dirty.dirty);
    EXPECT_EQ(describe({level.rect()}), describe(level.dirty.region(ChannelIds::Red).rects));
    EXPECT_EQ(describe({level.rect()}), describe(level.dirty.region(ChannelIds::Alpha).rects));
    for (int g : level.granularity)
      EXPECT_EQ(64, g);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlanePyramidLayout, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& i) { return std::string(i.param.name); });

TEST(PlanePyramidCopies, CopiesShareChannelsAndRepointTheirLevels)
{
  PlanePyramid a(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(300, 200), nullptr);
  PlanePyramid b(a);
  PlanePyramid c;
  c = a;
  for (PlanePyramid* p : {&b, &c})
    for (int i = 0; i < p->levelCount(); ++i) {
      EXPECT_EQ(p, p->level(i).owner);
      EXPECT_EQ(i ? &p->level(i - 1) : nullptr, p->level(i).finer());
      EXPECT_EQ(a.level(i).plane.channel(2), p->level(i).plane.channel(2));
    }
  PlanePyramid d(ChannelSets::GrayModel, ElementTypes::UInt8, QSize(10, 10), nullptr);
  d.swap(b);
  EXPECT_EQ(4, d.levelCount());
  EXPECT_EQ(&d, d.level(3).owner);
  EXPECT_EQ(&d.level(2), d.level(3).finer());
  EXPECT_EQ(&b, b.level(0).owner);
  double zoom = 0.3;
  EXPECT_EQ(1, d.levelForZoom(zoom));
  EXPECT_DOUBLE_EQ(0.6, zoom);
}

// ---------------------------------------------------------------------------
// Marking
// ---------------------------------------------------------------------------

TEST(PlanePyramidMarks, InvalidateWidensToTilesAndScalesPerLevel)
{
  PlanePyramid pyramid(ChannelSets::RGBA, ElementTypes::UInt8, QSize(512, 512), nullptr);
  pyramid.clearRegions();
  pyramid.invalidate(Rect(10, 10, 20, 20), ChannelSets::RGBModel);
  const char* expected[] = {"(0, 0, 64, 64) ", "(0, 0, 32, 32) ", "(0, 0, 16, 16) ", "(0, 0, 8, 8) "};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(expected[i], describe(pyramid.level(i).dirty.region(ChannelIds::Red).rects)) << i;
    EXPECT_EQ(ChannelSet(ChannelSets::RGBModel), pyramid.level(i).dirty.dirty) << i;
    EXPECT_TRUE(pyramid.level(i).dirty.region(ChannelIds::Alpha).isEmpty());
  }
  // Past the image it is clamped; wholly outside, nothing.
  pyramid.invalidate(Rect(500, 500, 900, 900), ChannelSet(1u << ChannelIds::Alpha));
  EXPECT_EQ("(448, 448, 512, 512) ", describe(pyramid.level(0).dirty.region(ChannelIds::Alpha).rects));
  EXPECT_EQ("(56, 56, 64, 64) ", describe(pyramid.level(3).dirty.region(ChannelIds::Alpha).rects));
  pyramid.invalidate(Rect(600, 0, 700, 10), ChannelSets::RGBModel);
  pyramid.invalidate(Rect(0, 0, 10, 10), ChannelSet(0));
  EXPECT_EQ(expected[0], describe(pyramid.level(0).dirty.region(ChannelIds::Red).rects));
}

TEST(PlanePyramidMarks, ListsAndRecordsReachEveryLevel)
{
  PlanePyramid pyramid(ChannelSets::RGBA, ElementTypes::UInt8, QSize(300, 200), nullptr);
  pyramid.clearRegions();
  RectList list;
  list.add(Rect(10, 10, 20, 20));
  list.add(Rect(250, 150, 400, 400));
  pyramid.addRegions(list, ChannelSet(1u << ChannelIds::Green));
  EXPECT_EQ("(0, 0, 64, 64) (192, 128, 300, 200) ", sortedMembers(pyramid.level(0).dirty.region(3)));
  EXPECT_EQ("(0, 0, 32, 32) (96, 64, 150, 100) ", sortedMembers(pyramid.level(1).dirty.region(3)));
  EXPECT_EQ(ChannelSet(1u << ChannelIds::Green), pyramid.level(3).dirty.dirty);

  ChannelRegions record;
  record.add(ChannelSet(1u << ChannelIds::Alpha), Rect(70, 70, 80, 80));
  pyramid.mergeRegions(record);
  EXPECT_EQ("(64, 64, 128, 128) ", describe(pyramid.level(0).dirty.region(ChannelIds::Alpha).rects));
  EXPECT_EQ("(16, 16, 32, 32) ", describe(pyramid.level(2).dirty.region(ChannelIds::Alpha).rects));
  EXPECT_TRUE(pyramid.level(2).dirty.dirty.contains(ChannelIds::Alpha));

  // The simple cache leaves the coarser levels alone when level 0 already
  // had it all; the other one marks them regardless.
  SimplePlanePyramid simple(PixelFormat(ChannelSets::RGBA, -1), QSize(300, 200), nullptr);
  PlanePyramid full(ChannelSets::RGBA, ElementTypes::UInt8, QSize(300, 200), nullptr);
  simple.level(1).dirty = ChannelRegions();
  full.level(1).dirty = ChannelRegions();
  simple.addRegions(regionOf(Rect(0, 0, 10, 10)), ChannelSets::RGBModel);
  full.addRegions(regionOf(Rect(0, 0, 10, 10)), ChannelSets::RGBModel);
  EXPECT_TRUE(simple.level(1).dirty.isEmpty());
  EXPECT_EQ("(0, 0, 32, 32) ", describe(full.level(1).dirty.region(2).rects));
  simple.mergeRegions(record);
  EXPECT_TRUE(simple.level(1).dirty.isEmpty());
}

TEST(PlanePyramidMarks, ChannelsComeWhollyDirtyAndLeaveWithTheirRegion)
{
  PlanePyramid pyramid(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(300, 200), nullptr);
  pyramid.clearRegions();
  pyramid.invalidate(Rect(0, 0, 10, 10), ChannelSets::RGBModel);
  pyramid.addChannel(ChannelIds::Alpha, ElementTypes::UInt8);
  for (int i = 0; i < pyramid.levelCount(); ++i) {
    EXPECT_TRUE(pyramid.level(i).plane.hasChannel(ChannelIds::Alpha));
    EXPECT_EQ(describe({pyramid.level(i).rect()}), describe(pyramid.level(i).dirty.region(13).rects));
  }
  pyramid.removeChannel(ChannelIds::Green);
  for (int i = 0; i < pyramid.levelCount(); ++i) {
    EXPECT_FALSE(pyramid.level(i).plane.hasChannel(ChannelIds::Green));
    EXPECT_TRUE(pyramid.level(i).dirty.region(ChannelIds::Red).isEmpty()) << "the shared colour region goes";
    EXPECT_EQ(ChannelSet(1u << ChannelIds::Alpha), pyramid.level(i).dirty.dirty);
  }
}

TEST(PlanePyramidMarks, ProfilesMakeEverythingDirtyOnlyInTheFullCache)
{
  const PixelPlane::ProfilePtr profile(new Orbel::CMM::cProfile);
  PlanePyramid pyramid(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(300, 200), nullptr);
  pyramid.clearRegions();
  pyramid.level(1).granularity[4] = 800;
  pyramid.setProfile(profile);
  SimplePlanePyramid simple(PixelFormat(ChannelSets::RGBModel, -1), QSize(300, 200), nullptr);
  simple.level(0).dirty = ChannelRegions();
  simple.setProfile(profile);
  for (int i = 0; i < pyramid.levelCount(); ++i) {
    EXPECT_EQ(profile.get(), pyramid.level(i).plane.profile().get());
    EXPECT_EQ(profile.get(), simple.level(i).plane.profile().get());
    EXPECT_EQ(describe({pyramid.level(i).rect()}), describe(pyramid.level(i).dirty.region(2).rects));
    EXPECT_EQ(64, pyramid.level(i).granularity[4]);
  }
  EXPECT_TRUE(simple.level(0).dirty.isEmpty());

  pyramid.clearRegions();
  pyramid.invalidateAll(ChannelSet(1u << ChannelIds::Blue));
  EXPECT_EQ(ChannelSet(1u << ChannelIds::Blue), pyramid.level(2).dirty.dirty);
  EXPECT_EQ(describe({pyramid.level(2).rect()}), describe(pyramid.level(2).dirty.region(4).rects));
}

// ---------------------------------------------------------------------------
// Compaction
// ---------------------------------------------------------------------------

// n single-pixel rectangles far apart: no grid up to 6400 joins them.
RectList scattered(int n)
{
  RectList list;
  for (int i = 0; i < n; ++i)
    list.add(Rect(13000 * i, 0, 13000 * i + 1, 1));
  return list;
}

TEST(PlanePyramidCompaction, CrowdedRegionsDoubleTheirGridAndSmallOnesHalveIt)
{
  PlanePyramid pyramid(ChannelSets::RGBA, ElementTypes::UInt8, QSize(100, 100), nullptr);
  PlanePyramid::Level& level = pyramid.level(0);
  std::vector<int> grown;
  for (int k = 0; k < 9; ++k) {
    level.dirty.regions[0] = scattered(100);
    level.compactRegions();
    grown.push_back(level.granularity[PlanePyramid::Level::ColorGranularity]);
    EXPECT_EQ(100u, level.dirty.regions[0].rects.size());
    // Each rectangle snapped outward with the grid's masks, cut back to the
    // old bounds.
    const int g = grown.back();
    EXPECT_EQ(Rect(65000 & -g, 0, std::min((65001 + g - 1) & -g, 13000 * 99 + 1), 1),
              level.dirty.regions[0].rects[5]);
  }
  EXPECT_EQ((std::vector<int>{128, 256, 512, 1024, 2048, 4096, 6400, 6400, 6400}), grown);

  std::vector<int> shrunk;
  level.dirty.regions[0] = scattered(99);
  for (int k = 0; k < 8; ++k) {
    level.compactRegions();
    shrunk.push_back(level.granularity[PlanePyramid::Level::ColorGranularity]);
  }
  EXPECT_EQ((std::vector<int>{3200, 1600, 800, 400, 200, 100, 64, 64}), shrunk);
  // The other regions kept their own grids.
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(64, level.granularity[k]);
}

TEST(PlanePyramidCompaction, TheHundredthTileCoarsensLevel0)
{
  PlanePyramid pyramid(ChannelSets::GrayModel, ElementTypes::UInt8, QSize(128 * 100, 64), nullptr);
  pyramid.clearRegions();
  for (int i = 0; i < 99; ++i)
    pyramid.invalidate(Rect(128 * i, 0, 128 * i + 1, 1), ChannelSets::GrayModel);
  EXPECT_EQ(99u, pyramid.level(0).dirty.regions[0].rects.size());
  EXPECT_EQ(64, pyramid.level(0).granularity[4]);
  pyramid.invalidate(Rect(128 * 99, 0, 128 * 99 + 1, 1), ChannelSets::GrayModel);
  EXPECT_EQ(128, pyramid.level(0).granularity[4]);
  // On a 128 grid the tiles touch and join; clipped to the old bounds.
  EXPECT_EQ("(0, 0, 12736, 64) ", describe(pyramid.level(0).dirty.regions[0].rects));
}

// ---------------------------------------------------------------------------
// Refresh
// ---------------------------------------------------------------------------

// Every level against the chain of halvings of level 0, for the ids.
template<class Pyramid>
::testing::AssertionResult levelsAreTheChain(const Pyramid& pyramid, std::initializer_list<ChannelId> ids,
                                             int upTo, bool average = true)
{
  for (ChannelId id : ids) {
    U8 expected = imageOfId(pyramid.level(0).plane, id);
    for (int i = 1; i <= upTo; ++i) {
      expected = halve(expected, average);
      ::testing::AssertionResult r = sameImage(expected, imageOfId(pyramid.level(i).plane, id));
      if (!r)
        return r << " (channel " << id << ", level " << i << ")";
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(PlanePyramidRefresh, ColourChannelsAreAllRebuiltBeforeTheirRegionIsConsumed)
{
  PlanePyramid pyramid(ChannelSets::RGBA, ElementTypes::UInt8, QSize(300, 200), nullptr);
  writeLevel0(pyramid, 101);
  PlanePyramid::Level& top = pyramid.level(3);
  top.refresh(top.rect(), ChannelSets::RGBA);
  EXPECT_TRUE(levelsAreTheChain(pyramid, {2, 3, 4, 13}, 3));
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(pyramid.level(i).dirty.isEmpty()) << i;
}

TEST(PlanePyramidRefresh, AMissedRegionComputesNothingAnywhere)
{
  PlanePyramid pyramid(ChannelSets::GrayModel, ElementTypes::UInt8, QSize(512, 512), nullptr);
  writeLevel0(pyramid, 103);
  pyramid.clearRegions();
  pyramid.invalidate(Rect(0, 0, 10, 10), ChannelSets::GrayModel);
  const DataChannel* level2 = pyramid.level(2).plane.channel(1);
  const DataChannel* level1 = pyramid.level(1).plane.channel(1);
  pyramid.level(2).refresh(Rect(64, 64, 128, 128), ChannelSets::GrayModel);
  EXPECT_EQ(level2, pyramid.level(2).plane.channel(1));
  EXPECT_EQ(level1, pyramid.level(1).plane.channel(1));
  EXPECT_EQ("(0, 0, 32, 32) ", describe(pyramid.level(1).dirty.region(1).rects));
  EXPECT_EQ("(0, 0, 16, 16) ", describe(pyramid.level(2).dirty.region(1).rects));
  EXPECT_TRUE(imageOfId(pyramid.level(2).plane, 1).pixels == U8(128, 128).pixels) << "still zero";
}

TEST(PlanePyramidRefresh, OnlyDirtyFootprintsAreRecomputedAndTheResultIsTheChain)
{
  PlanePyramid pyramid(ChannelSets::RGBModel, ElementTypes::UInt8, QSize(600, 400), nullptr);
  ASSERT_EQ(5, pyramid.levelCount());
  writeLevel0(pyramid, 105);
  pyramid.level(4).refresh(pyramid.level(4).rect(), ChannelSets::RGBModel);
  ASSERT_TRUE(levelsAreTheChain(pyramid, {2, 3, 4}, 4));

  // Change one area of level 0 and mark it; refreshing the top level's own
  // record brings everything back to the chain.
  const PixelPlane patch = randomPlane(QSize(90, 50), ChannelSets::RGBModel, ElementTypes::UInt8, 107);
  pyramid.level(0).plane.copyFrom(patch, ChannelSets::RGBModel, Rect(0, 0, 90, 50), Point(200, 130));
  pyramid.invalidate(Rect(200, 130, 290, 180), ChannelSets::RGBModel);
  // A copy of level 1 shares its tiles: a rebuilt tile is copied on write,
  // one left alone stays the same object.
  const PixelPlane snapshot(pyramid.level(1).plane);
  pyramid.level(4).refreshDirty(pyramid.level(4).dirty);
  EXPECT_TRUE(levelsAreTheChain(pyramid, {2, 3, 4}, 4));
  for (int i = 0; i < 5; ++i)
    EXPECT_TRUE(pyramid.level(i).dirty.isEmpty()) << i;
  const auto tileOf = [](const PixelPlane& plane, int n) {
    return DataChannel::TileReadOnly(plane.channel(ChannelIds::Red), n).tile();
  };
  EXPECT_NE(tileOf(snapshot, 6), tileOf(pyramid.level(1).plane, 6)) << "under the change: rebuilt";
  EXPECT_EQ(tileOf(snapshot, 10), tileOf(pyramid.level(1).plane, 10)) << "far from it: untouched";
  EXPECT_EQ(tileOf(snapshot, 4), tileOf(pyramid.level(1).plane, 4)) << "far from it: untouched";
}

TEST(PlanePyramidRefresh, PalettePlanesPick)
{
  const PixelFormat indexed(ChannelSet(1u << ChannelIds::Indexed), ElementTypes::UInt8);
  SimplePlanePyramid pyramid(indexed, QSize(200, 130), nullptr);
  for (int i = 0; i < pyramid.levelCount(); ++i)
    pyramid.level(i).plane.setPalette(PixelPlane::PalettePtr(new DataPalette));
  writeLevel0(pyramid, 109);
  pyramid.level(2).refreshRegions(regionOf(pyramid.level(2).rect()), indexed.channelSet());
  EXPECT_TRUE(levelsAreTheChain(pyramid, {12}, 2, false));
}

} // namespace

}  // namespace file_PlanePyramidTest
