#include "document/snapshot/LayerGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace file_LayerGeometryTest {

using namespace Orbel;
using namespace Orbel::Document;
using DRect = Orbel::Detail::RectT<double>;

namespace {

const double eps = LayerGeometry::kTolerance;

// The mapping written step by step on a homogeneous point, independent of
// the matrix product.
QPointF mapByDefinition(const LayerGeometry& g, double x, double y)
{
  double X = x - g.centre.x(), Y = y - g.centre.y(), W = 1;
  if (!(std::fabs(g.scale.x() - 1) <= eps && std::fabs(g.scale.y() - 1) <= eps)) {
    X *= g.scale.x();
    Y *= g.scale.y();
  }
  if (!(std::fabs(g.shear.x()) <= eps && std::fabs(g.shear.y()) <= eps)) {
    const double nx = X + g.shear.x() * Y;
    Y = g.shear.y() * X + Y;
    X = nx;
  }
  if (!(std::fabs(g.perspective.x()) <= eps && std::fabs(g.perspective.y()) <= eps))
    W = g.perspective.x() * X + g.perspective.y() * Y + 1;
  if (std::fabs(double(g.angle)) > eps) {
    const double t = double(g.angle) * M_PI / 180;
    const double nx = X * std::cos(t) - Y * std::sin(t);
    Y = X * std::sin(t) + Y * std::cos(t);
    X = nx;
  }
  X += g.offset.x() * W;
  Y += g.offset.y() * W;
  return QPointF(X / W, Y / W);
}

DAffineTransform matrix(double m11, double m12, double m13, double m21, double m22, double m23, double m31, double m32,
                        double m33)
{
  DAffineTransform m;
  m.m11 = m11, m.m12 = m12, m.m13 = m13, m.m21 = m21, m.m22 = m22, m.m23 = m23, m.m31 = m31, m.m32 = m32, m.m33 = m33;
  return m;
}

} // namespace

TEST(LayerGeometry, PlacePutsTheRectangleAtTheOrigin)
{
  LayerGeometry g;
  EXPECT_TRUE(g.IsUnset());
  EXPECT_EQ(g.BoundsOffset(), QPointF(0, 0));
  g.Place(QPoint(10, 20), QSize(100, 50));
  EXPECT_FALSE(g.IsUnset());
  EXPECT_EQ(g.rect, Orbel::Detail::RectT<int>(10, 20, 110, 70));
  EXPECT_EQ(g.centre, QPointF(50, 25));
  const auto p = g.forward.map(0, 0);
  EXPECT_EQ(p.x, 10);
  EXPECT_EQ(p.y, 20);

  // A quarter turn: the 100 x 50 rectangle stands 50 x 100 from the origin.
  LayerGeometry r;
  r.angle = 90;
  r.Place(QPoint(10, 20), QSize(100, 50));
  const DRect box = r.MapRect(DRect(0, 0, 100, 50));
  EXPECT_NEAR(box.left, 10, 1e-9);
  EXPECT_NEAR(box.top, 20, 1e-9);
  EXPECT_NEAR(box.right, 60, 1e-9);
  EXPECT_NEAR(box.bottom, 120, 1e-9);
}

TEST(LayerGeometry, ParametersWithinTheToleranceCountAsIdentity)
{
  LayerGeometry g;
  g.scale = QPointF(1 + 5e-7, 1 - 5e-7);
  g.angle = 5e-7f;
  g.Place(QPoint(3, 4), QSize(10, 10));
  EXPECT_EQ(g.forward.m11, 1);
  EXPECT_EQ(g.forward.m22, 1);
  EXPECT_EQ(g.forward.m12, 0);
  EXPECT_EQ(g.forward.m31, 3);

  LayerGeometry h;
  h.scale = QPointF(1 + 2e-6, 1);
  h.Place(QPoint(3, 4), QSize(10, 10));
  EXPECT_NE(h.forward.m11, 1);
}

// Random parameters: the matrix agrees with the step-by-step mapping, its
// inverse undoes it, and the bounding box of the placed rectangle starts at
// the origin.
TEST(LayerGeometry, BuildFollowsTheStepsInOrder)
{
  std::mt19937 rng(20261217);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 200; ++i) {
    LayerGeometry g;
    g.angle = float(180 * unit(rng));
    g.scale = QPointF(1.5 + unit(rng), 1.5 + unit(rng));
    g.shear = QPointF(0.5 * unit(rng), 0.5 * unit(rng));
    g.perspective = i % 2 ? QPointF(1e-3 * unit(rng), 1e-3 * unit(rng)) : QPointF();
    const QPoint origin(int(100 * unit(rng)), int(100 * unit(rng)));
    g.Place(origin, QSize(40, 30));
    for (const QPointF& q : {QPointF(0, 0), QPointF(40, 0), QPointF(13.5, 29), QPointF(40, 30)}) {
      const QPointF want = mapByDefinition(g, q.x(), q.y());
      const auto got = g.forward.map(q.x(), q.y());
      EXPECT_NEAR(got.x, want.x(), 1e-9) << i;
      EXPECT_NEAR(got.y, want.y(), 1e-9) << i;
      const auto back = g.inverse.map(got);
      EXPECT_NEAR(back.x, q.x(), 1e-7) << i;
      EXPECT_NEAR(back.y, q.y(), 1e-7) << i;
    }
    const DRect box = g.MapRect(DRect(0, 0, 40, 30));
    EXPECT_NEAR(box.left, origin.x(), 1e-9) << i;
    EXPECT_NEAR(box.top, origin.y(), 1e-9) << i;
  }
}

TEST(LayerGeometry, SingularForwardKeepsAnIdentityInverse)
{
  for (const QPointF& shear : {QPointF(0, 0), QPointF(1, 1)}) {
    LayerGeometry g;
    if (shear.isNull())
      g.scale = QPointF(0, 1); // collapses x
    else
      g.shear = shear;         // collapses onto a line
    g.Place(QPoint(0, 0), QSize(10, 10));
    EXPECT_EQ(g.forward.determinant(), 0);
    const DAffineTransform id;
    for (double v : {g.inverse.m11 - id.m11, g.inverse.m12, g.inverse.m13, g.inverse.m21, g.inverse.m22 - 1,
                     g.inverse.m23, g.inverse.m31, g.inverse.m32, g.inverse.m33 - 1})
      EXPECT_EQ(v, 0);
  }
}

struct DecomposeCase
{
  const char* name;
  DAffineTransform m;
  bool ok;
  DecomposedTransform want;
};

class Decompose : public testing::TestWithParam<DecomposeCase>
{
};

TEST_P(Decompose, Parameters)
{
  const DecomposeCase& c = GetParam();
  DecomposedTransform out;
  out.angle = 1234; // written only on success
  ASSERT_EQ(LayerGeometry::Decompose(c.m, out), c.ok);
  if (!c.ok) {
    EXPECT_EQ(out.angle, 1234);
    return;
  }
  EXPECT_NEAR(out.translation.x(), c.want.translation.x(), 1e-12);
  EXPECT_NEAR(out.translation.y(), c.want.translation.y(), 1e-12);
  EXPECT_NEAR(out.angle, c.want.angle, 1e-12);
  EXPECT_NEAR(out.scaleX, c.want.scaleX, 1e-12);
  EXPECT_NEAR(out.scaleY, c.want.scaleY, 1e-12);
  EXPECT_NEAR(out.shearX, c.want.shearX, 1e-12);
  EXPECT_NEAR(out.shearY, c.want.shearY, 1e-12);
  EXPECT_NEAR(out.perspective.x(), c.want.perspective.x(), 1e-12);
  EXPECT_NEAR(out.perspective.y(), c.want.perspective.y(), 1e-12);
}

const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);

INSTANTIATE_TEST_SUITE_P(
  LayerGeometry, Decompose,
  testing::Values(
    DecomposeCase{"PureTranslation", matrix(1, 0, 0, 0, 1, 0, 7, -3, 1), true, {{7, -3}, 0, 1, 1, 0, 0, {0, 0}}},
    DecomposeCase{"Rotation30", matrix(c30, s30, 0, -s30, c30, 0, 0, 0, 1), true, {{0, 0}, 30, 1, 1, 0, 0, {0, 0}}},
    // Scaled by m33 = 2 first.
    DecomposeCase{"HomogeneousScale", matrix(6, 0, 0, 0, 4, 0, 2, 2, 2), true, {{1, 1}, 0, 3, 2, 0, 0, {0, 0}}},
    // An exact quarter turn: A11 and A22 are 0, so the scale must not be
    // read as A11 / (c q + s) = 0 / 0.
    DecomposeCase{"ExactQuarterTurn", matrix(0, 1, 0, -1, 0, 0, 0, 0, 1), true, {{0, 0}, 90, 1, 1, 0, 0, {0, 0}}},
    // Scale (2, 3), shear (0, 0.25), a quarter turn.
    DecomposeCase{"ScaledQuarterTurnWithShear", matrix(-0.5, 2, 0, -3, 0, 0, 0, 0, 1), true,
                  {{0, 0}, 90, 2, 3, 0, 0.25, {0, 0}}},
    // A negative determinant negates both scales and turns by 180 degrees,
    // in either branch.
    DecomposeCase{"MirroredAxisAligned", matrix(-2, 0, 0, 0, 3, 0, 0, 0, 1), true, {{0, 0}, 180, 2, -3, 0, 0, {0, 0}}},
    DecomposeCase{"MirroredRotation30", matrix(-c30, -s30, 0, -s30, c30, 0, 0, 0, 1), true,
                  {{0, 0}, 30, -1, 1, 0, 0, {0, 0}}},
    DecomposeCase{"M33Zero", matrix(1, 0, 0, 0, 1, 0, 0, 0, 0), false, {}},
    DecomposeCase{"CollapsedLinearPart", matrix(1, 2, 0, 2, 4, 0, 5, 5, 1), false, {}}),
  [](const testing::TestParamInfo<DecomposeCase>& info) { return std::string(info.param.name); });

TEST(LayerGeometry, DecomposeOfASingularMatrixKeepsTheTranslationItFound)
{
  DecomposedTransform out;
  EXPECT_FALSE(LayerGeometry::Decompose(matrix(1, 2, 0, 2, 4, 0, 5, 6, 1), out));
  EXPECT_EQ(out.translation, QPointF(5, 6));
  EXPECT_EQ(out.scaleX, 1);
}

// Build then Decompose gives the parameters back (one shear, the pivot at
// the rectangle's origin so that the matrix is linear part, then offset).
TEST(LayerGeometry, DecomposeUndoesBuild)
{
  std::mt19937 rng(4711);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 500; ++i) {
    LayerGeometry g;
    g.angle = float(179 * unit(rng));
    g.scale = QPointF(2.6 + 2.4 * unit(rng), 2.6 + 2.4 * unit(rng));
    g.shear = QPointF(2 * unit(rng), 0);
    g.perspective = QPointF(1e-3 * unit(rng), 1e-3 * unit(rng));
    g.offset = QPointF(500 * unit(rng), 500 * unit(rng));
    g.Build();
    DecomposedTransform d;
    ASSERT_TRUE(LayerGeometry::Decompose(g.forward, d)) << i;
    EXPECT_NEAR(d.angle, double(g.angle), 1e-9) << i;
    EXPECT_NEAR(d.scaleX, g.scale.x(), 1e-9) << i;
    EXPECT_NEAR(d.scaleY, g.scale.y(), 1e-9) << i;
    EXPECT_NEAR(d.shearX, g.shear.x(), 1e-9) << i;
    EXPECT_NEAR(d.shearY, 0, 1e-12) << i;
    EXPECT_NEAR(d.perspective.x(), g.perspective.x(), 1e-12) << i;
    EXPECT_NEAR(d.perspective.y(), g.perspective.y(), 1e-12) << i;
    EXPECT_NEAR(d.translation.x(), g.offset.x(), 1e-9) << i;
    EXPECT_NEAR(d.translation.y(), g.offset.y(), 1e-9) << i;
  }
}

}  // namespace file_LayerGeometryTest
