// Bringing the result up to date with the effect: what makes the pass draw
// the light layer again and what only recomposes, the changed region, the
// two halves of the rendered effect, cancel, and the light layer of an
// effect that draws nothing.

#include "filters/halvane/render/EnginePasses.h"

#include "datastorage/ChannelSet.h"
#include "datastorage/PixelData.h"
#include "datastorage/PixelFormat.h"
#include "datastorage/PixelPlane.h"
#include "datastorage/TileWorkers.h"
#include "filters/halvane/render/CoreRender.h"
#include "filters/halvane/render/EffectCompose.h"
#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/render/HalvaneFields.h"
#include "worker/ProgressData.h"

#include "StopAtStep.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace file_RenderPassTest {

using namespace Orbel::Document::Filters::ns_Halvane;
using Orbel::DataStorage::PixelFormat;
using Orbel::DataStorage::PixelPlane;
using Orbel::DataStorage::ProgressData;
namespace Ids = Orbel::DataStorage::ChannelIds;
namespace Types = Orbel::DataStorage::ElementTypes;
using Rect = Orbel::Detail::RectT<int>;
using Px = std::array<float, 4>;

namespace {

const PixelFormat kRgba(Orbel::DataStorage::ChannelSets::RGBA, Types::Float32);
const Px kBackground{0.2f, 0.4f, 0.6f, 1.0f};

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

double normalOver(double bottom, double top, double topAlpha)
{
  return bottom * (1.0 - topAlpha) + top * topAlpha; // over an opaque bottom
}

// A filter after its cache pass: an opaque background of w x h, empty
// layers, one sphere in the current effect (not yet rendered).
struct Pass {
  std::unique_ptr<HalvaneFields> owner = std::make_unique<HalvaneFields>();
  HalvaneFields& f = *owner;
  Rect whole;

  explicit Pass(int w = 96, int h = 64) : whole(0, 0, w, h)
  {
    f.cachePlane = PixelPlane(kRgba, QSize(w, h));
    f.cachePlane.fill(whole, kBackground.data(), kRgba);
    f.resultPlane = f.underPlane = f.lightPlane = f.dustPlane = PixelPlane(kRgba, QSize(w, h));
    f.maskChannel = Orbel::DataStorage::DataChannel(QSize(w, h), Types::Float32);
    f.cacheValid = true;
    LightElement sphere;
    sphere.kind = 0;
    InitElement(0, &sphere);
    sphere.position = 0.0; // at the focus point, the image's centre
    sphere.scaleX = sphere.scaleY = 0.3;
    f.currentEffect.elements.append(sphere);
  }

  // The lit pixel the tests look at: the sphere's centre.
  int cx() const { return whole.width() / 2; }
  int cy() const { return whole.height() / 2; }
};

TEST(RenderPass, BeforeTheCachePassFailsAndChangesNothing)
{
  Pass p;
  p.f.cacheValid = false;
  EXPECT_FALSE(RunRenderPass(p.f, p.whole, nullptr));
  EXPECT_TRUE(p.f.strokeRegion.isEmpty());
  EXPECT_NE(p.f.renderedEffect, p.f.currentEffect);
}

TEST(RenderPass, RendersTheLightOverTheBackgroundAndNotesTheRectangle)
{
  Pass p;
  ProgressData progress;
  ASSERT_TRUE(RunRenderPass(p.f, p.whole, &progress));
  EXPECT_EQ(p.f.renderedEffect, p.f.currentEffect);
  const Px light = px(p.f.lightPlane, p.cx(), p.cy());
  ASSERT_GT(light[3], 0.1f);
  const Px result = px(p.f.resultPlane, p.cx(), p.cy());
  for (int c = 0; c < 3; ++c)
    EXPECT_NEAR(result[c], normalOver(kBackground[c], light[c], light[3]), 2e-6) << c;
  EXPECT_EQ(result[3], 1.0f);
  EXPECT_EQ(p.f.strokeRegion.bounds(), p.whole);
  EXPECT_EQ(p.f.strokeBounds, p.whole);
  EXPECT_TRUE(progress.stages.empty());
}

TEST(RenderPass, WorksInsideTheRectangleOnlyAndUnitesTheChangedAreas)
{
  Pass p;
  const Rect part(40, 20, 70, 50);
  ASSERT_TRUE(RunRenderPass(p.f, part, nullptr));
  EXPECT_GT(px(p.f.lightPlane, p.cx(), p.cy())[3], 0.0f);
  EXPECT_EQ(px(p.f.lightPlane, 39, 32)[3], 0.0f);
  EXPECT_EQ(px(p.f.resultPlane, 39, 32), (Px{}));
  EXPECT_EQ(px(p.f.resultPlane, 70, 32), (Px{}));

  // Nothing changed: the rectangle is only noted.
  const Rect other(0, 0, 8, 8);
  ASSERT_TRUE(RunRenderPass(p.f, other, nullptr));
  EXPECT_EQ(px(p.f.resultPlane, 1, 1), (Px{}));
  EXPECT_EQ(p.f.strokeBounds, Rect(0, 0, 70, 50));
  EXPECT_EQ(p.f.strokeRegion.rects.size(), 2u);
}

TEST(RenderPass, LayerChangesRecomposeWithoutRendering)
{
  Pass p;
  ASSERT_TRUE(RunRenderPass(p.f, p.whole, nullptr));
  // A mark in the light layer survives only when the layer is not drawn again.
  const Px mark{1.0f, 0.0f, 0.0f, 0.5f};
  setPx(p.f.lightPlane, p.cx(), p.cy(), mark);

  p.f.currentEffect.layerOpacity = 0.5;
  ASSERT_TRUE(RunRenderPass(p.f, p.whole, nullptr));
  EXPECT_EQ(px(p.f.lightPlane, p.cx(), p.cy()), mark);
  EXPECT_NEAR(px(p.f.resultPlane, p.cx(), p.cy())[0], normalOver(kBackground[0], 1.0, 0.25), 2e-6);

  p.f.currentEffect.showEffect = false; // only the background
  ASSERT_TRUE(RunRenderPass(p.f, p.whole, nullptr));
  EXPECT_EQ(px(p.f.lightPlane, p.cx(), p.cy()), mark);
  EXPECT_EQ(px(p.f.resultPlane, p.cx(), p.cy()), kBackground);
  EXPECT_EQ(p.f.renderedEffect, p.f.currentEffect);
}

TEST(RenderPass, PassThroughDrawsTheLightOverTheBackgroundAndMixesByOpacity)
{
  Pass p;
  ASSERT_TRUE(RunRenderPass(p.f, p.whole, nullptr));
  const Px normalLight = px(p.f.lightPlane, p.cx(), p.cy());

  p.f.currentEffect.layerMode = 7; // the light is drawn again, over the background
  ASSERT_TRUE(RunRenderPass(p.f, p.whole, nullptr));
  const Px over = px(p.f.lightPlane, p.cx(), p.cy());
  EXPECT_NEAR(over[0], normalOver(kBackground[0], normalLight[0], normalLight[3]), 2e-6);
  EXPECT_EQ(over[3], 1.0f);
  EXPECT_EQ(px(p.f.lightPlane, 0, 0), kBackground); // no light reaches the corner
  EXPECT_EQ(px(p.f.resultPlane, p.cx(), p.cy()), over);

  const Px mark{1.0f, 0.0f, 0.0f, 1.0f};
  setPx(p.f.lightPlane, p.cx(), p.cy(), mark);
  p.f.currentEffect.layerOpacity = 0.5; // a mix of under and light, no render
  ASSERT_TRUE(RunRenderPass(p.f, p.whole, nullptr));
  EXPECT_EQ(px(p.f.lightPlane, p.cx(), p.cy()), mark);
  EXPECT_NEAR(px(p.f.resultPlane, p.cx(), p.cy())[0], 0.5 * kBackground[0] + 0.5, 2e-6);
}

TEST(RenderPass, StarDustUnderAPassThroughLightIsPartOfItsShape)
{
  Pass p;
  p.f.currentEffect.layerMode = 7;
  p.f.currentEffect.showBackground = false;
  setPx(p.f.dustPlane, 2, 2, {0.0f, 1.0f, 0.0f, 1.0f});
  ASSERT_TRUE(RunRenderPass(p.f, p.whole, nullptr));
  EXPECT_EQ(px(p.f.lightPlane, 2, 2), (Px{0.0f, 1.0f, 0.0f, 1.0f}));
  EXPECT_EQ(px(p.f.resultPlane, 2, 2), (Px{0.0f, 1.0f, 0.0f, 1.0f}));

  const Px mark{1.0f, 0.0f, 0.0f, 1.0f};
  setPx(p.f.lightPlane, p.cx(), p.cy(), mark);
  p.f.currentEffect.dustStateId += 1; // a star-dust stroke: the light is drawn again
  ASSERT_TRUE(RunRenderPass(p.f, p.whole, nullptr));
  EXPECT_NE(px(p.f.lightPlane, p.cx(), p.cy()), mark);
}

TEST(RenderPass, ACancelledPassLeavesTheEffectToBeRedone)
{
  Pass p;
  ProgressData progress;
  progress.setCancelled(true);
  EXPECT_FALSE(RunRenderPass(p.f, p.whole, &progress));
  EXPECT_NE(p.f.renderedEffect, p.f.currentEffect);
  EXPECT_TRUE(p.f.strokeRegion.isEmpty());
  EXPECT_TRUE(p.f.strokeBounds.isEmpty());
  EXPECT_TRUE(progress.stages.empty());
  EXPECT_EQ(px(p.f.lightPlane, p.cx(), p.cy()), (Px{}));

  progress.reset();
  EXPECT_TRUE(RunRenderPass(p.f, p.whole, &progress));
  EXPECT_EQ(p.f.renderedEffect, p.f.currentEffect);
}

TEST(RenderPass, AnEffectThatDrawsNothingLeavesATransparentLightLayer)
{
  for (const char* how : {"unchecked", "off the image"}) {
    SCOPED_TRACE(how);
    Pass p;
    ASSERT_TRUE(RunRenderPass(p.f, p.whole, nullptr));
    LightElement& sphere = p.f.currentEffect.elements.first();
    if (how[0] == 'u') {
      sphere.checked = false;
    } else {
      sphere.position = 40.0;
      // The renderer itself reports that it wrote nothing.
      PixelPlane probe(kRgba, p.f.lightPlane.size());
      Orbel::RectList changed;
      ProgressData record;
      ASSERT_FALSE(CoreRender(false, false, &p.f.currentEffect, &p.f.currentEffect.elements, p.whole, &probe,
                              &changed, &record));
    }
    ProgressData progress;
    ASSERT_TRUE(RunRenderPass(p.f, p.whole, &progress));
    EXPECT_EQ(p.f.renderedEffect, p.f.currentEffect);
    EXPECT_TRUE(isChannelZero(p.f.lightPlane.channel(Ids::Alpha)));
    EXPECT_EQ(px(p.f.resultPlane, p.cx(), p.cy()), kBackground);
  }
}

TEST(RenderPass, TheMaskBringsTheSourceBack)
{
  Pass p;
  const float one = 1.0f;
  p.f.maskChannel.fill(Rect(p.cx(), p.cy(), p.cx() + 1, p.cy() + 1), &one);
  ASSERT_TRUE(RunRenderPass(p.f, p.whole, nullptr));
  const Px back = px(p.f.resultPlane, p.cx(), p.cy());
  for (int c = 0; c < 4; ++c)
    EXPECT_NEAR(back[c], kBackground[c], 1e-6) << c;
  EXPECT_NE(px(p.f.resultPlane, p.cx() + 1, p.cy()), kBackground);
}

std::vector<float> allPixels(const PixelPlane& p)
{
  std::vector<float> v(size_t(p.width()) * p.height() * 4);
  Orbel::DataStorage::getPixelData(&p, Rect(0, 0, p.width(), p.height()), v.data(), uint32_t(p.width()) * sizeof(Px),
                                   kRgba);
  return v;
}

TEST(RenderPass, ALargeImageOnEveryThreadEqualsTheWholePassOnOneThread)
{
  // 11 x 4 tiles: the renderer spreads them over its workers, the
  // composition its tile rows over the jobs pool.
  std::vector<float> light[2], result[2];
  for (const bool threads : {false, true}) {
    Pass p(700, 250);
    LightElement ring;
    ring.kind = 1;
    InitElement(1, &ring);
    ring.position = 0.8;
    p.f.currentEffect.elements.append(ring);
    p.f.currentEffect.layerMode = 4; // screen
    SetRenderThreadCountForTests(threads ? 4 : 1);
    Orbel::DataStorage::setTileWorkers(threads ? 0 : 1);
    ProgressData progress;
    const bool ok = RunRenderPass(p.f, p.whole, &progress);
    SetRenderThreadCountForTests(0);
    Orbel::DataStorage::setTileWorkers(0);
    ASSERT_TRUE(ok);
    light[threads] = allPixels(p.f.lightPlane);
    result[threads] = allPixels(p.f.resultPlane);
  }
  EXPECT_TRUE(light[1] == light[0]);
  EXPECT_TRUE(result[1] == result[0]);
}

// The light layer is drawn into its own tiles, so a pass stopped in the
// middle leaves it half drawn: going back to the effect shown before must
// draw it again, not take the half-drawn layer for it. On one thread and on
// the renderer's workers.
TEST(RenderPass, AStoppedRenderIsDrawnAgainEvenForTheEffectShownBefore)
{
  for (const bool threads : {false, true}) {
    SCOPED_TRACE(threads ? "threads" : "one thread");
    SetRenderThreadCountForTests(threads ? 4 : 1);
    Pass p(700, 250);
    ASSERT_TRUE(RunRenderPass(p.f, p.whole, nullptr));
    // Tiles no element draws keep the colours of earlier layers under their
    // zero alpha, so the layer is compared by its alpha.
    const auto alphaOf = [](const std::vector<float>& rgba) {
      std::vector<float> a;
      for (size_t i = 3; i < rgba.size(); i += 4)
        a.push_back(rgba[i]);
      return a;
    };
    const std::vector<float> light = alphaOf(allPixels(p.f.lightPlane)), result = allPixels(p.f.resultPlane);
    const LightEffect shown = p.f.currentEffect;

    p.f.currentEffect.elements.first().scaleX = 0.6;
    HalvaneRenderTest::StopAtStep progress(30); // within the light render: 11 x 4 tiles, two steps each
    EXPECT_FALSE(RunRenderPass(p.f, p.whole, &progress));
    EXPECT_FALSE(alphaOf(allPixels(p.f.lightPlane)) == light); // partly drawn anew

    p.f.currentEffect = shown;
    ASSERT_TRUE(RunRenderPass(p.f, p.whole, nullptr));
    SetRenderThreadCountForTests(0);
    EXPECT_TRUE(alphaOf(allPixels(p.f.lightPlane)) == light);
    EXPECT_TRUE(allPixels(p.f.resultPlane) == result);
    EXPECT_EQ(p.f.renderedEffect, p.f.currentEffect);
  }
}

} // namespace

namespace {

// A pass after an earlier effect leaves no trace of it: the light layer's
// alpha and the result are bit for bit those of a pass of the new effect
// into fresh planes, where the new light covers fewer tiles than the old
// one did, in a plain mode and in Pass Through, on one thread and on the
// renderer's workers.
TEST(RenderPass, APassAfterAnEarlierEffectEqualsAFreshPass)
{
  const auto alphaOf = [](const std::vector<float>& rgba) {
    std::vector<float> a;
    for (size_t i = 3; i < rgba.size(); i += 4)
      a.push_back(rgba[i]);
    return a;
  };
  for (const int mode : {1, 4, 7}) {
    for (const int threads : {1, 4}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", threads " << threads);
      SetRenderThreadCountForTests(threads);
      Orbel::DataStorage::setTileWorkers(unsigned(threads));
      const auto smaller = [mode](LightEffect& fx) {
        fx.layerMode = mode;
        fx.elements.first().scaleX = fx.elements.first().scaleY = 0.05;
        fx.elements.first().position = 0.9; // near the light point, off the old centre
      };
      Pass fresh(700, 250);
      smaller(fresh.f.currentEffect);
      ASSERT_TRUE(RunRenderPass(fresh.f, fresh.whole, nullptr));

      Pass p(700, 250);
      p.f.currentEffect.layerMode = mode;
      ASSERT_TRUE(RunRenderPass(p.f, p.whole, nullptr));
      const std::vector<float> before = alphaOf(allPixels(p.f.lightPlane));
      smaller(p.f.currentEffect);
      ProgressData progress;
      const bool ok = RunRenderPass(p.f, p.whole, &progress);
      SetRenderThreadCountForTests(0);
      Orbel::DataStorage::setTileWorkers(0);
      ASSERT_TRUE(ok);
      const std::vector<float> light = alphaOf(allPixels(p.f.lightPlane));
      EXPECT_FALSE(light == before);
      EXPECT_TRUE(light == alphaOf(allPixels(fresh.f.lightPlane)));
      EXPECT_TRUE(allPixels(p.f.resultPlane) == allPixels(fresh.f.resultPlane));
    }
  }
}

} // namespace

}  // namespace file_RenderPassTest
