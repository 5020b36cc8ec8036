#include "worker/MeasureUnits.h"

#include <gtest/gtest.h>

namespace file_MeasureUnitsTest {

using namespace Orbel;
using U = MeasureUnits;

TEST(MeasureUnits, Table)
{
  struct Row { const char* shortName; const char* name; double mm; int decimals; double step; };
  const Row rows[] = {
      {"px", "pixels", 0, 0, 1},     {"in", "inches", 25.4, 3, 0.05},     {"mm", "mm", 1, 1, 1},
      {"cm", "cm", 10, 2, 0.1},      {"pt", "points", 0.35277, 3, 1},     {"pc", "picas", 4.23333, 3, 1},
      {"pr", "percent", 0, 0, 1},
  };
  for (int i = 0; i < U::Count; ++i) {
    const U::Unit* u = U::unitAt(i);
    ASSERT_NE(u, nullptr);
    EXPECT_STREQ(u->shortName, rows[i].shortName);
    EXPECT_STREQ(u->name, rows[i].name);
    EXPECT_EQ(u->millimetres, rows[i].mm) << i;
    EXPECT_EQ(u->decimals, rows[i].decimals) << i;
    EXPECT_EQ(u->step, rows[i].step) << i;
    EXPECT_EQ(U::unitName(i), QString::fromLatin1(rows[i].name));
  }
  EXPECT_EQ(U::unitAt(7), nullptr);
  EXPECT_TRUE(U::unitName(7).isEmpty());
  EXPECT_TRUE(U::unitName(-1).isEmpty());
  EXPECT_EQ(U::shortName(QStringLiteral("pr")), "%");
  EXPECT_EQ(U::shortName(QStringLiteral("px")), "px");
  EXPECT_EQ(U::shortName(QStringLiteral("cm")), "cm");
}

TEST(MeasureUnits, Conversions)
{
  struct Row
  {
    const char* name;
    U::Index from, to;
    int reference;
    double value, dpi, expected;
    bool exact; // rounded results are exact; others within 1e-9
  };
  const Row rows[] = {
      {"inch to pixels", U::Inches, U::Pixels, 0, 1, 72, 72, false},
      {"pixels to inches, three places", U::Pixels, U::Inches, 0, 100, 72, 1.389, true},
      {"pixels to mm, one place", U::Pixels, U::Millimetres, 0, 100, 72, 35.3, true},
      {"pixels to cm, two places", U::Pixels, U::Centimetres, 0, 100, 72, 3.53, true},
      {"negative values round away from zero", U::Pixels, U::Inches, 0, -100, 72, -1.389, true},
      {"inch to points uses the stored millimetres", U::Inches, U::Points, 0, 1, 72, 72.002, true},
      {"points to picas", U::Points, U::Picas, 0, 12, 72, 1.0, true},
      {"mm to pixels, not rounded", U::Millimetres, U::Pixels, 0, 10, 300, 10 * 300 / 25.4, false},
      {"percent of the reference in pixels", U::Percent, U::Pixels, 300, 50, 72, 150, false},
      {"percent to mm", U::Percent, U::Millimetres, 300, 50, 72, 52.9, true},
      {"tiny percent is nothing (pixels)", U::Percent, U::Pixels, 300, 0.0000001, 72, 0, true},
      {"tiny percent is nothing (inches)", U::Percent, U::Inches, 300, -0.0000001, 72, 0, true},
      {"pixels to percent, not rounded", U::Pixels, U::Percent, 300, 10, 72, 10.0 / 3, false},
      {"inches to percent", U::Inches, U::Percent, 144, 1, 72, 50, false},
      {"to percent of nothing", U::Pixels, U::Percent, 0, 10, 72, 0, true},
      {"same unit is unchanged, not rounded", U::Inches, U::Inches, 0, 1.23456, 72, 1.23456, true},
      {"cm to mm", U::Centimetres, U::Millimetres, 0, 2.54, 96, 25.4, true},
  };
  for (const Row& r : rows) {
    const double got = U::convert(U::unit(r.from), U::unit(r.to), r.reference, r.value, r.dpi);
    if (r.exact) {
      EXPECT_DOUBLE_EQ(got, r.expected) << r.name;
    } else {
      EXPECT_NEAR(got, r.expected, 1e-9) << r.name;
    }
  }
}

}  // namespace file_MeasureUnitsTest
