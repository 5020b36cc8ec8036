#include "filters/halvane/elements/ElementRaster.h"
#include "filters/halvane/elements/FastExp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace file_ElementRasterTest {

using Orbel::DAffineTransform;
using Orbel::Detail::PointT;
using Orbel::Detail::RectT;
using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

const float kNaNf = std::numeric_limits<float>::quiet_NaN();

std::vector<int> draws(ElementRng rng, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i)
    out.push_back(rng.next());
  return out;
}

} // namespace

TEST(ElementRng, SeedsWithTheKindCodeAndDrawsTheLinearCongruentialSequence) {
  ElementRng polyStripe = ElementRng::forKind(0, 4);
  EXPECT_EQ(polyStripe.state(), 6u);
  EXPECT_EQ(polyStripe.next(), 58);

  const ElementRng lensSpot = ElementRng::forKind(0, 11);
  EXPECT_EQ(lensSpot.state(), 13u);
  EXPECT_EQ(draws(lensSpot, 5), (std::vector<int>{81, 16376, 24096, 20348, 11872}));

  // Independent writing of the recurrence in 64-bit arithmetic.
  uint64_t state = 999 + 13 + 2;
  ElementRng rng = ElementRng::forKind(999, 13);
  for (int i = 0; i < 10000; ++i) {
    state = (state * 214013 + 2531011) % 4294967296ull;
    ASSERT_EQ(rng.next(), int((state >> 16) & 0x7fff)) << i;
  }
  // A negative seed from a damaged preset wraps instead of overflowing.
  EXPECT_EQ(ElementRng::forKind(-5, 1).state(), 4294967294u);
}

TEST(MapRectBounds, EmptyRectangleUnderIdentityIsOnePointWide) {
  const BoxF box = MapRectBounds(RectT<int>(10, 20, 10, 20), DAffineTransform());
  EXPECT_EQ(box.minX, 10.0f);
  EXPECT_EQ(box.minY, 20.0f);
  EXPECT_EQ(box.maxX, static_cast<float>(10.0 + 1e-5));
  EXPECT_EQ(box.maxY, static_cast<float>(20.0 + 1e-5));
  EXPECT_FALSE(box.isEmpty());

  // Coinciding corners in one axis only: that axis gets the 1e-5.
  const BoxF line = MapRectBounds(RectT<int>(0, 7, 100, 7), DAffineTransform());
  EXPECT_EQ(line.minX, 0.0f);
  EXPECT_EQ(line.maxX, static_cast<float>(100.0 + 1e-5));
  EXPECT_EQ(line.minY, 7.0f);
  EXPECT_EQ(line.maxY, static_cast<float>(7.0 + 1e-5));
}

TEST(MapRectBounds, CoversTheMappedCornersOfRotationsAndPerspective) {
  struct Row {
    const char* name;
    DAffineTransform t;
  };
  DAffineTransform rot;
  PrependRotate(rot, 30.0);
  PrependTranslate(rot, -5.0, 3.0);
  DAffineTransform persp;
  persp.m13 = 0.001;
  DAffineTransform nearAffine;
  nearAffine.m13 = 5e-7;
  nearAffine.m33 = 1.0000005;
  const std::vector<Row> rows = {{"rotation", rot}, {"perspective", persp}, {"near affine", nearAffine}};
  const RectT<int> r(-20, 10, 300, 170);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const DAffineTransform& t = row.t;
    const bool affine = std::fabs(t.m13) <= 1e-6 && std::fabs(t.m23) <= 1e-6 &&
                        std::fabs(t.m33 - 1.0) <= 1e-6;
    const auto mapped = [&](double x, double y) {
      double X = x * t.m11 + y * t.m21 + t.m31, Y = x * t.m12 + y * t.m22 + t.m32;
      if (!affine) {
        const double w = x * t.m13 + y * t.m23 + t.m33;
        X /= w;
        Y /= w;
      }
      return PointT<double>(X, Y);
    };
    // The diagonal corners span the box (1e-5 only where they coincide);
    // the other two grow it, always 1e-5 beyond on the max side.
    const PointT<double> a = mapped(r.left, r.top), b = mapped(r.right, r.bottom);
    ASSERT_TRUE(a.x != b.x && a.y != b.y);
    double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    for (const PointT<double>& p : {mapped(r.right, r.top), mapped(r.left, r.bottom)}) {
      minX = std::min(minX, p.x);
      minY = std::min(minY, p.y);
      maxX = std::max(maxX, p.x + 1e-5);
      maxY = std::max(maxY, p.y + 1e-5);
    }
    const BoxF box = MapRectBounds(r, t);
    EXPECT_EQ(box.minX, static_cast<float>(minX));
    EXPECT_EQ(box.minY, static_cast<float>(minY));
    EXPECT_EQ(box.maxX, static_cast<float>(maxX));
    EXPECT_EQ(box.maxY, static_cast<float>(maxY));
  }
  // The divide shows: x = 300 maps to 300 / 1.3 under m13 = 0.001.
  EXPECT_EQ(MapRectBounds(r, persp).maxX, static_cast<float>(300.0 / (300.0 * 0.001 + 1.0) + 1e-5));
  EXPECT_EQ(MapRectBounds(r, nearAffine).maxX, static_cast<float>(300.0 + 1e-5));
}

TEST(LocalPoint, MapsIntegerPixelsWithoutHalfPixelOffset) {
  DAffineTransform t;
  PrependTranslate(t, 0.25, -0.5);
  const PointT<float> p = LocalPoint(t, 3, 4);
  EXPECT_EQ(p.x, 3.25f);
  EXPECT_EQ(p.y, 3.5f);
  // Past 2^24 the pixel coordinate itself goes through float first.
  const PointT<float> far = LocalPoint(DAffineTransform(), 16777217, 0);
  EXPECT_EQ(far.x, 16777216.0f);
}

TEST(AureoleFalloff, PowerRuleChoosesMultiplicationNearIntegers) {
  struct Row {
    double power;
    int n;
  };
  for (const Row& r : {Row{2.0005, 2}, Row{1.9995, 2}, Row{2.0, 2}, Row{1.0, 1}, Row{3.0, 3},
                       Row{2.01, 0}, Row{0.5, 0}, Row{1.5, 0}, Row{0.0, 0}, Row{-2.0, 0},
                       Row{0.0005, 0}}) {
    const AureolePower p(r.power);
    EXPECT_EQ(p.n, r.n) << r.power;
    EXPECT_EQ(p.isInteger(), r.n >= 1) << r.power;
  }
  // The integer path multiplies, the other calls powf with the float power.
  for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 4.25f}) {
    EXPECT_EQ(AureoleFalloff(t, AureolePower(2.0005)), expf(-(t * t))) << t;
    EXPECT_EQ(AureoleFalloff(t, AureolePower(3.0)), expf(-(t * (t * t)))) << t;
    EXPECT_EQ(AureoleFalloff(t, AureolePower(2.01)), expf(-powf(t, 2.01f))) << t;
    EXPECT_EQ(AureoleFalloff(t, AureolePower(0.5)), expf(-powf(t, 0.5f))) << t;
    EXPECT_NEAR(AureoleFalloff(t, AureolePower(1.5)), std::exp(-std::pow(double(t), 1.5)), 1e-6);
  }
}

TEST(AureoleFalloff, CutKeepsExactlyOneTenThousandth) {
  EXPECT_TRUE(FalloffDraws(1e-4f));
  EXPECT_FALSE(FalloffDraws(0.99e-4f));
  EXPECT_FALSE(FalloffDraws(std::nextafter(1e-4f, 0.0f)));
  EXPECT_FALSE(FalloffDraws(kNaNf));
  EXPECT_TRUE(FalloffDraws(1.0f));
}

namespace {

// The reach by its definition: whole steps of S, in double, while the
// extent is not covered and the falloff still draws.
double referenceReach(double ext, double S, double p) {
  double r = S;
  while (ext > r && std::exp(-std::pow(r / S, p)) >= 1e-4)
    r += S;
  return r;
}

BoxF square(float side) { return BoxF{0.0f, 0.0f, side, side / 2}; }

} // namespace

TEST(AureoleReach, StepsUntilTheFalloffDropsOrTheExtentIsCovered) {
  struct Row {
    float ext, S;
    double power;
  };
  for (const Row& r : {Row{1414.7f, 123.74f, 1.5}, Row{1414.7f, 10.0f, 2.0}, Row{50.0f, 20.0f, 2.0},
                       Row{5000.0f, 35.0f, 0.5}, Row{10.0f, 20.0f, 1.0}}) {
    const float got = AureoleReach(square(r.ext), r.S, AureolePower(r.power));
    EXPECT_NEAR(got, referenceReach(std::trunc(r.ext), r.S, r.power), 1e-3)
        << r.ext << " " << r.S << " " << r.power;
  }
  // Blob at "Aureole Width" 70 and power 1.5 on a 1000 x 1000 image: the
  // aureole ends near S x 9.21^(2/3), about 544.
  const float S = 70.0f * 176.77669f / 100.0f;
  const float reach = AureoleReach(square(1414.0f), S, AureolePower(1.5));
  EXPECT_GE(reach, 544.0f);
  EXPECT_LT(reach, 544.0f + S);
}

TEST(AureoleReach, EndsAtOnceForNoWidthAndWhenTheStepIsLost) {
  EXPECT_EQ(AureoleReach(square(1000.0f), 0.0f, AureolePower(1.5)), 0.0f);
  EXPECT_EQ(AureoleReach(square(1000.0f), -3.0f, AureolePower(1.5)), 0.0f);
  EXPECT_EQ(AureoleReach(square(1000.0f), kNaNf, AureolePower(1.5)), 0.0f);
  // A power of 0 never falls off; over a huge extent the float sum stalls
  // at 2^24 steps of 1 and the search must still end.
  const float stalled = AureoleReach(square(1e30f), 1.0f, AureolePower(0.0));
  EXPECT_EQ(stalled, 16777216.0f);
}

TEST(BoxOutsideSquare, TestsEachSideStrictly) {
  EXPECT_FALSE(BoxOutsideSquare(BoxF{-1, -1, 1, 1}, 5));
  EXPECT_TRUE(BoxOutsideSquare(BoxF{5, 0, 9, 1}, 5));
  EXPECT_TRUE(BoxOutsideSquare(BoxF{-9, 0, -5, 1}, 5));
  EXPECT_TRUE(BoxOutsideSquare(BoxF{0, 5, 1, 9}, 5));
  EXPECT_TRUE(BoxOutsideSquare(BoxF{0, -9, 1, -5}, 5));
  EXPECT_FALSE(BoxOutsideSquare(BoxF{4.99f, 0, 9, 1}, 5));
}

TEST(ScreenUnion, CombinesInOrderAndClampsEachContribution) {
  float acc = 0.0f;
  acc = ScreenUnion(acc, 0.5f);
  EXPECT_EQ(acc, 0.5f);
  acc = ScreenUnion(acc, 0.5f);
  EXPECT_EQ(acc, 0.75f);
  EXPECT_EQ(ScreenUnion(0.25f, 2.0f), 1.0f);
  EXPECT_EQ(ScreenUnion(0.25f, -1.0f), 0.25f);
}

namespace {

std::set<std::pair<int, int>> markedTiles(PointT<float> a, PointT<float> b, int tilesX, int tilesY,
                                          int index = 3) {
  SegmentTileGrid grid(size_t(tilesX) * size_t(tilesY));
  MarkSegmentTiles(index, a, b, grid, tilesX, tilesY);
  std::set<std::pair<int, int>> out;
  for (int ty = 0; ty < tilesY; ++ty)
    for (int tx = 0; tx < tilesX; ++tx) {
      const std::set<int>& s = grid[size_t(ty) * tilesX + tx];
      if (!s.empty()) {
        EXPECT_EQ(s, std::set<int>{index});
        out.insert({tx, ty});
      }
    }
  return out;
}

using Tiles = std::set<std::pair<int, int>>;

} // namespace

TEST(MarkSegmentTiles, EdgeCases) {
  EXPECT_EQ(SegmentTileCount(1000), 16);
  EXPECT_EQ(SegmentTileCount(64), 1);
  EXPECT_EQ(SegmentTileCount(65), 2);

  // A segment through the tile corner (64, 64): the corner value 0 keeps the
  // tiles on both sides of it.
  EXPECT_EQ(markedTiles({10, 10}, {118, 118}, 4, 4), (Tiles{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
  // A vertical segment on the border x = 128: pixels there are column 2's.
  EXPECT_EQ(markedTiles({128, 10}, {128, 100}, 4, 4), (Tiles{{2, 0}, {2, 1}}));
  // Left of the image by less than a tile: truncation toward zero gives column 0.
  EXPECT_EQ(markedTiles({-60, 10}, {-1, 30}, 4, 4), (Tiles{{0, 0}}));
  // Further left: nothing.
  EXPECT_EQ(markedTiles({-200, 10}, {-70, 30}, 4, 4), Tiles{});
  // Degenerate primitives.
  EXPECT_EQ(markedTiles({kNaNf, kNaNf}, {kNaNf, kNaNf}, 4, 4), Tiles{});
  EXPECT_EQ(markedTiles({10, 10}, {kNaNf, 30}, 4, 4), Tiles{});
  EXPECT_EQ(markedTiles({70, 70}, {70, 70}, 4, 4), (Tiles{{1, 1}}));
  // A diagonal crosses only the tiles on its way.
  EXPECT_EQ(markedTiles({10, 10}, {250, 40}, 4, 4), (Tiles{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
  EXPECT_EQ(markedTiles({10, 10}, {120, 100}, 4, 4), (Tiles{{0, 0}, {1, 0}, {1, 1}}));
  // Far beyond the grid on both sides: clamped, no overflow.
  EXPECT_EQ(markedTiles({-1e30f, 32}, {1e30f, 32}, 3, 2), (Tiles{{0, 0}, {1, 0}, {2, 0}}));
  // Indices accumulate in one set per tile.
  SegmentTileGrid grid(4);
  MarkSegmentTiles(5, {10, 10}, {20, 20}, grid, 2, 2);
  MarkSegmentTiles(1, {10, 10}, {20, 20}, grid, 2, 2);
  MarkSegmentTiles(5, {10, 10}, {20, 20}, grid, 2, 2);
  EXPECT_EQ(grid[0], (std::set<int>{1, 5}));
}

TEST(MarkSegmentTiles, NeverMissesATileADenseWalkTouches) {
  const int width = 700, height = 450;
  const int tilesX = SegmentTileCount(width), tilesY = SegmentTileCount(height);
  std::mt19937 rng(4848);
  std::uniform_real_distribution<float> xs(-150.0f, width + 150.0f), ys(-150.0f, height + 150.0f);
  for (int i = 0; i < 3000; ++i) {
    PointT<float> a{xs(rng), ys(rng)}, b{xs(rng), ys(rng)};
    if (i % 7 == 0)
      b.x = a.x; // vertical
    if (i % 11 == 0)
      a.y = std::round(a.y / 64.0f) * 64.0f, b.y = a.y; // on a tile border
    const Tiles marked = markedTiles(a, b, tilesX, tilesY);
    const int steps = 20000;
    for (int s = 0; s <= steps; ++s) {
      const double t = double(s) / steps;
      const double x = a.x + (double(b.x) - a.x) * t, y = a.y + (double(b.y) - a.y) * t;
      if (x < 0 || y < 0 || x >= width || y >= height)
        continue;
      const std::pair<int, int> tile{int(x / 64), int(y / 64)};
      ASSERT_TRUE(marked.count(tile)) << "segment " << i << " (" << a.x << "," << a.y << ")-("
                                      << b.x << "," << b.y << ") misses tile " << tile.first << ","
                                      << tile.second;
    }
  }
}

TEST(ElementTransform, PlacementStepsActOnThePointBeforeTheMatrix) {
  // Built as the renderer builds it: translate, rotate, scale prepended.
  DAffineTransform m;
  PrependTranslate(m, 100.0, 50.0);
  PrependRotate(m, 90.0);
  PrependScale(m, 2.0, 3.0);
  // (1, 0): scaled to (2, 0), rotated by 90 degrees to (0, 2), moved.
  const PointT<double> p = m.map(1.0, 0.0);
  EXPECT_NEAR(p.x, 100.0, 1e-12);
  EXPECT_NEAR(p.y, 52.0, 1e-12);
  const PointT<double> q = m.map(0.0, 1.0);
  EXPECT_NEAR(q.x, 97.0, 1e-12);
  EXPECT_NEAR(q.y, 50.0, 1e-12);
  // The rotation uses the degree constant exactly.
  DAffineTransform r;
  PrependRotate(r, 30.0);
  EXPECT_EQ(r.m11, std::cos(30.0 * 0.017453292519943295));
  EXPECT_EQ(r.m12, std::sin(30.0 * 0.017453292519943295));
  EXPECT_EQ(r.m21, -std::sin(30.0 * 0.017453292519943295));
}

TEST(ElementTransform, ToImageUndoesToLocal) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> pos(-2000, 2000), ang(-720, 720), sc(0.25, 4);
  for (int i = 0; i < 500; ++i) {
    DAffineTransform m;
    PrependTranslate(m, pos(rng), pos(rng));
    PrependRotate(m, ang(rng));
    PrependScale(m, sc(rng), sc(rng));
    PrependRotate(m, ang(rng));
    PrependScale(m, sc(rng), sc(rng));
    const DAffineTransform toLocal = InvertTransform(m);
    const DAffineTransform back = toImage(toLocal);
    const DAffineTransform id = MultiplyTransforms(back, toLocal);
    const double want[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    const double got[9] = {id.m11, id.m12, id.m13, id.m21, id.m22, id.m23, id.m31, id.m32, id.m33};
    for (int k = 0; k < 9; ++k)
      ASSERT_NEAR(got[k], want[k], 1e-9) << "placement " << i << " entry " << k;
    // And a point goes there and back.
    const PointT<double> local = toLocal.map(123.0, -45.0);
    const PointT<double> image = back.map(local);
    ASSERT_NEAR(image.x, 123.0, 1e-7);
    ASSERT_NEAR(image.y, -45.0, 1e-7);
  }
}

TEST(TruncToInt, SaturatesAndMapsNaNToZero) {
  EXPECT_EQ(TruncToInt(2.9), 2);
  EXPECT_EQ(TruncToInt(-2.9), -2);
  EXPECT_EQ(TruncToInt(1e30), std::numeric_limits<int>::max());
  EXPECT_EQ(TruncToInt(-1e30), std::numeric_limits<int>::min());
  EXPECT_EQ(TruncToInt(std::nan("")), 0);
}

namespace {

uint32_t bitsOf(float f) {
  uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

} // namespace

// The SSE2 exponential and its scalar twin give the same bits everywhere
// (edges, the clamps, NaN, a dense sweep), and stay within two ulps of e^x
// over the range the clamp keeps.
TEST(FastExp, GroupsEqualTheScalarTwinAndStayWithinTwoUlps) {
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<float> xs = {-inf,   -1e30f,    -1000.0f,   -88.0f, -87.5f, -87.0f, -86.99f,
                           -20.0f, -9.21034f, -1.0f,      -1e-7f, -0.0f,  0.0f,   1e-40f,
                           1e-7f,  0.5f,      0.6931472f, 1.0f,   20.0f,  87.0f,  88.0f,
                           88.5f,  1000.0f,   inf,        kNaNf,  -kNaNf, 1e-45f, -1e-45f};
  for (float x = -90.0f; x < 90.0f; x += 0.0137f)
    xs.push_back(x);
  std::mt19937 rng(20261218);
  std::uniform_real_distribution<float> any(-100.0f, 100.0f);
  for (int i = 0; i < 20000; ++i)
    xs.push_back(any(rng));
  while (xs.size() % 4 != 0)
    xs.push_back(0.0f);

  double worst = 0.0;
  float worstAt = 0.0f;
  for (size_t i = 0; i < xs.size(); i += 4) {
    alignas(16) float got[4];
    _mm_store_ps(got, FastExp4(_mm_loadu_ps(&xs[i])));
    for (size_t k = 0; k < 4; ++k) {
      const float x = xs[i + k];
      ASSERT_EQ(bitsOf(got[k]), bitsOf(FastExp(x))) << "x = " << x;
      if (x >= -87.0f && x <= 88.0f) {
        const double want = std::exp(static_cast<double>(x));
        const double rel = std::fabs(static_cast<double>(got[k]) - want) / want;
        if (rel > worst) {
          worst = rel;
          worstAt = x;
        }
      }
    }
  }
  // Two ulps of a float near 1 (2^-23 each), relative.
  EXPECT_LE(worst, 2.0 * 1.1920929e-7) << "worst at " << worstAt;
  // The clamps: NaN and far below take the low end, still a normal float.
  EXPECT_EQ(bitsOf(FastExp(kNaNf)), bitsOf(FastExp(-87.0f)));
  EXPECT_EQ(bitsOf(FastExp(-inf)), bitsOf(FastExp(-87.0f)));
  EXPECT_GT(FastExp(-87.0f), std::numeric_limits<float>::min());
  EXPECT_EQ(bitsOf(FastExp(inf)), bitsOf(FastExp(88.0f)));
  EXPECT_EQ(FastExp(0.0f), 1.0f);
}

// ln t and t^p by polynomials: the groups give the scalar twin's bits, ln t
// stays within two ulps of the double logarithm (absolute near t = 1,
// where it passes 0), and t^p within a few ulps of the double power where
// it is large enough to be drawn; 0, subnormals, negatives, infinities and
// NaN go to powf. The spot's zone curve takes t^2.3 over 0..1.
TEST(FastPow, GroupsEqualTheScalarTwinAndStayNearTheDoublePower) {
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<float> ts = {0.0f, -0.0f, 1e-45f, 1e-39f, 1.17549435e-38f, 1e-30f, 1e-7f, 0.5f, 0.70710677f,
                           0.7071068f, 1.0f, std::nextafter(1.0f, 0.0f), std::nextafter(1.0f, 2.0f), 2.0f,
                           1e30f, inf, -1.0f, kNaNf};
  std::mt19937 rng(20261229);
  std::uniform_real_distribution<float> unit(0.0f, 1.0f);
  for (int i = 0; i < 100000; ++i)
    ts.push_back(unit(rng));
  for (float t = 1e-6f; t < 100.0f; t *= 1.0007f)
    ts.push_back(t);
  while (ts.size() % 4 != 0)
    ts.push_back(1.0f);
  double worstLog = 0.0, worstPow = 0.0, worstFromPowf = 0.0;
  for (float p : {2.3f, 1.5f, 0.37f, 7.25f}) {
    for (size_t i = 0; i < ts.size(); i += 4) {
      alignas(16) float logs[4], pows[4];
      const __m128 t4 = _mm_loadu_ps(&ts[i]);
      _mm_store_ps(pows, FastPow4(t4, p));
      _mm_store_ps(logs, FastLog4(_mm_max_ps(t4, _mm_set1_ps(1e-30f))));
      for (size_t k = 0; k < 4; ++k) {
        const float t = ts[i + k];
        ASSERT_EQ(bitsOf(pows[k]), bitsOf(FastPow(t, p))) << t << " " << p;
        if (!(t >= 1.17549435e-38f) || t == inf) {
          ASSERT_EQ(bitsOf(FastPow(t, p)), bitsOf(powf(t, p))) << t << " " << p;
          continue;
        }
        const float lt = std::max(t, 1e-30f);
        ASSERT_EQ(bitsOf(logs[k]), bitsOf(FastLog(lt))) << t;
        const double wantLog = std::log(static_cast<double>(lt));
        worstLog = std::max(worstLog, std::fabs(logs[k] - wantLog) / std::max(1.0, std::fabs(wantLog)));
        const double want = std::pow(static_cast<double>(t), static_cast<double>(p));
        // exp of a float exponent y carries |y| 2^-24 of relative error
        // from y's own rounding: the bound grows with it.
        const double y = std::fabs(static_cast<double>(p) * wantLog);
        if (t <= 1.0f && want > 1e-30)
          worstPow = std::max(worstPow, std::fabs(pows[k] - want) / want / ((4.0 + y) * 1.1920929e-7));
        if (t <= 1.0f && p == 2.3f)
          worstFromPowf = std::max(worstFromPowf, std::fabs(double(pows[k]) - double(powf(t, p))));
      }
    }
  }
  // Measured: 7.9e-8 for ln t; t^p at most 0.87 of (4 + |p ln t|) ulps; the
  // zone curve's t^2.3 at most 6.0e-8 from powf's over 0..1.
  EXPECT_LE(worstLog, 2.0 * 1.1920929e-7);
  EXPECT_LE(worstPow, 1.0);
  EXPECT_LE(worstFromPowf, 1.2e-7);
}

// The lens edge curve's cut: at the cut the curve lies at or below half the
// drawing cut, and a little above it (1e-6 in t) above half the cut, for
// the exponents the settings give; nothing is cut for exponents or scales
// that are not positive.
TEST(LensEdgeCut, IsTheLastTBelowHalfTheCut) {
  const auto curve = [](double t, double e, double scale) {
    return scale * std::pow(t, e) * (e + 1.0 - e * t);
  };
  for (float scale : {1.0f, 1.4f})
    for (float e : {0.2f, 1.0f, 2.0f, 5.0f, 5.5f, 9.0f, 12.0f, 25.0f, 100.0f}) {
      const float cut = LensEdgeCut(e, scale);
      ASSERT_GT(cut, 0.0f) << e;
      ASSERT_LT(cut, 1.0f) << e;
      EXPECT_LE(curve(cut, e, scale), 0.5e-4) << e << " " << scale;
      EXPECT_GT(curve(double(cut) + 1e-6, e, scale), 0.5e-4) << e << " " << scale;
      // The float curve as the kinds take it stays below the drawing cut.
      EXPECT_LT(LensPower(cut, e) * ((e + 1.0f) - e * cut) * scale, 1e-4f) << e;
    }
  for (float e : {0.0f, -1.0f, kNaNf, std::numeric_limits<float>::infinity()})
    EXPECT_EQ(LensEdgeCut(e, 1.0f), 0.0f) << e;
  EXPECT_EQ(LensEdgeCut(5.0f, 0.0f), 0.0f);
}

// Powers of n + 1/2 in the falloff are t^n sqrt(t); raise() keeps powf
// for them, and every other power takes the same path in both.
TEST(AureoleFalloff, HalfPowersTakeTheSquareRootWithinTwoUlpsOfPowf) {
  struct Row {
    double power;
    int half;
  };
  for (const Row& r : {Row{1.5, 1}, Row{2.5, 2}, Row{7.5, 7}, Row{0.5, 0}, Row{1.5005, 0}, Row{1.499, 0},
                       Row{2.0, 0}, Row{-1.5, 0}}) {
    const AureolePower p(r.power);
    EXPECT_EQ(p.half, r.half) << r.power;
    if (r.half == 0) {
      for (float t : {0.0f, 0.3f, 1.0f, 1.7f, 4.25f})
        EXPECT_EQ(bitsOf(p.raiseForFalloff(t)), bitsOf(p.raise(t))) << r.power << " " << t;
    }
  }
  for (double power : {1.5, 2.5}) {
    const AureolePower p(power);
    for (float t = 0.0f; t < 12.0f; t += 0.00731f) {
      const float want = powf(t, p.p);
      const float ulp = std::nextafter(want, std::numeric_limits<float>::infinity()) - want;
      EXPECT_NEAR(p.raiseForFalloff(t), want, 2.0f * ulp) << power << " " << t;
      EXPECT_EQ(bitsOf(p.raise(t)), bitsOf(want));
    }
  }
}

// Whole lens exponents multiply: each squaring doubles the error of its
// base, so t^e lies within e ulps of powf (relative). Any other exponent
// is powf itself.
TEST(LensPower, WholeExponentsMultiplyOthersArePowf) {
  for (float e : {1.0f, 5.0f, 25.0f, 64.0f}) {
    for (float t = 0.0f; t <= 1.0f; t += 0.00173f) {
      const float want = powf(t, e);
      EXPECT_NEAR(LensPower(t, e), want, e * 1.1920929e-7f * want) << e << " " << t;
    }
  }
  for (float e : {0.0f, 0.5f, 2.3f, 65.0f, -2.0f})
    for (float t : {0.0f, 0.25f, 0.5f, 0.999f, 1.0f})
      EXPECT_EQ(bitsOf(LensPower(t, e)), bitsOf(powf(t, e))) << e << " " << t;
}

}  // namespace file_ElementRasterTest
