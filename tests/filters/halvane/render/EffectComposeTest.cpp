// Compositing the filter's float layers: each layer mode against a
// double-precision formula of straight-alpha compositing, the rectangle
// bounds, the result assembly for the ordinary modes and Pass Through, the
// protective mask, and the progress record's step shares and cancel.

#include "filters/halvane/render/EffectCompose.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/DataChannel.h"
#include "datastorage/PixelData.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "worker/ProgressData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace file_EffectComposeTest {

using namespace Orbel::Document::Filters::ns_Halvane;
using Orbel::DataStorage::DataChannel;
using Orbel::DataStorage::PixelFormat;
using Orbel::DataStorage::PixelPlane;
using Orbel::DataStorage::ProgressData;
namespace Ids = Orbel::DataStorage::ChannelIds;
namespace Types = Orbel::DataStorage::ElementTypes;
using Rect = Orbel::Detail::RectT<int>;
using Px = std::array<float, 4>;

namespace {

const PixelFormat kRgba(Orbel::DataStorage::ChannelSets::RGBA, Types::Float32);

PixelPlane plane(int w, int h) { return PixelPlane(kRgba, QSize(w, h)); }

void setPx(PixelPlane& p, int x, int y, const Px& v)
{
  Orbel::DataStorage::setPixelData(&p, Rect(x, y, x + 1, y + 1), v.data(), sizeof(Px), kRgba);
}

Px px(const PixelPlane& p, int x, int y)
{
  Px v{};
  Orbel::DataStorage::getPixelData(&p, Rect(x, y, x + 1, y + 1), v.data(), sizeof(Px), kRgba);
  return v;
}

void fillPlane(PixelPlane& p, const Px& v) { p.fill(Rect(0, 0, p.width(), p.height()), v.data(), kRgba); }

// W3C separable compositing of straight colours: top x2 (alpha a2 x
// opacity) onto bottom x1 (alpha a1) with blend function B(bottom, top).
double composite(double x1, double a1, double x2, double a2, double opacity,
                 const std::function<double(double, double)>& B)
{
  const double A2 = a2 * opacity;
  const double F = a1 + A2 - a1 * A2;
  if (F == 0.0)
    return x1;
  const double N = (1 - a1) * x2 * A2 + (1 - A2) * x1 * a1 + a1 * A2 * B(x1, x2);
  return std::min(N / F, 1.0);
}

double screenB(double b, double t) { return b + t - b * t; }

struct ModeRow {
  const char* name;
  int mode;
  std::function<double(double, double)> B;
};

const ModeRow kModes[] = {
    {"unknown0", 0, [](double, double t) { return t; }},
    {"normal", 1, [](double, double t) { return t; }},
    {"plusUnclipped", 2, [](double b, double t) { return b + t; }},
    {"multiply", 3, [](double b, double t) { return b * t; }},
    {"screen", 4, screenB},
    {"overlay", 5, [](double b, double t) { return b <= 0.5 ? 2 * b * t : screenB(2 * b - 1, t); }},
    {"lighten", 6, [](double b, double t) { return std::max(b, t); }},
    {"passThrough", 7, [](double, double t) { return t; }},
    {"plusClipped", 8, [](double b, double t) { return std::min(1.0, b + t); }},
    {"unknown9", 9, [](double, double t) { return t; }},
};

// Bottom and top pixels that tell the modes apart: sums above 1 under
// partial alphas (the two plus modes), bottoms on both sides of one half
// (overlay), a transparent bottom and a transparent top.
const Px kBottom[] = {{0.8f, 0.3f, 0.6f, 1.0f}, {0.2f, 0.7f, 0.45f, 0.6f}, {0.9f, 0.1f, 0.5f, 0.0f}};
const Px kTop[] = {{0.7f, 0.9f, 0.2f, 0.5f}, {0.65f, 0.4f, 0.95f, 0.9f}, {0.3f, 0.6f, 0.8f, 0.0f}};

TEST(EffectCompose, EveryModeFollowsItsFormulaInsideTheRectangleOnly)
{
  const float opacity = 0.75f;
  for (const ModeRow& row : kModes)
    for (const bool withAlpha : {true, false}) {
      SCOPED_TRACE(std::string(row.name) + (withAlpha ? " withAlpha" : " opaque"));
      // Pixels 1 to 3 of row 1 inside the rectangle, a sentinel around them.
      PixelPlane bottom = plane(5, 3), top = plane(5, 3), dst = plane(5, 3);
      const Px sentinel{0.125f, 0.25f, 0.375f, 0.5f};
      fillPlane(dst, sentinel);
      fillPlane(bottom, {0.5f, 0.5f, 0.5f, 1.0f});
      fillPlane(top, {1.0f, 1.0f, 1.0f, 1.0f});
      for (int i = 0; i < 3; ++i) {
        setPx(bottom, 1 + i, 1, kBottom[i]);
        setPx(top, 1 + i, 1, kTop[i]);
      }
      CompositeEffectLayer(Rect(1, 1, 4, 2), row.mode, withAlpha, top, bottom, opacity, dst, nullptr);
      for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
          const Px got = px(dst, x, y);
          if (y != 1 || x == 0 || x == 4) {
            EXPECT_EQ(got, sentinel) << x << "," << y;
            continue;
          }
          const Px& b = kBottom[x - 1];
          const Px& t = kTop[x - 1];
          for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(got[c], composite(b[c], b[3], t[c], t[3], opacity, row.B), 2e-6) << x << " channel " << c;
          const double alpha = withAlpha ? b[3] + opacity * t[3] - b[3] * opacity * t[3] : 1.0;
          EXPECT_NEAR(got[3], alpha, 2e-6) << x;
        }
    }
}

TEST(EffectCompose, CompositesInPlaceOntoTheBottomPlane)
{
  PixelPlane bottom = plane(3, 1), top = plane(3, 1);
  setPx(bottom, 1, 0, kBottom[1]);
  setPx(top, 1, 0, kTop[1]);
  PixelPlane shared = bottom; // the bottom's channels are shared and must not change
  CompositeEffectLayer(Rect(0, 0, 3, 1), 4, true, top, bottom, 1.0f, bottom, nullptr);
  EXPECT_NEAR(px(bottom, 1, 0)[0], composite(0.2, 0.6, 0.65, 0.9, 1.0, screenB), 2e-6);
  EXPECT_EQ(px(shared, 1, 0), kBottom[1]);
}

TEST(EffectCompose, IsChannelZero)
{
  DataChannel zeros(QSize(70, 3), Types::Float32);
  DataChannel ones(QSize(70, 3), Types::Float32);
  const float one = 1.0f;
  ones.fill(Rect(0, 0, 70, 3), &one);
  DataChannel spot(QSize(70, 3), Types::Float32);
  spot.fill(Rect(66, 1, 67, 2), &one);
  DataChannel bytes(QSize(4, 4), Types::UInt8);
  const uint8_t byte = 1;
  DataChannel byteOnes(QSize(4, 4), Types::UInt8);
  byteOnes.fill(Rect(0, 0, 4, 4), &byte);
  DataChannel empty(QSize(0, 0), Types::Float32);

  EXPECT_TRUE(isChannelZero(nullptr));
  EXPECT_TRUE(isChannelZero(&empty));
  EXPECT_TRUE(isChannelZero(&zeros));
  EXPECT_TRUE(isChannelZero(&bytes));
  EXPECT_FALSE(isChannelZero(&ones));
  EXPECT_FALSE(isChannelZero(&spot));
  EXPECT_FALSE(isChannelZero(&byteOnes));
}

// A filter of w x h with a background, no star dust, no light and no mask.
struct Layers {
  HalvaneFields f;
  Layers(int w, int h, const Px& background)
  {
    f.cachePlane = plane(w, h);
    fillPlane(f.cachePlane, background);
    f.resultPlane = plane(w, h);
    f.underPlane = plane(w, h);
    f.lightPlane = plane(w, h);
    f.dustPlane = plane(w, h);
    f.maskChannel = DataChannel(QSize(w, h), Types::Float32);
  }
};

TEST(EffectCompose, ComposeLayersWithoutBackgroundKeepsTheLightsOwnAlpha)
{
  Layers l(4, 1, {0.3f, 0.3f, 0.3f, 1.0f});
  setPx(l.f.lightPlane, 2, 0, {1.0f, 0.5f, 0.25f, 0.4f});
  fillPlane(l.f.resultPlane, {0.9f, 0.9f, 0.9f, 1.0f});
  ASSERT_TRUE(ComposeLayers(l.f, Rect(0, 0, 4, 1), false, true, {1.0, 1}, {1.0, 1}, nullptr));
  EXPECT_EQ(px(l.f.resultPlane, 0, 0)[3], 0.0f);
  const Px lit = px(l.f.resultPlane, 2, 0);
  EXPECT_NEAR(lit[0], 1.0f, 1e-6);
  EXPECT_NEAR(lit[1], 0.5f, 1e-6);
  EXPECT_NEAR(lit[3], 0.4f, 1e-6);
}

TEST(EffectCompose, ComposeLayersWithoutEffectOnlyCopiesTheBackground)
{
  Layers l(3, 2, {0.3f, 0.6f, 0.9f, 1.0f});
  fillPlane(l.f.lightPlane, {1.0f, 1.0f, 1.0f, 1.0f});
  ASSERT_TRUE(ComposeLayers(l.f, Rect(0, 0, 3, 2), true, false, {1.0, 1}, {1.0, 1}, nullptr));
  EXPECT_EQ(px(l.f.resultPlane, 2, 1), (Px{0.3f, 0.6f, 0.9f, 1.0f}));
}

TEST(EffectCompose, ComposeLayersPutsStarDustUnderTheLightAndAnOpaqueSourceStaysOpaque)
{
  Layers l(2, 1, {0.2f, 0.2f, 0.2f, 1.0f});
  setPx(l.f.dustPlane, 0, 0, {1.0f, 0.0f, 0.0f, 0.5f});
  setPx(l.f.lightPlane, 0, 0, {0.0f, 0.0f, 1.0f, 0.5f});
  ASSERT_TRUE(ComposeLayers(l.f, Rect(0, 0, 2, 1), true, true, {0.8, 4}, {0.5, 1}, nullptr));
  const auto normal = [](double, double t) { return t; };
  Px want{};
  for (int c = 0; c < 3; ++c) {
    const double dust = composite(0.2, 1.0, c == 0 ? 1.0 : 0.0, 0.5, 0.5, normal);
    want[c] = float(composite(dust, 1.0, c == 2 ? 1.0 : 0.0, 0.5, 0.8, screenB));
  }
  const Px got = px(l.f.resultPlane, 0, 0);
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(got[c], want[c], 2e-6) << c;
  EXPECT_EQ(got[3], 1.0f);
}

TEST(EffectCompose, ComposeLayersStopsWhenCancelled)
{
  Layers l(2, 1, {0.2f, 0.2f, 0.2f, 1.0f});
  fillPlane(l.f.lightPlane, {1.0f, 1.0f, 1.0f, 1.0f});
  ProgressData progress;
  progress.setCancelled(true);
  fillPlane(l.f.resultPlane, {0.7f, 0.7f, 0.7f, 1.0f});
  EXPECT_FALSE(ComposeLayers(l.f, Rect(0, 0, 2, 1), true, true, {1.0, 1}, {1.0, 1}, &progress));
  // The light layer reads the background straight from the cache plane, so
  // a cancel before it leaves the result as it was.
  EXPECT_EQ(px(l.f.resultPlane, 0, 0), (Px{0.7f, 0.7f, 0.7f, 1.0f}));
  EXPECT_TRUE(progress.stages.empty());
}

TEST(EffectCompose, PassThroughWithoutUnderScalesAlphaInSteps)
{
  Layers l(2, 1, {0.2f, 0.2f, 0.2f, 1.0f});
  setPx(l.f.lightPlane, 0, 0, {0.5f, 0.6f, 0.7f, 1.0f});
  setPx(l.f.lightPlane, 1, 0, {0.5f, 0.6f, 0.7f, 0.5f});
  ASSERT_TRUE(ComposePassThrough(l.f, Rect(0, 0, 2, 1), false, nullptr, 0.5f));
  const Px p0 = px(l.f.resultPlane, 0, 0), p1 = px(l.f.resultPlane, 1, 0);
  EXPECT_EQ(p0[1], 0.6f);
  EXPECT_NEAR(p0[3], 128.0 / 255.0, 1e-6);
  EXPECT_NEAR(p1[3], 0.5 * 128.0 / 255.0, 1e-6);
}

TEST(EffectCompose, PassThroughOpacities)
{
  const Px under{0.2f, 0.4f, 0.6f, 0.5f}, light{0.6f, 0.8f, 1.0f, 0.9f};
  struct Row {
    const char* name;
    float opacity;
    bool loadUnder;
    bool transparent;
    Px want;
  } rows[] = {
      {"full", 1.0f, true, false, light},
      {"noneWithUnder", 0.0f, true, false, under},
      {"noneWithoutUnder", 0.0f, false, false, {0.7f, 0.7f, 0.7f, 0.0f}},
      {"halfOpaqueSource", 0.5f, true, false, {0.4f, 0.6f, 0.8f, 1.0f}},
      {"halfTransparentSource", 0.5f, true, true, {0.4f, 0.6f, 0.8f, 0.7f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Layers l(2, 1, {0.0f, 0.0f, 0.0f, 1.0f});
    l.f.sourceHasTransparency = row.transparent;
    fillPlane(l.f.resultPlane, {0.7f, 0.7f, 0.7f, 1.0f});
    fillPlane(l.f.underPlane, under);
    fillPlane(l.f.lightPlane, light);
    ASSERT_TRUE(ComposePassThrough(l.f, Rect(0, 0, 1, 1), row.loadUnder, nullptr, row.opacity));
    const Px got = px(l.f.resultPlane, 0, 0);
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(got[c], row.want[c], 1e-6) << c;
    EXPECT_EQ(px(l.f.resultPlane, 1, 0), (Px{0.7f, 0.7f, 0.7f, 1.0f})); // outside the rectangle
  }
}

TEST(EffectCompose, MaskBringsTheSourceBackOrMakesTheResultTransparent)
{
  for (const bool transparent : {false, true}) {
    SCOPED_TRACE(transparent ? "transparent source" : "opaque source");
    Layers l(3, 1, {0.1f, 0.2f, 0.3f, transparent ? 0.6f : 1.0f});
    l.f.sourceHasTransparency = transparent;
    fillPlane(l.f.resultPlane, {0.9f, 0.8f, 0.7f, 0.8f});
    const float one = 1.0f, half = 0.5f;
    l.f.maskChannel.fill(Rect(0, 0, 1, 1), &one);
    l.f.maskChannel.fill(Rect(1, 0, 2, 1), &half);

    HalvaneFields& f = l.f;
    PixelPlane before = f.resultPlane;
    ASSERT_TRUE(ApplyEffectMask(f, Rect(0, 0, 3, 1), true, nullptr));
    const Px restored = px(f.resultPlane, 0, 0);
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(restored[c], (std::array<float, 3>{0.1f, 0.2f, 0.3f})[c], 1e-6);
    EXPECT_NEAR(restored[3], transparent ? 0.6f : 0.8f, 1e-6);
    // Half the mask: the alpha-weighted mix of result and source (the
    // interpolation premultiplies in 16 bits: a few 1/65535 steps).
    const double aR = 0.8, aS = transparent ? 0.6 : 1.0;
    const Px mixed = px(f.resultPlane, 1, 0);
    EXPECT_NEAR(mixed[0], (0.9 * aR * 0.5 + 0.1 * aS * 0.5) / (aR * 0.5 + aS * 0.5), 4.0 / 65535);
    EXPECT_NEAR(mixed[3], transparent ? 0.7 : 0.8, 2e-6);
    EXPECT_EQ(px(f.resultPlane, 2, 0), (Px{0.9f, 0.8f, 0.7f, 0.8f}));

    f.resultPlane = before;
    ASSERT_TRUE(ApplyEffectMask(f, Rect(0, 0, 3, 1), false, nullptr));
    EXPECT_EQ(px(f.resultPlane, 0, 0)[3], 0.0f);
    EXPECT_NEAR(px(f.resultPlane, 1, 0)[3], 0.4f, 1e-6);
    EXPECT_EQ(px(f.resultPlane, 0, 0)[0], 0.9f);
  }
}

// Every pixel of a plane from a formula, so that no tile is uniform and
// every strip of tile rows differs.
void fillVaried(PixelPlane& p, int seed, bool withAlpha)
{
  const int w = p.width(), h = p.height();
  std::vector<float> pixels(size_t(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      float* v = &pixels[(size_t(y) * w + x) * 4];
      for (int c = 0; c < 4; ++c)
        v[c] = float(0.5 + 0.5 * std::sin(0.037 * x * (c + 1) + 0.051 * y + seed));
      if (!withAlpha)
        v[3] = 1.0f;
    }
  Orbel::DataStorage::setPixelData(&p, Rect(0, 0, w, h), pixels.data(), uint32_t(w) * sizeof(Px), kRgba);
}

std::vector<float> allPixels(const PixelPlane& p)
{
  std::vector<float> v(size_t(p.width()) * p.height() * 4);
  Orbel::DataStorage::getPixelData(&p, Rect(0, 0, p.width(), p.height()), v.data(), uint32_t(p.width()) * sizeof(Px),
                                   kRgba);
  return v;
}

// The compositions spread their tile rows over the jobs pool: the result
// equals the one-thread result bit for bit in every mode, with and without
// a progress record, over a rectangle that cuts tiles at every edge.
TEST(EffectCompose, OnThePoolEveryCompositionEqualsOneThread)
{
  const int w = 300, h = 520;
  const Rect rect(5, 30, 290, 515);
  struct Row {
    const char* name;
    std::function<bool(HalvaneFields&, ProgressData*)> run;
  };
  std::vector<Row> rows;
  for (const int mode : {1, 2, 3, 4, 5, 6, 8})
    for (const bool background : {false, true})
      rows.push_back({"layers", [=](HalvaneFields& f, ProgressData* p) {
                        return ComposeLayers(f, rect, background, true, {0.7, mode}, {0.6, 4}, p);
                      }});
  for (const float opacity : {0.5f, 1.0f})
    for (const bool under : {false, true})
      rows.push_back({"passThrough", [=](HalvaneFields& f, ProgressData* p) {
                        return ComposePassThrough(f, rect, under, p, opacity);
                      }});
  for (const bool background : {false, true})
    rows.push_back({"mask", [=](HalvaneFields& f, ProgressData* p) {
                      return ApplyEffectMask(f, rect, background, p);
                    }});

  for (const bool transparent : {false, true})
    for (size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(std::string(rows[i].name) + " " + std::to_string(i) + (transparent ? " transparent" : ""));
      std::vector<float> results[3];
      for (int run = 0; run < 3; ++run) {
        Layers l(w, h, {0.0f, 0.0f, 0.0f, 1.0f});
        l.f.sourceHasTransparency = transparent;
        fillVaried(l.f.cachePlane, 1, transparent);
        fillVaried(l.f.resultPlane, 2, true);
        fillVaried(l.f.underPlane, 3, true);
        fillVaried(l.f.lightPlane, 4, true);
        fillVaried(l.f.dustPlane, 5, true);
        const float half = 0.5f, one = 1.0f;
        l.f.maskChannel.fill(Rect(0, 100, w, 300), &half);
        l.f.maskChannel.fill(Rect(50, 200, 120, 400), &one);
        Orbel::DataStorage::setTileWorkers(run == 0 ? 1 : 0);
        ProgressData progress;
        const bool ok = rows[i].run(l.f, run == 2 ? &progress : nullptr);
        Orbel::DataStorage::setTileWorkers(0);
        ASSERT_TRUE(ok);
        results[run] = allPixels(l.f.resultPlane);
      }
      EXPECT_TRUE(results[1] == results[0]);
      EXPECT_TRUE(results[2] == results[0]);
    }
}

TEST(EffectCompose, StepShareFoldsTheDoneStepAndKeepsWithinTheStage)
{
  ProgressData p;
  p.total = 4;
  p.count = 2;
  p.stageBase = 0.1;
  p.stageScale = 0.5;
  SetStepShare(&p, 0.8);
  EXPECT_DOUBLE_EQ(p.stageBase, 0.35);
  EXPECT_EQ(p.count.load(), 0);
  EXPECT_DOUBLE_EQ(p.stageScale, 0.65); // lowered to what is left
  SetStepShare(&p, 0.25);                // nothing done in the step: no fold
  EXPECT_DOUBLE_EQ(p.stageBase, 0.35);
  EXPECT_DOUBLE_EQ(p.stageScale, 0.25);

  ProgressData plain;
  plain.simpleMode = true;
  plain.total = 4;
  plain.count = 2;
  SetStepShare(&plain, 0.5);
  EXPECT_EQ(plain.count.load(), 2);
  EXPECT_DOUBLE_EQ(plain.stageScale, 1.0);
  SetStepShare(nullptr, 0.5);
}

} // namespace

}  // namespace file_EffectComposeTest
