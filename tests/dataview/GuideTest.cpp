// The text form of a guide: formatting as 'g' with six significant digits,
// and reading with its rejections and the angle brought into [-180, 180].

#include "dataview/Guide.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <ostream>

namespace file_GuideTest {

using Orbel::DataView::FormatGuide;
using Orbel::DataView::Guide;
using Orbel::DataView::ParseGuide;

namespace {

struct FormatRow
{
  const char* name;
  double x, y;
  float angle;
  const char* text;
};

void PrintTo(const FormatRow& row, std::ostream* os)
{
  *os << row.name;
}

class GuideFormat : public testing::TestWithParam<FormatRow>
{
};

TEST_P(GuideFormat, WritesEachNumberWithSixSignificantDigits)
{
  const FormatRow& row = GetParam();
  Guide g;
  g.x = row.x;
  g.y = row.y;
  g.angle = row.angle;
  g.sx1 = 99; // the segment is not part of the text
  EXPECT_EQ(FormatGuide(g), QString::fromLatin1(row.text));
}

INSTANTIATE_TEST_SUITE_P(Rows, GuideFormat,
                         testing::Values(FormatRow{"Integers", 10, 20, 90, "10:20:90"},
                                         FormatRow{"Fractions", 12.5, -0.25, -45.5f, "12.5:-0.25:-45.5"},
                                         FormatRow{"RoundedToSixDigits", 1234567, 0.1234567, 0, "1.23457e+06:0.123457:0"},
                                         // The float angle widened: 0.1f is 0.100000001490116.
                                         FormatRow{"FloatAngleWidened", 0, 0, 0.1f, "0:0:0.1"}),
                         [](const testing::TestParamInfo<FormatRow>& info) { return info.param.name; });

struct ParseRow
{
  const char* name;
  const char* text;
  bool ok;
  double x, y;
  float angle;
};

void PrintTo(const ParseRow& row, std::ostream* os)
{
  *os << row.name;
}

class GuideParse : public testing::TestWithParam<ParseRow>
{
};

TEST_P(GuideParse, ReadsThreeNumbersAndWrapsTheAngle)
{
  const ParseRow& row = GetParam();
  Guide g;
  g.x = g.y = 7;
  g.angle = 7;
  g.sx0 = 3;
  const bool ok = ParseGuide(g, QString::fromLatin1(row.text));
  EXPECT_EQ(ok, row.ok);
  EXPECT_EQ(g.sx0, 3); // the segment is never touched
  if (!row.ok)
    return;
  EXPECT_EQ(g.x, row.x);
  EXPECT_EQ(g.y, row.y);
  EXPECT_EQ(g.angle, row.angle);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GuideParse,
    testing::Values(ParseRow{"Vertical", "12.5:40:90", true, 12.5, 40, 90},
                    ParseRow{"AboveRangeOnce", "10:20:190", true, 10, 20, -170},
                    ParseRow{"AboveRangeTwice", "0:0:540", true, 0, 0, 180},
                    ParseRow{"BelowRange", "0:0:-200", true, 0, 0, 160},
                    ParseRow{"EdgeStays", "0:0:-180", true, 0, 0, -180},
                    ParseRow{"EmptyPartsSkipped", "1::2:3", true, 1, 2, 3},
                    ParseRow{"TwoNumbers", "1:2", false, 0, 0, 0},
                    ParseRow{"FourNumbers", "1:2:3:4", false, 0, 0, 0},
                    ParseRow{"NoColon", "abc", false, 0, 0, 0},
                    ParseRow{"NotANumber", "a:2:3", false, 0, 0, 0},
                    ParseRow{"InfiniteAngle", "0:0:inf", false, 0, 0, 0},
                    ParseRow{"NanPosition", "nan:0:0", false, 0, 0, 0},
                    ParseRow{"OverflowingAngle", "0:0:1e400", false, 0, 0, 0},
                    // Far angles come into range (they would never leave a
                    // float loop of 360 steps): 1e20 = 200 modulo 360.
                    ParseRow{"FarAngle", "0:0:1e20", true, 0, 0, float(std::fmod(1e20, 360.0) - 360.0)}),
    [](const testing::TestParamInfo<ParseRow>& info) { return info.param.name; });

TEST(GuideParse, StoresEachNumberAsItIsReadAndStopsAtTheFirstFailure)
{
  Guide g;
  g.x = g.y = 7;
  g.angle = 7;
  EXPECT_FALSE(ParseGuide(g, QStringLiteral("5:b:9")));
  EXPECT_EQ(g.x, 5);
  EXPECT_EQ(g.y, 0);
  EXPECT_EQ(g.angle, 7);
}

TEST(GuideFormat, ReadsBackWhatItWrites)
{
  Guide g;
  g.x = 321.25;
  g.y = -17;
  g.angle = 33.5f;
  Guide back;
  ASSERT_TRUE(ParseGuide(back, FormatGuide(g)));
  EXPECT_EQ(back.x, g.x);
  EXPECT_EQ(back.y, g.y);
  EXPECT_EQ(back.angle, g.angle);
}

} // namespace

namespace {

using Orbel::DPoint;
using Orbel::DataView::ClipGuide;
using Orbel::DataView::ClipSegment;
using Orbel::DataView::GuideSegment;
using Rect = Orbel::Detail::RectT<double>;

struct ClipRow
{
  const char* name;
  double x, y;
  float angle;
  GuideSegment expected;
};

void PrintTo(const ClipRow& row, std::ostream* os)
{
  *os << row.name;
}

class GuideClip : public testing::TestWithParam<ClipRow>
{
};

TEST_P(GuideClip, KeepsThePartInsideTheRectangle)
{
  const ClipRow& row = GetParam();
  Guide g;
  g.x = row.x;
  g.y = row.y;
  g.angle = row.angle;
  const GuideSegment s = ClipGuide(g, Rect(10, 20, 110, 220));
  EXPECT_NEAR(s.x0, row.expected.x0, 1e-9);
  EXPECT_NEAR(s.y0, row.expected.y0, 1e-9);
  EXPECT_NEAR(s.x1, row.expected.x1, 1e-9);
  EXPECT_NEAR(s.y1, row.expected.y1, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GuideClip,
    testing::Values(ClipRow{"VerticalOnTheLeftEdge", 10, 500, 90, {10, 20, 10, 220}},
                    ClipRow{"VerticalJustOutside", 9.999, 0, 90, {}},
                    ClipRow{"VerticalDownwards", 110, 0, -90, {110, 20, 110, 220}},
                    ClipRow{"HorizontalAt180LikeAt0", -400, 50, 180, {10, 50, 110, 50}},
                    ClipRow{"HorizontalAtMinus180", 0, 220, -180, {10, 220, 110, 220}},
                    ClipRow{"HorizontalBelow", 0, 220.001f, 0, {}},
                    // y = x + 60 enters at the left edge and leaves at the right.
                    ClipRow{"ObliqueThroughTheCentre", 60, 120, 45, {10, 70, 110, 170}},
                    // The same line from a point more than a diagonal away.
                    ClipRow{"ObliqueFromFarAway", 500, 560, 45, {}}),
    [](const testing::TestParamInfo<ClipRow>& info) { return info.param.name; });

TEST(GuideClipSegment, EdgesAreInsideAndFlatSegmentsOutsideAreRejected)
{
  const Rect r(0, 0, 10, 10);
  // Across the rectangle: cut at both edges.
  DPoint a{-5, 5}, b{15, 5};
  ASSERT_TRUE(ClipSegment(a, b, r));
  EXPECT_DOUBLE_EQ(a.x, 0);
  EXPECT_DOUBLE_EQ(b.x, 10);
  // Touching a corner only.
  DPoint c{-5, -5}, d{0, 0};
  ASSERT_TRUE(ClipSegment(c, d, r));
  EXPECT_DOUBLE_EQ(c.x, 0);
  EXPECT_DOUBLE_EQ(c.y, 0);
  // A vertical segment on the left of the rectangle: rejected, untouched.
  DPoint e{-0.5, -3}, f{-0.5, 30};
  EXPECT_FALSE(ClipSegment(e, f, r));
  EXPECT_EQ(e.y, -3);
  EXPECT_EQ(f.y, 30);
  // Diagonal passing beside the rectangle.
  DPoint g{11, -5}, h{20, 3};
  EXPECT_FALSE(ClipSegment(g, h, r));
  EXPECT_EQ(g.x, 11);
  // Wholly inside: unchanged.
  DPoint i{2, 3}, j{4, 8};
  ASSERT_TRUE(ClipSegment(i, j, r));
  EXPECT_EQ(i.x, 2);
  EXPECT_EQ(j.y, 8);
}

} // namespace

}  // namespace file_GuideTest
