#include "worker/RectList.h"
#include "worker/RectListIndex.h"
#include "RectListTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <pthread.h>
#include <random>
#include <sstream>
#include <vector>

namespace file_RectListTest {

using namespace Orbel;
using Rect = RectList::Rect;

TEST(RectList, AddKeepsTheDocumentedMemberOrder)
{
  struct Step
  {
    Rect add;
    bool changed;
  };
  struct Row
  {
    const char* name;
    std::vector<Step> steps;
    std::vector<Rect> members;
    Rect bounds;
  };
  const Row rows[] = {
      {"first rectangle", {{{0, 0, 10, 10}, true}}, {{0, 0, 10, 10}}, {0, 0, 10, 10}},
      {"same rectangle twice", {{{0, 0, 10, 10}, true}, {{0, 0, 10, 10}, false}}, {{0, 0, 10, 10}}, {0, 0, 10, 10}},
      {"inside a member", {{{0, 0, 10, 10}, true}, {{2, 3, 4, 5}, false}}, {{0, 0, 10, 10}}, {0, 0, 10, 10}},
      {"joined on the right, then below",
       {{{0, 0, 10, 10}, true}, {{10, 0, 20, 10}, true}, {{0, 10, 20, 20}, true}},
       {{0, 0, 20, 20}},
       {0, 0, 20, 20}},
      {"joined on the left", {{{10, 0, 20, 10}, true}, {{0, 0, 10, 10}, true}}, {{0, 0, 20, 10}}, {0, 0, 20, 10}},
      {"overlap adds the right strip, then the band below",
       {{{0, 0, 10, 10}, true}, {{5, 5, 15, 15}, true}},
       {{0, 0, 10, 10}, {10, 5, 15, 10}, {5, 10, 15, 15}},
       {0, 0, 15, 15}},
      {"overlap from above-left adds the band above, then the left piece",
       {{{0, 0, 10, 10}, true}, {{-5, -5, 5, 5}, true}},
       {{0, 0, 10, 10}, {-5, -5, 5, 0}, {-5, 0, 0, 5}},
       {-5, -5, 10, 10}},
      {"a swallowed member is removed", {{{5, 5, 10, 10}, true}, {{0, 0, 20, 20}, true}}, {{0, 0, 20, 20}}, {0, 0, 20, 20}},
      {"a join restarts the scan and joins again",
       {{{0, 0, 10, 10}, true}, {{20, 0, 30, 10}, true}, {{10, 0, 20, 10}, true}},
       {{0, 0, 30, 10}},
       {0, 0, 30, 10}},
      {"different heights are not joined",
       {{{0, 0, 10, 10}, true}, {{10, 0, 20, 5}, true}},
       {{0, 0, 10, 10}, {10, 0, 20, 5}},
       {0, 0, 20, 10}},
      {"corner contact is not a join",
       {{{0, 0, 10, 10}, true}, {{10, 10, 20, 20}, true}},
       {{0, 0, 10, 10}, {10, 10, 20, 20}},
       {0, 0, 20, 20}},
      {"swallowing two members keeps the rest in order",
       {{{0, 0, 2, 2}, true}, {{50, 50, 60, 60}, true}, {{4, 4, 6, 6}, true}, {{-1, -1, 8, 8}, true}},
       {{50, 50, 60, 60}, {-1, -1, 8, 8}},
       {-1, -1, 60, 60}},
      {"a covered strip joined to a member moves that member to the end",
       {{{36, 12, 40, 20}, true}, {{32, 8, 40, 12}, true}, {{36, 9, 40, 19}, true}},
       {{32, 8, 40, 12}, {36, 12, 40, 20}},
       {32, 8, 40, 20}},
      {"covered by two members together",
       {{{0, 0, 10, 10}, true}, {{10, 0, 20, 5}, true}, {{5, 0, 15, 5}, false}},
       {{0, 0, 10, 10}, {10, 0, 20, 5}},
       {0, 0, 20, 10}},
  };
  for (const Row& row : rows) {
    RectList list;
    for (std::size_t i = 0; i < row.steps.size(); ++i)
      EXPECT_EQ(list.add(row.steps[i].add), row.steps[i].changed) << row.name << ", add " << i;
    EXPECT_EQ(list.rects, row.members) << row.name << ": got " << describe(list.rects);
    EXPECT_EQ(list.bounds(), row.bounds) << row.name;
  }
}

TEST(RectList, FirstAddSetsTheBoundsWithoutRecomputation)
{
  RectList list;
  EXPECT_TRUE(list.add(Rect(0, 0, 10, 10)));
  EXPECT_FALSE(list.stale);
  EXPECT_EQ(list.boundsCache, Rect(0, 0, 10, 10));

  // A later add marks the cache stale; bounds() recomputes and clears it.
  EXPECT_TRUE(list.add(Rect(20, 20, 30, 30)));
  EXPECT_TRUE(list.stale);
  EXPECT_EQ(static_cast<const RectList&>(list).bounds(), Rect(0, 0, 30, 30));
  EXPECT_TRUE(list.stale) << "the read-only form leaves the cache alone";
  EXPECT_EQ(list.bounds(), Rect(0, 0, 30, 30));
  EXPECT_FALSE(list.stale);
}

TEST(RectList, EmptyRectanglesChangeNothing)
{
  const Rect empties[] = {{5, 0, 5, 10}, {0, 5, 10, 5}, {10, 0, 0, 10}, {0, 10, 10, 0}};
  RectList list;
  for (const Rect& r : empties)
    EXPECT_FALSE(list.add(r));
  EXPECT_TRUE(list.isEmpty());
  EXPECT_EQ(list.bounds(), Rect(0, 0, 0, 0));

  list.add(Rect(0, 0, 10, 10));
  list.add(Rect(20, 0, 30, 10));
  list.bounds();
  ASSERT_FALSE(list.stale);
  for (const Rect& r : empties)
    EXPECT_FALSE(list.add(r));
  EXPECT_FALSE(list.stale) << "an ignored rectangle does not touch the stale mark";
  EXPECT_EQ(list.rects.size(), 2u);
}

TEST(RectList, ResetMakesTheRegionOneRectangle)
{
  RectList list;
  list.add(Rect(0, 0, 10, 10));
  list.add(Rect(30, 30, 40, 40));
  list.reset(Rect(1, 2, 3, 4));
  EXPECT_EQ(list.rects, std::vector<Rect>{Rect(1, 2, 3, 4)});
  EXPECT_FALSE(list.stale);
  EXPECT_EQ(list.bounds(), Rect(1, 2, 3, 4));

  list.reset(Rect(7, 7, 7, 9));
  EXPECT_TRUE(list.isEmpty());
  EXPECT_FALSE(list.stale);
  EXPECT_EQ(list.bounds(), Rect(0, 0, 0, 0));
}

TEST(RectList, CopiesAreIndependentValues)
{
  RectList a;
  a.add(Rect(0, 0, 4, 4));
  RectList b = a;
  b.add(Rect(4, 0, 8, 4));
  EXPECT_EQ(a.rects, std::vector<Rect>{Rect(0, 0, 4, 4)});
  EXPECT_EQ(b.rects, std::vector<Rect>{Rect(0, 0, 8, 4)});
  swap(a, b);
  EXPECT_EQ(a.bounds(), Rect(0, 0, 8, 4));
  EXPECT_EQ(b.bounds(), Rect(0, 0, 4, 4));
}

// Against a bitmap of the union: after every add the members are non-empty
// and disjoint and cover exactly the union, and growth is always reported.
TEST(RectList, RandomAddsKeepTheInvariants)
{
  constexpr int kLo = -8, kHi = 40, kSize = kHi - kLo;
  std::mt19937 rng(20240611);
  std::uniform_int_distribution<int> coord(kLo, kHi);
  std::uniform_int_distribution<int> small(0, 12);
  for (int round = 0; round < 300; ++round) {
    RectList list;
    std::vector<char> covered(kSize * kSize, 0);
    const int adds = 1 + round % 40;
    for (int k = 0; k < adds; ++k) {
      const int l = coord(rng), t = coord(rng);
      // Mostly small rectangles on a coarse grid, so that edges meet and joins happen.
      const bool grid = rng() % 2;
      Rect r = grid ? Rect(l / 4 * 4, t / 4 * 4, l / 4 * 4 + 4 * (small(rng) % 4), t / 4 * 4 + 4 * (small(rng) % 4))
                    : Rect(l, t, l + small(rng) - 1, t + small(rng) - 1);
      if (!r.isEmpty())
        r = r.intersected(Rect(kLo, kLo, kHi, kHi)); // may become empty: that is a case too

      bool grows = false;
      for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
          char& c = covered[(y - kLo) * kSize + (x - kLo)];
          grows |= c == 0;
          c = 1;
        }
      // A covered rectangle may still rearrange the members (and say so),
      // but new area must always be reported.
      const bool changed = list.add(r);
      if (grows) {
        ASSERT_TRUE(changed) << "round " << round << " add " << k;
      }

      std::vector<char> members(kSize * kSize, 0);
      for (const Rect& m : list.rects) {
        ASSERT_FALSE(m.isEmpty());
        for (int y = m.top; y < m.bottom; ++y)
          for (int x = m.left; x < m.right; ++x)
            ASSERT_EQ(members[(y - kLo) * kSize + (x - kLo)]++, 0) << "members overlap in round " << round;
      }
      ASSERT_EQ(members, covered) << "round " << round << " add " << k << ": " << describe(list.rects);

      Rect box(0, 0, 0, 0);
      bool any = false;
      for (int y = kLo; y < kHi; ++y)
        for (int x = kLo; x < kHi; ++x)
          if (covered[(y - kLo) * kSize + (x - kLo)]) {
            box = any ? box.bounding(Rect(x, y, x + 1, y + 1)) : Rect(x, y, x + 1, y + 1);
            any = true;
          }
      ASSERT_EQ(list.bounds(), box) << "round " << round;
    }
  }
}

namespace {

// The member-by-member rule written as recursion: each part of the
// rectangle outside a member it meets is added in full before the next.
// The list's own add works without recursing and must give the same members
// in the same order.
bool recursiveAdd(std::vector<Rect>& rects, const Rect& rect)
{
  if (rect.isEmpty())
    return false;
  Rect r = rect;
  std::size_t i = 0;
  while (i < rects.size()) {
    const Rect m = rects[i];
    const Rect inter = r.intersected(m);
    if (!inter.isEmpty()) {
      const Rect united = r.bounding(m);
      if (united == m)
        return false;
      if (united == r) {
        rects.erase(rects.begin() + std::ptrdiff_t(i));
        continue;
      }
      bool changed = false;
      if (r.top != inter.top)
        changed |= recursiveAdd(rects, Rect(r.left, r.top, r.right, inter.top));
      if (r.left != inter.left)
        changed |= recursiveAdd(rects, Rect(r.left, inter.top, inter.left, inter.bottom));
      if (r.right != inter.right)
        changed |= recursiveAdd(rects, Rect(inter.right, inter.top, r.right, inter.bottom));
      if (r.bottom != inter.bottom)
        changed |= recursiveAdd(rects, Rect(r.left, inter.bottom, r.right, r.bottom));
      return changed;
    }
    const bool sideBySide = m.top == r.top && m.bottom == r.bottom && (m.right == r.left || m.left == r.right);
    const bool stacked = m.left == r.left && m.right == r.right && (m.bottom == r.top || m.top == r.bottom);
    if (sideBySide || stacked) {
      r = r.bounding(m);
      rects.erase(rects.begin() + std::ptrdiff_t(i));
      i = 0;
      continue;
    }
    ++i;
  }
  rects.push_back(r);
  return true;
}

} // namespace

TEST(RectList, AddGivesTheMembersOfTheRecursiveRule)
{
  std::mt19937 rng(19);
  std::uniform_int_distribution<int> coord(-20, 100);
  std::uniform_int_distribution<int> side(0, 40);
  for (int round = 0; round < 400; ++round) {
    RectList list;
    std::vector<Rect> model;
    const int adds = 1 + round % 60;
    for (int k = 0; k < adds; ++k) {
      const int l = coord(rng), t = coord(rng);
      // Half on a grid of 8 (edges meet, members join), half anywhere, some
      // thin strips that big rectangles cross.
      Rect r;
      switch (rng() % 3) {
      case 0: r = Rect(l / 8 * 8, t / 8 * 8, l / 8 * 8 + 8 * (side(rng) % 5), t / 8 * 8 + 8 * (side(rng) % 5)); break;
      case 1: r = Rect(l, t, l + side(rng), t + side(rng)); break;
      default: r = rng() % 2 ? Rect(l, -20, l + 1 + int(rng() % 3), 120) : Rect(-20, t, 120, t + 1 + int(rng() % 3));
      }
      const bool expected = recursiveAdd(model, r);
      ASSERT_EQ(list.add(r), expected) << "round " << round << " add " << k;
      ASSERT_EQ(describe(list.rects), describe(model)) << "round " << round << " add " << k;
    }
  }
}

namespace {

// Members far away, each added: a list that long is indexed.
constexpr int kFarMembers = 2100;

void addFarMembers(RectList& list, std::vector<Rect>& model)
{
  for (int k = 0; k < kFarMembers; ++k) {
    const Rect r(1000000 + 3 * (k % 50), 3 * (k / 50), 1000000 + 3 * (k % 50) + 2, 3 * (k / 50) + 2);
    list.add(r);
    model.push_back(r);
  }
}

} // namespace

// The same small adds behind a long list of members far away, so that every
// add goes through the member index: pieces cut off near members added
// before the one that cut them, which they may join along an edge.
TEST(RectList, AddThroughTheIndexGivesTheMembersOfTheRecursiveRule)
{
  RectList far;
  std::vector<Rect> farModel;
  addFarMembers(far, farModel);
  ASSERT_EQ(far.rects, farModel);
  std::mt19937 rng(72);
  std::uniform_int_distribution<int> cell(0, 8);
  std::uniform_int_distribution<int> span(1, 4);
  for (int round = 0; round < 300; ++round) {
    RectList list(far);
    std::vector<Rect> model = farModel;
    const int adds = 1 + round % 40;
    for (int k = 0; k < adds; ++k) {
      // On a grid of 4, so that edges and corners coincide often.
      const int l = 4 * cell(rng), t = 4 * cell(rng);
      const Rect r(l, t, l + 4 * span(rng), t + 4 * span(rng));
      const bool expected = recursiveAdd(model, r);
      ASSERT_EQ(list.add(r), expected) << "round " << round << " add " << k;
      ASSERT_TRUE(list.rects == model) << "round " << round << " add " << k << ": got "
                                       << describe(std::vector<Rect>(list.rects.begin() + kFarMembers, list.rects.end()))
                                       << "\nexpected "
                                       << describe(std::vector<Rect>(model.begin() + kFarMembers, model.end()));
    }
  }
  // The band cut off above (8, 40) joins the member on its left, although
  // another member ends on the band's top edge in between.
  RectList list(far);
  std::vector<Rect> model = farModel;
  for (const Rect& r : {Rect(0, 28, 8, 40), Rect(4, 16, 6, 28), Rect(10, 40, 30, 50), Rect(8, 28, 20, 48)}) {
    ASSERT_EQ(list.add(r), recursiveAdd(model, r));
    ASSERT_TRUE(list.rects == model)
        << describe(std::vector<Rect>(list.rects.begin() + kFarMembers, list.rects.end()));
  }
}

// The scan that passes over distant members four at a time stops where a
// test of each member in turn with rectsMeet stops: at every place in lists
// of every length around the groups of four, with members that touch at a
// corner, share part of an edge, lie one apart, are empty or inverted and
// still join, and lie at the ends of the int range.
TEST(RectListScan, StopsWhereTheMemberByMemberTestStops)
{
  const auto plain = [](const std::vector<Rect>& m, const Rect& r) {
    std::size_t i = 0;
    while (i < m.size() && !Detail::rectsMeet(r, m[i]))
      ++i;
    return i;
  };
  const Rect r(10, 20, 30, 40);
  const Rect meeting[] = {
      Rect(15, 25, 16, 26),       // inside
      Rect(0, 0, 100, 100),       // around
      Rect(29, 39, 50, 50),       // over a corner
      Rect(30, 20, 40, 40),       // beside at its height
      Rect(0, 20, 10, 40),        // beside on the left
      Rect(10, 40, 30, 50),       // below, its width
      Rect(10, 0, 30, 20),        // above
      Rect(30, 20, 30, 40),       // empty, on its right edge at its height
      Rect(40, 20, 10, 40),       // inverted, right edge on its left edge
  };
  const Rect apart[] = {
      Rect(30, 40, 40, 50),       // touching a corner
      Rect(30, 25, 40, 35),       // on its right edge, another height
      Rect(10, 40, 29, 50),       // on its bottom edge, narrower
      Rect(31, 20, 40, 40),       // one apart
      Rect(-5, 20, 9, 40),        // one apart on the left at its height
      Rect(50, 50, 40, 40),       // inverted, far
      Rect(20, 30, 20, 30),       // empty, inside
      Rect(INT_MIN, INT_MIN, INT_MIN + 1, INT_MIN + 1),
      Rect(INT_MAX - 1, INT_MAX - 1, INT_MAX, INT_MAX),
  };
  std::mt19937 rng(44);
  for (std::size_t n = 0; n <= 13; ++n) {
    for (std::size_t at = 0; at <= n; ++at) { // at == n: none meets
      for (const Rect& hit : meeting) {
        std::vector<Rect> list;
        for (std::size_t k = 0; k < n; ++k)
          list.push_back(k == at ? hit : apart[rng() % (sizeof apart / sizeof *apart)]);
        ASSERT_EQ(Detail::firstMeetingOf(list.data(), list.size(), r), plain(list, r)) << n << " members, at " << at;
        ASSERT_EQ(plain(list, r), at);
      }
    }
  }
  // Dense random lists: many members meet, several in one group of four.
  std::uniform_int_distribution<int> coord(-4, 12);
  for (int round = 0; round < 20000; ++round) {
    const Rect q(coord(rng), coord(rng), coord(rng), coord(rng));
    if (q.isEmpty())
      continue;
    std::vector<Rect> list(rng() % 21);
    for (Rect& m : list)
      m = Rect(coord(rng), coord(rng), coord(rng), coord(rng));
    ASSERT_EQ(Detail::firstMeetingOf(list.data(), list.size(), q), plain(list, q)) << "round " << round;
  }
  // At the ends of the int range the scan's bounds are the range's own.
  const Rect low(INT_MIN, INT_MIN, INT_MIN + 5, INT_MIN + 5), high(INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX);
  const std::vector<Rect> ends = {Rect(0, 0, 1, 1), Rect(INT_MIN + 5, INT_MIN, INT_MIN + 6, INT_MIN + 5),
                                  Rect(INT_MAX - 9, INT_MAX - 5, INT_MAX - 5, INT_MAX), Rect(2, 2, 3, 3),
                                  Rect(INT_MIN + 1, INT_MIN + 1, INT_MIN + 2, INT_MIN + 2)};
  EXPECT_EQ(Detail::firstMeetingOf(ends.data(), ends.size(), low), 1u);
  EXPECT_EQ(Detail::firstMeetingOf(ends.data(), ends.size(), high), 2u);
}

// Dirty tiles as the drivers and pyramids add them, in raster order, in
// reverse, by columns, at random with repeats and every other tile before
// the rest, on a list that stays short and behind the far members (through
// the index): every add gives the members of the rule, in its order.
TEST(RectList, DirtyTilesInAnyOrderGiveTheMembersOfTheRule)
{
  constexpr int kSide = 24;
  std::vector<Rect> raster;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      raster.emplace_back(64 * x, 64 * y, 64 * x + 64, 64 * y + 64);
  std::mt19937 rng(1024);
  std::vector<Rect> random;
  for (int k = 0; k < 2 * kSide * kSide; ++k)
    random.push_back(raster[std::size_t(rng() % raster.size())]);
  std::vector<Rect> byColumns, alternate, alternateBack;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y)
      byColumns.push_back(raster[std::size_t(y * kSide + x)]);
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t k = 0; k < raster.size(); ++k)
      if (int((k / kSide + k % kSide) % 2) == pass)
        alternate.push_back(raster[k]);
  alternateBack.assign(alternate.rbegin(), alternate.rend());
  const struct
  {
    const char* name;
    std::vector<Rect> tiles;
  } orders[] = {
      {"in raster order", raster},
      {"in reverse", std::vector<Rect>(raster.rbegin(), raster.rend())},
      {"by columns", byColumns},
      {"at random, with repeats", random},
      {"every other tile first", alternate},
      {"every other tile first, backwards", alternateBack},
  };
  RectList far;
  std::vector<Rect> farModel;
  addFarMembers(far, farModel);
  for (const auto& order : orders) {
    for (const bool behindFar : {false, true}) {
      SCOPED_TRACE(testing::Message() << order.name << (behindFar ? ", behind the far members" : ""));
      RectList list = behindFar ? far : RectList();
      std::vector<Rect> model = behindFar ? farModel : std::vector<Rect>();
      const std::ptrdiff_t skip = behindFar ? kFarMembers : 0;
      for (std::size_t k = 0; k < order.tiles.size(); ++k) {
        const bool expected = recursiveAdd(model, order.tiles[k]);
        ASSERT_EQ(list.add(order.tiles[k]), expected) << "add " << k;
        ASSERT_TRUE(list.rects == model) << "add " << k << ": got "
                                         << describe(std::vector<Rect>(list.rects.begin() + skip, list.rects.end()))
                                         << "\nexpected "
                                         << describe(std::vector<Rect>(model.begin() + skip, model.end()));
      }
    }
  }
}

// Long lists, where an add that cuts a rectangle into many pieces looks for
// members through an index: thin strips across many members, grid cells
// that join their neighbours, scattered rectangles and strips of thin
// strips. The members must still be those of the rule, in its order.
TEST(RectList, AddOnLongListsGivesTheMembersOfTheRecursiveRule)
{
  std::mt19937 rng(1919);
  std::uniform_int_distribution<int> coord(-50, 1200);
  std::uniform_int_distribution<int> side(1, 120);
  for (int round = 0; round < 3; ++round) {
    RectList list;
    std::vector<Rect> model;
    for (int k = 0; k < 200; ++k) {
      const int l = coord(rng), t = coord(rng);
      Rect r;
      switch (rng() % 4) {
      case 0: r = Rect(l / 16 * 16, t / 16 * 16, l / 16 * 16 + 16 * (1 + side(rng) % 4), t / 16 * 16 + 16); break;
      case 1: r = Rect(l, t, l + side(rng), t + side(rng)); break;
      case 2: r = Rect(l - l % 3, -50, l - l % 3 + 1, 1250); break; // columns that later bands cross
      default: r = Rect(-50, t, 1250, t + 1 + int(rng() % 4));
      }
      const bool expected = recursiveAdd(model, r);
      ASSERT_EQ(list.add(r), expected) << "round " << round << " add " << k;
      ASSERT_TRUE(list.rects == model) << "round " << round << " add " << k << ": got " << describe(list.rects)
                                       << "\nexpected " << describe(model);
    }
  }
}

// A long list keeps its member index from add to add. Thousands of adds of
// each kind a long list sees: dabs along a stroke, dirty tiles with
// repeats, columns that bands cross, scattered rectangles of every size
// (negative and far coordinates included). Between adds the list is copied,
// moved, has a rectangle subtracted, a member rewritten in place and its
// members refilled, each of which the index must follow or drop. After
// every add the members are those of the rule, in its order.
TEST(RectList, AddKeepsTheRuleWhileTheIndexLivesAcrossAdds)
{
  std::mt19937 rng(7272);
  for (int kind = 0; kind < 4; ++kind) {
    // Behind the far members: indexed from the first add on.
    RectList list;
    std::vector<Rect> model;
    addFarMembers(list, model);
    double x = 0, y = 500;
    for (int k = 0; k < 2500; ++k) {
      Rect r;
      switch (kind) {
      case 0: { // overlapping dabs along a wave
        x += 0.4 + (rng() % 8) * 0.1;
        y += (int(rng() % 5) - 2) * 0.7;
        const int l = int(x), t = int(y);
        r = Rect(l - 20, t - 20, l + 21, t + 21);
        break;
      }
      case 1: { // dirty tiles on the grid, repeats included
        const int tx = int(rng() % 40) * 64, ty = int(rng() % 40) * 64;
        r = Rect(tx, ty, tx + 64, ty + 64);
        break;
      }
      case 2: { // columns two apart, then bands across them
        r = k < 1500 ? Rect(2 * k, 0, 2 * k + 1, 100)
                     : Rect(int(rng() % 3000) - 10, int(rng() % 100), 3100, int(rng() % 100) + 1 + int(rng() % 3));
        break;
      }
      default: { // anywhere, any size, near the ends of the int range too
        const int far = rng() % 50 == 0 ? (rng() % 2 ? INT_MIN + 200 : INT_MAX - 2200) : 0;
        const int l = far + int(rng() % 2000) - 200, t = int(rng() % 2000) - 200;
        r = Rect(l, t, l + 1 + int(rng() % (rng() % 4 ? 40 : 380)), t + 1 + int(rng() % (rng() % 4 ? 40 : 380)));
        break;
      }
      }
      const bool expected = recursiveAdd(model, r);
      ASSERT_EQ(list.add(r), expected) << "kind " << kind << " add " << k;
      ASSERT_TRUE(list.rects == model) << "kind " << kind << " add " << k;
      switch (k % 500) {
      case 100: { // a copy goes on, the original is left behind
        RectList copy(list);
        list = RectList();
        list = copy;
        break;
      }
      case 200: { // moved twice
        RectList moved(std::move(list));
        list = std::move(moved);
        break;
      }
      case 300: // a hole cut out (the rule of subtract is not under test here)
        list.subtract(Rect(r.left - 5, r.top - 5, r.left + 30, r.top + 7));
        model = list.rects;
        break;
      case 400: // the last member rewritten in place, smaller, as region code may
        if (!model.empty() && model.back().width() > 1) {
          list.rects.back().right -= 1;
          list.membersEdited();
          model.back().right -= 1;
        }
        break;
      case 499: { // refilled directly with other members: the add notices
        std::vector<Rect> other(model.begin(), model.begin() + std::ptrdiff_t(model.size() / 2));
        list.rects = other;
        model = other;
        break;
      }
      default:
        break;
      }
    }
  }
}

namespace {

// Runs fn to its end on a thread whose stack has the given size.
void runOnStack(std::size_t bytes, const std::function<void()>& fn)
{
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, bytes), 0);
  pthread_t thread;
  const int created = pthread_create(
      &thread, &attr,
      [](void* p) -> void* {
        (*static_cast<const std::function<void()>*>(p))();
        return nullptr;
      },
      const_cast<std::function<void()>*>(&fn));
  pthread_attr_destroy(&attr);
  ASSERT_EQ(created, 0);
  pthread_join(thread, nullptr);
}

} // namespace

// One add across thousands of thin strips: once one level of recursion per
// strip crossed. Run on a thread with a small stack, where that recursion
// overflowed.
TEST(RectList, AddAcrossManyStripsNeedsNoDeepStack)
{
  constexpr int kStrips = 6000;
  RectList list;
  std::vector<Rect> model;
  for (int k = 0; k < kStrips; ++k) {
    list.add(Rect(2 * k, 0, 2 * k + 1, 10));
    model.push_back(Rect(2 * k, 0, 2 * k + 1, 10));
  }
  const Rect across(-1, 2, 2 * kStrips, 8);
  bool changed = false;
  runOnStack(256 * 1024, [&] { changed = list.add(across); });
  EXPECT_TRUE(changed);
  // The model recurses once per strip: its own stack is roomy, since a
  // sanitizer build's frames outgrow the main thread's 8 MiB.
  bool modelChanged = false;
  runOnStack(std::size_t(256) << 20, [&] { modelChanged = recursiveAdd(model, across); });
  EXPECT_TRUE(modelChanged);
  EXPECT_EQ(list.rects.size(), model.size());
  EXPECT_EQ(describe(list.rects), describe(model));
}

namespace {

// What stands near a rectangle that crosses a row of columns, besides the
// columns: each row puts the sweep over the columns at one of its borders.
enum class Beside
{
  kNothing,     // only columns taller than the rectangle
  kEqualHeight, // one column of the rectangle's own height: it joins a gap
  kOnTopEdge,   // a member standing on the rectangle's top edge
  kAtItsHeight, // a member beside the rectangle with its top and bottom
  kCovering,    // the rectangle lies inside one column
};

struct ColumnsCase
{
  const char* name;
  Beside beside;
};

class AddAcrossColumns : public testing::TestWithParam<ColumnsCase>
{
};

// A rectangle added across columns (1 to 4 wide, 0 to 4 apart, each
// reaching 0 to 3 beyond the rectangle's top and bottom, the first and last
// across its ends), the columns added in order along x or shuffled, on a
// short list and behind the far members (indexed); then bands across
// parts of it, and small adds around that join, cut and swallow the gaps
// left. Every add gives the members of the rule, in its order.
TEST_P(AddAcrossColumns, GivesTheMembersOfTheRecursiveRule)
{
  RectList far;
  std::vector<Rect> farModel;
  addFarMembers(far, farModel);
  const Beside beside = GetParam().beside;
  std::mt19937 rng(120 + unsigned(beside));
  const auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  for (int round = 0; round < 240; ++round) {
    const bool indexed = round % 2 == 1, shuffled = round % 4 >= 2;
    RectList list = indexed ? far : RectList();
    std::vector<Rect> model = indexed ? farModel : std::vector<Rect>();
    const auto add = [&](const Rect& r, const char* what) {
      const bool expected = recursiveAdd(model, r);
      ASSERT_EQ(list.add(r), expected) << what << " in round " << round;
      const std::ptrdiff_t skip = indexed ? kFarMembers : 0; // the far members stay first
      ASSERT_TRUE(list.rects == model) << what << " in round " << round << ": got "
                                       << describe(std::vector<Rect>(list.rects.begin() + skip, list.rects.end()))
                                       << "\nexpected " << describe(std::vector<Rect>(model.begin() + skip, model.end()));
    };

    const int top = uniform(10, 20), bottom = top + uniform(1, 12);
    const int left = uniform(-3, 3), right = left + uniform(4, indexed ? 160 : 40);
    std::vector<Rect> columns;
    for (int x = left - uniform(0, 2); x < right;) {
      const int w = uniform(1, 4);
      int t = top - uniform(0, 3), b = bottom + uniform(0, 3);
      if (t == top && b == bottom)
        ++b;
      columns.emplace_back(x, t, x + w, b);
      x += w + uniform(0, 4);
    }
    Rect across(left, top, right, bottom);
    switch (beside) {
    case Beside::kNothing: break;
    case Beside::kEqualHeight: {
      Rect& c = columns[std::size_t(uniform(0, int(columns.size()) - 1))];
      c = Rect(c.left, top, c.right, bottom);
      break;
    }
    case Beside::kOnTopEdge: {
      // Over a gap, as wide as the gap, which it would join.
      const std::size_t k = std::size_t(uniform(0, std::max(0, int(columns.size()) - 2)));
      const int l = std::max(columns[k].right, left);
      const int r = k + 1 < columns.size() ? std::min(columns[k + 1].left, right) : right;
      if (l < r)
        columns.emplace_back(l, top - 2, r, top);
      else
        columns.emplace_back(left, top - 2, left + 1, top);
      break;
    }
    case Beside::kAtItsHeight:
      columns.emplace_back(left - 3, top, left, bottom);
      break;
    case Beside::kCovering: {
      const Rect& c = columns[std::size_t(uniform(0, int(columns.size()) - 1))];
      across = Rect(c.left, top, c.right, bottom);
      break;
    }
    }
    if (shuffled)
      std::shuffle(columns.begin(), columns.end(), rng);
    for (const Rect& c : columns)
      ASSERT_NO_FATAL_FAILURE(add(c, "a column"));
    ASSERT_NO_FATAL_FAILURE(add(across, "across"));
    // Bands within the first: the gaps it left are columns to them too, and
    // one band of the list gathers several sweeps.
    for (int k = round % 7; k > 0; --k) {
      const int t = uniform(top, bottom - 1), l = uniform(left - 2, right - 1);
      ASSERT_NO_FATAL_FAILURE(add(Rect(l, t, uniform(l + 1, right + 2), uniform(t + 1, bottom)), "within"));
    }
    for (int k = 0; k < 6; ++k) {
      const int x = uniform(left - 2, right), y = uniform(top - 4, bottom + 2);
      ASSERT_NO_FATAL_FAILURE(add(Rect(x, y, x + uniform(1, 6), y + uniform(1, 6)), "after"));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(RectList, AddAcrossColumns,
                         testing::Values(ColumnsCase{"OnlyTallerColumns", Beside::kNothing},
                                         ColumnsCase{"AColumnOfItsHeight", Beside::kEqualHeight},
                                         ColumnsCase{"AMemberOnItsTopEdge", Beside::kOnTopEdge},
                                         ColumnsCase{"AMemberBesideAtItsHeight", Beside::kAtItsHeight},
                                         ColumnsCase{"InsideAColumn", Beside::kCovering}),
                         [](const testing::TestParamInfo<ColumnsCase>& info) { return info.param.name; });

} // namespace

namespace {

// What decides the walk across a long row of columns.
enum class LongRow
{
  kInOrder,        // columns added along x
  kShuffled,       // columns in any order
  kStoppedMidway,  // one column of the rectangle's own height, in the middle
  kStoppedAtTheEnd // the last member lies beside the rectangle at its height
};

struct LongColumnsCase
{
  const char* name;
  LongRow row;
  bool indexed; // built by adds (indexed) or refilled directly (not)
};

class AddAcrossLongRows : public testing::TestWithParam<LongColumnsCase>
{
};

// One add across a row of 2,300 columns (indexed when built by adds): more gaps than the sweep holds
// back at a time and more members than the walk of an unindexed list takes
// in one stretch, so both hand over and go on; a member that stops the
// sweep late must take every gap written back out. The members must be
// those of the rule, in its order.
TEST_P(AddAcrossLongRows, GivesTheMembersOfTheRecursiveRule)
{
  const LongColumnsCase& c = GetParam();
  for (int round = 0; round < 3; ++round) {
    std::mt19937 rng(1300 + unsigned(c.row) * 7 + unsigned(round));
    const auto uniform = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    const int top = 20, bottom = 30;
    std::vector<Rect> columns;
    // The first column from left of the rectangle on, the last past its
    // right edge; some touch their neighbour (no gap between).
    const int left = 0;
    int x = left - uniform(0, 2);
    for (int k = 0; k < 2300; ++k) {
      const int w = uniform(1, 3);
      int t = top - uniform(0, 3), b = bottom + uniform(0, 3);
      if (t == top && b == bottom)
        b += 1;
      columns.emplace_back(x, t, x + w, b);
      x += w + uniform(0, 3);
    }
    const int right = x - uniform(1, 2);
    if (c.row == LongRow::kStoppedMidway) {
      Rect& m = columns[900];
      m = Rect(m.left, top, m.right, bottom);
    }
    if (c.row == LongRow::kShuffled)
      std::shuffle(columns.begin(), columns.end(), rng);
    if (c.row == LongRow::kStoppedAtTheEnd)
      columns.emplace_back(left - 5, top, left - 3, bottom);

    RectList list;
    std::vector<Rect> model;
    if (c.indexed) {
      // Neighbours of one height that touch join as they are added.
      for (const Rect& m : columns) {
        list.add(m);
        recursiveAdd(model, m);
      }
    } else {
      list.rects = columns;
      list.membersEdited();
      model = columns;
    }
    ASSERT_TRUE(list.rects == model) << "round " << round;
    const Rect across(left, top, right, bottom);
    bool changed = false, expected = false;
    runOnStack(std::size_t(256) << 20, [&] { expected = recursiveAdd(model, across); });
    changed = list.add(across);
    EXPECT_EQ(changed, expected) << "round " << round;
    ASSERT_TRUE(list.rects == model) << "round " << round << ": " << list.rects.size() << " members, expected "
                                     << model.size();
    // Then a band across the gaps and columns again.
    const Rect band(left + 7, top + 2, right - 7, bottom - 3);
    runOnStack(std::size_t(256) << 20, [&] { expected = recursiveAdd(model, band); });
    EXPECT_EQ(list.add(band), expected) << "round " << round;
    ASSERT_TRUE(list.rects == model) << "round " << round << " band";
  }
}

INSTANTIATE_TEST_SUITE_P(RectList, AddAcrossLongRows,
                         testing::Values(LongColumnsCase{"InOrderUnindexed", LongRow::kInOrder, false},
                                         LongColumnsCase{"InOrderIndexed", LongRow::kInOrder, true},
                                         LongColumnsCase{"ShuffledUnindexed", LongRow::kShuffled, false},
                                         LongColumnsCase{"ShuffledIndexed", LongRow::kShuffled, true},
                                         LongColumnsCase{"StoppedMidwayUnindexed", LongRow::kStoppedMidway, false},
                                         LongColumnsCase{"StoppedMidwayIndexed", LongRow::kStoppedMidway, true},
                                         LongColumnsCase{"StoppedAtTheEndUnindexed", LongRow::kStoppedAtTheEnd, false},
                                         LongColumnsCase{"StoppedAtTheEndIndexed", LongRow::kStoppedAtTheEnd, true}),
                         [](const testing::TestParamInfo<LongColumnsCase>& info) { return info.param.name; });

} // namespace

// Pieces cut off by members added after a sweep join the gaps it left
// along whole edges, beside them and below them: a long sweep's gaps lie
// in a row of their own beside the first row of their band.
TEST(RectList, PiecesJoinTheGapsOfAnEarlierSweep)
{
  for (const bool beside : {true, false}) {
    RectList list;
    std::vector<Rect> model;
    const auto add = [&](const Rect& r) {
      ASSERT_EQ(list.add(r), recursiveAdd(model, r));
      ASSERT_TRUE(list.rects == model) << (beside ? "beside" : "below") << ": got " << describe(list.rects)
                                       << "\nexpected " << describe(model);
    };
    addFarMembers(list, model);
    ASSERT_NO_FATAL_FAILURE(add(Rect(500, 2, 510, 12))); // first in the gaps' band
    for (int k = 0; k < 20; ++k)
      ASSERT_NO_FATAL_FAILURE(add(Rect(3 + 5 * k, 5, 5 + 5 * k, 16)));
    ASSERT_NO_FATAL_FAILURE(add(Rect(0, 5, 100, 15))); // gaps (0, 5, 3, 15), (5, 5, 8, 15), ...
    if (beside) {
      // The band below this member's foot ends where the first gap begins.
      ASSERT_NO_FATAL_FAILURE(add(Rect(-10, 2, -5, 5)));
      ASSERT_NO_FATAL_FAILURE(add(Rect(-12, 4, 0, 15)));
    } else {
      // The piece left of this member stands on the first gap; its top lies
      // above the gaps' band of rows in the index.
      ASSERT_NO_FATAL_FAILURE(add(Rect(3, -2, 8, 5)));
      ASSERT_NO_FATAL_FAILURE(add(Rect(0, 0, 6, 5)));
    }
    EXPECT_EQ(model.back(), beside ? Rect(-12, 5, 3, 15) : Rect(0, 0, 3, 15));
  }
}

}  // namespace file_RectListTest
