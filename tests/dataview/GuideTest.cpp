// The text form of a guide: formatting as 'g' with six significant digits,
// and reading with its rejections and the angle brought into [-180, 180].

#include "dataview/Guide.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <ostream>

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
