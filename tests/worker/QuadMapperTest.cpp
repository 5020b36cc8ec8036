#include "worker/GaussianKernel.h"
#include "worker/QuadMapper.h"

#include <gtest/gtest.h>

#include <cmath>

namespace file_QuadMapperTest {

using namespace Orbel;
using Point = QuadMapper::Point;
using DRect = QuadMapper::Rect;

namespace {

const double d = double(1e-5f);

DAffineTransform scaling(double sx, double sy, double tx = 0, double ty = 0)
{
  DAffineTransform t;
  t.m11 = sx;
  t.m22 = sy;
  t.m31 = tx;
  t.m32 = ty;
  return t;
}

DAffineTransform rotation(double degrees)
{
  const double a = degrees * M_PI / 180;
  DAffineTransform t;
  t.m11 = std::cos(a);
  t.m12 = std::sin(a);
  t.m21 = -std::sin(a);
  t.m22 = std::cos(a);
  return t;
}

void expectRect(const DRect& got, const DRect& want, const char* name)
{
  EXPECT_NEAR(got.left, want.left, 1e-12) << name;
  EXPECT_NEAR(got.top, want.top, 1e-12) << name;
  EXPECT_NEAR(got.right, want.right, 1e-12) << name;
  EXPECT_NEAR(got.bottom, want.bottom, 1e-12) << name;
}

} // namespace

TEST(DAffineTransform, MapsRowVectorsAndDividesOnlyWhenProjective)
{
  DAffineTransform t{};
  EXPECT_TRUE(t.isAffine());
  EXPECT_EQ(t.map(3, 4), Point(3, 4));

  DAffineTransform p;
  p.m13 = 0.5;
  EXPECT_FALSE(p.isAffine());
  EXPECT_EQ(p.map(2, 0), Point(1, 0)); // w = 2

  // Within the single-precision tolerance the division is skipped.
  DAffineTransform nearly;
  nearly.m13 = 9e-7;
  nearly.m33 = 1 + 9e-7;
  EXPECT_TRUE(nearly.isAffine());
  EXPECT_EQ(nearly.map(1, 0), Point(1, 0));
  nearly.m23 = 1.1e-6;
  EXPECT_FALSE(nearly.isAffine());
}

TEST(TransformUnitScales, Table)
{
  struct Row { const char* name; DAffineTransform t; double sx, sy; };
  DAffineTransform projective;
  projective.m13 = 0.5; // (1, 0) lands on (2/3, 0)
  const Row rows[] = {
      {"identity", DAffineTransform(), 1, 1},
      {"scale with translation", scaling(2, 3, 10, -7), 2, 3},
      {"rotation keeps lengths", rotation(30), 1, 1},
      {"mirror", scaling(-2, 0.5), 2, 0.5},
      {"projective divides by w", projective, 2.0 / 3, 1},
  };
  for (const Row& r : rows) {
    double sx = 0, sy = 0;
    transformUnitScales(r.t, sx, sy);
    EXPECT_NEAR(sx, r.sx, 1e-12) << r.name;
    EXPECT_NEAR(sy, r.sy, 1e-12) << r.name;
  }
}

TEST(QuadMapper, Convexity)
{
  struct Row { const char* name; Point q[4]; bool convex; };
  const Row rows[] = {
      {"clockwise square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true},
      {"counter-clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
      {"trapezoid", {{0, 0}, {4, 0}, {3, 2}, {1, 2}}, true},
      {"bow-tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false},
      {"dart (concave)", {{0, 0}, {4, 0}, {1, 1}, {0, 4}}, false},
      {"corner on an edge's line", {{0, 0}, {1, 0}, {2, 0}, {1, 2}}, true},
      {"edge doubling back", {{0, 0}, {2, 0}, {2, 2}, {1, 0}}, false},
  };
  for (const Row& r : rows)
    EXPECT_EQ(QuadMapper::isConvex(r.q), r.convex) << r.name;
}

TEST(QuadMapper, BuildsTheCoveredPart)
{
  struct Row { const char* name; DAffineTransform result, forward; DRect area, source, bounds; };
  const double s = std::sqrt(2.0);
  const Row rows[] = {
      {"area inside the source", {}, {}, {2, 3, 5, 7}, {0, 0, 10, 10}, {2, 3, 5 + d, 7 + d}},
      {"source inside the area", {}, {}, {0, 0, 10, 10}, {2, 3, 5, 7}, {2, 3, 5 + d, 7 + d}},
      {"overlap", {}, {}, {0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10 + d, 10 + d}},
      {"result transform applies before widening", scaling(2, 2), {}, {0, 0, 10, 10}, {5, 5, 20, 20},
       {10, 10, 20 + d, 20 + d}},
      {"forward transform moves the source", {}, scaling(1, 1, 3, 4), {0, 0, 10, 10}, {0, 0, 2, 2},
       {3, 4, 5 + d, 6 + d}},
      {"rotated source clips to a corner", {}, rotation(45), {0, 0, 10, 10}, {-1, -1, 1, 1},
       {0, 0, s + d, s + d}},
      {"area outside", {}, {}, {20, 20, 30, 30}, {0, 0, 10, 10}, {0, 0, 0, 0}},
      // The shared corner is collected several times: a box of the widening step.
      {"touching at one corner only", {}, {}, {10, 10, 20, 20}, {0, 0, 10, 10}, {10, 10, 10 + d, 10 + d}},
      {"one point short of a polygon", {}, {}, {0, 0, 10, 10}, {20, 0, 30, 10}, {0, 0, 0, 0}},
  };
  for (const Row& r : rows) {
    DRect bounds(-1, -1, -1, -1);
    QuadMapper::build(r.result, r.forward, r.area, r.source, bounds);
    expectRect(bounds, r.bounds, r.name);
  }
}

TEST(GaussianKernel, LengthsAndWeights)
{
  struct Row { const char* name; int maxLength; float sigma; int length; };
  const Row rows[] = {
      {"sigma 1", 255, 1.0f, 7},
      {"sigma 0.3 gives the shortest", 255, 0.3f, 3},
      {"sigma 1.5", 255, 1.5f, 11},
      {"capped at the maximum", 255, 50.0f, 255},
      {"even maximum rounds up to odd", 254, 50.0f, 255},
      {"maximum one", 1, 2.0f, 1},
      {"maximum zero still gives a tap", 0, 2.0f, 1},
      {"negative maximum", -5, 2.0f, 1},
      {"half rounds away from zero", 255, 0.75f, 7}, // 4.5 -> 5 -> 6 -> 7
      {"huge sigma", 31, 1e30f, 31},
  };
  for (const Row& r : rows) {
    std::vector<float> k(3, -1.0f);
    makeGaussianKernel(k, r.maxLength, r.sigma);
    ASSERT_EQ(int(k.size()), r.length) << r.name;
    // Oracle in double precision from the definition.
    const int c = r.length / 2;
    double sum = 0;
    std::vector<double> w(k.size());
    for (int i = 0; i < r.length; ++i) {
      const double x = i - c;
      w[i] = std::exp(-x * x / (2.0 * double(r.sigma) * double(r.sigma)));
      sum += w[i];
    }
    for (int i = 0; i < r.length; ++i) {
      EXPECT_NEAR(k[i], w[i] / sum, 2e-7) << r.name << " tap " << i;
      EXPECT_EQ(k[i], k[r.length - 1 - i]) << r.name << ": symmetric";
    }
  }
  std::vector<float> k;
  makeGaussianKernel(k, 255, 0.0f);
  EXPECT_EQ(k, (std::vector<float>{0.0f, 1.0f, 0.0f}));
}

TEST(DAffineTransform, InvertRefusesSingularAndOverflowingInverses)
{
  const struct
  {
    const char* name;
    double diagonal;
    bool ok;
  } rows[] = {{"Regular", 2, true}, {"Zero", 0, false}, {"DeterminantUnderflows", 1e-200, false},
              {"InverseOverflows", 1e-160, false}};
  for (const auto& r : rows) {
    const DAffineTransform m = scaling(r.diagonal, r.diagonal, 3, 4);
    DAffineTransform out = scaling(7, 7);
    EXPECT_EQ(m.invert(out), r.ok) << r.name;
    if (r.ok) {
      const Point p = out.map(m.map(5, -6));
      EXPECT_NEAR(p.x, 5, 1e-12) << r.name;
      EXPECT_NEAR(p.y, -6, 1e-12) << r.name;
    } else {
      EXPECT_EQ(out.m11, 7) << r.name;
    }
  }
}

TEST(DAffineTransform, MapRectBoundsTheMappedCorners)
{
  expectRect(DAffineTransform::MapRect(rotation(90), DRect(0, 0, 100, 50)), DRect(-50, 0, 0, 100), "quarter turn");
  DAffineTransform p;
  p.m13 = 0.01; // w = 1 + x / 100
  expectRect(DAffineTransform::MapRect(p, DRect(0, 0, 100, 50)), DRect(0, 0, 50, 50), "projective");
}

}  // namespace file_QuadMapperTest
