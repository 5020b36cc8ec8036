#include "LensTestSupport.h"
#include "RenderHarness.h"

#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "filters/halvane/elements/LensSpotElement.h"

#include <gtest/gtest.h>

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

namespace file_LensSpotTest {

using namespace HalvaneRenderTest;
using namespace Orbel::Document::Filters::ns_Halvane;
using Rect = Orbel::Detail::RectT<int>;
using Orbel::DAffineTransform;

namespace {

constexpr int kKind = 11;
// Agreement with the double reference in alpha and colour x alpha: twice
// the worst case measured (5.9e-6 in alpha, 3.7e-6 in colour x alpha; the
// rim's powers of 25 and the octagon's angle in single precision).
constexpr double kTolerance = 1.2e-5;

struct Spot {
  double cx, cy, r, strength;
  bool octagon;
  HueColour colour;
};

// The spots as their definition places them, from a replay of the draws.
std::vector<Spot> replaySpots(const RenderHarness& h, const LightElement& e, double* rotation) {
  const QVariantMap& p = e.params;
  const int N = p["Spot Count"].toInt();
  Replay rng(p["Seed"].toInt(), kKind);
  *rotation = rng.signedUnit() * kLensPi;
  const double base = h.unit() * (2 * p["Spot Size"].toInt() / 100.0) * 0.2;
  const double k = (1 - p["Density"].toInt() / 100.0) * 0.8 + 0.2;
  const double rc = -2 * p["RelContrast"].toInt() / 100.0;
  const double octLimit = N * p["Round Part"].toInt() / 100.0;
  const double growth[4] = {1.2, 1.6, 2.2, 3.0};
  std::vector<Spot> spots;
  for (int i = 0; i < N; ++i) {
    Spot s;
    const double sv = rng.signedUnit();
    const auto c = h.centre(e.position - (sv + 2) * sv * k);
    s.cx = c.x;
    s.cy = c.y;
    s.octagon = i < octLimit;
    double size = (rng.unit() * 0.2 + ((sv + 1) * 0.5 + 0.4)) * base;
    const int w = rng.next() % 5;
    if (w != 0 && rng.signedUnit() < sv)
      size *= growth[w - 1];
    s.r = size;
    s.colour = drawColour(rng);
    s.strength = std::exp((size / base - 0.4) * rc) * (rng.unit() * 0.5 + 0.5);
    spots.push_back(s);
  }
  return spots;
}

// The spot's value: body, dip, rim, edge; the single-precision dip and
// rim constants as given.
double spotValue(double d, double rr, double r, double E) {
  const auto g = [](double t) { return 3.3 * std::pow(t, 2.3) - 2.3 * std::pow(t, 3.3); };
  const double a = 0.75 * rr, b = 0.79 * rr, c = 0.85 * rr;
  if (d < a)
    return 1.2 - 0.20000004768371582 * g((a - d) / a);
  if (d < b)
    return 1 + 0.20000004768371582 * g((b - d) / (b - a));
  if (d < c)
    return 1.4 - 0.3999999761581421 * g((c - d) / (c - b));
  if (d < 2 * r)
    return 1.4 * edgeCurve((2 * r - d) / (2 * r - c), E);
  return 0;
}

// The distance to the octagon of corner radius r, corners at rot + z pi / 4:
// r cos(pi / 8) over the cosine of the angle from the nearest side's middle.
double octagonRadius(double angle, double rot, double r) {
  const double quarter = kLensPi / 4;
  const double offset = angle - rot - std::floor((angle - rot) / quarter) * quarter;
  return r * std::cos(kLensPi / 8) / std::cos(offset - kLensPi / 8);
}

ReferenceImage paintSpots(const RenderHarness& h, const LightElement& e) {
  ReferenceImage ref(h.target->width(), h.target->height());
  double rotation = 0;
  const std::vector<Spot> spots = replaySpots(h, e, &rotation);
  const double cf = e.params["Spot Chrome"].toInt() * 5 / 100.0;
  const double E = e.params["Spot Edge"].toInt();
  for (const Spot& s : spots) {
    const int x0 = std::max(0, int(s.cx - 2 * s.r) - 1), x1 = std::min(ref.width, int(s.cx + 2 * s.r) + 2);
    const int y0 = std::max(0, int(s.cy - 2 * s.r) - 1), y1 = std::min(ref.height, int(s.cy + 2 * s.r) + 2);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const double u = x - s.cx, v = y - s.cy, d = std::hypot(u, v);
        if (d >= 2 * s.r)
          continue;
        const double rr = s.octagon ? octagonRadius(std::atan2(v, u), rotation, s.r) : s.r;
        const double value = spotValue(d, rr, s.r, E);
        if (value < 1e-4)
          continue;
        const double hue = std::fmod(std::pow(d / rr, 3) * cf + s.colour.hue, 2 * kLensPi);
        ref.blendNormal(x, y, value * s.strength,
                        spectrum(hue, s.colour.saturation, s.colour.intensity), {}, e.opacity, true);
      }
  }
  return ref;
}

// The spots are drawn in order over each other per tile, and the reference
// blends them in the same order per pixel.
TEST(LensSpot, MatchesTheDoubleReferenceThreadedAndSeeded) {
  RenderHarness h;
  const LightElement e = h.addElement(kKind);
  ASSERT_TRUE(h.render(false));
  const FloatImage single = h.read();
  const ReferenceImage ref = paintSpots(h, e);
  expectMatchesReference(QStringLiteral("LensSpot"), single, ref, kTolerance);
  ASSERT_NO_FATAL_FAILURE(expectThreadedSame([](RenderHarness& t) { t.addElement(kKind); }, single));
  RenderHarness other;
  other.addElement(kKind).params["Seed"] = 1;
  ASSERT_TRUE(other.render(true));
  EXPECT_FALSE(other.read() == single);
}

ElementFrame spotFrame() {
  ElementFrame f;
  f.imageSize = {1000, 1000};
  f.unit = 353.5;
  f.focusX = f.focusY = 500;
  f.lightX = 750;
  f.lightY = 500;
  f.lineDX = 250;
  f.rootScaleX = f.rootScaleY = f.scaleX = f.scaleY = 1;
  f.toLocal = DAffineTransform{1, 0, 0, 0, 1, 0, -500, -500, 1};
  return f;
}

std::unique_ptr<s_prepareLensSpot> prepare(const QVariantMap& p, const ElementFrame& f = spotFrame()) {
  return std::unique_ptr<s_prepareLensSpot>(static_cast<s_prepareLensSpot*>(PrepareLensSpot(&f, &p)));
}

TEST(LensSpot, SeedZeroRotation) {
  ElementRng rng = ElementRng::forKind(0, kKind);
  EXPECT_EQ(rng.state(), 13u);
  for (int want : {81, 16376, 24096, 20348, 11872})
    EXPECT_EQ(rng.next(), want);
  EXPECT_EQ(prepare(defaultParams(kKind))->rotation, -3.1260605f);
}

TEST(LensSpot, RoundPartMakesTheFirstSpotsOctagons) {
  QVariantMap p = defaultParams(kKind);
  for (int part : {0, 50, 100}) {
    p["Round Part"] = part;
    const auto r = prepare(p);
    ASSERT_EQ(r->octagonal.size(), 15u);
    for (size_t i = 0; i < 15; ++i)
      EXPECT_EQ(r->octagonal[i], part == 100 || (part == 50 && i <= 7) ? 1 : 0) << part << " " << i;
  }
}

TEST(LensSpot, ColourRule) {
  for (float v : {0.0f, 0.3f, 1.0f}) {
    const LensColour grey = LensColourOfRgb(v, v, v);
    EXPECT_EQ(grey.hue, -2.0f);
  }
  // Pure red: hue 0, saturation 1 folded to 0.5, intensity 1/3 raised.
  const LensColour red = LensColourOfRgb(1, 0, 0);
  EXPECT_NEAR(red.hue, 0.0f, 1e-6f);
  EXPECT_EQ(red.saturation, 0.5f);
  EXPECT_NEAR(red.intensity, 1.0f / 3 + 0.5f, 1e-6f);
  const LensColour blue = LensColourOfRgb(0.1f, 0.2f, 0.9f); // B > G: the far half of the circle
  const double I = 1.2 / 3, Q = 2 * (0.01 + 0.64 + 0.49);
  EXPECT_NEAR(blue.hue, 2 * kLensPi - std::acos((0.2 - 1.1) / std::sqrt(Q)), 1e-6);
  EXPECT_NEAR(blue.saturation, 1 - 0.1 / I - 0.5, 1e-6);
  EXPECT_NEAR(blue.intensity, I + 0.5, 1e-6);
}

int g_calls = 0;
void countCalls(ElementRenderContext*, int, bool, float) { ++g_calls; }

TEST(LensSpot, NoSpotsAndFarTiles) {
  QVariantMap p = defaultParams(kKind);
  p["Spot Count"] = 0;
  EXPECT_TRUE(prepare(p)->radius.empty());
  RenderHarness none;
  none.addElement(kKind).params["Spot Count"] = 0;
  EXPECT_FALSE(none.render(false));

  ElementFrame frame = spotFrame();
  frame.blendFn = countCalls;
  const auto record = prepare(defaultParams(kKind), frame);
  frame.prepared = record.get();
  ElementRenderContext ctx;
  ctx.frame = &frame;
  g_calls = 0;
  const QVariantMap params = defaultParams(kKind);
  const Rect far(900, 900, 964, 964);
  EXPECT_FALSE(RenderLensSpot(&far, &ctx, &params));
  EXPECT_EQ(g_calls, 0);
}

TEST(LensSpot, OctagonShapesBodyAndRimButTheEdgeEndsOnTheCircle) {
  const float r = 40.0f;
  // Corners on the rotation's directions, sides' middles halfway between.
  EXPECT_NEAR(LensOctagonRadius({1, 0}, 0.0f, r), r, 1e-4);
  EXPECT_NEAR(LensOctagonRadius({std::cos(0.3f), std::sin(0.3f)}, 0.3f, r), r, 1e-4);
  for (double a : {kLensPi / 8, -kLensPi / 8, 3 * kLensPi / 8, 7 * kLensPi / 8, -5 * kLensPi / 8})
    EXPECT_NEAR(LensOctagonRadius({float(std::cos(a)), float(std::sin(a))}, 0.0f, r),
                r * std::cos(kLensPi / 8), 1e-4)
        << a;
  const float rr = r * float(std::cos(kLensPi / 8));
  // The rim peaks at 0.85 of the shape radius; the edge ends at 2r for both.
  EXPECT_NEAR(LensSpotValue(0.85f * rr, rr, r, 25, 26), 1.4f, 1e-5);
  EXPECT_NEAR(LensSpotValue(0.75f * rr, rr, r, 25, 26), 1.2f, 1e-5);
  EXPECT_NEAR(LensSpotValue(0.0f, rr, r, 25, 26), 1.0f, 1e-6);
  for (float shape : {r, rr}) {
    EXPECT_GT(LensSpotValue(2 * r - 0.5f, shape, r, 1, 2), 0.0f);
    EXPECT_LT(LensSpotValue(2 * r, shape, r, 1, 2), 0.0f);
  }
  // Between the two rims the disc is already past its peak.
  EXPECT_NEAR(LensSpotValue(0.85f * r, r, r, 25, 26), 1.4f, 1e-5);
  EXPECT_LT(LensSpotValue(0.85f * r, rr, r, 25, 26), 1.0f);
}

// The zone value of four pixels: each lane the scalar bits, for groups all
// in the body, all on the rim, all on the edge (the usual group, which
// leaves out the rim's power), across every zone, beyond 2r, at the zone
// borders, for a disc and an octagon radius and whole and broken edge
// exponents.
TEST(LensSpot, ZoneValueGroupsEqualTheScalar) {
  const auto bits = [](float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
  };
  const float r = 40.0f;
  const float rr = r * float(std::cos(kLensPi / 8));
  const float zw = rr * 0.05f;
  struct Group {
    const char* name;
    float d[4];
  };
  const Group groups[] = {
      {"body", {0.0f, 1.0f, 10.0f, 20.0f}},
      {"rim", {0.8f * rr, 0.82f * rr, 0.84f * rr, 0.849f * rr}},
      {"edge", {0.9f * rr, 40.0f, 60.0f, 79.9f}},
      {"mixed", {5.0f, 0.81f * rr, 50.0f, 90.0f}},
      {"borders", {zw * -5.0f + rr, zw * -4.2f + rr, zw * -3.0f + rr, 2 * r}},
      {"beyond", {80.0f, 100.0f, 1e30f, std::numeric_limits<float>::quiet_NaN()}},
  };
  for (float shape : {r, rr})
    for (float E : {25.0f, 1.0f, 64.0f, 2.5f}) {
      for (const Group& g : groups) {
        alignas(16) float got[4];
        _mm_store_ps(got, LensSpotValue4(_mm_loadu_ps(g.d), _mm_set1_ps(shape), r, E, E + 1.0f));
        for (int k = 0; k < 4; ++k)
          EXPECT_EQ(bits(got[k]), bits(LensSpotValue(g.d[k], shape, r, E, E + 1.0f)))
              << g.name << " lane " << k << " E " << E << " shape " << shape;
      }
    }
}

TEST(LensSpot, StoredCountIsCutToThirty) {
  QVariantMap p = defaultParams(kKind);
  p["Spot Count"] = 100000;
  EXPECT_EQ(prepare(p)->radius.size(), 30u);
  EXPECT_EQ(LensSpotCount(p), 30);
  RenderHarness many, max;
  many.addElement(kKind).params["Spot Count"] = 100000;
  max.addElement(kKind).params["Spot Count"] = 30;
  ASSERT_TRUE(many.render(true));
  ASSERT_TRUE(max.render(true));
  EXPECT_TRUE(many.read() == max.read());
}

} // namespace

namespace {

// The pixel loop's octagon (dot products with the sides' middles) against
// LensOctagonRadius (the arctangent and the sector's angle) all round,
// also right on the corners and the middles, for several turns.
TEST(LensSpot, OctagonWithoutTheArctangentAgreesAllRound) {
  const float r = 40.0f;
  for (float rot : {0.0f, 0.3f, -2.9f, 3.1415927f}) {
    const LensOctagon octagon(rot);
    double worst = 0.0;
    for (int i = 0; i < 20000; ++i) {
      const double a = rot + i * (2 * kLensPi / 20000) + (i % 7) * 1e-4;
      for (float dist : {0.5f, 17.0f, 79.9f}) {
        const Orbel::Detail::PointT<float> q(dist * float(std::cos(a)), dist * float(std::sin(a)));
        const float d = std::sqrt(q.x * q.x + q.y * q.y);
        const float want = LensOctagonRadius(q, rot, r);
        worst = std::max(worst, std::fabs(double(octagon.radius(q, d, r)) - want) / want);
      }
    }
    EXPECT_LE(worst, 5e-7) << rot;
    EXPECT_EQ(octagon.radius({0.0f, 0.0f}, 0.0f, r), r);
  }
}

} // namespace

}  // namespace file_LensSpotTest
