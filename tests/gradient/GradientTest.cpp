// The gradient model and its editing rules, against values worked out from
// the definitions.

#include "gradient/Gradient.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>

namespace file_GradientTest {

using namespace Orbel::DataStorage;

namespace {

sGradientStop stopAt(float position, int opacity, float grey, bool hasColor = true, bool hasOpacity = true)
{
  sGradientStop stop;
  stop.position = position;
  stop.opacity = opacity;
  stop.hasColor = hasColor;
  stop.hasOpacity = hasOpacity;
  stop.color.values[0] = stop.color.values[1] = stop.color.values[2] = grey;
  return stop;
}

sGradient gradientOf(std::initializer_list<sGradientStop> stops, int smoothness = 100)
{
  sGradient g;
  g.stops = stops;
  g.smoothness = smoothness;
  return g;
}

} // namespace

TEST(GradientTest, DefaultGradient)
{
  const sGradient g;
  ASSERT_EQ(g.stops.size(), 2u);
  EXPECT_EQ(g.smoothness, 100);
  for (int i = 0; i < 2; ++i) {
    const sGradientStop& s = g.stops[i];
    EXPECT_EQ(s.position, float(i));
    EXPECT_TRUE(s.hasColor);
    EXPECT_TRUE(s.hasOpacity);
    EXPECT_EQ(s.opacity, 100);
    EXPECT_EQ(s.color.colorModel, ColorModelRGB);
    EXPECT_FALSE(s.color.profile);
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(s.color.values[c], float(i));
    EXPECT_EQ(s.color.values[3], 1.0f);
  }
  EXPECT_TRUE(g.allStopsHaveColor());
  EXPECT_TRUE(g.allStopsHaveOpacity());
}

TEST(GradientTest, FlagQueries)
{
  sGradient g;
  g.stops.clear();
  EXPECT_TRUE(g.allStopsHaveColor());
  EXPECT_TRUE(g.allStopsHaveOpacity());
  g = sGradient();
  g.stops[1].hasOpacity = false;
  EXPECT_FALSE(g.allStopsHaveOpacity());
  EXPECT_TRUE(g.allStopsHaveColor());
  g.stops[0].hasColor = false;
  EXPECT_FALSE(g.allStopsHaveColor());
}

TEST(GradientTest, Equality)
{
  const sGradient a;
  sGradient b;
  EXPECT_TRUE(a.isEqual(b));
  b.stops[0].position = 1e-6f;
  EXPECT_TRUE(a.isEqual(b));
  b.stops[0].position = 1.1e-6f;
  EXPECT_FALSE(a.isEqual(b));
  b = a;
  b.stops[0].position = std::nanf("");
  EXPECT_FALSE(a.isEqual(b));
  b = a;
  b.stops[0].color.values[3] = 0.5f;
  EXPECT_FALSE(a.isEqual(b));
  b = a;
  b.smoothness = 99;
  EXPECT_FALSE(a.isEqual(b));
  b = a;
  b.stops[1].opacity = 99;
  EXPECT_FALSE(a.isEqual(b));
  b = a;
  b.stops[1].hasColor = false;
  EXPECT_FALSE(a.isEqual(b));
  b = a;
  b.stops.pop_back();
  EXPECT_FALSE(a.isEqual(b));
}

TEST(GradientTest, CopyOutlivesSourceAndSharesProfiles)
{
  auto profile = DefaultProfile(ColorModelRGB);
  ASSERT_TRUE(profile);
  const int before = profile->refCount();
  sGradient* source = new sGradient;
  source->stops[0].color.profile = profile;
  sGradient copy(*source);
  EXPECT_EQ(profile->refCount(), before + 2);
  delete source;
  EXPECT_EQ(profile->refCount(), before + 1);
  EXPECT_EQ(copy.stops[0].color.profile, profile);
  EXPECT_TRUE(copy.isEqual(copy));
  copy = copy;
  EXPECT_EQ(copy.stops.size(), 2u);

  sGradientStop a = stopAt(0.2f, 10, 0.1f, true, false);
  sGradientStop b = stopAt(0.7f, 90, 0.9f, false, true);
  swapGradientStops(a, b);
  EXPECT_EQ(a.position, 0.7f);
  EXPECT_EQ(a.opacity, 90);
  EXPECT_FALSE(a.hasColor);
  EXPECT_TRUE(a.hasOpacity);
  EXPECT_EQ(a.color.values[0], 0.9f);
  EXPECT_EQ(b.color.values[0], 0.1f);
}

TEST(GradientTest, InsertStop)
{
  sGradient g;
  EXPECT_EQ(g.insertStopAt(0.25f), 1);
  ASSERT_EQ(g.stops.size(), 3u);
  const sGradientStop& s = g.stops[1];
  EXPECT_EQ(s.position, 0.25f);
  EXPECT_TRUE(s.hasColor && s.hasOpacity);
  EXPECT_EQ(s.opacity, 100);
  for (int c = 0; c < 3; ++c)
    EXPECT_EQ(s.color.values[c], 0.25f);
  EXPECT_EQ(s.color.values[3], 1.0f);

  for (float x : {1.0f, 1.5f, -0.1f, std::nanf("")}) {
    sGradient d;
    EXPECT_EQ(d.insertStopAt(x), -1) << x;
    EXPECT_TRUE(d.isEqual(sGradient())) << x;
  }
  sGradient empty;
  empty.stops.clear();
  EXPECT_EQ(empty.insertStopAt(0.5f), -1);

  // At the first stop's position: a copy of it after it.
  sGradient z;
  z.stops[0].opacity = 30;
  EXPECT_EQ(z.insertStopAt(0.0f), 1);
  EXPECT_EQ(z.stops[1].opacity, 30);
  EXPECT_EQ(z.stops[1].color.values[0], 0.0f);

  // 49.5 truncated, without smoothing.
  sGradient o = gradientOf({stopAt(0, 0, 0), stopAt(1, 99, 1)});
  EXPECT_EQ(o.insertStopAt(0.5f), 1);
  EXPECT_EQ(o.stops[1].opacity, 49);
}

TEST(GradientTest, ResortAddRemove)
{
  sGradient g = gradientOf({stopAt(0, 100, 0), stopAt(0.3f, 40, 0.3f, true, true), stopAt(0.6f, 100, 0.6f),
                            stopAt(1, 100, 1)});
  g.stops[1].position = 0.8f;
  EXPECT_EQ(g.resortStop(1), 2);
  const float order[4] = {0.0f, 0.6f, 0.8f, 1.0f};
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(g.stops[i].position, order[i]);
  EXPECT_EQ(g.stops[2].opacity, 40);
  EXPECT_EQ(g.stops[2].color.values[0], 0.3f);
  // Back to the front, and one in place.
  g.stops[2].position = -1.0f;
  EXPECT_EQ(g.resortStop(2), 0);
  EXPECT_EQ(g.resortStop(1), 1);

  // An equal position never passes: the added stop rests after them.
  sGradient d;
  EXPECT_EQ(d.addStop(stopAt(0.5f, 100, 0.5f)), 1);
  EXPECT_EQ(d.addStop(stopAt(0.5f, 50, 0.5f)), 2);
  EXPECT_EQ(d.stops[2].opacity, 50);

  sGradient r = d;
  r.removeStop(0);
  r.removeStop(3);
  r.removeStop(-1);
  r.removeStop(9);
  EXPECT_TRUE(r.isEqual(d));
  r.removeStop(1);
  r.removeStop(1);
  EXPECT_TRUE(r.isEqual(sGradient()));
}

struct AutoRow
{
  const char* name;
  float position;
  int smoothness;
  int opacity;
};

class GradientAutoOpacity : public testing::TestWithParam<AutoRow>
{
};

TEST_P(GradientAutoOpacity, SmoothedAndTruncated)
{
  const AutoRow row = GetParam();
  sGradient g = gradientOf({stopAt(0, 0, 0), stopAt(row.position, 77, 0.9f, false, false), stopAt(1, 100, 1)},
                           row.smoothness);
  g.recomputeAutoStops();
  EXPECT_EQ(g.stops[1].opacity, row.opacity);
  // The colour takes the plain fraction at any smoothness.
  EXPECT_EQ(g.stops[1].color.values[0], row.position);
  // The same through resortStop of a stop already in order.
  g.stops[1].opacity = 77;
  EXPECT_EQ(g.resortStop(1), 1);
  EXPECT_EQ(g.stops[1].opacity, row.opacity);
}

INSTANTIATE_TEST_SUITE_P(Rows, GradientAutoOpacity,
                         testing::Values(AutoRow{"Quarter_Smooth0", 0.25f, 0, 25},
                                         AutoRow{"Quarter_Smooth50", 0.25f, 50, 20},
                                         AutoRow{"Quarter_Smooth100", 0.25f, 100, 15},
                                         AutoRow{"Half_Smooth0", 0.5f, 0, 50},
                                         AutoRow{"Half_Smooth100", 0.5f, 100, 50}),
                         [](const testing::TestParamInfo<AutoRow>& info) { return info.param.name; });

TEST(GradientTest, AutomaticStopsTakeTheNearestDefiningStops)
{
  // Stops 1 and 2 are automatic: both take their values from 0 and 3, never
  // from each other; an automatic end still serves.
  sGradient g = gradientOf({stopAt(0, 0, 0.0f), stopAt(0.25f, 5, 0.9f, false, false),
                            stopAt(0.5f, 5, 0.9f, false, false), stopAt(1, 100, 1.0f, false, false)},
                           0);
  g.recomputeAutoStops();
  EXPECT_EQ(g.stops[1].opacity, 25);
  EXPECT_EQ(g.stops[2].opacity, 50);
  EXPECT_EQ(g.stops[1].color.values[1], 0.25f);
  EXPECT_EQ(g.stops[2].color.values[1], 0.5f);

  // An opacity-only stop between colour stops is skipped for colours.
  sGradient o = gradientOf({stopAt(0, 100, 0), stopAt(0.5f, 0, 0.9f, false, true),
                            stopAt(0.75f, 7, 0.2f, false, false), stopAt(1, 100, 1)},
                           0);
  o.recomputeAutoStops();
  EXPECT_EQ(o.stops[2].color.values[0], 0.75f);
  EXPECT_EQ(o.stops[2].opacity, 50);
  EXPECT_EQ(o.stops[1].opacity, 0);
}

TEST(GradientTest, BracketingStopsAtOnePositionGiveTheNearerSource)
{
  // 0/0: every stop at 0.5; the automatic ones take the nearer source.
  sGradient g = gradientOf({stopAt(0, 0, 0), stopAt(0.5f, 20, 0.2f), stopAt(0.5f, 99, 0.7f, false, false),
                            stopAt(0.5f, 99, 0.7f, false, false), stopAt(0.5f, 60, 0.6f), stopAt(1, 100, 1)});
  g.recomputeAutoStops();
  EXPECT_EQ(g.stops[2].opacity, 20);
  EXPECT_EQ(g.stops[2].color.values[0], 0.2f);
  EXPECT_EQ(g.stops[3].opacity, 60);
  EXPECT_EQ(g.stops[3].color.values[0], 0.6f);
  for (const sGradientStop& s : g.stops) {
    EXPECT_TRUE(std::isfinite(s.color.values[0]));
    EXPECT_GE(s.opacity, 0);
    EXPECT_LE(s.opacity, 100);
  }
}

TEST(GradientTest, InterpolateAndSmoothStep)
{
  EXPECT_EQ(smoothStep(0.25f), 0.15625f);
  EXPECT_EQ(smoothStep(0.0f), 0.0f);
  EXPECT_EQ(smoothStep(0.5f), 0.5f);
  EXPECT_EQ(smoothStep(1.0f), 1.0f);
  EXPECT_EQ(smoothStep(2.0f), -4.0f); // not clamped

  ColorExchange a(QColor(0, 0, 0, 255));
  ColorExchange b(QColor(255, 255, 255, 0));
  const ColorExchange m = interpolateStopColor(a, b, 0.25f);
  EXPECT_EQ(m.colorModel, ColorModelRGB);
  EXPECT_EQ(m.values[0], 0.25f);
  EXPECT_EQ(m.values[3], 0.75f);
  const ColorExchange x = interpolateStopColor(a, b, 2.0f);
  EXPECT_EQ(x.values[0], 2.0f); // extrapolates

  // b converted into a's model first: white is gray 1.
  ColorExchange gray(ColorModelGray);
  gray.values[0] = 0.5f;
  gray.values[1] = 1.0f;
  const ColorExchange gm = interpolateStopColor(gray, b, 0.5f);
  EXPECT_EQ(gm.colorModel, ColorModelGray);
  EXPECT_EQ(gm.values[0], 0.75f);
  EXPECT_EQ(gm.values[1], 0.5f);
}

}  // namespace file_GradientTest
