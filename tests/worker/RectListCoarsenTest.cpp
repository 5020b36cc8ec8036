// Grid coarsening and the quick intersection test of RectList, checked
// against a plain model: the set of covered points, compared exactly on a
// grid compressed to the edges of both regions (so coordinates near 10,000
// cost no more than small ones).

#include "worker/RectList.h"
#include "RectListTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <sstream>
#include <vector>

namespace file_RectListCoarsenTest {

using namespace Orbel;
using Rect = RectList::Rect;

namespace {

bool covers(const std::vector<Rect>& rects, long long x, long long y)
{
  for (const Rect& r : rects)
    if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
      return true;
  return false;
}

// Whether both lists cover exactly the same points: every cell of the grid
// made of all their edges is inside both or outside both.
bool sameArea(const std::vector<Rect>& a, const std::vector<Rect>& b)
{
  std::vector<long long> xs, ys;
  for (const std::vector<Rect>* list : {&a, &b})
    for (const Rect& r : *list) {
      if (r.isEmpty())
        continue;
      xs.insert(xs.end(), {r.left, r.right});
      ys.insert(ys.end(), {r.top, r.bottom});
    }
  std::sort(xs.begin(), xs.end());
  std::sort(ys.begin(), ys.end());
  for (std::size_t i = 0; i + 1 < xs.size(); ++i)
    for (std::size_t j = 0; j + 1 < ys.size(); ++j) {
      if (xs[i] == xs[i + 1] || ys[j] == ys[j + 1])
        continue;
      if (covers(a, xs[i], ys[j]) != covers(b, xs[i], ys[j]))
        return false;
    }
  return true;
}

// Members non-empty and pairwise disjoint, bounds right.
void expectWellFormed(RectList& list)
{
  for (std::size_t i = 0; i < list.rects.size(); ++i) {
    EXPECT_FALSE(list.rects[i].isEmpty()) << describe(list.rects);
    for (std::size_t j = i + 1; j < list.rects.size(); ++j)
      EXPECT_TRUE(list.rects[i].intersected(list.rects[j]).isEmpty()) << describe(list.rects);
  }
  Rect b(0, 0, 0, 0);
  for (std::size_t i = 0; i < list.rects.size(); ++i)
    b = i == 0 ? list.rects[i] : b.bounding(list.rects[i]);
  EXPECT_EQ(describe({list.bounds()}), describe({b}));
}

// Floor and ceiling to multiples of g by division: the independent form of
// the mask arithmetic for powers of two.
int floorTo(int v, int g)
{
  const int q = v / g;
  return (v % g != 0 && v < 0 ? q - 1 : q) * g;
}

int ceilTo(int v, int g)
{
  return -floorTo(-v, g);
}

RectList listOf(const std::vector<Rect>& rects)
{
  RectList list;
  for (const Rect& r : rects)
    list.add(r);
  return list;
}

Rect randomRect(std::mt19937& rng, int lo, int hi)
{
  std::uniform_int_distribution<int> coord(lo, hi);
  for (;;) {
    const Rect r(coord(rng), coord(rng), coord(rng), coord(rng));
    if (!r.isEmpty())
      return r;
  }
}

} // namespace

TEST(RectListCoarsen, DocumentedExamples)
{
  struct Row
  {
    const char* name;
    std::vector<Rect> members;
    int granularity;
    bool clip;
    std::vector<Rect> expected;
  };
  const Row rows[] = {
      {"small rectangle to its 64 cell", {{10, 70, 20, 80}}, 64, false, {{0, 64, 64, 128}}},
      {"already on the grid", {{64, 0, 128, 64}}, 64, false, {{64, 0, 128, 64}}},
      {"crossing a grid line takes both cells", {{60, 0, 70, 1}}, 64, false, {{0, 0, 128, 64}}},
      {"negative coordinates snap away from zero", {{-10, -70, -1, -65}}, 64, false, {{-64, -128, 0, -64}}},
      {"granularity 6400 by the masks", {{7000, 0, 7100, 10}}, 6400, false, {{768, 0, 9216, 256}}},
      {"granularity 1 keeps members as they are", {{3, 4, 5, 6}}, 1, false, {{3, 4, 5, 6}}},
      {"clip cuts the cell back to the old bounds", {{10, 70, 20, 80}}, 64, true, {{10, 70, 20, 80}}},
      // Both snap to (0, 0, 64, 64): the second add is covered.
      {"two members in one cell become one", {{1, 1, 5, 5}, {40, 40, 50, 50}}, 64, false, {{0, 0, 64, 64}}},
      // (0, 0, 64, 64) first, then (64, 0, 128, 64) joins it on the right.
      {"cells side by side join in member order", {{1, 1, 5, 5}, {70, 3, 80, 9}}, 64, false, {{0, 0, 128, 64}}},
      // Clipped to the bounds (1, 1, 80, 9): (1, 1, 64, 9), then (64, 1, 80, 9) joins it.
      {"clipped cells still join", {{1, 1, 5, 5}, {70, 3, 80, 9}}, 64, true, {{1, 1, 80, 9}}},
  };
  for (const Row& row : rows) {
    RectList list = listOf(row.members);
    list.coarsen(row.granularity, row.clip);
    EXPECT_EQ(describe(list.rects), describe(row.expected)) << row.name;
    expectWellFormed(list);
  }
}

TEST(RectListCoarsen, EveryCompactionGranularityContainsTheMember)
{
  // The compaction doubles 64 up to 4096, then uses 6400; the halving on the
  // way back gives 3200 ... 100, which are not powers of two.
  const int granularities[] = {64, 128, 256, 512, 1024, 2048, 4096, 6400, 3200, 1600, 800, 400, 200, 100};
  std::mt19937 rng(2119);
  for (int g : granularities)
    for (int iter = 0; iter < 300; ++iter) {
      const Rect r = randomRect(rng, -20000, 20000);
      RectList list = listOf({r});
      list.coarsen(g, false);
      ASSERT_EQ(list.rects.size(), 1u);
      const Rect s = list.rects.front();
      EXPECT_TRUE(s.left <= r.left && s.top <= r.top && s.right >= r.right && s.bottom >= r.bottom)
        << "g " << g << ": " << describe({r}) << "-> " << describe({s});
      // By the masks, nothing moves by a granularity or more.
      EXPECT_LT(r.left - s.left, g);
      EXPECT_LT(s.right - r.right, g);
      EXPECT_EQ(list.bounds(), s);
    }
}

TEST(RectListCoarsen, AgreesWithCellModelOnRandomRegions)
{
  std::mt19937 rng(7);
  const int granularities[] = {1, 2, 16, 64, 128};
  for (int g : granularities)
    for (bool clip : {false, true})
      for (int iter = 0; iter < 200; ++iter) {
        RectList list;
        const int members = 1 + int(rng() % 8);
        for (int i = 0; i < members; ++i)
          list.add(randomRect(rng, -300, 300));
        const std::vector<Rect> before = list.rects;
        const Rect oldBounds = list.bounds();

        // The model: every member widened to the cells of the g grid it
        // touches, cut to the old bounds when clipping.
        std::vector<Rect> model;
        for (const Rect& r : before) {
          Rect s(floorTo(r.left, g), floorTo(r.top, g), ceilTo(r.right, g), ceilTo(r.bottom, g));
          model.push_back(clip ? s.intersected(oldBounds) : s);
        }

        list.coarsen(g, clip);
        ASSERT_TRUE(sameArea(list.rects, model))
          << "g " << g << " clip " << clip << ": " << describe(before) << "-> " << describe(list.rects);
        expectWellFormed(list);
        if (!clip)
          for (const Rect& r : list.rects) {
            EXPECT_EQ(floorTo(r.left, g), r.left);
            EXPECT_EQ(ceilTo(r.bottom, g), r.bottom);
          }
      }
}

TEST(RectListCoarsen, EdgeCases)
{
  RectList empty;
  empty.coarsen(64, true);
  EXPECT_TRUE(empty.isEmpty());
  EXPECT_EQ(empty.bounds(), Rect(0, 0, 0, 0));

  // Rounding up near INT_MAX must not wrap to a negative edge and lose the
  // rectangle.
  RectList high = listOf({{INT_MAX - 100, INT_MAX - 100, INT_MAX - 10, INT_MAX - 10}});
  high.coarsen(64, false);
  ASSERT_EQ(high.rects.size(), 1u);
  EXPECT_EQ(high.rects.front(), Rect(INT_MAX - 127, INT_MAX - 127, INT_MAX, INT_MAX));

  RectList low = listOf({{INT_MIN, INT_MIN, INT_MIN + 10, INT_MIN + 10}});
  low.coarsen(64, false);
  EXPECT_EQ(describe(low.rects), describe({{INT_MIN, INT_MIN, INT_MIN + 64, INT_MIN + 64}}));

  // A granularity that is not positive would empty every member: refused,
  // the list stays.
  for (int g : {0, -64}) {
    RectList list = listOf({{1, 2, 3, 4}});
    list.coarsen(g, false);
    EXPECT_EQ(describe(list.rects), describe({{1, 2, 3, 4}})) << g;
  }
}

TEST(RectListIntersects, Cases)
{
  struct Row
  {
    const char* name;
    std::vector<Rect> members;
    Rect probe;
    bool expected;
  };
  const Row rows[] = {
      {"empty list", {}, {0, 0, 10, 10}, false},
      {"empty rectangle inside a member", {{0, 0, 10, 10}}, {5, 5, 5, 8}, false},
      {"inverted rectangle", {{0, 0, 10, 10}}, {8, 8, 2, 2}, false},
      {"overlap", {{0, 0, 10, 10}}, {9, 9, 20, 20}, true},
      {"touching the right edge", {{0, 0, 10, 10}}, {10, 0, 20, 10}, false},
      {"touching the bottom edge", {{0, 0, 10, 10}}, {0, 10, 10, 20}, false},
      {"touching a corner", {{0, 0, 10, 10}}, {10, 10, 20, 20}, false},
      {"outside the bounds", {{0, 0, 10, 10}, {20, 20, 30, 30}}, {40, 0, 50, 50}, false},
      {"inside the bounds, in the gap between members", {{0, 0, 10, 10}, {20, 20, 30, 30}}, {12, 12, 18, 18}, false},
      {"inside the bounds, meeting the second member", {{0, 0, 10, 10}, {20, 20, 30, 30}}, {12, 12, 21, 21}, true},
      {"covering everything", {{0, 0, 10, 10}, {20, 20, 30, 30}}, {-5, -5, 50, 50}, true},
      {"one point", {{0, 0, 10, 10}}, {9, 9, 10, 10}, true},
  };
  for (const Row& row : rows) {
    RectList list = listOf(row.members);
    EXPECT_EQ(list.intersects(row.probe), row.expected) << row.name;
    // Stale bounds give the same answer.
    list.stale = !list.isEmpty();
    EXPECT_EQ(list.intersects(row.probe), row.expected) << row.name << " (stale bounds)";
  }
}

TEST(RectListIntersects, AgreesWithPointModelOnRandomRegions)
{
  std::mt19937 rng(11);
  for (int iter = 0; iter < 2000; ++iter) {
    RectList list;
    const int members = int(rng() % 5);
    for (int i = 0; i < members; ++i)
      list.add(randomRect(rng, -20, 20));
    std::uniform_int_distribution<int> coord(-25, 25);
    const Rect probe(coord(rng), coord(rng), coord(rng), coord(rng));
    bool model = false;
    for (int y = probe.top; y < probe.bottom && !model; ++y)
      for (int x = probe.left; x < probe.right && !model; ++x)
        model = covers(list.rects, x, y);
    ASSERT_EQ(list.intersects(probe), model) << describe(list.rects) << "probe " << describe({probe});
  }
}

}  // namespace file_RectListCoarsenTest
