// Region arithmetic: rectangle difference, removal from a region, edge moves
// and the splitter of the pixel-operation drivers. Areas are checked
// against a bitmap model; orders against the documented examples.

#include "worker/RectList.h"
#include "RectListTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <vector>

namespace file_RectListRegionTest {

using namespace Orbel;
using Rect = RectList::Rect;
using Point = Detail::PointT<int>;

namespace {

// A set of cells in a square window [lo, lo + side)^2.
class Bitmap
{
public:
  static constexpr int lo = -40;
  static constexpr int side = 120;

  void add(const Rect& r, int delta = 1)
  {
    for (int y = std::max(r.top, lo); y < std::min(r.bottom, lo + side); ++y)
      for (int x = std::max(r.left, lo); x < std::min(r.right, lo + side); ++x)
        cells_[std::size_t((y - lo) * side + (x - lo))] += delta;
  }
  void remove(const Rect& r)
  {
    for (int y = std::max(r.top, lo); y < std::min(r.bottom, lo + side); ++y)
      for (int x = std::max(r.left, lo); x < std::min(r.right, lo + side); ++x)
        cells_[std::size_t((y - lo) * side + (x - lo))] = 0;
  }
  bool operator==(const Bitmap& o) const { return cells_ == o.cells_; }
  // Whether every cell is 0 or 1 (no overlaps).
  bool isSet() const
  {
    for (int c : cells_)
      if (c > 1)
        return false;
    return true;
  }
  Rect bounds() const
  {
    Rect b(0, 0, 0, 0);
    bool any = false;
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        if (cells_[std::size_t(y * side + x)]) {
          const Rect cell(x + lo, y + lo, x + lo + 1, y + lo + 1);
          b = any ? b.bounding(cell) : cell;
          any = true;
        }
    return b;
  }

private:
  std::vector<int> cells_ = std::vector<int>(std::size_t(side * side), 0);
};

Bitmap bitmapOf(const std::vector<Rect>& rects)
{
  Bitmap b;
  for (const Rect& r : rects)
    b.add(r);
  return b;
}

bool allNonEmpty(const std::vector<Rect>& rects)
{
  for (const Rect& r : rects)
    if (r.isEmpty())
      return false;
  return true;
}

Rect randomRect(std::mt19937& rng, int lo, int hi, bool allowEmpty)
{
  std::uniform_int_distribution<int> coord(lo, hi);
  for (;;) {
    Rect r(coord(rng), coord(rng), coord(rng), coord(rng));
    if (allowEmpty || !r.isEmpty())
      return r;
  }
}

RectList randomRegion(std::mt19937& rng, int members)
{
  RectList list;
  for (int i = 0; i < members; ++i)
    list.add(randomRect(rng, -30, 70, false));
  return list;
}

} // namespace

TEST(SubtractRect, DocumentedPiecesInOrder)
{
  struct Row
  {
    const char* name;
    Rect a, b;
    std::vector<Rect> pieces;
  };
  const Row rows[] = {
      {"corner overlap", {0, 0, 10, 10}, {5, 5, 20, 20}, {{0, 0, 10, 5}, {0, 5, 5, 10}}},
      {"hole in the middle",
       {0, 0, 10, 10},
       {2, 2, 8, 8},
       {{0, 0, 10, 2}, {0, 2, 2, 8}, {8, 2, 10, 8}, {0, 8, 10, 10}}},
      {"disjoint", {0, 0, 10, 10}, {20, 20, 30, 30}, {{0, 0, 10, 10}}},
      {"touching edge only", {0, 0, 10, 10}, {10, 0, 20, 10}, {{0, 0, 10, 10}}},
      {"equal", {0, 0, 10, 10}, {0, 0, 10, 10}, {}},
      {"covering", {0, 0, 10, 10}, {-5, -5, 15, 15}, {}},
      {"empty b leaves a whole", {0, 0, 10, 10}, {3, 3, 3, 8}, {{0, 0, 10, 10}}},
      {"empty b inverted", {0, 0, 10, 10}, {8, 8, 2, 2}, {{0, 0, 10, 10}}},
      {"empty a", {5, 5, 5, 9}, {0, 0, 1, 1}, {}},
      {"band above and below only", {0, 0, 10, 10}, {-1, 4, 11, 6}, {{0, 0, 10, 4}, {0, 6, 10, 10}}},
      {"left and right only", {0, 0, 10, 10}, {4, -1, 6, 11}, {{0, 0, 4, 10}, {6, 0, 10, 10}}},
  };
  for (const Row& row : rows) {
    Rect out[4];
    const int n = Detail::subtractRect(row.a, row.b, out);
    EXPECT_EQ(describe(std::vector<Rect>(out, out + n)), describe(row.pieces)) << row.name;
  }
}

TEST(SubtractRect, AgreesWithBitmapModelOnRandomRectangles)
{
  std::mt19937 rng(1301);
  for (int iter = 0; iter < 5000; ++iter) {
    const Rect a = randomRect(rng, -20, 20, true);
    const Rect b = randomRect(rng, -20, 20, true);
    Rect out[4];
    const int n = Detail::subtractRect(a, b, out);
    ASSERT_GE(n, 0);
    ASSERT_LE(n, 4);
    const std::vector<Rect> pieces(out, out + n);
    Bitmap expected;
    expected.add(a);
    if (!b.isEmpty())
      expected.remove(b);
    const Bitmap got = bitmapOf(pieces);
    ASSERT_TRUE(allNonEmpty(pieces)) << describe({a, b});
    ASSERT_TRUE(got.isSet()) << "overlapping pieces for " << describe({a, b});
    ASSERT_TRUE(got == expected) << describe({a, b}) << "-> " << describe(pieces);
  }
}

TEST(RectListSubtract, DocumentedOrderAndResults)
{
  {
    RectList list;
    list.add({0, 0, 10, 10});
    list.add({20, 0, 30, 10});
    EXPECT_TRUE(list.subtract(Rect(0, 0, 10, 10)));
    EXPECT_EQ(describe(list.rects), describe({{20, 0, 30, 10}}));
    EXPECT_EQ(list.bounds(), Rect(20, 0, 30, 10));
  }
  {
    RectList list;
    list.add({0, 0, 10, 10});
    list.add({20, 0, 30, 10});
    EXPECT_FALSE(list.subtract(Rect(40, 40, 50, 50)));
    EXPECT_EQ(describe(list.rects), describe({{0, 0, 10, 10}, {20, 0, 30, 10}}));
  }
  {
    // The walk runs backwards: the second member is cut first, and every
    // piece but the first goes to the end.
    RectList list;
    list.add({0, 0, 10, 10});
    list.add({20, 0, 30, 10});
    EXPECT_TRUE(list.subtract(Rect(5, 0, 25, 5)));
    EXPECT_EQ(describe(list.rects), describe({{0, 0, 5, 5}, {25, 0, 30, 5}, {20, 5, 30, 10}, {0, 5, 10, 10}}));
  }
  {
    RectList list;
    list.add({0, 0, 10, 10});
    EXPECT_FALSE(list.subtract(Rect(4, 4, 4, 8))) << "an empty rectangle removes nothing";
    EXPECT_EQ(describe(list.rects), describe({{0, 0, 10, 10}}));
    EXPECT_FALSE(list.stale);
  }
  {
    RectList empty;
    EXPECT_FALSE(empty.subtract(Rect(0, 0, 5, 5)));
    EXPECT_TRUE(empty.isEmpty());
  }
}

TEST(RectListSubtract, ListFromItselfAndOthers)
{
  RectList list;
  list.add({0, 0, 10, 10});
  list.add({20, 0, 30, 10});
  list.bounds();
  list.subtract(list);
  EXPECT_TRUE(list.isEmpty());
  EXPECT_EQ(list.boundsCache, Rect(0, 0, 0, 0));
  EXPECT_FALSE(list.stale);

  RectList a;
  a.add({0, 0, 10, 10});
  RectList none;
  a.subtract(none);
  EXPECT_EQ(describe(a.rects), describe({{0, 0, 10, 10}}));
  RectList other;
  other.add({0, 0, 5, 10});
  other.add({0, 5, 10, 6});
  a.subtract(other);
  EXPECT_EQ(describe(a.rects), describe({{5, 0, 10, 5}, {5, 6, 10, 10}}));
  EXPECT_EQ(a.bounds(), Rect(5, 0, 10, 10));
}

TEST(RectListSubtract, AgreesWithBitmapModelOnRandomRegions)
{
  std::mt19937 rng(7);
  for (int iter = 0; iter < 2000; ++iter) {
    RectList list = randomRegion(rng, 1 + iter % 6);
    Bitmap expected = bitmapOf(list.rects);
    if (iter % 2 == 0) {
      const Rect b = randomRect(rng, -30, 70, true);
      const Bitmap before = expected;
      if (!b.isEmpty())
        expected.remove(b);
      const bool changed = list.subtract(b);
      ASSERT_EQ(changed, !(before == expected)) << describe({b});
    } else {
      const RectList other = randomRegion(rng, 1 + iter % 4);
      for (const Rect& r : other.rects)
        expected.remove(r);
      list.subtract(other);
    }
    ASSERT_TRUE(allNonEmpty(list.rects)) << describe(list.rects);
    const Bitmap got = bitmapOf(list.rects);
    ASSERT_TRUE(got.isSet()) << describe(list.rects);
    ASSERT_TRUE(got == expected) << describe(list.rects);
    ASSERT_EQ(list.bounds(), expected.bounds());
  }
}

TEST(RectListShrink, OneMemberMovesItsEdges)
{
  RectList list;
  list.add({0, 0, 100, 100});
  list.shrink(1, 2, -3, -4);
  EXPECT_EQ(describe(list.rects), describe({{1, 2, 97, 96}}));
  EXPECT_FALSE(list.stale);
  EXPECT_EQ(list.boundsCache, Rect(1, 2, 97, 96));

  RectList empty;
  empty.shrink(1, 1, -1, -1);
  EXPECT_TRUE(empty.isEmpty());
}

TEST(RectListShrink, SeveralMembersAreClippedToTheMovedBounds)
{
  RectList list;
  list.add({0, 0, 50, 100});
  list.add({60, 0, 100, 100});
  list.shrink(1, 2, -3, -4);
  EXPECT_EQ(bitmapOf(list.rects), bitmapOf({{1, 2, 50, 96}, {60, 2, 97, 96}}));
  EXPECT_EQ(list.rects.size(), 2u);
  EXPECT_EQ(list.bounds(), Rect(1, 2, 97, 96));

  // Outward amounts grow every member (joining those that then touch).
  RectList grow;
  grow.add({0, 0, 10, 10});
  grow.add({20, 0, 30, 10});
  grow.shrink(0, 0, 10, 0);
  EXPECT_EQ(describe(grow.rects), describe({{0, 0, 40, 10}}));
  EXPECT_EQ(grow.bounds(), Rect(0, 0, 40, 10));

  // Mixed: the inward part clips, the outward part grows.
  RectList mixed;
  mixed.add({0, 0, 10, 10});
  mixed.add({20, 0, 30, 10});
  mixed.shrink(2, 0, 0, 5);
  EXPECT_EQ(bitmapOf(mixed.rects), bitmapOf({{2, 0, 10, 15}, {20, 0, 30, 15}}));
}

TEST(RectListCopy, CopiesMembersCacheAndStaleMark)
{
  RectList list;
  list.add({0, 0, 10, 10});
  list.add({20, 0, 30, 10});
  const RectList copy(list);
  EXPECT_EQ(describe(copy.rects), describe(list.rects));
  EXPECT_EQ(copy.stale, list.stale);
  EXPECT_EQ(copy.boundsCache, list.boundsCache);
}

TEST(SplitAlignedRects, DocumentedCuts)
{
  const Rect big(-1000, -1000, 1000, 1000);
  {
    Rect out[9];
    int count = 0;
    const Rect ia[2] = {big, big};
    const Point off[2] = {{-10, -20}, {30, 40}};
    Detail::splitAlignedRects3(Rect(0, 0, 64, 64), out, count, Rect(0, 0, 64, 64), ia, off);
    EXPECT_EQ(describe(std::vector<Rect>(out, out + count)),
              describe({{0, 0, 10, 20},
                        {10, 0, 34, 20},
                        {34, 0, 64, 20},
                        {0, 20, 10, 24},
                        {10, 20, 34, 24},
                        {34, 20, 64, 24},
                        {0, 24, 10, 64},
                        {10, 24, 34, 64},
                        {34, 24, 64, 64}}));
  }
  {
    Rect out[4];
    int count = 0;
    const Rect ia[1] = {big};
    const Point off[1] = {{-10, -20}};
    Detail::splitAlignedRects2(Rect(0, 0, 64, 64), out, count, Rect(0, 0, 64, 64), ia, off);
    EXPECT_EQ(describe(std::vector<Rect>(out, out + count)),
              describe({{0, 0, 10, 20}, {10, 0, 64, 20}, {0, 20, 10, 64}, {10, 20, 64, 64}}));
  }
  {
    // Offsets that are multiples of 64 (negative ones too) do not cut.
    Rect out[36];
    int count = 0;
    const Rect ia[5] = {big, big, big, big, big};
    const Point off[5] = {{0, 0}, {-64, 128}, {64, -64}, {-128, -128}, {640, 0}};
    Detail::splitAlignedRects6(Rect(70, 0, 128, 40), out, count, Rect(70, 0, 200, 64), ia, off);
    EXPECT_EQ(describe(std::vector<Rect>(out, out + count)), describe({{70, 0, 128, 40}}));
  }
}

// Random pieces and offsets: the sub-pieces tile the piece exactly, lie in
// one tile of every input and in every input's rectangle, stay within the
// bound, come in rows from the top and left to right, and number at most
// (n + 1)^2.
TEST(SplitAlignedRects, PiecesTileThePieceInsideOneTileOfEveryInput)
{
  std::mt19937 rng(99);
  std::uniform_int_distribution<int> offset(-300, 300);
  for (int iter = 0; iter < 3000; ++iter) {
    const int inputs = 1 + iter % 5;
    // A destination tile cut by a bound, as the drivers pass it.
    const int tx = std::uniform_int_distribution<int>(0, 3)(rng) * 64;
    const int ty = std::uniform_int_distribution<int>(0, 3)(rng) * 64;
    const Rect tile(tx, ty, tx + 64, ty + 64);
    Rect bound = randomRect(rng, -20, 300, false);
    const Rect piece = tile.intersected(bound);
    if (piece.isEmpty())
      continue;
    bound = bound.intersected(Rect(-20, -20, 300, 300));
    Rect ia[5];
    Point off[5];
    for (int i = 0; i < inputs; ++i) {
      off[i] = Point(offset(rng), offset(rng));
      ia[i] = bound.translated(off[i].x, off[i].y);
    }
    Rect out[36];
    int count = 0;
    Detail::splitAlignedRects(piece, out, count, bound, ia, off, inputs);
    ASSERT_LE(count, (inputs + 1) * (inputs + 1));
    std::vector<Rect> pieces;
    for (int k = 0; k < count; ++k)
      if (!out[k].isEmpty())
        pieces.push_back(out[k]);
    Bitmap expected;
    expected.add(piece);
    const Bitmap got = bitmapOf(pieces);
    ASSERT_TRUE(got.isSet());
    ASSERT_TRUE(got == expected) << describe(pieces);
    for (std::size_t k = 0; k < pieces.size(); ++k) {
      const Rect& p = pieces[k];
      EXPECT_EQ(p.intersected(bound), p);
      for (int i = 0; i < inputs; ++i) {
        const Rect in = p.translated(off[i].x, off[i].y);
        EXPECT_EQ(in.intersected(ia[i]), in);
        EXPECT_EQ(in.left & ~63, (in.right - 1) & ~63) << "input " << i << " " << describe({p});
        EXPECT_EQ(in.top & ~63, (in.bottom - 1) & ~63) << "input " << i << " " << describe({p});
      }
      if (k > 0) {
        const Rect& q = pieces[k - 1];
        EXPECT_TRUE(p.top > q.top || (p.top == q.top && p.left >= q.right)) << describe(pieces);
      }
    }
  }
}

}  // namespace file_RectListRegionTest
