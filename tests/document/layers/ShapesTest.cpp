#include "ShapesLayerTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>

namespace file_ShapesTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace ShapesTest;
using DRect = Orbel::Detail::RectT<double>;
using IRect = Orbel::Detail::RectT<int>;

namespace {

Shapes::ptr_t makeShapes(std::vector<Shape_Elements::ptr_t> sets, const char* name = "ShapesLayer")
{
  Shapes::ptr_t shapes(new Shapes(name));
  shapes->sets = std::move(sets);
  return shapes;
}

QPointF cubicAt(const QPointF (&p)[4], double t)
{
  const double u = 1 - t;
  return p[0] * (u * u * u) + p[1] * (3 * u * u * t) + p[2] * (3 * u * t * t) + p[3] * (t * t * t);
}

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
  const QPointF d = b - a;
  const double len2 = d.x() * d.x() + d.y() * d.y();
  double t = len2 > 0 ? ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  const QPointF q = a + d * t - p;
  return std::hypot(q.x(), q.y());
}

} // namespace

TEST(ShapeElements, BoundsOfPointsSegmentsAndCubics)
{
  // The S curve's x extremes, found by sampling it finely.
  const QPointF s[4] = {{0, 0}, {30, 3}, {-20, 6}, {10, 9}};
  double lo = 0, hi = 0;
  for (int i = 0; i <= 100000; ++i) {
    const QPointF q = cubicAt(s, i / 100000.0);
    lo = std::min(lo, q.x());
    hi = std::max(hi, q.x());
  }
  struct Row
  {
    const char* name;
    std::vector<sShapeElement> elements;
    DRect expected;
  };
  const Row rows[] = {
      {"empty", {}, {0, 0, 0, 0}},
      {"single point keeps a zero-sized box", {{5, 6, 0}}, {5, 6, 5, 6}},
      {"vertical segment gets width 1", {{2, 1, 0}, {2, 9, 1}}, {2, 1, 3, 9}},
      {"horizontal segment gets height 1", {{1, 4, 0}, {7, 4, 1}}, {1, 4, 7, 5}},
      {"points below the start", {{5, 5, 0}, {1, 2, 1}, {9, 8, 1}}, {1, 2, 9, 8}},
      // y(t) = 30 t (1 - t): its top at t = 0.5 is 7.5, inside the control points' 10.
      {"cubic bulges to its extremum, not its control points",
       {{0, 0, 0}, {0, 10, 2}, {10, 10, 3}, {10, 0, 3}},
       {0, 0, 10, 7.5}},
      // x(t) has roots of its derivative at t = 1/2 -+ sqrt(3)/6 on an S curve.
      {"S cubic", {{0, 0, 0}, {30, 3, 2}, {-20, 6, 3}, {10, 9, 3}}, {lo, 0, hi, 9}},
  };
  for (const Row& row : rows) {
    Shape_Elements::ptr_t set = makeSet(row.elements);
    const DRect b = set->Bounds();
    EXPECT_NEAR(b.left, row.expected.left, 1e-6) << row.name;
    EXPECT_NEAR(b.top, row.expected.top, 1e-6) << row.name;
    EXPECT_NEAR(b.right, row.expected.right, 1e-6) << row.name;
    EXPECT_NEAR(b.bottom, row.expected.bottom, 1e-6) << row.name;
  }
}

TEST(ShapeElements, BoundsAreCachedUntilMarkedChanged)
{
  Shape_Elements::ptr_t set = makeSet(box(0, 0, 4, 4));
  EXPECT_EQ(set->Bounds(), DRect(0, 0, 4, 4));
  set->elements[2] = {8, 8, 1};
  EXPECT_EQ(set->Bounds(), DRect(0, 0, 4, 4));
  set->MarkChanged(true);
  EXPECT_EQ(set->Bounds(), DRect(0, 0, 8, 8));
}

TEST(ShapeElements, ChangesBetweenTwoBuildsShareOneVersion)
{
  RenderCache cache;
  Shape_Elements::ptr_t set = makeSet(box(0, 0, 4, 4));
  const int first = set->version;
  EXPECT_GT(first, 0);
  set->MarkChanged(true);
  EXPECT_EQ(set->version, first);

  set->BuildPath(cache);
  EXPECT_EQ(shapeCacheOf(cache, *set).version, first);
  EXPECT_FALSE(set->flags & Shape_Elements::VersionUnbuilt);
  set->MarkChanged(true);
  EXPECT_GT(set->version, first);

  // Marking fresh touches only the bounds.
  const int second = set->version;
  set->MarkChanged(false);
  EXPECT_EQ(set->version, second);
  EXPECT_FALSE(set->flags & Shape_Elements::BoundsStale);
}

TEST(ShapeElements, PathFollowsElementsAndFillRule)
{
  RenderCache cache;
  Shape_Elements::ptr_t set = makeSet({{0, 0, 0}, {0, 10, 2}, {10, 10, 3}, {10, 0, 3}, {0, 0, 1}}, 0, false);
  set->BuildPath(cache);
  const QPainterPath& path = shapeCacheOf(cache, *set).path;
  EXPECT_EQ(path.fillRule(), Qt::OddEvenFill);
  ASSERT_EQ(path.elementCount(), 5);
  EXPECT_EQ(path.elementAt(1).type, QPainterPath::CurveToElement);
  EXPECT_EQ(QPointF(path.elementAt(3)), QPointF(10, 0));
  EXPECT_TRUE(path.contains(QPointF(5, 5)));

  // A changed set without a new version keeps the cached path.
  set->elements[3] = {20, 0, 3};
  set->BuildPath(cache);
  EXPECT_EQ(QPointF(shapeCacheOf(cache, *set).path.elementAt(3)), QPointF(10, 0));
  set->MarkChanged(true);
  set->BuildPath(cache);
  EXPECT_EQ(QPointF(shapeCacheOf(cache, *set).path.elementAt(3)), QPointF(20, 0));
}

TEST(Shapes, EmptySetHasEmptyBoundsAndPath)
{
  RenderCache cache;
  Shapes::ptr_t shapes = makeShapes({});
  EXPECT_TRUE(shapes->Bounds(cache).isEmpty());
  EXPECT_TRUE(shapes->Path(cache).isEmpty());
  Shapes unnamed(nullptr);
  EXPECT_TRUE(unnamed.name.isEmpty());
  EXPECT_EQ(unnamed.scaleX, 1.0);
}

TEST(Shapes, CombinesSetsByMode)
{
  struct Row
  {
    const char* name;
    std::vector<Shape_Elements::ptr_t> sets;
    IRect bounds;
    std::vector<QPointF> inside, outside;
  };
  const Row rows[] = {
      {"union of two boxes, rounded out",
       {makeSet(box(0.5, 0.5, 4.2, 4.2)), makeSet(box(10, 1, 12, 3))},
       {0, 0, 12, 5},
       {{1, 1}, {11, 2}},
       {{7, 2}}},
      {"union with another fill rule goes through a boolean union",
       {makeSet(box(0, 0, 4, 4)), makeSet(box(2, 2, 6, 6), Shape_Elements::Unite, false)},
       {0, 0, 6, 6},
       {{1, 1}, {3, 3}, {5, 5}},
       {{5, 1}}},
      {"a first subtracting set is added as it is",
       {makeSet(box(0, 0, 4, 4), Shape_Elements::Subtract)},
       {0, 0, 4, 4},
       {{2, 2}},
       {}},
      {"a later subtraction bounds by the combined path",
       {makeSet(box(0, 0, 10, 10)), makeSet(box(5, -1, 11, 11), Shape_Elements::Subtract)},
       {0, 0, 5, 10},
       {{2, 5}},
       {{7, 5}}},
      {"a hole inside is appended and cuts itself out",
       {makeSet(box(0, 0, 10, 10)),
        makeSet({{3, 3, 0}, {3, 7, 1}, {7, 7, 1}, {7, 3, 1}, {3, 3, 1}}, Shape_Elements::Subtract)},
       {0, 0, 10, 10},
       {{1, 1}},
       {{5, 5}}},
      {"intersection",
       {makeSet(box(0, 0, 10, 10)), makeSet(box(5, 5, 15, 15), Shape_Elements::Intersect)},
       {5, 5, 10, 10},
       {{7, 7}},
       {{2, 2}, {12, 12}}},
      {"after an empty intersection the next set starts afresh",
       {makeSet(box(0, 0, 10, 10)), makeSet(box(20, 20, 30, 30), Shape_Elements::Intersect),
        makeSet(box(40, 40, 50, 50), Shape_Elements::Subtract)},
       {40, 40, 50, 50},
       {{45, 45}},
       {{5, 5}, {25, 25}}},
      {"sets without elements are skipped", {makeSet({}), makeSet(box(1, 1, 2, 2))}, {1, 1, 2, 2}, {{1.5, 1.5}}, {}},
  };
  for (const Row& row : rows) {
    RenderCache cache;
    Shapes::ptr_t shapes = makeShapes(row.sets);
    EXPECT_EQ(shapes->Bounds(cache), row.bounds) << row.name;
    const QPainterPath& path = shapes->Path(cache);
    for (const QPointF& p : row.inside)
      EXPECT_TRUE(path.contains(p)) << row.name << " " << p.x() << "," << p.y();
    for (const QPointF& p : row.outside)
      EXPECT_FALSE(path.contains(p)) << row.name << " " << p.x() << "," << p.y();
  }
}

TEST(Shapes, IntegerBoundsOfOutlandishCoordinatesStayInRange)
{
  RenderCache cache;
  const double nan = std::nan("");
  Shapes::ptr_t shapes = makeShapes({makeSet(box(-1e300, 0, 1e300, 10)), makeSet({{nan, nan, 0}, {5, 5, 1}})});
  const IRect b = shapes->Bounds(cache);
  EXPECT_EQ(b, IRect(-(1 << 28), 0, 1 << 28, 10));
  EXPECT_GT(b.width(), 0);
}

TEST(Shapes, SetsOfOneNameShareAnEntryAndRebuildOnEverySwitch)
{
  RenderCache cache;
  Shapes::ptr_t a = makeShapes({makeSet(box(0, 0, 10, 10))}, "Same");
  Shapes::ptr_t b = makeShapes({makeSet(box(20, 20, 30, 30))}, "Same");
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(a->Path(cache).contains(QPointF(5, 5)));
    EXPECT_FALSE(a->Path(cache).contains(QPointF(25, 25)));
    EXPECT_TRUE(b->Path(cache).contains(QPointF(25, 25)));
    EXPECT_FALSE(b->Path(cache).contains(QPointF(5, 5)));
  }
  EXPECT_EQ(&shapesCacheOf(cache, *a), &shapesCacheOf(cache, *b));
  EXPECT_EQ(cache.objects.count(QStringLiteral("QPath_Same")), 1u);
  EXPECT_EQ(cache.objects.count(QStringLiteral("ShapeCache_") + QString::number(a->sets[0]->tag(), 16)), 1u);
}

TEST(Shapes, TransformCopiesSharedSetsAndRoundTrips)
{
  DAffineTransform m;
  m.m11 = 1.5;
  m.m12 = 0.25;
  m.m21 = -0.5;
  m.m22 = 2;
  m.m31 = 7;
  m.m32 = -3;
  m.m13 = 0.001;
  m.m23 = 0.002;
  DAffineTransform inverse;
  ASSERT_TRUE(m.invert(inverse));

  const std::vector<sShapeElement> original = {{1, 2, 0}, {3, 4, 2}, {5, 6, 3}, {7, 8, 3}, {9, 1, 1}};
  Shape_Elements::ptr_t set = makeSet(original);
  Shapes::ptr_t shapes = makeShapes({set});
  const int version = set->version;
  set->flags &= ~Shape_Elements::VersionUnbuilt; // as after a draw

  shapes->Transform(m);
  ASSERT_NE(shapes->sets[0], set) << "the shared set is copied before it changes";
  EXPECT_NE(shapes->sets[0]->tag(), set->tag());
  EXPECT_EQ(set->elements[1].x, 3);
  EXPECT_GT(shapes->sets[0]->version, version);
  for (std::size_t i = 0; i < original.size(); ++i) {
    const DPoint p = m.map(original[i].x, original[i].y);
    EXPECT_DOUBLE_EQ(shapes->sets[0]->elements[i].x, p.x) << i;
    EXPECT_DOUBLE_EQ(shapes->sets[0]->elements[i].y, p.y) << i;
    EXPECT_EQ(shapes->sets[0]->elements[i].kind, original[i].kind);
  }

  // The set is now held once: transformed in place, and back where it began.
  Shape_Elements* held = shapes->sets[0].get();
  shapes->Transform(inverse);
  EXPECT_EQ(shapes->sets[0].get(), held);
  for (std::size_t i = 0; i < original.size(); ++i) {
    EXPECT_NEAR(held->elements[i].x, original[i].x, 1e-9) << i;
    EXPECT_NEAR(held->elements[i].y, original[i].y, 1e-9) << i;
  }
}

TEST(Shapes, TransformPathMapsEveryElementAndKeepsTheFillRule)
{
  DAffineTransform m;
  m.m11 = 0;
  m.m12 = 1;
  m.m21 = -1;
  m.m22 = 0;
  m.m31 = 10;
  m.m13 = 0.01;
  QPainterPath in;
  in.setFillRule(Qt::WindingFill);
  in.moveTo(1, 2);
  in.lineTo(3, 4);
  in.cubicTo(5, 6, 7, 8, 9, 10);
  QPainterPath out;
  out.lineTo(100, 100);
  transformPath(in, out, m);
  ASSERT_EQ(out.elementCount(), in.elementCount());
  EXPECT_EQ(out.fillRule(), Qt::WindingFill);
  for (int i = 0; i < in.elementCount(); ++i) {
    const double x = in.elementAt(i).x, y = in.elementAt(i).y, w = 0.01 * x + 1;
    EXPECT_EQ(out.elementAt(i).type, in.elementAt(i).type);
    EXPECT_DOUBLE_EQ(out.elementAt(i).x, (-y + 10) / w) << i;
    EXPECT_DOUBLE_EQ(out.elementAt(i).y, x / w) << i;
  }
}

TEST(ShapeElements, FlattenSplitsAtMovesAndSkipsLonePoints)
{
  std::vector<std::vector<QPointF>> out{{QPointF(1, 1), QPointF(2, 2)}};
  makeSet({{0, 0, 0}, {5, 5, 0}, {9, 9, 0}})->Flatten(out, 0.5);
  EXPECT_TRUE(out.empty());

  makeSet({{0, 0, 0}, {4, 0, 1}, {8, 8, 0}, {9, 9, 0}, {9, 10, 1}, {9, 11, 1}})->Flatten(out, 0.5);
  const std::vector<std::vector<QPointF>> expected = {{{0, 0}, {4, 0}}, {{9, 9}, {9, 10}, {9, 11}}};
  EXPECT_EQ(out, expected);

  // Control points on a chord longer than 1: flat at once, only the end point.
  makeSet({{0, 0, 0}, {2, 1, 2}, {4, 2, 3}, {10, 5, 3}})->Flatten(out, 0.5);
  const std::vector<std::vector<QPointF>> chord = {{{0, 0}, {10, 5}}};
  EXPECT_EQ(out, chord);
}

// Element sets come from documents: a cubic with a coordinate that is not
// finite, or far beyond the coordinate limit, could never turn flat and
// would be split into 2^31 pieces. It gives its chord instead.
TEST(ShapeElements, FlattenOfOutlandishCubicsEndsAtTheirChord)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const std::vector<sShapeElement> rows[] = {
      {{0, 0, 0}, {nan, 100, 2}, {100, 100, 3}, {100, 0, 3}},
      {{0, 0, 0}, {0, 100, 2}, {100, inf, 3}, {100, 0, 3}},
      {{0, 0, 0}, {0, 1e20, 2}, {1e20, 1e20, 3}, {1e20, 0, 3}},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    std::vector<std::vector<QPointF>> out;
    makeSet(rows[i])->Flatten(out, 0.5);
    ASSERT_EQ(out.size(), 1u) << i;
    EXPECT_LE(out[0].size(), 64u) << i;
    EXPECT_EQ(out[0].front(), QPointF(0, 0)) << i;
    EXPECT_EQ(out[0].back(), QPointF(rows[i][3].x, rows[i][3].y)) << i;
  }
}

TEST(ShapeElements, FlattenStaysWithinTheTolerance)
{
  const QPointF p[4] = {{0, 0}, {0, 100}, {100, 100}, {100, 0}};
  std::size_t previousCount = 0;
  for (double tolerance : {2.0, 0.5, 0.05}) {
    std::vector<std::vector<QPointF>> out;
    makeSet({{0, 0, 0}, {0, 100, 2}, {100, 100, 3}, {100, 0, 3}})->Flatten(out, tolerance);
    ASSERT_EQ(out.size(), 1u);
    const std::vector<QPointF>& line = out[0];
    EXPECT_EQ(line.front(), p[0]);
    EXPECT_EQ(line.back(), p[3]);
    EXPECT_GT(line.size(), previousCount) << tolerance;
    previousCount = line.size();
    // Every sample of the curve lies within the tolerance of the polyline
    // (the flatness test bounds the deviation by 3/4 x sqrt 2 of it).
    double worst = 0;
    for (int i = 0; i <= 2000; ++i) {
      const QPointF q = cubicAt(p, i / 2000.0);
      double best = 1e300;
      for (std::size_t s = 0; s + 1 < line.size(); ++s)
        best = std::min(best, distanceToSegment(q, line[s], line[s + 1]));
      worst = std::max(worst, best);
    }
    EXPECT_LE(worst, tolerance * 1.07) << tolerance;
  }
}

}  // namespace file_ShapesTest
