// Merging one region into another and assigning one to another: what the
// pyramids use to collect change regions.

#include "worker/RectList.h"
#include "RectListTestSupport.h"

#include <gtest/gtest.h>

namespace file_RectListMergeTest {

namespace {

using Orbel::RectList;
using Rect = RectList::Rect;

TEST(RectListMerge, AddsTheOthersMembersInOrder)
{
  RectList a;
  a.add(Rect(0, 0, 10, 10));
  RectList b;
  b.add(Rect(5, 5, 15, 15));
  b.add(Rect(100, 0, 110, 10));
  EXPECT_TRUE(a.merge(b));
  // The same as adding b's members one by one.
  RectList expected;
  expected.add(Rect(0, 0, 10, 10));
  expected.add(Rect(5, 5, 15, 15));
  expected.add(Rect(100, 0, 110, 10));
  EXPECT_EQ(describe(expected.rects), describe(a.rects));
  EXPECT_EQ(Rect(0, 0, 110, 15), a.bounds());
  // Everything is covered now: nothing more is added.
  EXPECT_FALSE(a.merge(b));
}

TEST(RectListMerge, AnEmptyListTakesTheOtherAsItIs)
{
  RectList b;
  b.rects = {Rect(0, 0, 4, 4), Rect(8, 0, 12, 4)};
  b.boundsCache = Rect(1, 2, 3, 4); // deliberately not the members' bounds
  b.stale = false;
  RectList a;
  EXPECT_TRUE(a.merge(b));
  EXPECT_EQ(describe(b.rects), describe(a.rects));
  EXPECT_EQ(Rect(1, 2, 3, 4), a.boundsCache);
  EXPECT_FALSE(a.stale);
}

TEST(RectListMerge, NothingFromItselfOrAnEmptyList)
{
  RectList a;
  a.add(Rect(0, 0, 10, 10));
  EXPECT_FALSE(a.merge(a));
  EXPECT_FALSE(a.merge(RectList()));
  EXPECT_EQ("(0, 0, 10, 10) ", describe(a.rects));
}

TEST(RectListAssign, CopiesMembersBoundsAndStaleMark)
{
  RectList b;
  b.add(Rect(0, 0, 10, 10));
  b.add(Rect(20, 0, 30, 10)); // the bounds are now stale
  RectList a;
  a.add(Rect(50, 50, 60, 60));
  a.assign(b);
  EXPECT_EQ(describe(b.rects), describe(a.rects));
  EXPECT_EQ(b.stale, a.stale);
  EXPECT_TRUE(a.stale);
  EXPECT_EQ(b.boundsCache, a.boundsCache);
  EXPECT_EQ(Rect(0, 0, 30, 10), a.bounds());
  a.assign(a);
  EXPECT_EQ(2u, a.rects.size());
}

} // namespace

}  // namespace file_RectListMergeTest
