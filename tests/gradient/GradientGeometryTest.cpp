// Gradient points for a rectangle, against the examples worked out by hand.

#include "gradient/GradientGeometry.h"

#include <gtest/gtest.h>

namespace file_GradientGeometryTest {

using namespace Orbel::DataStorage;
using Rect = Orbel::Detail::RectT<int>;

struct PointsRow
{
  const char* name;
  int kind;
  double angle;
  double scale;
  double offsetX;
  double sx, sy, ex, ey;
};

class GradientPoints : public testing::TestWithParam<PointsRow>
{
};

TEST_P(GradientPoints, OnAHundredByFifty)
{
  const PointsRow row = GetParam();
  sGradientFill fill;
  fill.kind = row.kind;
  fill.angle = row.angle;
  fill.scale = row.scale;
  fill.offsetX = row.offsetX;
  sGradientGeometry g;
  gradientPoints(g, fill, Rect(0, 0, 100, 50));
  // The sine and cosine may differ in the last bits.
  EXPECT_NEAR(g.startX, row.sx, 1e-9);
  EXPECT_NEAR(g.startY, row.sy, 1e-9);
  EXPECT_NEAR(g.endX, row.ex, 1e-9);
  EXPECT_NEAR(g.endY, row.ey, 1e-9);
  EXPECT_EQ(g.kind, row.kind);
}

INSTANTIATE_TEST_SUITE_P(
  Rows, GradientPoints,
  testing::Values(PointsRow{"Linear0", 0, 0, 1, 0, 0, 25, 100, 25}, PointsRow{"Linear90", 0, 90, 1, 0, 50, 50, 50, 0},
                  PointsRow{"Linear45", 0, 45, 1, 0, 25, 50, 75, 0},
                  PointsRow{"Linear180", 0, 180, 1, 0, 100, 25, 0, 25},
                  PointsRow{"Radial0", 1, 0, 1, 0, 50, 25, 100, 25},
                  PointsRow{"Diamond90", 4, 90, 1, 0, 50, 25, 50, 0},
                  PointsRow{"Scale05", 0, 0, 0.5, 0, 25, 25, 75, 25},
                  PointsRow{"OffsetX025", 0, 0, 1, 0.25, 25, 25, 125, 25},
                  PointsRow{"UnknownKind7", 7, 0, 1, 0, 50, 25, 100, 25}),
  [](const testing::TestParamInfo<PointsRow>& info) { return info.param.name; });

TEST(GradientGeometryTest, EmptyRectangleCopiesTheFlagsOnly)
{
  sGradientFill fill;
  fill.kind = 3;
  fill.opacity = 40;
  fill.reserved = 9;
  fill.reverse = true;
  fill.dither = false;
  for (const Rect& r : {Rect(10, 0, 10, 50), Rect(0, 20, 100, 10)}) {
    sGradientGeometry g;
    g.startX = g.startY = g.endX = g.endY = 5;
    gradientPoints(g, fill, r);
    EXPECT_EQ(g.startX, 0.0);
    EXPECT_EQ(g.startY, 0.0);
    EXPECT_EQ(g.endX, 0.0);
    EXPECT_EQ(g.endY, 0.0);
    EXPECT_EQ(g.kind, 3);
    EXPECT_EQ(g.opacity, 40);
    EXPECT_EQ(g.reserved, 9);
    EXPECT_TRUE(g.reverse);
    EXPECT_FALSE(g.dither);
  }
  // Offset Y moves the centre by rectangle heights; the offset leaves the
  // extent alone.
  fill = sGradientFill();
  fill.offsetY = -0.5;
  sGradientGeometry g;
  gradientPoints(g, fill, Rect(10, 10, 110, 60));
  EXPECT_DOUBLE_EQ(g.startX, 10.0);
  EXPECT_DOUBLE_EQ(g.startY, 10.0);
  EXPECT_DOUBLE_EQ(g.endX, 110.0);
}

}  // namespace file_GradientGeometryTest
