#include "RenderHarness.h"

#include "datastorage/CpuSimdLevel.h"
#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/elements/ElementRaster.h"
#include "filters/halvane/elements/PhotonSpikeBallElement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace file_PhotonSpikeBallTest {

using namespace HalvaneRenderTest;
using namespace Orbel::Document::Filters::ns_Halvane;
using Rect = Orbel::Detail::RectT<int>;
using Orbel::DAffineTransform;

namespace {

constexpr int kKind = 8;

// Agreement with the double reference in alpha and colour x alpha: about
// twice the worst case measured (9.7e-7 in colour x alpha, 5.2e-7 in alpha).
constexpr double kTolerance = 2e-6;

// The beams as their definition gives them, in double precision, from a
// replay of the generator (seeded with Seed + 10).
struct Beam {
  double c, s, len, wPos, wNeg;
};

std::vector<Beam> replayBeams(const QVariantMap& p, double unit) {
  const int n = p["Spike Count"].toInt();
  const double L = unit * p["Spike Length"].toInt() / 100.0;
  const double f = p["Deviation"].toInt() * 0.9 / 100.0 + 0.1;
  const double sw = p["Spike Width"].toInt() / 100.0;
  uint32_t state = uint32_t(p["Seed"].toInt() + 10);
  const auto draw = [&state] {
    state = state * 214013u + 2531011u;
    return int((state >> 16) & 0x7fff);
  };
  std::vector<Beam> beams;
  for (int i = 0; i < n; ++i) {
    Beam b;
    b.len = ((draw() % 101) * f / 100.0 + (1.0 - f)) * L;
    const double v = (draw() % 31416) / 10000.0;
    draw();
    const double angle = (state & 0x10000u) ? v : -v;
    b.c = std::cos(angle);
    b.s = std::sin(angle);
    b.wPos = (draw() % 91 + 10) * (sw * b.len) / 100.0 + 6.0;
    b.wNeg = (draw() % 91 + 10) * (sw * b.len) / 100.0 + 6.0;
    beams.push_back(b);
  }
  return beams;
}

// Every beam for every pixel: no tile index.
ReferenceImage paintReference(const RenderHarness& h, const LightElement& e) {
  ReferenceImage ref(h.target->width(), h.target->height());
  const std::vector<Beam> beams = replayBeams(e.params, h.unit());
  const double g = e.params["Center"].toInt();
  const auto c = h.centre(e.position);
  for (int y = 0; y < ref.height; ++y)
    for (int x = 0; x < ref.width; ++x) {
      const double u = x - c.x, v = y - c.y;
      double acc = 0.0;
      for (const Beam& b : beams) {
        const double along = u * b.c + v * b.s;
        if (along < 0 || along >= b.len)
          continue;
        const double t = along / b.len, a = b.c * v - b.s * u;
        double M;
        if (along < 1e-4)
          M = std::fabs(a) < 1e-4 ? 1.0 : 0.0;
        else
          M = std::max(0.0, 1.0 - std::fabs(a) / (g + t * ((a >= 0 ? b.wPos : b.wNeg) - g)));
        if (M < 1e-4)
          continue;
        const double q = std::min(1.0, (1 - t) * (1 - t) * M * e.brightness);
        acc = (1 - q) * acc + q;
      }
      if (acc >= 1e-4)
        ref.blendNormal(x, y, acc, h.glow(), h.heat(), e.opacity);
    }
  return ref;
}

TEST(PhotonSpikeBall, MatchesTheDoubleReferenceThreadedAndSeeded) {
  RenderHarness h;
  const LightElement e = h.addElement(kKind);
  ASSERT_TRUE(h.render(false));
  const FloatImage single = h.read();
  const ReferenceImage ref = paintReference(h, e);
  expectMatchesReference(QStringLiteral("PhotonSpikeBall"), single, ref, kTolerance);
  ASSERT_NO_FATAL_FAILURE(expectThreadedSame([](RenderHarness& t) { t.addElement(kKind); }, single));

  RenderHarness otherSeed;
  otherSeed.addElement(kKind).params["Seed"] = 1;
  ASSERT_TRUE(otherSeed.render(true));
  EXPECT_FALSE(otherSeed.read() == single);
}

ElementFrame testFrame(double unit) {
  ElementFrame f;
  f.imageSize = {1000, 1000};
  f.unit = unit;
  f.toLocal = DAffineTransform{1, 0, 0, 0, 1, 0, -500, -500, 1};
  return f;
}

std::unique_ptr<s_preparePhotonSpikeBall> prepare(const ElementFrame& frame, const QVariantMap& params) {
  return std::unique_ptr<s_preparePhotonSpikeBall>(
      static_cast<s_preparePhotonSpikeBall*>(PreparePhotonSpikeBall(&frame, &params)));
}

// Four pixels lit together against the pixel-by-pixel walk, bit for bit:
// the defaults, a point centre (the start's own rule), wide and narrow
// beams, a turned and squeezed element, and a mode blended lane by lane.
TEST(PhotonSpikeBall, PixelGroupsEqualTheScalarWalk) {
  struct Row {
    const char* name;
    std::vector<std::pair<const char*, int>> params;
    double angle, scaleY;
    int blendMode;
  };
  const std::vector<Row> rows = {
      {"Defaults", {}, 0.0, 1.0, kBlendNormal},
      {"PointCentre", {{"Center", 0}}, 0.0, 1.0, kBlendNormal},
      {"WideCentreSeed5", {{"Center", 5}, {"Seed", 5}}, 0.0, 1.0, kBlendNormal},
      {"TurnedSqueezedMultiply", {}, 33.0, 0.4, 3},
  };
  for (const Row& row : rows)
    ExpectGroupsEqualTheScalarWalk(row.name, 0.5f, 1000u, [&](RenderHarness& h) -> LightElement& {
      LightElement& e = h.addElement(kKind);
      for (const auto& [key, value] : row.params)
        e.params[QLatin1String(key)] = value;
      e.angle = row.angle;
      e.scaleY = row.scaleY;
      e.blendMode = row.blendMode;
      return e;
    });
}

TEST(PhotonSpikeBall, BeamDirectionsLengthsAndWidths) {
  const ElementFrame frame = testFrame(500.0); // L = 500 at "Spike Length" 100
  for (int seed : {0, 1, 7, 500, 999}) {
    for (int deviation : {0, 100}) {
      QVariantMap p = defaultParams(kKind);
      p["Spike Count"] = 72;
      p["Seed"] = seed;
      p["Deviation"] = deviation;
      p["Spike Width"] = 1;
      const auto r = prepare(frame, p);
      ASSERT_EQ(r->length.size(), 72u);
      for (size_t i = 0; i < 72; ++i) {
        const double angle = std::atan2(r->dirSin[i], r->dirCos[i]);
        EXPECT_GT(angle, -3.1416);
        EXPECT_LT(angle, 3.1416);
        const float len = r->length[i];
        EXPECT_LE(len, 500.0f);
        EXPECT_GE(len, deviation == 0 ? 450.0f : 0.0f);
        // sw x len = len / 100: tips between 6 + len / 1000 and 6 + len / 100.
        for (float w : {r->widthPos[i], r->widthNeg[i]}) {
          EXPECT_GE(w, 6.0f + len / 1000.0f - 1e-4f);
          EXPECT_LE(w, 6.0f + len / 100.0f + 1e-4f);
          if (deviation == 0) { // lengths 450..500
            EXPECT_GE(w, 6.45f);
            EXPECT_LE(w, 11.0f);
          }
        }
      }
    }
  }
}

TEST(PhotonSpikeBall, CenterChangesNoBeamOnlyItsMarking) {
  const ElementFrame frame = testFrame(353.5);
  QVariantMap p = defaultParams(kKind);
  p["Center"] = 0;
  const auto pointed = prepare(frame, p);
  p["Center"] = 5;
  const auto wide = prepare(frame, p);
  EXPECT_EQ(pointed->dirCos, wide->dirCos);
  EXPECT_EQ(pointed->dirSin, wide->dirSin);
  EXPECT_EQ(pointed->length, wide->length);
  EXPECT_EQ(pointed->widthPos, wide->widthPos);
  EXPECT_EQ(pointed->widthNeg, wide->widthNeg);
}

struct Captured {
  std::map<int, float> values; // index -> the last x blended
};
Captured* g_captured = nullptr;
void capture(ElementRenderContext*, int index, bool keepBase, float x) {
  EXPECT_FALSE(keepBase);
  g_captured->values[index] = x;
}

// One hand-made beam along +x of length 100, tips 10 wide, from the pixel
// (0, 0) of a 64 x 64 image.
TEST(PhotonSpikeBall, AxisPixelAtHalfLengthGetsAQuarter) {
  ElementFrame frame;
  frame.imageSize = {64, 64};
  frame.toLocal = DAffineTransform{};
  frame.brightness = 0.8;
  frame.blendFn = capture;
  auto* record = new s_preparePhotonSpikeBall(1);
  record->dirCos[0] = 1.0f;
  record->length[0] = 100.0f;
  record->widthPos[0] = record->widthNeg[0] = 10.0f;
  record->tiles.assign(1, {0});
  frame.prepared = record;
  ElementRenderContext ctx;
  ctx.frame = &frame;
  Captured captured;
  g_captured = &captured;
  const QVariantMap params{{"Center", 2}};
  const Rect tile(0, 0, 64, 64);
  EXPECT_TRUE(RenderPhotonSpikeBall(&tile, &ctx, &params));
  EXPECT_EQ(captured.values.at(50), 0.25f * 0.8f);
  // At t = 0.5 the half-width is 2 + 0.5 x 8 = 6: 3 across gives M = 0.5.
  EXPECT_NEAR(captured.values.at(3 * 64 + 50), 0.25 * 0.5 * 0.8, 1e-6);
  EXPECT_EQ(captured.values.count(6 * 64 + 50), 0u);
  delete record;
}

TEST(PhotonSpikeBall, PointCentreStillGetsEveryBeam) {
  ElementFrame frame = testFrame(353.5);
  frame.brightness = 0.3;
  frame.blendFn = capture;
  QVariantMap p = defaultParams(kKind);
  p["Center"] = 0;
  const auto record = prepare(frame, p);
  frame.prepared = record.get();
  ElementRenderContext ctx;
  ctx.frame = &frame;
  Captured captured;
  g_captured = &captured;
  const Rect tile(448, 448, 512, 512);
  ASSERT_EQ(record->tiles[7 * 16 + 7].size(), 28u);
  EXPECT_TRUE(RenderPhotonSpikeBall(&tile, &ctx, &p));
  EXPECT_NEAR(captured.values.at(52 * 64 + 52), 1.0 - std::pow(0.7, 28), 1e-5);
}

TEST(PhotonSpikeBall, StoredCountsOutsideTheRange) {
  EXPECT_EQ(PhotonSpikeCount({{"Spike Count", -1}}), 0);
  EXPECT_EQ(PhotonSpikeCount({}), 0);
  EXPECT_EQ(PhotonSpikeCount({{"Spike Count", 100000}}), 72);
  EXPECT_EQ(PhotonSpikeCount({{"Spike Count", 72}}), 72);

  RenderHarness none;
  none.addElement(kKind).params["Spike Count"] = -1;
  EXPECT_FALSE(none.render(true));
  const FloatImage img = none.read();
  EXPECT_TRUE(std::all_of(img.a.begin(), img.a.end(), [](float a) { return a == 0.0f; }));

  RenderHarness many, max;
  many.addElement(kKind).params["Spike Count"] = 100000;
  max.addElement(kKind).params["Spike Count"] = 72;
  ASSERT_TRUE(many.render(false));
  ASSERT_TRUE(max.render(false));
  EXPECT_TRUE(many.read() == max.read());
}

} // namespace

}  // namespace file_PhotonSpikeBallTest
