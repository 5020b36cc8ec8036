#include "RenderHarness.h"

#include "datastorage/CpuSimdLevel.h"
#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/SphereElements.h"
#include "worker/RectList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace file_SphereElementsTest {

using namespace HalvaneRenderTest;
using namespace Orbel::Document::Filters::ns_Halvane;
using Rect = Orbel::Detail::RectT<int>;

namespace {

constexpr double kPi = 3.141592653589793;

// Pixel-by-pixel agreement with the double reference in alpha and in
// colour x alpha: twice the worst case measured (1.05e-6, the Ring's
// colour x alpha; Blob 4.3e-7, Polygon 5.2e-7).
constexpr double kTolerance = 2e-6;

// Distance from (u, v) to the regular n-gon of corner radius R (corners at
// angles 2 pi i / n), 0 inside: the nearest of its sides as segments.
double polygonDistance(double u, double v, int n, double R) {
  bool inside = true;
  double best = 1e300;
  for (int i = 0; i < n; ++i) {
    const double ax = R * std::cos(2 * kPi * i / n), ay = R * std::sin(2 * kPi * i / n);
    const double bx = R * std::cos(2 * kPi * (i + 1) / n), by = R * std::sin(2 * kPi * (i + 1) / n);
    const double ex = bx - ax, ey = by - ay;
    const double t = std::min(1.0, std::max(0.0, ((u - ax) * ex + (v - ay) * ey) / (ex * ex + ey * ey)));
    best = std::min(best, std::hypot(u - ax - t * ex, v - ay - t * ey));
    if ((u - ax) * ey - (v - ay) * ex > 0) // right of a counter-clockwise side
      inside = false;
  }
  return inside ? 0.0 : best;
}

// One round kind as its formulas define it: the distance outside the core
// (<= 0 inside) in the element's local frame, the aureole width and power.
struct RoundKind {
  const char* name;
  int kind;
  double auWidth, power;
  std::function<double(double u, double v, double R0)> coreDistance;
};

void PrintTo(const RoundKind& k, std::ostream* os) { *os << k.name; }

const std::vector<RoundKind>& roundKinds() {
  static const std::vector<RoundKind> kinds = {
      {"Blob", 0, 70, 1.5, [](double u, double v, double R0) { return std::hypot(u, v) - R0; }},
      {"Ring", 1, 20, 2.0,
       [](double u, double v, double R0) { return std::fabs(std::hypot(u, v) - R0) - R0 / 100; }},
      {"Polygon", 2, 60, 2.5,
       [](double u, double v, double R0) { return polygonDistance(u, v, 6, R0); }},
  };
  return kinds;
}

ReferenceImage paintReference(const RenderHarness& h, const RoundKind& k) {
  ReferenceImage ref(h.target->width(), h.target->height());
  const auto c = h.centre(1.0);
  const double R0 = h.unit() / 2, S = k.auWidth * R0 / 100;
  for (int y = 0; y < ref.height; ++y)
    for (int x = 0; x < ref.width; ++x) {
      const double e = k.coreDistance(x - c.x, y - c.y, R0);
      const double value = e <= 0 ? 1.0 : std::exp(-std::pow(e / S, k.power));
      if (value >= 1e-4)
        ref.blendNormal(x, y, value, h.glow(), h.heat(), 1.0);
    }
  return ref;
}

class RoundKindRender : public ::testing::TestWithParam<RoundKind> {};

TEST_P(RoundKindRender, MatchesTheDoubleReferenceAndThreadsChangeNothing) {
  const RoundKind& k = GetParam();
  RenderHarness h;
  h.addElement(k.kind);
  Orbel::RectList changed;
  ASSERT_TRUE(h.render(false, &changed));
  EXPECT_EQ(changed.bounds(), Rect(0, 0, 1000, 1000));
  const FloatImage single = h.read();
  const ReferenceImage ref = paintReference(h, k);
  expectMatchesReference(QString::fromLatin1(k.name), single, ref, kTolerance);
  expectThreadedSame([&k](RenderHarness& t) { t.addElement(k.kind); }, single);
}

INSTANTIATE_TEST_SUITE_P(SphereElements, RoundKindRender, ::testing::ValuesIn(roundKinds()),
                         [](const ::testing::TestParamInfo<RoundKind>& info) {
                           return std::string(info.param.name);
                         });

TEST(SphereElements, HarnessSizes) {
  RenderHarness h;
  EXPECT_NEAR(h.unit(), 353.55339, 1e-5);
  EXPECT_NEAR(h.unit() / 2, 176.7767, 1e-4);
  EXPECT_NEAR(70 * (h.unit() / 2) / 100, 123.74369, 1e-5);
  EXPECT_EQ(h.centre(1.0), (Orbel::Detail::PointT<double>(750, 500)));
}

TEST(SphereElements, BlobCoreIsTheHeatColourAndTheAureoleEndsAtTheCut) {
  RenderHarness h;
  h.addElement(0);
  ASSERT_TRUE(h.render(false));
  const FloatImage img = h.read();
  const double R0 = h.unit() / 2;
  int core = 0;
  for (int y = 300; y < 700; ++y)
    for (int x = 550; x < 950; ++x)
      if (std::hypot(x - 750.0, y - 500.0) < R0 - 1e-3) {
        const size_t i = img.index(x, y);
        ASSERT_EQ(img.r[i], 1.0f);
        ASSERT_EQ(img.g[i], 1.0f);
        ASSERT_EQ(img.b[i], 1.0f);
        ASSERT_EQ(img.a[i], 1.0f);
        ++core;
      }
  EXPECT_GT(core, 97000);
  // Leftwards the falloff drops below 1e-4 about 543.7 px beyond the core.
  EXPECT_GT(img.a[img.index(31, 500)], 0.0f);
  EXPECT_LT(img.a[img.index(31, 500)], 2e-4f);
  EXPECT_EQ(img.a[img.index(29, 500)], 0.0f);
}

TEST(SphereElements, RingBandAndEmptyCentre) {
  RenderHarness h;
  h.addElement(1);
  ASSERT_TRUE(h.render(false));
  const FloatImage img = h.read();
  // Band R0 +- R0 / 100 = 175.0089 .. 178.5445 from the centre.
  for (int x : {750 + 176, 750 + 177, 750 + 178, 750 - 176, 750 - 178})
    EXPECT_EQ(img.a[img.index(x, 500)], 1.0f) << x;
  EXPECT_LT(img.a[img.index(750 + 179, 500)], 1.0f);
  EXPECT_LT(img.a[img.index(750 + 174, 500)], 1.0f);
  // The falloff at (R0 - W) / S is below the cut: the centre stays empty.
  EXPECT_EQ(img.a[img.index(750, 500)], 0.0f);
}

TEST(SphereElements, PolygonCornersAreRoundAndSidesStraight) {
  RenderHarness h;
  h.addElement(2);
  ASSERT_TRUE(h.render(false));
  const FloatImage img = h.read();
  const double R0 = h.unit() / 2, S = 60 * R0 / 100;
  // On the +x axis beyond the corner: the distance to the corner.
  const double e = 187.0 - R0;
  EXPECT_NEAR(e, 10.2233, 1e-4);
  EXPECT_NEAR(img.a[img.index(937, 500)], std::exp(-std::pow(e / S, 2.5)), 1e-6);
  // Below the centre the side lies at R0 sin 60 = 153.0931.
  EXPECT_EQ(img.a[img.index(750, 653)], 1.0f);
  EXPECT_EQ(img.r[img.index(750, 653)], 1.0f);
  const float outside = img.a[img.index(750, 654)];
  EXPECT_LT(outside, 1.0f);
  EXPECT_NEAR(outside, std::exp(-std::pow((154 - R0 * std::sin(kPi / 3)) / S, 2.5)), 1e-6);
}

namespace {

int g_blendCalls = 0;
void countingBlend(ElementRenderContext*, int, bool, float) { ++g_blendCalls; }

} // namespace

TEST(SphereElements, TileOutsideTheReachSquareMakesNoBlendCall) {
  RenderHarness h;
  h.addElement(2);
  std::vector<ElementFrame> frames;
  ASSERT_EQ(BuildElementFrames(h.effect, h.effect.elements, 1000, 1000, frames), 1);
  PrepareElementFrames(h.effect.elements, frames);
  frames[0].blendFn = countingBlend;
  ElementRenderContext ctx;
  ctx.frame = &frames[0];
  const QVariantMap& params = h.effect.elements[0].params;

  g_blendCalls = 0;
  const Rect far(0, 0, 64, 64); // local box x from -750 to -686, reach about 495
  EXPECT_FALSE(RenderPolygon(&far, &ctx, &params));
  EXPECT_EQ(g_blendCalls, 0);
  const Rect centre(704, 448, 768, 512);
  EXPECT_TRUE(RenderPolygon(&centre, &ctx, &params));
  EXPECT_EQ(g_blendCalls, 64 * 64);
  ReleaseElementFrames(frames);
}

TEST(SphereElements, SideCountsOutsideTheRange) {
  EXPECT_EQ(PolygonSideCount({{"Side Count", 0}}), 0);
  EXPECT_EQ(PolygonSideCount({}), 0);
  EXPECT_EQ(PolygonSideCount({{"Side Count", -3}}), 0);
  EXPECT_EQ(PolygonSideCount({{"Side Count", 1}}), 1);
  EXPECT_EQ(PolygonSideCount({{"Side Count", 10}}), 10);
  EXPECT_EQ(PolygonSideCount({{"Side Count", 50}}), 10);

  for (int sides : {0, -3}) {
    RenderHarness h;
    h.addElement(2).params["Side Count"] = sides;
    EXPECT_FALSE(h.render(false)) << sides;
    const FloatImage img = h.read();
    EXPECT_TRUE(std::all_of(img.a.begin(), img.a.end(), [](float a) { return a == 0.0f; })) << sides;
  }
  for (int sides : {1, 2}) {
    RenderHarness h;
    h.addElement(2).params["Side Count"] = sides;
    EXPECT_TRUE(h.render(true)) << sides;
  }
  RenderHarness big, ten;
  big.addElement(2).params["Side Count"] = 50;
  ten.addElement(2).params["Side Count"] = 10;
  ASSERT_TRUE(big.render(false));
  ASSERT_TRUE(ten.render(false));
  EXPECT_TRUE(big.read() == ten.read());
}

TEST(SphereElements, PolygonCornersStartOnTheLocalXAxis) {
  ElementFrame frame;
  frame.unit = 200.0;
  const QVariantMap params{{"Side Count", 4}};
  std::unique_ptr<s_prepareData> record(PreparePolygon(&frame, &params));
  const auto* polygon = dynamic_cast<const s_preparePolygon*>(record.get());
  ASSERT_NE(polygon, nullptr);
  ASSERT_EQ(polygon->vertexX.size(), 4u);
  const float step = static_cast<float>(2 * kPi / 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(polygon->vertexX[i], std::cos(static_cast<float>(i) * step) * 100.0f);
    EXPECT_EQ(polygon->vertexY[i], std::sin(static_cast<float>(i) * step) * 100.0f);
  }
  const QVariantMap none{{"Side Count", -1}};
  std::unique_ptr<s_prepareData> empty(PreparePolygon(&frame, &none));
  EXPECT_TRUE(dynamic_cast<const s_preparePolygon*>(empty.get())->vertexX.empty());
  EXPECT_EQ(PrepareBlob(&frame, &params), nullptr);
  EXPECT_EQ(PrepareRing(&frame, &params), nullptr);
}

// The four-pixel groups make the scalar walk's operations: with SSE2
// switched off each round kind renders the same bits, over a run whose rows
// end inside a group, for each way of taking the power (n + 1/2, whole,
// powf), polygons of several side counts and several blend formulas over a
// background.
TEST(SphereElements, PixelGroupsEqualTheScalarWalk) {
  struct Case {
    const char* name;
    int kind;
    double power;
    int blendMode;
    double opacity;
    float backgroundAlpha; // an element of opacity 0 on a clear background leaves nothing to divide by
    int sides = 0;         // a polygon's "Side Count", 0 for the default
  };
  const Case cases[] = {{"Blob", 0, 1.5, kBlendNormal, 1.0, 0.5f},
                        {"Ring", 1, 2.0, kBlendScreen, 1.0, 0.5f},
                        {"Polygon", 2, 2.5, kBlendNormal, 0.7, 0.5f},
                        {"BlobPowf", 0, 2.01, kBlendPlus, 1.0, 0.5f},
                        {"PolygonWhole", 2, 3.0, kBlendLighten, 1.0, 0.5f},
                        {"RingHalf", 1, 1.5, kBlendOverlay, 1.0, 0.5f},
                        {"BlobClear", 0, 1.5, kBlendNormal, 1.0, 0.0f},
                        {"BlobNoOpacityOnClear", 0, 1.5, kBlendNormal, 0.0, 0.0f},
                        {"TriangleScreen", 2, 1.5, kBlendScreen, 1.0, 0.5f, 3},
                        {"DecagonMultiply", 2, 2.0, kBlendMultiply, 0.8, 0.5f, 10}};
  for (const Case& c : cases)
    ExpectGroupsEqualTheScalarWalk(c.name, c.backgroundAlpha, 10000u, [&](RenderHarness& h) -> LightElement& {
      LightElement& e = h.addElement(c.kind);
      e.params["Aureole Power"] = c.power;
      if (c.sides != 0)
        e.params["Side Count"] = c.sides;
      e.blendMode = c.blendMode;
      e.opacity = c.opacity;
      return e;
    });
}

} // namespace

}  // namespace file_SphereElementsTest
