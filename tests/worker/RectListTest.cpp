#include "worker/RectList.h"
#include "RectListTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <pthread.h>
#include <random>
#include <sstream>
#include <vector>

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
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, 256 * 1024), 0);
  struct Job
  {
    RectList* list;
    Rect rect;
    bool* changed;
  } job{&list, across, &changed};
  pthread_t thread;
  ASSERT_EQ(pthread_create(
                &thread, &attr,
                [](void* p) -> void* {
                  Job& j = *static_cast<Job*>(p);
                  *j.changed = j.list->add(j.rect);
                  return nullptr;
                },
                &job),
            0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
  EXPECT_TRUE(changed);
  EXPECT_TRUE(recursiveAdd(model, across)); // on this thread's full stack
  EXPECT_EQ(list.rects.size(), model.size());
  EXPECT_EQ(describe(list.rects), describe(model));
}
