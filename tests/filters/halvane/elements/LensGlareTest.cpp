#include "LensTestSupport.h"
#include "RenderHarness.h"

#include "datastorage/CpuSimdLevel.h"
#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "filters/halvane/elements/LensGlareElements.h"
#include "filters/halvane/elements/LensHaloElement.h"
#include "filters/halvane/elements/LensSpotElement.h"
#include "filters/halvane/elements/RaysElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace file_LensGlareTest {

using namespace HalvaneRenderTest;
using namespace Orbel::Document::Filters::ns_Halvane;
using Rect = Orbel::Detail::RectT<int>;
using Orbel::DAffineTransform;

namespace {

constexpr int kBlick = 12, kEllipse = 13;
// Agreement with the double reference in alpha and colour x alpha: twice
// the worst case measured (glares 9.6e-6 where the edge exponent 12 meets
// the 1e-4 cut; ovals 2.6e-7).
constexpr double kTolerance = 2e-5;

struct Item {
  double along, aspect, r;
  HueColour colour;
};

// The items from a replay of the draws: 5 per glare, 6 per oval.
std::vector<Item> replayItems(int kind, const QVariantMap& p, double position, double unit) {
  const bool oval = kind == kEllipse;
  const int N = p[oval ? "Ellipse Count" : "Glare Count"].toInt();
  const double k = (1 - p["Density"].toInt() / 100.0) * 0.8 + 0.2;
  const double base = oval ? unit * 0.25 : unit * 0.10000000149011612;
  Replay rng(p["Seed"].toInt(), kind);
  std::vector<Item> items;
  for (int i = 0; i < N; ++i) {
    Item it;
    it.along = position - ((2 * i + 1 + rng.signedUnit()) * (2 * k / N) - 2 * k);
    it.aspect = oval ? rng.unit() * 0.5 + 0.5 : 1.0;
    it.r = (rng.unit() * 0.5 + 0.5) * base;
    it.colour = drawColour(rng);
    if (!oval) {
      if (it.colour.saturation > 0.25)
        it.colour.saturation -= 0.25;
      if (it.colour.intensity < 0.75)
        it.colour.intensity += 0.25;
    }
    items.push_back(it);
  }
  return items;
}

// Glares and ovals as defined, in each item's frame: moved along the light
// line, turned by the element's angle (plus the line's for ovals) and
// scaled by the element's scales (y times the aspect for ovals).
ReferenceImage paintItems(const RenderHarness& h, const LightElement& e) {
  ReferenceImage ref(h.target->width(), h.target->height());
  const bool oval = e.kind == kEllipse;
  const QVariantMap& p = e.params;
  const int CR = p[oval ? "Ellipse Chrome" : "Glare Chrome"].toInt();
  const int ED = p[oval ? "Ellipse Edge" : "Glare Edge"].toInt();
  const double E = oval ? ED / 10.0 : ED / 5.0;
  const double cf = oval ? CR / 200.0 : CR / 250.0;
  const auto focus = h.centre(0.0), light = h.centre(1.0);
  const double lineAngle = std::atan2(light.y - focus.y, light.x - focus.x);
  const double angle = e.angle * kLensPi / 180 + (oval ? lineAngle : 0.0);
  for (const Item& it : replayItems(e.kind, p, e.position, h.unit())) {
    const auto c = h.centre(it.along);
    const double sx = e.scaleX, sy = e.scaleY * it.aspect;
    for (int y = 0; y < ref.height; ++y)
      for (int x = 0; x < ref.width; ++x) {
        const double dx = x - c.x, dy = y - c.y;
        const double u = (dx * std::cos(angle) + dy * std::sin(angle)) / sx;
        const double v = (-dx * std::sin(angle) + dy * std::cos(angle)) / sy;
        const double d = std::hypot(u, v), r = it.r;
        if (d >= 3 * r)
          continue;
        double value;
        if (oval)
          value = edgeCurve((3 * r - d) / (3 * r), E);
        else if (d < r)
          value = 1 - 0.10000002384185791 * edgeCurve((r - d) / r, E);
        else
          value = (3 * r - d) / ((d - r) * E + 2 * r);
        if (value < 1e-4)
          continue;
        const double hue = CR == 0 ? it.colour.hue
                                   : std::fmod(std::pow(d / r, 3) * cf + it.colour.hue, 2 * kLensPi);
        ref.blendNormal(x, y, value, spectrum(hue, it.colour.saturation, it.colour.intensity), {},
                        e.opacity, true);
      }
  }
  return ref;
}

struct KindCase {
  const char* name;
  int kind;
  bool diagonalLine; // a light line at 45 degrees turns the ovals
};
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class LensItemsRender : public ::testing::TestWithParam<KindCase> {};

TEST_P(LensItemsRender, MatchesTheDoubleReferenceThreadedAndSeeded) {
  const KindCase& k = GetParam();
  const auto setUp = [&k](RenderHarness& h, int seed) {
    if (k.diagonalLine)
      h.effect.lightPos = {0.75, 0.75};
    h.addElement(k.kind).params["Seed"] = seed;
  };
  RenderHarness h;
  setUp(h, 0);
  ASSERT_TRUE(h.render(false));
  const FloatImage single = h.read();
  const ReferenceImage ref = paintItems(h, h.effect.elements[0]);
  expectMatchesReference(QString::fromLatin1(k.name), single, ref, kTolerance);

  RenderHarness threaded, other;
  setUp(threaded, 0);
  setUp(other, 1);
  ASSERT_TRUE(threaded.render(true));
  ASSERT_TRUE(other.render(true));
  EXPECT_TRUE(threaded.read() == single);
  EXPECT_FALSE(other.read() == single);
}

INSTANTIATE_TEST_SUITE_P(Lens, LensItemsRender,
                         ::testing::Values(KindCase{"LensBlick", kBlick, false},
                                           KindCase{"LensEllipse", kEllipse, false},
                                           KindCase{"LensEllipseDiagonal", kEllipse, true}),
                         [](const ::testing::TestParamInfo<KindCase>& info) {
                           return std::string(info.param.name);
                         });

ElementFrame lineFrame() {
  ElementFrame f;
  f.imageSize = {1000, 1000};
  f.unit = 353.5;
  f.focusX = f.focusY = 500;
  f.lineDX = 250;
  f.rootScaleX = f.rootScaleY = f.scaleX = f.scaleY = 1;
  f.toLocal = DAffineTransform{1, 0, 0, 0, 1, 0, -500, -500, 1};
  return f;
}

std::unique_ptr<s_prepareLensItems> prepare(int kind, const QVariantMap& p, const ElementFrame& f = lineFrame()) {
  return std::unique_ptr<s_prepareLensItems>(static_cast<s_prepareLensItems*>(
      kind == kBlick ? PrepareLensBlick(&f, &p) : PrepareLensEllipse(&f, &p)));
}

// Where an item's centre lies on the light line (0 the focus, 1 the light).
double alongOf(const DAffineTransform& toLocal) {
  return (InvertTransform(toLocal).map(0.0, 0.0).x - 500.0) / 250.0;
}

TEST(LensItems, ItemsLieInTheirStrata) {
  for (int kind : {kBlick, kEllipse}) {
    const char* count = kind == kBlick ? "Glare Count" : "Ellipse Count";
    QVariantMap p = defaultParams(kind);
    p[count] = 1;
    for (int seed = 0; seed < 40; ++seed) {
      p["Seed"] = seed;
      const double k = (1 - p["Density"].toInt() / 100.0) * 0.8 + 0.2; // 0.6
      const double along = alongOf(prepare(kind, p)->toLocal[0]);
      EXPECT_LE(std::fabs(along), 2 * k + 1e-6) << kind << " " << seed;
    }
    p[count] = 20;
    for (auto [density, k] : {std::pair<int, double>{100, 0.2}, {1, 0.992}}) {
      p["Density"] = density;
      const auto r = prepare(kind, p);
      double lo = 1e9, hi = -1e9;
      for (const DAffineTransform& t : r->toLocal) {
        lo = std::min(lo, alongOf(t));
        hi = std::max(hi, alongOf(t));
      }
      EXPECT_GE(lo, -2 * k - 1e-6) << density;
      EXPECT_LE(hi, 2 * k + 1e-6) << density;
      EXPECT_GT(hi - lo, 2 * k * 1.5) << density; // twenty strata fill the span
    }
  }
}

TEST(LensItems, GlareProfileIsOneAtTheRadius) {
  for (float r : {10.0f, 16.0f, 25.5f, 64.0f})
    for (float E : {1.0f, 12.0f, 20.0f}) {
      EXPECT_EQ(LensBlickProfile(r, r, E, E + 1), 1.0f) << r << " " << E;
      EXPECT_NEAR(LensBlickProfile(std::nextafter(r, 0.0f), r, E, E + 1), 1.0f, 1e-6f) << r;
      EXPECT_NEAR(LensBlickProfile(0.0f, r, E, E + 1), 0.9f, 1e-6f) << r;
      EXPECT_LT(LensBlickProfile(3 * r, r, E, E + 1), 0.0f);
    }
  EXPECT_NEAR(LensEllipseProfile(0.0f, 10.0f, 2, 3), 1.0f, 1e-6f);
  EXPECT_LT(LensEllipseProfile(30.0f, 10.0f, 2, 3), 0.0f);
}

TEST(LensItems, OvalAspectHalvesTheLocalYExtent) {
  const ElementFrame f = lineFrame();
  float sx1, sy1, sxHalf, syHalf;
  TransformAxisScales(InvertTransform(LensItemToLocal(f, 0.3, 20.0, 1.0)), &sx1, &sy1);
  TransformAxisScales(InvertTransform(LensItemToLocal(f, 0.3, 20.0, 0.5)), &sxHalf, &syHalf);
  EXPECT_FLOAT_EQ(sxHalf, sx1);
  EXPECT_FLOAT_EQ(syHalf, sy1 / 2);
}

std::vector<std::vector<float>> g_colours;
void captureColour(ElementRenderContext* ctx, int, bool keepBase, float) {
  EXPECT_TRUE(keepBase);
  g_colours.push_back({ctx->baseColour[0], ctx->baseColour[1], ctx->baseColour[2]});
}

TEST(LensItems, ChromeZeroColoursEachItemOnce) {
  for (int kind : {kBlick, kEllipse}) {
    QVariantMap p = defaultParams(kind);
    const char* chrome = kind == kBlick ? "Glare Chrome" : "Ellipse Chrome";
    for (int CR : {0, 60}) {
      p[chrome] = CR;
      ElementFrame frame = lineFrame();
      frame.blendFn = captureColour;
      const auto record = prepare(kind, p, frame);
      frame.prepared = record.get();
      ElementRenderContext ctx;
      ctx.frame = &frame;
      g_colours.clear();
      std::set<std::vector<float>> distinct;
      for (int ty = 384; ty < 640; ty += 64)
        for (int tx = 256; tx < 768; tx += 64) {
          const Rect tile(tx, ty, tx + 64, ty + 64);
          kind == kBlick ? RenderLensBlick(&tile, &ctx, &p) : RenderLensEllipse(&tile, &ctx, &p);
        }
      distinct.insert(g_colours.begin(), g_colours.end());
      ASSERT_FALSE(g_colours.empty());
      if (CR == 0)
        EXPECT_LE(distinct.size(), 5u) << kind;
      else
        EXPECT_GT(distinct.size(), 100u) << kind;
    }
  }
}

// Glares take 5 draws per item, ovals 6: the last item's colour comes from
// draws 5 (N - 1) + 3 .. + 5, or 6 (N - 1) + 4 .. + 6.
TEST(LensItems, DrawsPerItem) {
  for (int kind : {kBlick, kEllipse}) {
    const int perItem = kind == kBlick ? 5 : 6;
    QVariantMap p = defaultParams(kind);
    p["Seed"] = 77;
    const int N = 5;
    Replay rng(77, kind);
    for (int i = 0; i < perItem * (N - 1) + perItem - 3; ++i)
      rng.next();
    HueColour want = drawColour(rng);
    if (kind == kBlick) {
      if (want.saturation > 0.25)
        want.saturation -= 0.25;
      if (want.intensity < 0.75)
        want.intensity += 0.25;
    }
    const auto r = prepare(kind, p);
    EXPECT_NEAR(r->hue[N - 1], want.hue, 2e-6) << kind;
    EXPECT_NEAR(r->saturation[N - 1], want.saturation, 1e-6) << kind;
    EXPECT_NEAR(r->intensity[N - 1], want.intensity, 1e-6) << kind;
  }
}

TEST(LensItems, StoredCountsAreCut) {
  EXPECT_EQ(LensBlickCount({{"Glare Count", 100000}}), 20);
  EXPECT_EQ(LensEllipseCount({{"Ellipse Count", 100000}}), 20);
  EXPECT_EQ(LensEllipseCount({{"Ellipse Count", 0}}), 0);
  QVariantMap p = defaultParams(kEllipse);
  p["Ellipse Count"] = 100000;
  EXPECT_EQ(prepare(kEllipse, p)->radius.size(), 20u);
  p["Ellipse Count"] = -3;
  EXPECT_TRUE(prepare(kEllipse, p)->radius.empty());
  RenderHarness none;
  none.addElement(kBlick).params["Glare Count"] = 0;
  EXPECT_FALSE(none.render(false));
}

// The lens kinds map four pixels at a time and leave out those beyond
// their reach before the pixel test; with SSE2 switched off every pixel
// takes the test. Both give the same bits, also with a run whose rows end
// inside a group and with the items' chrome on.
// The four-pixel groups against the pixel-by-pixel walk, bit for bit, for
// each lens kind at its defaults and with the settings that take the other
// branches: whole and fractional edge exponents, one colour per item or
// element, all octagons or all discs, and the modes blended lane by lane
// (Multiply, Overlay) beside those blended four at a time. The groups leave
// out pixels beyond the edge curve's cut (LensEdgeCut), the scalar walk
// shades every pixel: equal images also show that the cut drops no light.
struct GroupRow {
  const char* name;
  int kind;
  std::vector<std::pair<const char*, int>> params;
  int blendMode;
};

TEST(LensItems, PixelGroupsEqualTheScalarWalk) {
  const std::vector<GroupRow> rows = {
      {"HaloDefaults", 10, {}, kBlendNormal},
      {"HaloFractionalExpandOneHue", 10, {{"Halo Expand", 45}, {"Chrome Width", 100}}, kBlendNormal},
      {"HaloWideTurnScreen", 10, {{"Chrome Width", 1}, {"Chrome Shift", 97}}, 4},
      {"SpotDefaults", 11, {}, kBlendNormal},
      {"SpotAllOctagonsFullChrome", 11, {{"Round Part", 100}, {"Spot Chrome", 100}, {"Spot Edge", 1}}, kBlendNormal},
      {"SpotAllDiscsNoChromeMultiply", 11, {{"Round Part", 0}, {"Spot Chrome", 0}}, 3},
      {"SpotSharpestEdge", 11, {{"Spot Edge", 100}, {"Spot Count", 30}}, kBlendNormal},
      {"HaloSteepEdge", 10, {{"Halo Expand", 10}}, kBlendNormal},
      {"HaloFlatEdge", 10, {{"Halo Expand", 90}}, kBlendNormal},
      {"BlickDefaults", kBlick, {}, kBlendNormal},
      {"BlickFractionalEdgeOverlay", kBlick, {{"Glare Edge", 33}, {"Glare Chrome", 100}}, 5},
      {"EllipseDefaults", kEllipse, {}, kBlendNormal},
      {"EllipseFractionalEdgeNoChrome", kEllipse, {{"Ellipse Edge", 25}, {"Ellipse Chrome", 0}}, kBlendNormal},
      {"EllipseFullChromeLighten", kEllipse, {{"Ellipse Chrome", 100}, {"Seed", 7}}, 6},
  };
  for (const GroupRow& row : rows)
    ExpectGroupsEqualTheScalarWalk(row.name, 0.5f, 1000u, [&](RenderHarness& h) -> LightElement& {
      LightElement& e = h.addElement(row.kind);
      for (const auto& [key, value] : row.params)
        e.params[QLatin1String(key)] = value;
      e.blendMode = row.blendMode;
      return e;
    });
}

} // namespace

}  // namespace file_LensGlareTest
