// Region arithmetic of the compositor's nodes: intersections of lists and
// of records, subtraction of whole records or of a list for a set, and the
// records built from one list. Random lists are checked against a bitmap of
// covered points.

#include "datastorage/ChannelRegions.h"

#include <gtest/gtest.h>

#include <bitset>
#include <random>

namespace file_ChannelRegionsIntersectTest {

namespace {

using namespace Orbel::DataStorage;
using Orbel::RectList;
using Rect = Orbel::Detail::RectT<int>;

constexpr int kSide = 48;
using Points = std::bitset<kSide * kSide>;

Points pointsOf(const RectList& list)
{
  Points p;
  for (const Rect& r : list.rects)
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        p.set(std::size_t(y * kSide + x));
  return p;
}

long long areaOf(const RectList& list)
{
  long long a = 0;
  for (const Rect& r : list.rects)
    a += (long long)r.width() * r.height();
  return a;
}

RectList randomList(std::mt19937& rng, int count)
{
  RectList list;
  for (int i = 0; i < count; ++i) {
    const int l = int(rng() % 40), t = int(rng() % 40);
    list.add(Rect(l, t, l + 1 + int(rng() % 8), t + 1 + int(rng() % 8)));
  }
  return list;
}

RectList listOf(std::initializer_list<Rect> rects)
{
  RectList list;
  for (const Rect& r : rects)
    list.add(r);
  return list;
}

TEST(RectListIntersect, CoversExactlyTheCommonPoints)
{
  std::mt19937 rng(7);
  for (int round = 0; round < 400; ++round) {
    const RectList a = randomList(rng, int(rng() % 5));
    const RectList b = randomList(rng, int(rng() % 5));
    const RectList r = RectList::intersectionOf(a, b);
    const Points expected = pointsOf(a) & pointsOf(b);
    ASSERT_EQ(pointsOf(r), expected) << round;
    // Members never overlap: their areas add up to the points covered.
    ASSERT_EQ(areaOf(r), (long long)expected.count()) << round;
  }
}

TEST(RectListIntersect, OneRectangleOnEitherSideClips)
{
  // A list of one rectangle becomes the other list clipped to it (the
  // other's member order).
  RectList one = listOf({Rect(0, 0, 10, 10)});
  one.intersect(listOf({Rect(20, 0, 30, 5), Rect(5, 5, 15, 15)}));
  EXPECT_EQ(one.rects, (std::vector<Rect>{Rect(5, 5, 10, 10)}));

  RectList many = listOf({Rect(0, 0, 10, 10), Rect(20, 20, 30, 30)});
  many.intersect(listOf({Rect(5, 5, 25, 25)}));
  EXPECT_EQ(pointsOf(many), pointsOf(listOf({Rect(5, 5, 10, 10), Rect(20, 20, 25, 25)})));

  many.intersect(RectList());
  EXPECT_TRUE(many.isEmpty());
  EXPECT_EQ(many.bounds(), Rect(0, 0, 0, 0));
}

TEST(RectListTranslate, MovesMembersAndFreshBounds)
{
  RectList list = listOf({Rect(0, 0, 4, 4), Rect(10, 0, 12, 2)});
  list.bounds();
  list.translate(-3, 5);
  EXPECT_EQ(list.rects, (std::vector<Rect>{Rect(-3, 5, 1, 9), Rect(7, 5, 9, 7)}));
  EXPECT_EQ(list.bounds(), Rect(-3, 5, 9, 9));
  RectList empty;
  empty.translate(8, 8);
  EXPECT_EQ(empty.bounds(), Rect(0, 0, 0, 0));
}

constexpr ChannelSet kRGB = 0x1c, kAlpha = 0x2000, kMask = 0x4000;

TEST(ChannelRegionsIntersect, KeepsCommonGroupsAndDropsEmptiedOnes)
{
  ChannelRegions a;
  a.add(kRGB | kAlpha | kMask, Rect(0, 0, 20, 20));
  ChannelRegions b;
  b.add(kRGB, Rect(10, 10, 30, 30));
  b.add(kAlpha, Rect(40, 40, 45, 45)); // disjoint: Alpha leaves the set
  a.intersect(b);
  EXPECT_EQ(a.dirty, kRGB);
  EXPECT_EQ(a.regions[0].rects, (std::vector<Rect>{Rect(10, 10, 20, 20)}));
  EXPECT_TRUE(a.region(ChannelIds::Alpha).isEmpty());
  EXPECT_TRUE(a.region(ChannelIds::Mask).isEmpty()); // not in b's set

  ChannelRegions c;
  c.add(kRGB, Rect(0, 0, 5, 5));
  c.intersect(ChannelRegions());
  EXPECT_TRUE(c.isEmpty());
  EXPECT_TRUE(c.regions[0].isEmpty());
}

TEST(ChannelRegionsSubtract, RegionsOfAnotherRecordAndAListForASet)
{
  ChannelRegions a;
  a.add(kRGB | kAlpha, Rect(0, 0, 20, 20));
  ChannelRegions done;
  done.add(kRGB, Rect(0, 0, 20, 10));
  done.add(kMask, Rect(0, 0, 20, 20)); // not in a: no effect
  EXPECT_TRUE(a.subtractRegions(done));
  EXPECT_EQ(a.dirty, kRGB | kAlpha);
  EXPECT_EQ(pointsOf(a.regions[0]), pointsOf(listOf({Rect(0, 10, 20, 20)})));
  EXPECT_EQ(pointsOf(a.region(ChannelIds::Alpha)), pointsOf(listOf({Rect(0, 0, 20, 20)})));
  EXPECT_FALSE(a.subtractRegions(ChannelRegions()));

  // A record minus itself is empty.
  ChannelRegions self(a);
  EXPECT_TRUE(self.subtractRegions(self));
  EXPECT_TRUE(self.isEmpty());

  // A list for Alpha only; emptying a group clears its bit.
  EXPECT_TRUE(a.subtractList(kAlpha, listOf({Rect(0, 0, 20, 20)})));
  EXPECT_EQ(a.dirty, kRGB);
  // The record's own colour region empties it.
  EXPECT_TRUE(a.subtractList(ChannelSet(kRGB), a.regions[0]));
  EXPECT_TRUE(a.isEmpty());
}

TEST(ChannelRegionsBuild, FromRegionSetRegionUnionAndAddChannelList)
{
  const RectList list = listOf({Rect(0, 0, 8, 8), Rect(16, 0, 24, 8)});
  const ChannelRegions r = ChannelRegions::fromRegion(kRGB | kMask | ChannelSet(1u << 20), list);
  EXPECT_EQ(r.dirty, kRGB | kMask); // ids above 16 have no region
  EXPECT_EQ(r.regions[0].rects, list.rects);
  EXPECT_EQ(r.region(ChannelIds::Mask).rects, list.rects);
  EXPECT_TRUE(ChannelRegions::fromRegion(kRGB, RectList()).isEmpty());

  ChannelRegions s(r);
  s.setRegion(ChannelIds::Red, RectList()); // every colour id goes
  EXPECT_EQ(s.dirty, kMask);
  s.setRegion(ChannelIds::Alpha, listOf({Rect(1, 1, 2, 2)}));
  EXPECT_EQ(s.dirty, kMask | kAlpha);
  s.setRegion(20, list); // ignored
  EXPECT_EQ(s.dirty, kMask | kAlpha);
  EXPECT_EQ(pointsOf(s.unionChannels(kAlpha | kRGB)), pointsOf(listOf({Rect(1, 1, 2, 2)})));
  EXPECT_EQ(pointsOf(s.unionChannels(kAlpha | kMask)), pointsOf(list) | pointsOf(listOf({Rect(1, 1, 2, 2)})));

  EXPECT_TRUE(s.addChannelList(ChannelIds::Blue, list));
  EXPECT_EQ(s.dirty, kMask | kAlpha | ChannelSet(1u << ChannelIds::Blue));
  EXPECT_FALSE(s.addChannelList(20, list));
  EXPECT_FALSE(s.addChannelList(ChannelIds::Blue, RectList()));
}

} // namespace

}  // namespace file_ChannelRegionsIntersectTest
