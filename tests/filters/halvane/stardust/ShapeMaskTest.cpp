#include "filters/halvane/stardust/ShapeMask.h"

#include <gtest/gtest.h>

#include <QString>
#include <QtGlobal>

#include <cmath>
#include <limits>

namespace file_ShapeMaskTest {

using Orbel::MatrixDynamic;
using namespace Orbel::Document::Filters::ns_Halvane;

TEST(MatrixDynamic, DefaultIsEmptyAndAccessIsRowMajor) {
  MatrixDynamic<double> m;
  EXPECT_EQ(m.width, 0);
  EXPECT_EQ(m.height, 0);
  EXPECT_EQ(m.data, nullptr);
  EXPECT_TRUE(m.storage.empty());

  m.resize(3, 2);
  ASSERT_EQ(m.storage.size(), 6u);
  EXPECT_EQ(m.data, m.storage.data());
  for (int i = 0; i < 6; ++i)
    m.storage[i] = i;
  EXPECT_EQ(m.at(2, 0), 2.0);
  EXPECT_EQ(m.at(0, 1), 3.0);
  EXPECT_EQ(m.at(2, 1), 5.0);
}

TEST(MatrixDynamic, CopiesAndMovesKeepDataOnTheirOwnStorage) {
  MatrixDynamic<double> a;
  a.resize(2, 2);
  a.fill(0.25);

  MatrixDynamic<double> b(a);
  EXPECT_EQ(b.data, b.storage.data());
  b.at(1, 1) = 1.0;
  EXPECT_EQ(a.at(1, 1), 0.25);

  MatrixDynamic<double> c;
  c = b;
  EXPECT_EQ(c.data, c.storage.data());
  EXPECT_EQ(c.at(1, 1), 1.0);

  MatrixDynamic<double> d(std::move(c));
  EXPECT_EQ(d.data, d.storage.data());
  EXPECT_EQ(d.width, 2);
  EXPECT_EQ(d.at(1, 1), 1.0);
  EXPECT_EQ(c.width, 0); // NOLINT(bugprone-use-after-move): moved-from state is specified here
  EXPECT_EQ(c.data, nullptr);

  MatrixDynamic<double> e;
  e = std::move(d);
  EXPECT_EQ(e.data, e.storage.data());
  EXPECT_EQ(e.at(1, 1), 1.0);
}

TEST(ShapeMask, RadiusIsRoundedHalfAwayInSinglePrecision) {
  struct Row {
    const char* name;
    float radius;
    int want;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const Row rows[] = {
      {"zero", 0.0f, 0},
      {"just below half", 0.49f, 0},
      // 0.49999997f + 0.5f rounds to 1.0f in float (0 in double).
      {"float rounding at half", 0.49999997f, 1},
      {"half", 0.5f, 1},
      {"below one and a half", 1.49f, 1},
      {"two and a half", 2.5f, 3},
      {"small brush of size 5", 0.3f * 5.0f, 2},
      {"small brush of size 100", 0.3f * 100.0f, 30},
      {"full size 100", 100.0f, 100},
      {"slightly negative", -0.3f, 0},
      {"negative", -7.6f, 0},
      {"negative infinity", -std::numeric_limits<float>::infinity(), 0},
      {"NaN", nan, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(maskRadiusInt(row.radius), row.want);
  }
}

TEST(ShapeMask, WildRadiusIsCappedNotOverflowed) {
  EXPECT_EQ(maskRadiusInt(1e30f), kMaxMaskRadius);
  EXPECT_EQ(maskRadiusInt(std::numeric_limits<float>::infinity()), kMaxMaskRadius);
  EXPECT_EQ(maskRadiusInt(kMaxMaskRadius - 1.0f), kMaxMaskRadius - 1);
}

TEST(ShapeMask, ClearGivesExactlySzBySzZeros) {
  struct Row {
    const char* name;
    int before; // side of the mask before, filled with an old shape
    float radius;
  };
  const Row rows[] = {
      {"grow from empty", 0, 3.0f},
      {"shrink a larger mask", 9, 1.0f},
      {"radius below half gives 1 x 1", 5, 0.4f},
      {"same size", 7, 3.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MatrixDynamic<double> m;
    if (row.before > 0) {
      m.resize(row.before, row.before);
      m.fill(0.75);
    }
    const int sz = 2 * maskRadiusInt(row.radius) + 1;
    clearMask(m, sz);
    EXPECT_EQ(m.width, sz);
    EXPECT_EQ(m.height, sz);
    ASSERT_EQ(m.storage.size(), static_cast<size_t>(sz) * sz);
    EXPECT_EQ(m.data, m.storage.data());
    for (double v : m.storage)
      EXPECT_EQ(v, 0.0);
  }
}

TEST(ShapeMask, OutlineDistanceIsToTheNearestPoint) {
  const OutlinePoints outline{{0.0, 0.0}, {3.0, 4.0}, {10.5, -2.0}};
  struct Row {
    double x, y, want;
  };
  const Row rows[] = {
      {0.0, 0.0, 0.0}, {6.0, 8.0, 5.0}, {3.0, 0.0, 3.0}, {10.5, 1.0, 3.0}, {-3.0, -4.0, 5.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "(" << row.x << ", " << row.y << ")");
    EXPECT_DOUBLE_EQ(outlineDistance(outline, row.x, row.y), row.want);
  }
  EXPECT_EQ(outlineDistance({}, 1.0, 1.0), std::numeric_limits<double>::infinity());
}

TEST(ShapeMask, ExponentialIsTakenInSinglePrecision) {
  for (double arg : {-0.0, -1e-9, -0.1, -1.0 / 3.0, -2.0, -17.25, -100.0, -200.0}) {
    SCOPED_TRACE(arg);
    const double v = maskExp(arg);
    EXPECT_EQ(static_cast<double>(static_cast<float>(v)), v); // widened float
    // Float exponential of the float-rounded argument: within a few float
    // ulps of the double one (absolute near 0, where float underflows).
    const double ref = std::exp(arg);
    EXPECT_NEAR(v, ref, std::max(ref * 4e-7, 1e-38));
  }
}

namespace {

// Bound of a float exponential of a float-rounded argument against the double
// one: the argument's rounding (half a float ulp of |arg|) plus a few ulps of
// the result, absolute near 0 where float underflows.
double floatExpTolerance(double ref) {
  const double arg = ref > 0.0 ? std::fabs(std::log(ref)) : 0.0;
  return std::max(ref * (arg * 6e-8 + 4e-7), 1e-38);
}

// Plain soft edge, written from its definition in double (the product code
// takes its exponential in single precision).
double softEdgeReference(bool inside, double d, double w, int radiusInt) {
  const double k = w * w + 0.0001;
  if (inside)
    return d > w ? 1.0 : std::exp(-std::pow(d - w, 2) / k);
  return d <= radiusInt ? std::exp(-std::pow(d + w, 2) / k) : 0.0;
}

} // namespace

TEST(ShapeMask, SoftEdgeFollowsItsProfile) {
  const int radiusInt = 20;
  for (double w : {0.0, 0.1, 1.0, 3.183, 10.0}) {
    for (bool inside : {true, false}) {
      for (double d = 0.0; d <= 25.0; d += 0.125) {
        SCOPED_TRACE(testing::Message() << "W " << w << (inside ? " inside" : " outside") << " d " << d);
        const double v = softEdgeProfile(inside, d, w, radiusInt);
        ASSERT_GE(v, 0.0);
        ASSERT_LE(v, 1.0);
        const double ref = softEdgeReference(inside, d, w, radiusInt);
        ASSERT_NEAR(v, ref, floatExpTolerance(ref));
      }
    }
  }
}

TEST(ShapeMask, SoftEdgeEdgesOfItsPieces) {
  const double w = 2.0;
  const double k = w * w + 0.0001;
  const double atOutline = static_cast<double>(std::exp(static_cast<float>(-w * w / k)));
  // Continuous across the outline.
  EXPECT_EQ(softEdgeProfile(true, 0.0, w, 10), atOutline);
  EXPECT_EQ(softEdgeProfile(false, 0.0, w, 10), atOutline);
  // Inside: exactly W still falls under the exponential (which is 1 there).
  EXPECT_EQ(softEdgeProfile(true, w, w, 10), 1.0);
  EXPECT_EQ(softEdgeProfile(true, std::nextafter(w, 10.0), w, 10), 1.0);
  // Outside: the radius itself is still drawn, beyond it nothing.
  EXPECT_EQ(softEdgeProfile(false, 10.0, 20.0, 10), static_cast<double>(std::exp(static_cast<float>(-900.0 / 400.0001))));
  EXPECT_EQ(softEdgeProfile(false, std::nextafter(10.0, 11.0), 20.0, 10), 0.0);
}

TEST(ShapeMask, InnerBandFallsToOneMinusCreamyThenStops) {
  struct Row {
    const char* name;
    double d, e, g, want;
  };
  const Row rows[] = {
      {"on the outline", 0.0, 2.0, 0.4, 1.0},
      {"band end", 2.0, 2.0, 0.4, 1.0},
      // u = (d^2 - E^2) / ((E+1)^2 - E^2), value (1 - u) + u (1 - G)
      {"a quarter of the squared fall", std::sqrt(4.0 + 5.0 / 4.0), 2.0, 0.4, 0.75 + 0.25 * 0.6},
      {"half of the squared fall", std::sqrt(4.0 + 5.0 / 2.0), 2.0, 0.4, 0.5 + 0.5 * 0.6},
      {"fall end", 3.0, 2.0, 0.4, 0.6},
      {"step to nothing", 3.0001, 2.0, 0.4, 0.0},
      {"deep inside", 50.0, 2.0, 0.4, 0.0},
      {"creamy 1 ends at 0", 3.0, 2.0, 1.0, 0.0},
      {"zero band", 0.5, 0.0, 0.1, 0.75 + 0.25 * 0.9},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_NEAR(innerBandProfile(row.d, row.e, row.g), row.want, 1e-12);
  }
  for (double g : {0.1, 0.5, 1.0})
    for (double d = 0.0; d <= 6.0; d += 0.01) {
      const double v = innerBandProfile(d, 4.0, g);
      ASSERT_GE(v, 0.0);
      ASSERT_LE(v, 1.0);
    }
}

namespace {

struct Captured {
  QString category;
  QtMsgType type = QtDebugMsg;
  QString text;
  int count = 0;
};
Captured g_captured;

void captureHandler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  g_captured.category = QString::fromLatin1(context.category ? context.category : "");
  g_captured.type = type;
  g_captured.text = text;
  ++g_captured.count;
}

} // namespace

TEST(ShapeMask, BuildLineIsAWarningInTheDefaultCategory) {
  g_captured = Captured();
  const QtMessageHandler previous = qInstallMessageHandler(captureHandler);
  logMaskBuild("GetMaskRoseWideRing2", 30, 61, 1234);
  qInstallMessageHandler(previous);
  EXPECT_EQ(g_captured.count, 1);
  EXPECT_EQ(g_captured.type, QtWarningMsg);
  EXPECT_EQ(g_captured.category, QStringLiteral("default"));
  EXPECT_EQ(g_captured.text,
            QStringLiteral("GetMaskRoseWideRing2(): radius_int = 30, sz = 61 x 61, curv_vector.size() = 1234\n"));
}

}  // namespace file_ShapeMaskTest
