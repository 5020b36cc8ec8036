// After a batch of stroke jobs: each painting tool's buffers put onto the
// star-dust layer or the mask as they were before the stroke (with the
// stroke's Strength), the result recomposed over the stroke's area, and the
// light drawn again in Pass Through when the star dust changed.

#include "filters/halvane/render/EnginePasses.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelData.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "filters/halvane/render/StrokeWalker.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace file_RenderAfterStrokeTest {

using namespace Orbel::Document::Filters::ns_Halvane;
using Orbel::DataStorage::DataChannel;
using Orbel::DataStorage::PixelFormat;
using Orbel::DataStorage::PixelPlane;
namespace Ids = Orbel::DataStorage::ChannelIds;
namespace Types = Orbel::DataStorage::ElementTypes;
using Rect = Orbel::Detail::RectT<int>;
using Px = std::array<float, 4>;

namespace {

const PixelFormat kRgba(Orbel::DataStorage::ChannelSets::RGBA, Types::Float32);
const Px kBackground{0.2f, 0.4f, 0.6f, 1.0f};
const Px kBlue{0.0f, 0.0f, 1.0f, 1.0f};
const Px kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr int W = 80, H = 16;

Px px(const PixelPlane& p, int x, int y)
{
  Px v{};
  Orbel::DataStorage::getPixelData(&p, Rect(x, y, x + 1, y + 1), v.data(), sizeof(Px), kRgba);
  return v;
}

void setPx(PixelPlane& p, int x, int y, const Px& v)
{
  Orbel::DataStorage::setPixelData(&p, Rect(x, y, x + 1, y + 1), v.data(), sizeof(Px), kRgba);
}

float maskAt(const DataChannel& c, int x, int y)
{
  float v = 0.0f;
  PixelPlane view(c, Ids::Alpha);
  Orbel::DataStorage::getPixelData(&view, Rect(x, y, x + 1, y + 1), &v, sizeof v,
                                   PixelFormat(Orbel::DataStorage::ChannelSets::Alpha, Types::Float32));
  return v;
}

void setCoverage(DataChannel& c, int x, int y, uint16_t v) { c.fill(Rect(x, y, x + 1, y + 1), &v); }

// A filter in the middle of a stroke (number 1) over the pixels (2..5, 2..5):
// background shown, light shown, both layers Normal at full opacity, no light.
struct Stroke {
  std::unique_ptr<HalvaneFields> owner = std::make_unique<HalvaneFields>();
  HalvaneFields& f = *owner;
  ToolStrokeJob job;

  explicit Stroke(int tool, int w = W, int h = H)
  {
    f.cachePlane = PixelPlane(kRgba, QSize(w, h));
    f.cachePlane.fill(Rect(0, 0, w, h), kBackground.data(), kRgba);
    f.resultPlane = f.underPlane = f.lightPlane = f.dustPlane = PixelPlane(kRgba, QSize(w, h));
    f.maskChannel = DataChannel(QSize(w, h), Types::Float32);
    f.dustStrokePlane = PixelPlane(kRgba, QSize(w, h));
    f.strokeCoverage = DataChannel(QSize(w, h), Types::UInt16);
    f.strokeParams[1] = {{5, 1.0}, {6, true}, {7, true}, {8, 1}, {9, 1.0}, {10, 1}, {11, 1.0}};
    f.strokeBounds = Rect(2, 2, 6, 6);
    job.toolKind = tool;
    job.strokeNumber = 1;
  }
  // The base of the stroke: a copy of the layer (star-dust tools) or the
  // mask in its Alpha (mask tools), as the stroke's transaction takes it.
  void begin()
  {
    if (job.toolKind == kToolMaskBrush || job.toolKind == kToolMaskEraser) {
      f.strokeBasePlane = PixelPlane(kRgba, f.cachePlane.size());
      f.strokeBasePlane.writableChannel(Ids::Alpha)->operator=(f.maskChannel);
    } else {
      f.strokeBasePlane = f.dustPlane;
    }
  }
  void run()
  {
    f.postEffect();
    RenderAfterStroke(f, job);
  }
};

TEST(RenderAfterStroke, AStrokeOutsideTheImageChangesNothing)
{
  Stroke s(kToolStarDust);
  s.f.strokeBounds = Rect(W, 0, W + 10, 10);
  setPx(s.f.dustStrokePlane, W - 1, 0, kRed);
  s.begin();
  s.run();
  EXPECT_EQ(px(s.f.dustPlane, W - 1, 0), (Px{}));
  EXPECT_EQ(px(s.f.resultPlane, W - 1, 0), (Px{}));
}

TEST(RenderAfterStroke, StarDustPutsTheStrokeOnceOntoTheLayerBeforeIt)
{
  struct Row {
    const char* name;
    bool withStrength;
    double strength;
    Px want;
  } rows[] = {
      {"noStrengthKeyMeansFull", false, 0.0, kRed},
      {"half", true, 0.5, {0.5f, 0.0f, 0.5f, 1.0f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Stroke s(kToolStarDust);
    if (row.withStrength)
      s.f.strokeParams[1][5] = row.strength;
    else
      s.f.strokeParams[1].remove(5);
    setPx(s.f.dustPlane, 3, 3, kBlue);
    setPx(s.f.dustPlane, 7, 3, kBlue); // outside the stroke's bounds
    s.begin();
    setPx(s.f.dustStrokePlane, 3, 3, kRed);
    setPx(s.f.dustStrokePlane, 7, 3, kRed);
    for (int pass = 0; pass < 3; ++pass) { // the stroke passes again and again
      s.run();
      const Px got = px(s.f.dustPlane, 3, 3);
      for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(got[c], row.want[c], 1e-6) << "pass " << pass << " channel " << c;
    }
    EXPECT_EQ(px(s.f.dustPlane, 7, 3), kBlue);
    // The result shows the layer over the background.
    const Px result = px(s.f.resultPlane, 3, 3);
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(result[c], row.want[c], 1e-6) << c;
    EXPECT_EQ(px(s.f.resultPlane, 4, 4), kBackground);
  }
}

TEST(RenderAfterStroke, AStrokeWithoutSnapshotGetsAnEmptyOne)
{
  Stroke s(kToolStarDust);
  s.f.strokeParams.clear();
  s.begin();
  setPx(s.f.dustStrokePlane, 3, 3, kRed);
  s.run();
  ASSERT_TRUE(s.f.strokeParams.contains(1));
  EXPECT_TRUE(s.f.strokeParams[1].isEmpty());
  EXPECT_EQ(px(s.f.dustPlane, 3, 3), kRed);          // strength 1
  EXPECT_EQ(px(s.f.resultPlane, 3, 3)[3], 0.0f);    // background hidden, effect and layers at 0
}

TEST(RenderAfterStroke, EraserTakesTheCoverageOutOfTheStarDustAlpha)
{
  Stroke s(kToolEraser);
  const Px dust{0.3f, 0.6f, 0.9f, 0.8f};
  for (int x = 2; x < 6; ++x)
    setPx(s.f.dustPlane, x, 3, dust);
  s.begin();
  setCoverage(s.f.strokeCoverage, 3, 3, 65535);
  setCoverage(s.f.strokeCoverage, 4, 3, 32768);
  s.run();
  EXPECT_EQ(px(s.f.dustPlane, 3, 3), (Px{0.3f, 0.6f, 0.9f, 0.0f}));
  EXPECT_NEAR(px(s.f.dustPlane, 4, 3)[3], 0.8 * (65535 - 32768) / 65535.0, 1e-6);
  EXPECT_EQ(px(s.f.dustPlane, 5, 3), dust);
  EXPECT_EQ(px(s.f.resultPlane, 3, 3), kBackground);

  s.f.strokeParams[1][5] = 0.5;
  s.run();
  EXPECT_NEAR(px(s.f.dustPlane, 3, 3)[3], 0.8 * (65535 - 32767) / 65535.0, 1e-6);
}

TEST(RenderAfterStroke, MaskBrushAndMaskEraser)
{
  Stroke brush(kToolMaskBrush);
  brush.f.strokeParams[1][5] = 0.5;
  brush.begin();
  setCoverage(brush.f.strokeCoverage, 3, 3, 65535);
  setCoverage(brush.f.strokeCoverage, 4, 3, 32768);
  brush.run();
  // The 16-bit coverage blends with the strength in 16-bit steps.
  const double step = 1.0 / 65535;
  EXPECT_NEAR(maskAt(brush.f.maskChannel, 3, 3), 0.5, step);
  EXPECT_NEAR(maskAt(brush.f.maskChannel, 4, 3), 0.5 * 32768 / 65535.0, step);
  EXPECT_EQ(maskAt(brush.f.maskChannel, 5, 3), 0.0f);
  EXPECT_EQ(px(brush.f.resultPlane, 3, 3), kBackground); // the mask restores the source

  // The eraser on that mask: what the brush put there, taken out in proportion.
  Stroke eraser(kToolMaskEraser);
  eraser.f.maskChannel = brush.f.maskChannel;
  eraser.f.strokeParams[1][5] = 1.0;
  eraser.begin();
  setCoverage(eraser.f.strokeCoverage, 3, 3, 65535);
  setCoverage(eraser.f.strokeCoverage, 4, 3, 16384);
  eraser.run();
  EXPECT_EQ(maskAt(eraser.f.maskChannel, 3, 3), 0.0f);
  EXPECT_NEAR(maskAt(eraser.f.maskChannel, 4, 3),
              maskAt(brush.f.maskChannel, 4, 3) * (65535 - 16384) / 65535.0, 1e-6);
}

TEST(RenderAfterStroke, InPassThroughOnlyStarDustToolsDrawTheLightAgain)
{
  for (const int tool : {int(kToolStarDust), int(kToolEraser), int(kToolMaskBrush), int(kToolMaskEraser)}) {
    SCOPED_TRACE(tool);
    Stroke s(tool);
    s.f.strokeParams[1][8] = 7;
    LightElement sphere;
    sphere.kind = 0;
    InitElement(0, &sphere);
    sphere.position = 0.0;
    sphere.scaleX = sphere.scaleY = 0.3;
    s.f.currentEffect.elements.append(sphere);
    const Px mark{0.0f, 1.0f, 0.0f, 1.0f};
    setPx(s.f.lightPlane, 3, 3, mark);
    s.begin();
    s.run();
    const bool drawn = tool == kToolStarDust || tool == kToolEraser;
    const Px light = px(s.f.lightPlane, 3, 3);
    if (drawn) {
      EXPECT_NE(light, mark);
      EXPECT_EQ(light[3], 1.0f); // drawn over the background
      EXPECT_EQ(px(s.f.lightPlane, 40, 8)[3], 0.0f); // outside the stroke's area
    } else {
      EXPECT_EQ(light, mark);
    }
    EXPECT_EQ(px(s.f.resultPlane, 3, 3), light); // opacity 1: the light layer as it is
  }
}

std::vector<float> allOf(const PixelPlane& p)
{
  std::vector<float> v(size_t(p.width()) * p.height() * 4);
  Orbel::DataStorage::getPixelData(&p, Rect(0, 0, p.width(), p.height()), v.data(), uint32_t(p.width()) * 16,
                                   kRgba);
  return v;
}

// Each tool's layer or mask step and the render after it spread their tile
// rows over the jobs pool, and the light drawn again in Pass Through over
// the renderer's workers: bit for bit what one thread gives, over a stroke
// area that cuts tiles at every edge.
TEST(RenderAfterStroke, OnEveryThreadEachToolEqualsOneThread)
{
  const int w = 400, h = 300;
  const Rect area(30, 20, 370, 290);
  for (const int tool : {int(kToolStarDust), int(kToolEraser), int(kToolMaskBrush), int(kToolMaskEraser)})
    for (const int mode : {1, 7}) {
      SCOPED_TRACE("tool " + std::to_string(tool) + " mode " + std::to_string(mode));
      std::vector<float> planes[2][4];
      for (const bool threads : {false, true}) {
        Stroke s(tool, w, h);
        s.f.strokeParams[1][5] = 0.7;
        s.f.strokeParams[1][8] = mode;
        LightElement ring;
        ring.kind = 1;
        InitElement(1, &ring);
        ring.position = 0.0;
        s.f.currentEffect.elements.append(ring);
        const float dust[4] = {0.1f, 0.9f, 0.4f, 0.5f};
        s.f.dustPlane.fill(Rect(0, 0, 200, 300), dust, kRgba);
        const float half = 0.5f;
        s.f.maskChannel.fill(Rect(100, 0, 300, 300), &half);
        s.begin();
        const float paint[4] = {0.8f, 0.2f, 0.1f, 0.9f};
        s.f.dustStrokePlane.fill(Rect(40, 40, 330, 250), paint, kRgba);
        for (int y = 40; y < 250; y += 7) {
          const uint16_t v = uint16_t(y * 200);
          s.f.strokeCoverage.fill(Rect(40, y, 330, y + 7), &v);
        }
        s.f.strokeBounds = area;
        SetRenderThreadCountForTests(threads ? 4 : 1);
        Orbel::DataStorage::setTileWorkers(threads ? 0 : 1);
        s.run();
        SetRenderThreadCountForTests(0);
        Orbel::DataStorage::setTileWorkers(0);
        planes[threads][0] = allOf(s.f.dustPlane);
        planes[threads][1] = allOf(s.f.lightPlane);
        planes[threads][2] = allOf(s.f.resultPlane);
        planes[threads][3] = allOf(PixelPlane(s.f.maskChannel, Ids::Alpha));
      }
      for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(planes[1][k] == planes[0][k]) << "plane " << k;
    }
}

} // namespace

}  // namespace file_RenderAfterStrokeTest
