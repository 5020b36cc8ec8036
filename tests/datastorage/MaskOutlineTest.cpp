// Mask outlines: traced segments against the boundary edges of a plain
// bitmap, joined polylines against the traced segments, thinned polylines
// against the points they came from.

#include "DataStorageTestSupport.h"

#include "datastorage/DataChannel.h"
#include "datastorage/MaskOutline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace file_MaskOutlineTest {

namespace {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;
using Segment = MaskOutline::Segment;
using Point = MaskOutline::Point;

// A plain bitmap, the oracle's view of the mask.
struct Bitmap
{
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> values;

  Bitmap(int w, int h, std::uint8_t fill = 0) : width(w), height(h), values(std::size_t(w) * std::size_t(h), fill) {}

  std::uint8_t& at(int x, int y) { return values[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  std::uint8_t at(int x, int y) const { return values[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
  void fillRect(int l, int t, int r, int b, std::uint8_t v)
  {
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x)
        at(x, y) = v;
  }
  // Outside the bitmap counts as outside.
  bool inside(int x, int y, int threshold) const
  {
    return x >= 0 && y >= 0 && x < width && y < height && at(x, y) > (threshold & 0xFF);
  }
};

// Writes the bitmap through write cursors; tiles that come out constant
// end up as the pool's uniform tiles.
void writeChannel(DataChannel& channel, const Bitmap& bitmap)
{
  for (int ty = 0; ty < channel.tilesPerColumn(); ++ty) {
    for (int tx = 0; tx < channel.tilesPerRow(); ++tx) {
      DataChannel::TileReadWrite cursor(&channel, channel.tileNumber(tx, ty));
      const Rect valid = channel.tileValidRect(channel.tileNumber(tx, ty));
      for (int y = valid.top; y < valid.bottom; ++y)
        std::memcpy(cursor.data() + channel.elementOffset(valid.left, y), &bitmap.values[std::size_t(y * bitmap.width + valid.left)],
                    std::size_t(valid.width()));
    }
  }
}

// A unit edge of the element grid: (x, y) its top or left end.
struct UnitEdge
{
  int x;
  int y;
  bool horizontal;
  bool insideBefore; // inside above (horizontal) or left (vertical)

  friend bool operator<(const UnitEdge& a, const UnitEdge& b)
  {
    return std::tie(a.x, a.y, a.horizontal, a.insideBefore) < std::tie(b.x, b.y, b.horizontal, b.insideBefore);
  }
  friend bool operator==(const UnitEdge& a, const UnitEdge& b)
  {
    return std::tie(a.x, a.y, a.horizontal, a.insideBefore) == std::tie(b.x, b.y, b.horizontal, b.insideBefore);
  }
};

std::ostream& operator<<(std::ostream& os, const UnitEdge& e)
{
  return os << (e.horizontal ? "H(" : "V(") << e.x << "," << e.y << (e.insideBefore ? ",before)" : ",after)");
}

// Every unit edge between an inside and an outside element (or the channel's
// border) that lies in the closed rectangle, sorted.
std::vector<UnitEdge> referenceEdges(const Bitmap& bitmap, int threshold, const Rect& rect)
{
  std::vector<UnitEdge> edges;
  for (int y = rect.top; y <= rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) {
      const bool above = bitmap.inside(x, y - 1, threshold);
      if (above != bitmap.inside(x, y, threshold))
        edges.push_back(UnitEdge{x, y, true, above});
    }
  for (int x = rect.left; x <= rect.right; ++x)
    for (int y = rect.top; y < rect.bottom; ++y) {
      const bool left = bitmap.inside(x - 1, y, threshold);
      if (left != bitmap.inside(x, y, threshold))
        edges.push_back(UnitEdge{x, y, false, left});
    }
  std::sort(edges.begin(), edges.end());
  return edges;
}

// The unit edges of traced segments, sorted; duplicates stay so that a
// doubly traced edge shows. Checks each segment's shape and flags.
std::vector<UnitEdge> segmentEdges(const std::vector<Segment>& segments, int flagMask = 3)
{
  std::vector<UnitEdge> edges;
  for (const Segment& s : segments) {
    const bool horizontal = s.y0 == s.y1;
    EXPECT_EQ(s.flags & ~flagMask, 0) << "stray flag bits " << s.flags;
    EXPECT_EQ(bool(s.flags & MaskOutline::Horizontal), horizontal) << s.x0 << "," << s.y0 << "-" << s.x1 << "," << s.y1;
    if (horizontal) {
      EXPECT_LT(s.x0, s.x1);
      for (int x = s.x0; x < s.x1; ++x)
        edges.push_back(UnitEdge{x, s.y0, true, bool(s.flags & 1)});
    } else {
      EXPECT_EQ(s.x0, s.x1);
      EXPECT_LT(s.y0, s.y1);
      for (int y = s.y0; y < s.y1; ++y)
        edges.push_back(UnitEdge{s.x0, y, false, bool(s.flags & 1)});
    }
  }
  std::sort(edges.begin(), edges.end());
  return edges;
}

std::vector<Segment> trace(const Bitmap& bitmap, const Rect& rect, int threshold, DataChannel* channelOut = nullptr)
{
  DataChannel channel(QSize(bitmap.width, bitmap.height), ElementTypes::UInt8);
  writeChannel(channel, bitmap);
  std::vector<Segment> segments;
  EXPECT_TRUE(MaskOutline::build(channel, rect, threshold, segments));
  if (channelOut)
    *channelOut = channel;
  return segments;
}

Rect clamped(const Rect& rect, const Bitmap& bitmap)
{
  if (rect.isEmpty())
    return rect;
  return rect.intersected(Rect(0, 0, bitmap.width, bitmap.height));
}

void expectTraceMatches(const Bitmap& bitmap, const Rect& rect, int threshold, const std::vector<Segment>& segments)
{
  const Rect r = clamped(rect, bitmap);
  const std::vector<UnitEdge> expected = r.isEmpty() ? std::vector<UnitEdge>() : referenceEdges(bitmap, threshold, r);
  const std::vector<UnitEdge> traced = segmentEdges(segments);
  EXPECT_EQ(traced.size(), expected.size());
  auto mismatch = std::mismatch(traced.begin(), traced.end(), expected.begin(), expected.end());
  if (mismatch.first != traced.end() || mismatch.second != expected.end()) {
    ADD_FAILURE() << "first difference: traced "
                  << (mismatch.first != traced.end() ? ::testing::PrintToString(*mismatch.first) : std::string("(end)"))
                  << ", expected "
                  << (mismatch.second != expected.end() ? ::testing::PrintToString(*mismatch.second) : std::string("(end)"));
  }
}

std::tuple<int, int, int, int, int> normalised(int ax, int ay, int bx, int by, int flags)
{
  if (std::tie(bx, by) < std::tie(ax, ay)) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  return std::make_tuple(ax, ay, bx, by, flags & 3);
}

// Checks the point list of joinPolylines against the segments it joined:
// headers in a chain, every polyline a connected chain of those segments
// (undoing the move onto the inside elements) with each segment used once,
// closed where `closed` says.
//
// With the bitmap, also checks that the move put every point on an inside
// element next to its corner of the outline. Where two inside elements touch
// only at a corner, the segment that continues a polyline is the one of the
// lowest index, not the one that turns round the element it came along; such
// a corner's point may so land on one of the outside elements there.
void expectPolylinesMatch(const std::vector<Segment>& segments, const std::vector<Point>& points, int count,
                          bool closed, const Bitmap* bitmap = nullptr, int threshold = 0)
{
  std::vector<std::tuple<int, int, int, int, int>> expected, chained;
  for (const Segment& s : segments) {
    EXPECT_TRUE(s.flags & MaskOutline::JoinMark) << "segment left unused";
    expected.push_back(normalised(s.x0, s.y0, s.x1, s.y1, s.flags));
  }

  std::size_t h = 0;
  int polylines = 0;
  while (h < points.size()) {
    const Point& header = points[h];
    ASSERT_EQ(header.x, -777) << "record " << h;
    ASSERT_EQ(header.flags, int(0x80000000u));
    const int f = int(h) + 1;
    const int l = header.y - 1;
    ASSERT_GT(l, f) << "a polyline has at least two points";
    ASSERT_LE(std::size_t(header.y), points.size());

    // Undo the move: a segment with the inside before it moved both of its
    // points back by one across it; on a closed outline the first and last
    // segments meet at its start. Closed is what the undone points say.
    auto undo = [&](bool cyclic) {
      std::vector<std::pair<int, int>> unmoved;
      for (int i = f; i <= l; ++i) {
        int x = points[std::size_t(i)].x;
        int y = points[std::size_t(i)].y;
        std::vector<int> around{i - 1, i};
        if (cyclic && i == f)
          around[0] = l - 1;
        if (cyclic && i == l)
          around[1] = f;
        for (int j : around) {
          if (j < f || j >= l || !(points[std::size_t(j)].flags & 1))
            continue;
          if (points[std::size_t(j)].flags & 2)
            ++y;
          else
            ++x;
        }
        unmoved.emplace_back(x, y);
      }
      return unmoved;
    };
    auto chains = [&](const std::vector<std::pair<int, int>>& u) {
      for (int i = f; i < l; ++i) {
        auto a = u[std::size_t(i - f)], b = u[std::size_t(i - f + 1)];
        const bool horizontal = points[std::size_t(i)].flags & 2;
        if (horizontal ? (a.second != b.second || a.first == b.first) : (a.first != b.first || a.second == b.second))
          return false;
      }
      return true;
    };
    std::vector<std::pair<int, int>> unmoved = undo(true);
    const bool isClosed = chains(unmoved) && unmoved.front() == unmoved.back();
    if (isClosed) {
      EXPECT_EQ(points[std::size_t(f)].x, points[std::size_t(l)].x) << "a closed outline ends where it starts";
      EXPECT_EQ(points[std::size_t(f)].y, points[std::size_t(l)].y) << "a closed outline ends where it starts";
    } else {
      unmoved = undo(false);
      EXPECT_TRUE(chains(unmoved)) << "polyline " << polylines << " is no chain of axis-aligned segments";
      EXPECT_NE(unmoved.front(), unmoved.back()) << "polyline " << polylines << " closed but moved as open";
    }
    for (int i = f; bitmap && i <= l; ++i) {
      const int ux = unmoved[std::size_t(i - f)].first, uy = unmoved[std::size_t(i - f)].second;
      const int x = points[std::size_t(i)].x, y = points[std::size_t(i)].y;
      EXPECT_TRUE((x == ux || x == ux - 1) && (y == uy || y == uy - 1)) << "point " << i << " moved too far";
      const bool topLeft = bitmap->inside(ux - 1, uy - 1, threshold);
      const bool pinch = topLeft == bitmap->inside(ux, uy, threshold) &&
                         bitmap->inside(ux, uy - 1, threshold) == bitmap->inside(ux - 1, uy, threshold) &&
                         topLeft != bitmap->inside(ux, uy - 1, threshold);
      if (!pinch) {
        EXPECT_TRUE(bitmap->inside(x, y, threshold)) << "point " << i << " at " << x << "," << y << " is outside";
      }
    }
    for (int i = f; i < l; ++i) {
      const int flags = points[std::size_t(i)].flags;
      EXPECT_EQ(flags & ~(3 | MaskOutline::JoinMark), 0);
      EXPECT_TRUE(flags & MaskOutline::JoinMark);
      auto a = unmoved[std::size_t(i - f)];
      auto b = unmoved[std::size_t(i - f + 1)];
      chained.push_back(normalised(a.first, a.second, b.first, b.second, flags));
    }
    EXPECT_EQ(points[std::size_t(l)].flags, points[std::size_t(l - 1)].flags) << "the last point repeats the flags";
    if (closed) {
      EXPECT_TRUE(isClosed) << "polyline " << polylines << " is not closed";
    }
    h = std::size_t(header.y);
    ++polylines;
  }
  EXPECT_EQ(polylines, count);
  std::sort(expected.begin(), expected.end());
  std::sort(chained.begin(), chained.end());
  EXPECT_TRUE(expected == chained) << "polylines do not chain exactly the traced segments";
}

double lineDistance(const Point& p, const Point& a, const Point& b)
{
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  if (dx == 0 && dy == 0)
    return std::hypot(double(p.x) - a.x, double(p.y) - a.y);
  return std::fabs(dx * (double(p.y) - a.y) - dy * (double(p.x) - a.x)) / std::hypot(dx, dy);
}

bool samePoint(const Point& a, const Point& b)
{
  return a.x == b.x && a.y == b.y && a.flags == b.flags;
}

// Checks a thinned point list against its source: the same number of
// polylines, each one's first and last point kept, the points a subsequence
// of the source's, and every dropped point within about one element of the
// line through the kept points around it (within one element of the point
// when those two coincide). The subsequence is searched over every way the
// kept points can map onto equal source points.
void expectSimplified(const std::vector<Point>& source, const std::vector<Point>& thinned, int count)
{
  std::size_t hs = 0, ht = 0;
  int polylines = 0;
  while (hs < source.size() && ht < thinned.size()) {
    ASSERT_EQ(thinned[ht].x, -777);
    ASSERT_EQ(thinned[ht].flags, int(0x80000000u));
    const int f = int(hs) + 1, l = source[hs].y - 1;
    const int tf = int(ht) + 1, tl = thinned[ht].y - 1;
    ASSERT_GE(tl, tf + 1);
    ASSERT_LE(tl - tf, l - f);
    EXPECT_TRUE(samePoint(thinned[std::size_t(tf)], source[std::size_t(f)]));
    EXPECT_TRUE(samePoint(thinned[std::size_t(tl)], source[std::size_t(l)]));

    auto spanOk = [&](int a, int b) {
      const Point& pa = source[std::size_t(a)];
      const Point& pb = source[std::size_t(b)];
      const bool same = pa.x == pb.x && pa.y == pb.y;
      for (int m = a + 1; m < b; ++m)
        if (lineDistance(source[std::size_t(m)], pa, pb) > (same ? 1.0 : 1.5) + 1e-9)
          return false;
      return true;
    };
    // reach[k]: source indices the k-th kept point can stand for.
    std::vector<int> reach{f};
    for (int k = tf + 1; k <= tl; ++k) {
      std::vector<int> next;
      for (int s = reach.front() + 1; s <= l; ++s) {
        if (!samePoint(source[std::size_t(s)], thinned[std::size_t(k)]) || (k == tl && s != l))
          continue;
        for (int r : reach)
          if (r < s && spanOk(r, s)) {
            next.push_back(s);
            break;
          }
      }
      ASSERT_FALSE(next.empty()) << "kept point " << k - tf << " of polyline " << polylines
                                 << " fits no source point";
      reach = next;
    }
    hs = std::size_t(source[hs].y);
    ht = std::size_t(thinned[ht].y);
    ++polylines;
  }
  EXPECT_EQ(hs, source.size());
  EXPECT_EQ(ht, thinned.size());
  EXPECT_EQ(polylines, count);
}

// All three stages over the whole channel, checked.
int traceJoinSimplify(const Bitmap& bitmap, int threshold, std::vector<Point>* pointsOut = nullptr)
{
  std::vector<Segment> segments = trace(bitmap, Rect(0, 0, bitmap.width, bitmap.height), threshold);
  expectTraceMatches(bitmap, Rect(0, 0, bitmap.width, bitmap.height), threshold, segments);
  std::vector<Point> points;
  const int count = MaskOutline::joinPolylines(segments, points);
  expectPolylinesMatch(segments, points, count, true, &bitmap, threshold);
  std::vector<Point> thinned;
  EXPECT_EQ(MaskOutline::simplify(thinned, points, count), count);
  expectSimplified(points, thinned, count);
  if (pointsOut)
    *pointsOut = points;
  return count;
}

std::vector<std::pair<int, int>> polylinePoints(const std::vector<Point>& points, int index)
{
  std::size_t h = 0;
  for (int i = 0; i < index; ++i)
    h = std::size_t(points[h].y);
  std::vector<std::pair<int, int>> out;
  for (std::size_t i = h + 1; i < std::size_t(points[h].y); ++i)
    out.emplace_back(points[i].x, points[i].y);
  return out;
}

using PointList = std::vector<std::pair<int, int>>;

// ---------------------------------------------------------------------------

TEST(MaskOutline, EmptyMaskHasNoOutline)
{
  Bitmap bitmap(150, 90, 127); // at the threshold: outside
  std::vector<Segment> segments = trace(bitmap, Rect(0, 0, 150, 90), 127);
  EXPECT_TRUE(segments.empty());
  std::vector<Point> points{{1, 2, 3}};
  EXPECT_EQ(MaskOutline::joinPolylines(segments, points), 0);
  EXPECT_TRUE(points.empty());
  std::vector<Point> thinned;
  EXPECT_EQ(MaskOutline::simplify(thinned, points, 0), 0);
  EXPECT_TRUE(thinned.empty());
}

TEST(MaskOutline, SingleElementSegmentsInOrderAndJoinedOntoIt)
{
  struct Case
  {
    const char* name;
    int width, height, x, y;
  };
  const Case cases[] = {
    {"interior", 20, 20, 7, 9},
    {"channel corner", 20, 20, 0, 0},
    {"far corner", 20, 20, 19, 19},
    {"last column and row of a tile", 130, 130, 63, 63},
    {"first column and row of a tile", 130, 130, 64, 64},
    {"last row of the first window", 10, 200, 3, 65},
    {"one element channel", 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap bitmap(c.width, c.height);
    bitmap.at(c.x, c.y) = 255;
    std::vector<Segment> segments = trace(bitmap, Rect(0, 0, c.width, c.height), 127);
    const int x = c.x, y = c.y;
    const std::vector<std::tuple<int, int, int, int, int>> expected{
      {x, y, x + 1, y, 2}, {x, y, x, y + 1, 0}, {x + 1, y, x + 1, y + 1, 1}, {x, y + 1, x + 1, y + 1, 3}};
    std::vector<std::tuple<int, int, int, int, int>> got;
    for (const Segment& s : segments)
      got.emplace_back(s.x0, s.y0, s.x1, s.y1, s.flags);
    EXPECT_EQ(got, expected);

    std::vector<Point> points;
    ASSERT_EQ(MaskOutline::joinPolylines(segments, points), 1);
    ASSERT_EQ(points.size(), 6u);
    EXPECT_EQ(points[0].y, 6);
    for (std::size_t i = 1; i < points.size(); ++i)
      EXPECT_EQ(std::make_pair(points[i].x, points[i].y), std::make_pair(x, y)) << "point " << i;
  }
}

TEST(MaskOutline, BlockJoinsIntoOneClosedPolyline)
{
  Bitmap bitmap(10, 10);
  bitmap.fillRect(3, 4, 5, 6, 200);
  std::vector<Point> points;
  ASSERT_EQ(traceJoinSimplify(bitmap, 127, &points), 1);
  EXPECT_EQ(polylinePoints(points, 0), (PointList{{3, 4}, {4, 4}, {4, 5}, {3, 5}, {3, 4}}));
}

TEST(MaskOutline, FullMaskClosesAlongTheChannelEdges)
{
  for (QSize size : {QSize(1, 1), QSize(64, 64), QSize(65, 130), QSize(200, 70)}) {
    SCOPED_TRACE(size.width() * 1000 + size.height());
    Bitmap bitmap(size.width(), size.height(), 255);
    std::vector<Segment> segments = trace(bitmap, Rect(0, 0, size.width(), size.height()), 0);
    // One maximal segment per side, on the channel's border.
    ASSERT_EQ(segments.size(), 4u);
    expectTraceMatches(bitmap, Rect(0, 0, size.width(), size.height()), 0, segments);
    std::vector<Point> points;
    ASSERT_EQ(traceJoinSimplify(bitmap, 0, &points), 1);
    const int r = size.width() - 1, b = size.height() - 1;
    if (r > 0 && b > 0) {
      EXPECT_EQ(polylinePoints(points, 0), (PointList{{0, 0}, {r, 0}, {r, b}, {0, b}, {0, 0}}));
    }
  }
}

TEST(MaskOutline, HoleGivesItsOwnClosedPolyline)
{
  Bitmap bitmap(100, 100);
  bitmap.fillRect(10, 50, 90, 80, 255);
  bitmap.fillRect(40, 60, 70, 70, 0);
  std::vector<Point> points;
  ASSERT_EQ(traceJoinSimplify(bitmap, 127, &points), 2);
  EXPECT_EQ(polylinePoints(points, 0), (PointList{{10, 50}, {89, 50}, {89, 79}, {10, 79}, {10, 50}}));
  // The hole's outline lies on the inside elements around it.
  EXPECT_EQ(polylinePoints(points, 1), (PointList{{39, 59}, {70, 59}, {70, 70}, {39, 70}, {39, 59}}));
}

TEST(MaskOutline, DiagonalNeighboursGiveTwoPolylines)
{
  Bitmap bitmap(4, 4);
  bitmap.at(0, 0) = 255;
  bitmap.at(1, 1) = 255;
  std::vector<Point> points;
  ASSERT_EQ(traceJoinSimplify(bitmap, 127, &points), 2);
  // At the shared corner the first element's bottom edge comes first.
  EXPECT_EQ(polylinePoints(points, 0), PointList(5, {0, 0}));
  EXPECT_EQ(polylinePoints(points, 1), PointList(5, {1, 1}));
}

TEST(MaskOutline, ThresholdUsesItsLowByteAndExcludesEqualValues)
{
  Bitmap bitmap(8, 3);
  for (int x = 0; x < 8; ++x)
    bitmap.at(x, 1) = std::uint8_t(98 + x); // 98..105
  struct Case
  {
    int threshold;
    int firstInside; // the run [firstInside, 8) of row 1
  };
  for (Case c : {Case{100, 3}, Case{256 + 100, 3}, Case{-256 + 100, 3}, Case{97, 0}, Case{104, 7}}) {
    SCOPED_TRACE(c.threshold);
    std::vector<Segment> segments = trace(bitmap, Rect(0, 0, 8, 3), c.threshold);
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[0].x0, c.firstInside);
    expectTraceMatches(bitmap, Rect(0, 0, 8, 3), c.threshold, segments);
  }
  EXPECT_TRUE(trace(bitmap, Rect(0, 0, 8, 3), 255).empty());
  EXPECT_TRUE(trace(bitmap, Rect(0, 0, 8, 3), -1).empty()); // low byte 255
}

TEST(MaskOutline, RectangleClipsTheOutline)
{
  Bitmap bitmap(140, 140);
  bitmap.fillRect(20, 20, 120, 120, 255);
  bitmap.fillRect(60, 60, 80, 80, 0);
  struct Case
  {
    const char* name;
    Rect rect;
  };
  const Case cases[] = {
    {"inside the region", Rect(30, 30, 50, 50)},
    {"across the left edge", Rect(10, 10, 40, 130)},
    {"border on the region's edge", Rect(20, 20, 120, 120)},
    {"border one inside the edge", Rect(21, 21, 119, 119)},
    {"across the hole", Rect(55, 65, 85, 75)},
    {"reaching past the channel", Rect(-50, -50, 70, 70)},
    {"past the far corner", Rect(100, 100, 300, 300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Segment> segments = trace(bitmap, c.rect, 127);
    expectTraceMatches(bitmap, c.rect, 127, segments);
    const Rect r = clamped(c.rect, bitmap);
    for (const Segment& s : segments) {
      EXPECT_GE(s.x0, r.left);
      EXPECT_LE(s.x1, r.right);
      EXPECT_GE(s.y0, r.top);
      EXPECT_LE(s.y1, r.bottom);
    }
    std::vector<Point> points;
    const int count = MaskOutline::joinPolylines(segments, points);
    expectPolylinesMatch(segments, points, count, false);
  }

  // Cut by the rectangle, the outer outline is open: it starts and ends on
  // the rectangle's border.
  std::vector<Segment> segments = trace(bitmap, Rect(0, 0, 70, 140), 127);
  std::vector<Point> points;
  const int count = MaskOutline::joinPolylines(segments, points);
  bool open = false;
  for (int i = 0; i < count; ++i) {
    const PointList line = polylinePoints(points, i);
    open = open || line.front() != line.back();
  }
  EXPECT_TRUE(open);
}

TEST(MaskOutline, EmptyOrOutsideRectangleGivesNoSegments)
{
  Bitmap bitmap(50, 50, 255);
  DataChannel channel(QSize(50, 50), ElementTypes::UInt8);
  writeChannel(channel, bitmap);
  for (Rect rect : {Rect(10, 10, 10, 20), Rect(10, 20, 30, 5), Rect(50, 0, 80, 50), Rect(-20, -20, 0, 0),
                    Rect(0, 60, 50, 70)}) {
    std::vector<Segment> segments{Segment{1, 2, 3, 4, 5}};
    EXPECT_TRUE(MaskOutline::build(channel, rect, 127, segments));
    EXPECT_TRUE(segments.empty());
  }
  DataChannel none;
  std::vector<Segment> segments{Segment{1, 2, 3, 4, 5}};
  EXPECT_TRUE(MaskOutline::build(none, Rect(0, 0, 10, 10), 127, segments));
  EXPECT_TRUE(segments.empty());
}

TEST(MaskOutline, OtherElementTypesAreRefused)
{
  DataStorageTest::LogCapture log;
  DataChannel channel(QSize(30, 30), ElementTypes::UInt16);
  const std::uint16_t v = 60000;
  channel.fill(Rect(5, 5, 10, 10), &v);
  std::vector<Segment> segments{Segment{1, 2, 3, 4, 5}};
  EXPECT_FALSE(MaskOutline::build(channel, Rect(0, 0, 30, 30), 127, segments));
  EXPECT_TRUE(segments.empty());
  ASSERT_EQ(log.messages().size(), 1);
  EXPECT_TRUE(log.messages().front().startsWith(QStringLiteral("critical: MaskOutline:")));
}

TEST(MaskOutline, UniformTilesBesideDataTiles)
{
  // Constant tiles inside and outside, next to tiles that vary, with the
  // region's border running along and across tile borders.
  Bitmap bitmap(200, 150);
  bitmap.fillRect(64, 0, 128, 64, 255);   // one inside tile
  bitmap.fillRect(128, 64, 200, 150, 90); // inside edge tiles (threshold 50)
  bitmap.fillRect(10, 70, 64, 100, 255);  // ends where the next tile starts
  bitmap.fillRect(60, 100, 70, 140, 51);  // just above the threshold
  bitmap.at(127, 63) = 0;                 // a notch at a tile's corner
  DataChannel channel;
  std::vector<Segment> segments = trace(bitmap, Rect(0, 0, 200, 150), 50, &channel);
  EXPECT_TRUE(channel.isTileUniform(channel.tileNumber(3, 1)));
  EXPECT_TRUE(channel.isTileUniform(channel.tileNumber(3, 2)));
  EXPECT_TRUE(channel.isTileUniform(channel.tileNumber(0, 0)));
  EXPECT_FALSE(channel.isTileUniform(channel.tileNumber(1, 0)));
  expectTraceMatches(bitmap, Rect(0, 0, 200, 150), 50, segments);
  traceJoinSimplify(bitmap, 50);
}

// Random masks: blobs of random values over tiles, some tiles constant.
Bitmap randomMask(std::mt19937& rng, int width, int height, int density)
{
  Bitmap bitmap(width, height);
  std::uniform_int_distribution<int> value(0, 255), percent(0, 99);
  for (auto& v : bitmap.values)
    v = std::uint8_t(percent(rng) < density ? 128 + value(rng) / 2 : value(rng) / 2);
  // Some rectangles of one value, a few covering whole tiles.
  const int blocks = 3 + percent(rng) % 6;
  for (int i = 0; i < blocks; ++i) {
    std::uniform_int_distribution<int> xs(0, width - 1), ys(0, height - 1);
    const int l = xs(rng), t = ys(rng);
    const int r = std::min(width, l + 1 + xs(rng) / 2 + 64 * (i % 2));
    const int b = std::min(height, t + 1 + ys(rng) / 2 + 64 * (i % 2));
    bitmap.fillRect(l, t, r, b, percent(rng) < 50 ? 0 : 255);
  }
  return bitmap;
}

TEST(MaskOutline, RandomMasksMatchTheBitmapEdges)
{
  std::mt19937 rng(20261216);
  const QSize sizes[] = {QSize(1, 300), QSize(300, 1), QSize(64, 67), QSize(65, 66), QSize(130, 200),
                         QSize(70, 260), QSize(201, 129), QSize(3, 3)};
  std::uniform_int_distribution<int> percent(0, 99);
  for (QSize size : sizes) {
    for (int round = 0; round < 4; ++round) {
      SCOPED_TRACE(::testing::Message() << size.width() << "x" << size.height() << " round " << round);
      const Bitmap bitmap = randomMask(rng, size.width(), size.height(), round * 30);
      traceJoinSimplify(bitmap, 127);

      // A rectangle within the channel, and one reaching past it.
      for (int k = 0; k < 3; ++k) {
        std::uniform_int_distribution<int> xs(-5, size.width() + 5), ys(-5, size.height() + 5);
        int l = xs(rng), r = xs(rng), t = ys(rng), b = ys(rng);
        if (l > r)
          std::swap(l, r);
        if (t > b)
          std::swap(t, b);
        const Rect rect(l, t, r + 1, b + 1);
        SCOPED_TRACE(::testing::Message() << "rect " << l << "," << t << " " << r + 1 << "," << b + 1);
        std::vector<Segment> segments = trace(bitmap, rect, 127);
        expectTraceMatches(bitmap, rect, 127, segments);
        std::vector<Point> points;
        const int count = MaskOutline::joinPolylines(segments, points);
        expectPolylinesMatch(segments, points, count, false);
        std::vector<Point> thinned;
        EXPECT_EQ(MaskOutline::simplify(thinned, points, 0), count);
        expectSimplified(points, thinned, count);
      }
    }
  }
}

TEST(MaskOutline, WindowAndTileRowBorders)
{
  // Rectangles whose rows start at every offset around the tile rows make
  // the bands and the carried rows fall differently each time.
  std::mt19937 rng(4242);
  const Bitmap bitmap = randomMask(rng, 90, 400, 45);
  for (int top : {0, 1, 2, 62, 63, 64, 65, 66, 67, 127, 128, 129, 200}) {
    for (int bottom : {top + 1, top + 2, top + 63, top + 64, top + 65, top + 66, top + 130, 400}) {
      const Rect rect(7, top, 83, std::min(bottom, 400));
      SCOPED_TRACE(::testing::Message() << "rows " << rect.top << ".." << rect.bottom);
      std::vector<Segment> segments = trace(bitmap, rect, 127);
      expectTraceMatches(bitmap, rect, 127, segments);
    }
  }
}

TEST(MaskOutline, ShapesAcrossTileBordersAndWindows)
{
  struct Case
  {
    const char* name;
    void (*draw)(Bitmap&);
  };
  const Case cases[] = {
    {"staircase through three bands",
     [](Bitmap& b) {
       for (int y = 0; y < b.height; ++y)
         b.fillRect(0, y, std::min(b.width, 1 + y / 2), y + 1, 255);
     }},
    {"checkerboard", [](Bitmap& b) {
       for (int y = 0; y < b.height; ++y)
         for (int x = 0; x < b.width; ++x)
           b.at(x, y) = ((x + y) & 1) ? 255 : 0;
     }},
    {"one element wide lines on tile borders", [](Bitmap& b) {
       b.fillRect(63, 0, 64, b.height, 255);
       b.fillRect(0, 127, b.width, 128, 255);
       b.fillRect(0, 128, b.width, 129, 255);
     }},
    {"rings", [](Bitmap& b) {
       for (int y = 0; y < b.height; ++y)
         for (int x = 0; x < b.width; ++x) {
           const int d2 = (x - 70) * (x - 70) + (y - 100) * (y - 100);
           b.at(x, y) = (d2 / 300) % 2 ? 255 : 0;
         }
     }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap bitmap(140, 200);
    c.draw(bitmap);
    traceJoinSimplify(bitmap, 127);
  }
}

TEST(MaskOutline, TallChannelTracesInBands)
{
  // Far more rows than the run lists hold: a column of separate blocks.
  Bitmap bitmap(5, 5000);
  for (int y = 3; y < 5000; y += 7)
    bitmap.fillRect(1, y, 4, std::min(5000, y + 3), 255);
  EXPECT_EQ(traceJoinSimplify(bitmap, 127), (5000 - 3 + 6) / 7);
}

// ---------------------------------------------------------------------------
// simplify on hand-made point lists.

std::vector<Point> polyline(const PointList& pts)
{
  std::vector<Point> out{Point{-777, int(pts.size()) + 1, int(0x80000000u)}};
  for (auto p : pts)
    out.push_back(Point{p.first, p.second, 2});
  return out;
}

PointList simplified(const std::vector<Point>& points)
{
  std::vector<Point> out;
  EXPECT_EQ(MaskOutline::simplify(out, points, 1), 1);
  EXPECT_EQ(out.front().y, int(out.size()));
  PointList result;
  for (std::size_t i = 1; i < out.size(); ++i)
    result.emplace_back(out[i].x, out[i].y);
  return result;
}

TEST(MaskOutline, SimplifyCases)
{
  struct Case
  {
    const char* name;
    PointList input;
    PointList expected;
  };
  PointList line, loop, big;
  for (int x = 0; x <= 10; ++x)
    line.emplace_back(x, 0);
  for (auto p : {std::make_pair(0, 0), {1, 0}, {1, 0}, {0, 1}, {0, 0}})
    loop.push_back(p);
  // Far apart: the chord test's products need more than 32 bits.
  for (int i = 0; i <= 4; ++i)
    big.emplace_back(i * 50000, i * 25000);
  const Case cases[] = {
    {"straight line keeps its ends", line, {{0, 0}, {10, 0}}},
    {"two points stay", {{3, 4}, {9, 1}}, {{3, 4}, {9, 1}}},
    {"corner kept", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {5, 5}},
     {{0, 0}, {5, 0}, {5, 5}}},
    // Split at the middle index, not at the point farthest from the chord;
    // (3, 0) lies 0.97 from the chord (2, 0)-(4, 4) and is dropped.
    {"middle split", {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {4, 4}}, {{0, 0}, {2, 0}, {3, 0}, {4, 4}}},
    {"small closed loop becomes its start", loop, {{0, 0}, {0, 0}}},
    // (1, 1) is farther than one element from the start: split in halves.
    {"closed loop reaching diagonally", {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, {{0, 0}, {1, 1}, {0, 0}}},
    {"closed loop around one element", {{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}}, {{5, 5}, {5, 5}}},
    {"large coordinates", big, {{0, 0}, {200000, 100000}}},
    // The far point's product with the chord is 2^32: it must stay.
    {"product beyond 32 bits", {{0, 0}, {1000, -65536}, {65536, 0}}, {{0, 0}, {1000, -65536}, {65536, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(simplified(polyline(c.input)), c.expected);
  }

  // A closed square keeps its corners, not collapsed to its start.
  PointList square;
  for (int x = 0; x < 10; ++x)
    square.emplace_back(x, 0);
  for (int y = 0; y < 10; ++y)
    square.emplace_back(10, y);
  for (int x = 10; x > 0; --x)
    square.emplace_back(x, 10);
  for (int y = 10; y >= 0; --y)
    square.emplace_back(0, y);
  const PointList result = simplified(polyline(square));
  for (auto corner : {std::make_pair(0, 0), {10, 0}, {10, 10}, {0, 10}})
    EXPECT_NE(std::find(result.begin(), result.end(), corner), result.end()) << corner.first << "," << corner.second;
  EXPECT_LT(result.size(), 12u);
  expectSimplified(polyline(square), [&] {
    std::vector<Point> out;
    MaskOutline::simplify(out, polyline(square), 0);
    return out;
  }(), 1);
}

TEST(MaskOutline, SimplifyCountsAndAppends)
{
  std::vector<Point> points = polyline({{0, 0}, {1, 0}, {2, 0}});
  std::vector<Point> second = polyline({{5, 5}, {6, 6}, {7, 7}, {9, 9}});
  for (Point& p : second)
    if (p.x == -777)
      p.y += int(points.size());
  points.insert(points.end(), second.begin(), second.end());

  std::vector<Point> all;
  EXPECT_EQ(MaskOutline::simplify(all, points, 0), 2);
  ASSERT_EQ(all.size(), 6u);
  EXPECT_EQ(all[0].y, 3);
  EXPECT_EQ(all[3].y, 6);

  std::vector<Point> first;
  EXPECT_EQ(MaskOutline::simplify(first, points, 1), 1);
  EXPECT_EQ(first.size(), 3u);

  // Appends after what the vector holds; the header indexes the whole vector.
  std::vector<Point> appended{Point{1, 1, 1}};
  EXPECT_EQ(MaskOutline::simplify(appended, points, 0), 2);
  ASSERT_EQ(appended.size(), 7u);
  EXPECT_EQ(appended[1].y, 4);
  EXPECT_EQ(appended[4].y, 7);

  // A list that is not a point list is refused at its first bad header.
  DataStorageTest::LogCapture log;
  std::vector<Point> out;
  std::vector<Point> bad{Point{-777, 0, int(0x80000000u)}, Point{0, 0, 2}};
  EXPECT_EQ(MaskOutline::simplify(out, bad, 0), 0);
  EXPECT_EQ(MaskOutline::simplify(out, points, 5), 2);
  EXPECT_EQ(log.messages().size(), 2);
}

TEST(MaskOutline, SimplifyThinsRealOutlines)
{
  Bitmap bitmap(200, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if ((x - 100) * (x - 100) + (y - 100) * (y - 100) < 80 * 80)
        bitmap.at(x, y) = 255;
  std::vector<Point> points;
  ASSERT_EQ(traceJoinSimplify(bitmap, 127, &points), 1);
  std::vector<Point> thinned;
  MaskOutline::simplify(thinned, points, 1);
  EXPECT_LT(thinned.size() * 4, points.size()) << thinned.size() << " of " << points.size();
}

} // namespace

}  // namespace file_MaskOutlineTest
