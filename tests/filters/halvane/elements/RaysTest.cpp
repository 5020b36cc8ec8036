#include "RenderHarness.h"

#include "datastorage/CpuSimdLevel.h"

#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "filters/halvane/elements/RaysElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace file_RaysTest {

using namespace HalvaneRenderTest;
using namespace Orbel::Document::Filters::ns_Halvane;
using Rect = Orbel::Detail::RectT<int>;
using Orbel::DAffineTransform;

namespace {

constexpr int kKind = 9;
constexpr double kTwoPi = 6.283185307179586;
// Agreement with the double reference in alpha and colour x alpha: about
// twice the worst case measured (9.0e-7 in colour x alpha, 4.9e-7 in alpha).
constexpr double kTolerance = 2e-6;

// The segment rule of the tile culling, in double precision.
bool meets(double cx, double cy, double ex, double ey, double x1, double y1, double x2, double y2) {
  const auto inside = [&](double x, double y) { return x1 <= x && x < x2 && y1 <= y && y < y2; };
  const bool ci = inside(cx, cy), ei = inside(ex, ey);
  if (!ci && ((ex < x1 && cx < x1) || (ex > x2 && cx > x2) || (ey < y1 && cy < y1) || (ey > y2 && cy > y2)))
    return false;
  if (ci && ei)
    return true;
  int hits = (ci || ei) ? 1 : 0;
  for (double X : {x1, x2})
    if ((cx < X) != (ex < X)) {
      const double y = cy + (X - cx) * (ey - cy) / (ex - cx);
      hits += y1 <= y && y <= y2;
    }
  for (double Y : {y1, y2})
    if ((cy < Y) != (ey < Y)) {
      const double x = cx + (Y - cy) * (ex - cx) / (ey - cy);
      hits += x1 <= x && x <= x2;
    }
  return hits >= 2;
}

// Per 64 x 64 tile the rays whose segment to the glow's reach meets the tile
// grown by the truncated glow width, then per pixel the glow of each in
// double precision.
ReferenceImage paintReference(const RenderHarness& h, const LightElement& e) {
  ReferenceImage ref(h.target->width(), h.target->height());
  const QVariantMap& p = e.params;
  const int RC = p["Ray Count"].toInt(), IC = p["Inner Count"].toInt();
  const double power = p["Aureole Power"].toDouble();
  const double L = h.unit() * 0.6000000238418579;
  const double aw = p["Aureole Width"].toInt() * 0.3 * L / 100.0, R = L + aw;
  const auto c = h.centre(e.position);
  const double step = kTwoPi / RC, sub = p["Ray Width"].toInt() / 100.0 * step / IC;
  const int m = int(aw); // one pixel per local unit
  for (int ty = 0; ty < ref.height; ty += 64)
    for (int tx = 0; tx < ref.width; tx += 64) {
      std::vector<std::pair<double, double>> rays;
      for (int i = 0; i < RC; ++i)
        for (int j = 0; j < IC; ++j) {
          // The directions are single-precision angles: a ray of the group at
          // 180 degrees points a hair upwards, and along a tile's grown edge
          // that decides whether the tile below lists it.
          const float theta = float(j) * float(sub) + float(i) * float(step);
          const double cosT = std::cos(theta), sinT = std::sin(theta);
          if (meets(c.x, c.y, c.x + R * cosT, c.y + R * sinT, tx - m, ty - m, tx + 64 + m, ty + 64 + m))
            rays.emplace_back(L * cosT, L * sinT);
        }
      for (int y = ty; y < std::min(ty + 64, ref.height); ++y)
        for (int x = tx; x < std::min(tx + 64, ref.width); ++x) {
          const double qx = x - c.x, qy = y - c.y, d = std::hypot(qx, qy);
          double v = 0.0;
          for (const auto& [rx, ry] : rays) {
            double dist;
            if (qx * rx + qy * ry <= 0)
              dist = d;
            else if ((qx - rx) * rx + (qy - ry) * ry >= 0)
              dist = std::hypot(qx - rx, qy - ry);
            else
              dist = std::fabs(ry * qx - rx * qy) / L;
            if (dist >= aw)
              continue;
            const double f = std::pow(dist / aw, power);
            const double smooth = 1 - 3 * f * f + 2 * f * f * f;
            if (smooth < 1e-4)
              continue;
            const double g = std::clamp(smooth * (1 - d / L) * e.brightness, 0.0, 1.0);
            v = (1 - g) * v + g;
          }
          if (v >= 1e-4)
            ref.blendNormal(x, y, v, h.glow(), h.heat(), e.opacity);
        }
    }
  return ref;
}

TEST(Rays, MatchesTheDoubleReferenceAndThreadsChangeNothing) {
  RenderHarness h;
  const LightElement e = h.addElement(kKind);
  ASSERT_TRUE(h.render(false));
  const FloatImage single = h.read();
  const ReferenceImage ref = paintReference(h, e);
  expectMatchesReference(QStringLiteral("Rays"), single, ref, kTolerance);
  ASSERT_NO_FATAL_FAILURE(expectThreadedSame([](RenderHarness& t) { t.addElement(kKind); }, single));

  // Nothing beyond L from the centre.
  const double L = h.unit() * 0.6000000238418579;
  for (int y = 0; y < 1000; y += 3)
    for (int x = 0; x < 1000; x += 3)
      if (std::hypot(x - 750.0, y - 500.0) > L + 1e-3) {
        ASSERT_EQ(single.a[single.index(x, y)], 0.0f) << x << "," << y;
      }
}

std::map<int, float>* g_values = nullptr;
void capture(ElementRenderContext*, int index, bool keepBase, float x) {
  EXPECT_FALSE(keepBase);
  (*g_values)[index] = x;
}

// A frame of unit 100 (L = 60) centred on pixel (32, 32) of a 64 x 64
// image; the values each pixel would be blended with.
struct CallResult {
  bool drew;
  std::map<int, float> values;
};
CallResult callRender(QVariantMap params, double brightness = 1.0, Rect tile = Rect(0, 0, 64, 64)) {
  ElementFrame frame;
  frame.imageSize = {64, 64};
  frame.unit = 100.0;
  frame.toLocal = DAffineTransform{1, 0, 0, 0, 1, 0, -32, -32, 1};
  frame.brightness = brightness;
  frame.blendFn = capture;
  ElementRenderContext ctx;
  ctx.frame = &frame;
  CallResult r;
  g_values = &r.values;
  r.drew = RenderRays(&tile, &ctx, &params);
  return r;
}

TEST(Rays, CentrePixelGetsEveryRay) {
  QVariantMap p = defaultParams(kKind);
  p["Ray Count"] = 2;
  p["Inner Count"] = 3;
  const CallResult r = callRender(p, 0.05);
  ASSERT_TRUE(r.drew);
  EXPECT_NEAR(r.values.at(32 * 64 + 32), 1.0 - std::pow(0.95, 6), 1e-6);
  // Brightness above 1: each ray gives 1.
  EXPECT_EQ(callRender(p, 3.0).values.at(32 * 64 + 32), 1.0f);
}

TEST(Rays, ZeroCountsAndWidthDrawNothing) {
  for (const char* key : {"Ray Count", "Inner Count", "Aureole Width"}) {
    QVariantMap p = defaultParams(kKind);
    p[key] = 0;
    const CallResult r = callRender(p);
    EXPECT_FALSE(r.drew) << key;
    EXPECT_TRUE(r.values.empty()) << key;
    p.remove(key); // a missing key reads as 0
    EXPECT_FALSE(callRender(p).drew) << key;
  }
  QVariantMap p = defaultParams(kKind);
  p["Ray Count"] = -4;
  EXPECT_FALSE(callRender(p).drew);
}

TEST(Rays, TileOutsideTheReachMakesNoCall) {
  // L = 60, aw = 20 x 18 / 100 = 3.6: a tile from 64 to the right starts at
  // local x 32, inside; one 100 pixels away is outside R = 63.6.
  const QVariantMap p = defaultParams(kKind);
  const CallResult far = callRender(p, 1.0, Rect(96, 0, 160, 64));
  EXPECT_FALSE(far.drew);
  EXPECT_TRUE(far.values.empty());
  EXPECT_TRUE(callRender(p, 1.0, Rect(64, 0, 128, 64)).drew);
}

TEST(Rays, ZeroRayWidthStacksTheRaysOfAGroup) {
  QVariantMap p = defaultParams(kKind);
  p["Ray Count"] = 1;
  p["Ray Width"] = 0;
  p["Inner Count"] = 1;
  const float one = callRender(p, 0.1).values.at(32 * 64 + 52); // on the ray at 20 of 60
  p["Inner Count"] = 3;
  const float three = callRender(p, 0.1).values.at(32 * 64 + 52);
  const double g = (1.0 - 20.0 / 60.0) * 0.1;
  EXPECT_NEAR(one, g, 1e-6);
  EXPECT_NEAR(three, 1.0 - std::pow(1.0 - g, 3), 1e-6);
}

TEST(Rays, PowerPathsAndAxisScales) {
  for (double power : {1.0, 2.0, 3.0, 4.0})
    EXPECT_EQ(AureolePower(power).n, int(power)) << power;
  EXPECT_EQ(AureolePower(1.9995).n, 2);
  EXPECT_FALSE(AureolePower(1.5).isInteger());
  EXPECT_FALSE(AureolePower(0.5).isInteger());
  for (float t : {0.1f, 0.5f, 0.9f}) {
    EXPECT_EQ(AureolePower(3.0).raise(t), t * (t * t));
    EXPECT_EQ(AureolePower(1.5).raise(t), powf(t, 1.5f));
  }

  DAffineTransform t;
  PrependRotate(t, 30.0);
  PrependScale(t, 2.0, 3.0);
  PrependTranslate(t, 5.0, 7.0); // the origin's move does not count
  float sx = 0, sy = 0;
  TransformAxisScales(t, &sx, &sy);
  EXPECT_FLOAT_EQ(sx, 2.0f);
  EXPECT_FLOAT_EQ(sy, 3.0f);
}

struct SegmentCase {
  const char* name;
  float cx, cy, ex, ey;
  bool meets;
};
void PrintTo(const SegmentCase& c, std::ostream* os) { *os << c.name; }

class RaySegment : public ::testing::TestWithParam<SegmentCase> {};

// Against the rectangle [0, 10) x [0, 10).
TEST_P(RaySegment, MeetsTheGrownTile) {
  const SegmentCase& c = GetParam();
  EXPECT_EQ(RaySegmentMeetsRect(c.cx, c.cy, c.ex, c.ey, 0, 0, 10, 10), c.meets);
  EXPECT_EQ(meets(c.cx, c.cy, c.ex, c.ey, 0, 0, 10, 10), c.meets);
}

INSTANTIATE_TEST_SUITE_P(
    Rays, RaySegment,
    ::testing::Values(SegmentCase{"BothInside", 2, 2, 8, 8, true},
                      SegmentCase{"CentreInsideTipOut", 5, 5, 50, 5, true},
                      SegmentCase{"TipInsideCentreOut", -20, 5, 5, 5, true},
                      SegmentCase{"Through", -5, 5, 15, 5, true},
                      SegmentCase{"Diagonal", -5, -5, 15, 15, true},
                      SegmentCase{"BothLeft", -5, 0, -1, 9, false},
                      SegmentCase{"BothBelow", 0, 11, 9, 30, false},
                      SegmentCase{"PassesTheCorner", -5, 9, 9, 25, false},
                      SegmentCase{"ShortOfTheTile", -30, 5, -1, 5, false}),
    [](const ::testing::TestParamInfo<SegmentCase>& info) { return std::string(info.param.name); });

// Where SSE2 is on, four pixels take the rays together: every pixel gets
// the bits of the pixel walk, over the integer power and powf's, the modes
// with and without a four-lane form, rays of no width, a turned and
// squeezed element and an opacity of 0 on a clear background.
TEST(Rays, PixelGroupsEqualTheScalarWalk) {
  struct Case {
    const char* name;
    double power;
    int blendMode;
    double opacity;
    float backgroundAlpha;
    int rayWidth;
  };
  const Case cases[] = {{"Default", 1.0, 1, 1.0, 0.5f, 60},   {"SquareScreen", 2.0, 4, 1.0, 0.5f, 60},
                        {"PowfPlus", 1.37, 2, 0.7, 0.5f, 60}, {"ShallowMultiply", 0.5, 3, 1.0, 0.5f, 100},
                        {"NoWidthLighten", 3.0, 6, 1.0, 0.5f, 0}, {"NoOpacityOnClear", 1.0, 1, 0.0, 0.0f, 60}};
  for (const Case& c : cases)
    ExpectGroupsEqualTheScalarWalk(c.name, c.backgroundAlpha, 5000u, [&](RenderHarness& h) -> LightElement& {
      LightElement& e = h.addElement(kKind);
      e.params["Aureole Power"] = c.power;
      e.params["Ray Width"] = c.rayWidth;
      e.angle = 20;
      e.scaleY = 0.7;
      e.brightness = 0.9;
      e.blendMode = c.blendMode;
      e.opacity = c.opacity;
      return e;
    });
}

TEST(Rays, StoredCountsAreCutToTheirMaximum) {
  EXPECT_EQ(RayGroupCount({{"Ray Count", 100000}}), 48);
  EXPECT_EQ(RayInnerCount({{"Inner Count", 100000}}), 24);
  EXPECT_EQ(RayGroupCount({{"Ray Count", -1}}), 0);
  RenderHarness stored, max;
  LightElement& a = stored.addElement(kKind);
  a.params["Ray Count"] = 100000;
  a.params["Inner Count"] = 100000;
  LightElement& b = max.addElement(kKind);
  b.params["Ray Count"] = 48;
  b.params["Inner Count"] = 24;
  ASSERT_TRUE(stored.render(true));
  ASSERT_TRUE(max.render(true));
  EXPECT_TRUE(stored.read() == max.read());
}

} // namespace

}  // namespace file_RaysTest
