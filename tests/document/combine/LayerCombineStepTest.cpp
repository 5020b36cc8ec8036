// Compositing by mode id: Pass Through, the alpha bit and keepAlpha,
// Dissolve's scattered alpha, and the temporary opaque alpha of a
// destination without one.

#include "CombinerTestSupport.h"

#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "document/combine/WorkingPlaneCache.h"

#include <gtest/gtest.h>

#include <climits>

namespace file_LayerCombineStepTest {

using namespace CombinerTest;
using namespace Orbel::DataStorage;
using Orbel::Document::CombineByMode;
using Orbel::Document::CombineWithAlpha;
using Orbel::Document::LayerCombiner;
using Orbel::Document::WorkingPlaneCache;

namespace {

constexpr ChannelSet kAll = ChannelSets::ColorChannels | ChannelSets::Alpha;

struct Planes
{
  PixelPlane::ptr_t base, blend;
};

Planes randomPlanes(ChannelSet set, ElementType type, unsigned seed)
{
  std::mt19937 rng(seed);
  Planes p{new PixelPlane(set, type, QSize(90, 70)), new PixelPlane(set, type, QSize(60, 50))};
  fillRandom(*p.base, rng);
  fillRandom(*p.blend, rng);
  return p;
}

void byMode(PixelPlane& dst, const RectList& region, ChannelSet channels, const PixelPlane& blend, float opacity,
            DataChannel* dissolve, int mode, bool keepAlpha, Point offset = {0, 0}, int seed = 0)
{
  WorkingPlaneCache cache;
  CombineByMode(&dst, &region, &channels, &dst, dst.channel(ChannelIds::Alpha), &blend, opacity,
                blend.channel(ChannelIds::Alpha), dissolve, &offset, &offset, mode, keepAlpha, &cache, seed);
}

TEST(CombineByMode, PassThroughAndTheAlphaBit)
{
  const Planes p = randomPlanes(ChannelSets::RGBA, -1, 3);
  const RectList region = regionOf({{5, 5, 80, 60}});
  PixelPlane pass(*p.base);
  byMode(pass, region, kAll, *p.blend, 0.8f, nullptr, 1, true);
  expectSamePlanes(pass, *p.base, "pass through");

  for (bool keepAlpha : {true, false})
    for (ChannelSet channels : {kAll, ChannelSet(ChannelSets::ColorChannels)}) {
      PixelPlane dst(*p.base);
      byMode(dst, region, channels, *p.blend, 0.8f, nullptr, 11, keepAlpha, {3, 4});
      PixelPlane direct(*p.base);
      const ChannelSet expected = keepAlpha ? channels : channels.without(ChannelIds::Alpha);
      combine(LayerCombiner::MultiplyCombine, direct, region, expected, *p.blend, 0.8f, {3, 4}, {3, 4});
      expectSamePlanes(dst, direct, "multiply");
      if (!expected.contains(ChannelIds::Alpha)) {
        EXPECT_EQ(dst.channel(ChannelIds::Alpha), p.base->channel(ChannelIds::Alpha)) << "alpha not even copied";
      }
    }

  PixelPlane empty(*p.base);
  byMode(empty, RectList(), kAll, *p.blend, 0.8f, nullptr, 2, true);
  expectSamePlanes(empty, *p.base, "empty region");
}

TEST(CombineByMode, DissolveScattersTheBlendAlphaFirst)
{
  for (ElementType type : {-1, -2, -3}) {
    const Planes p = randomPlanes(ChannelSets::RGBA, type, 11);
    // The region reaches past the blend: there the dissolved alpha is 0.
    const RectList region = regionOf({{0, 0, 90, 70}});
    DataChannel scattered(QSize(90, 70), type);
    PixelPlane dst(*p.base);
    byMode(dst, region, kAll, *p.blend, 0.6f, &scattered, 3, true, {0, 0}, 5);

    DataChannel expectedAlpha(QSize(90, 70), type);
    BaseDataProcessing::ptr_t op = createDataProcessing_alpha_dissolve(type, type, 5);
    op->setParameter(0.6f);
    DataChannelTarget target;
    target.channel = &expectedAlpha;
    target.region = region;
    target.fillOutside = true;
    applyProcessing2(op.get(), target, {p.blend->channel(ChannelIds::Alpha), 0, 0});
    PixelPlane direct(*p.base);
    const ChannelSet channels = kAll;
    const Point origin(0, 0);
    LayerCombiner::DissolveCombine(&direct, &region, &channels, &direct, direct.channel(ChannelIds::Alpha),
                                   p.blend.get(), 0.6f, &expectedAlpha, &origin, &origin, nullptr);
    expectSamePlanes(dst, direct, "dissolve");

    int full = 0;
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 90; ++x) {
        const double a = element(&scattered, x, y);
        EXPECT_TRUE(a == 0.0 || a == fullScale(type)) << x << "," << y;
        if (x >= 60 || y >= 50) {
          EXPECT_EQ(a, 0.0) << "outside the blend at " << x << "," << y;
        }
        full += a != 0.0;
      }
    EXPECT_GT(full, 0);
  }
}

TEST(CombineWithAlpha, DestinationWithoutAlphaIsOpaque)
{
  for (ElementType type : {-1, -2, -3}) {
    const Planes p = randomPlanes(ChannelSets::RGBA, type, 21);
    PixelPlane noAlpha(ChannelSets::RGBModel, type, QSize(90, 70));
    for (ChannelId id : {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue})
      noAlpha.writableChannel(id)->copyFrom(*p.base->channel(id), {0, 0, 90, 70}, {0, 0});
    // The same colours over an explicit opaque alpha.
    PixelPlane opaque(*p.base);
    const std::uint8_t full8 = 255;
    const std::uint16_t full16 = 65535;
    const float fullF = 1.0f;
    opaque.writableChannel(ChannelIds::Alpha)
      ->fill({0, 0, 90, 70}, type == -1 ? (const void*)&full8 : type == -2 ? (const void*)&full16 : &fullF);

    const RectList region = regionOf({{7, 3, 70, 66}, {0, 60, 20, 70}});
    const Point origin(0, 0);
    WorkingPlaneCache cache;
    CombineWithAlpha(&noAlpha, &region, noAlpha.channels(), p.blend.get(), p.blend->channel(ChannelIds::Alpha),
                     &origin, 0.9f, &origin, 32, true, &cache, 0);
    combine(LayerCombiner::HardLightCombine, opaque, region, ChannelSets::RGBModel, *p.blend, 0.9f, {0, 0}, {0, 0});
    for (ChannelId id : {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue})
      for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 90; ++x)
          ASSERT_EQ(element(noAlpha.channel(id), x, y), element(opaque.channel(id), x, y))
            << int(type) << " channel " << id << " at " << x << "," << y;
    EXPECT_EQ(cache.planes.size(), 1u);
  }
}

TEST(CombineWithAlpha, AlphaOnlyAndMixedTypes)
{
  // Nothing but alpha: the temporary opaque base alpha makes it full over
  // the region with keepAlpha, and leaves it alone without.
  PixelPlane::ptr_t blend = uniformPlane(ChannelSets::RGBA, -2, 64, 64, 0.25);
  const RectList region = regionOf({{10, 10, 30, 20}});
  const Point origin(0, 0);
  for (bool keepAlpha : {true, false}) {
    PixelPlane alphaOnly(ChannelSets::Alpha, -2, QSize(64, 64));
    WorkingPlaneCache cache;
    CombineWithAlpha(&alphaOnly, &region, alphaOnly.channels(), blend.get(), blend->channel(ChannelIds::Alpha),
                     &origin, 1.0f, &origin, 2, keepAlpha, &cache, 0);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const bool inside = keepAlpha && x >= 10 && x < 30 && y >= 10 && y < 20;
        ASSERT_EQ(element(alphaOnly.channel(ChannelIds::Alpha), x, y), inside ? 65535 : 0) << x << "," << y;
      }
  }

  // A region reaching to the end of the int range still gets its opaque
  // base alpha.
  {
    PixelPlane alphaOnly(ChannelSets::Alpha, -2, QSize(64, 64));
    const RectList far = regionOf({{60, 0, INT_MAX - 10, 4}});
    WorkingPlaneCache cache;
    CombineWithAlpha(&alphaOnly, &far, alphaOnly.channels(), blend.get(), blend->channel(ChannelIds::Alpha), &origin,
                     1.0f, &origin, 2, true, &cache, 0);
    for (int x = 56; x < 64; ++x)
      EXPECT_EQ(element(alphaOnly.channel(ChannelIds::Alpha), x, 2), x >= 60 ? 65535 : 0) << x;
  }

  // No alpha and channels of two element types: no common type, nothing
  // composited.
  PixelPlane mixed(ChannelSets::RGBModel, -2, QSize(64, 64));
  mixed.addChannel(ChannelIds::Extra, -1);
  PixelPlane before(mixed);
  WorkingPlaneCache cache;
  CombineWithAlpha(&mixed, &region, mixed.channels(), blend.get(), blend->channel(ChannelIds::Alpha), &origin, 1.0f,
                   &origin, 2, true, &cache, 0);
  expectSamePlanes(mixed, before, "mixed types");
  EXPECT_TRUE(cache.planes.empty());
}

TEST(CombineWithAlpha, DissolveUsesAWorkingPlaneOfTheBlendAlpha)
{
  const Planes p = randomPlanes(ChannelSets::RGBA, -1, 31);
  const RectList region = regionOf({{0, 0, 90, 70}});
  const Point origin(0, 0);
  PixelPlane viaAlpha(*p.base);
  WorkingPlaneCache cache;
  CombineWithAlpha(&viaAlpha, &region, kAll, p.blend.get(), p.blend->channel(ChannelIds::Alpha), &origin, 0.5f,
                   &origin, 3, true, &cache, 9);
  ASSERT_EQ(cache.planes.count(QStringLiteral("CmbFn_dissAlpha_8bit")), 1u);
  EXPECT_EQ(cache.planes.at(QStringLiteral("CmbFn_dissAlpha_8bit"))->size(), QSize(60, 50));

  DataChannel scattered(QSize(60, 50), -1);
  PixelPlane direct(*p.base);
  byMode(direct, region, kAll, *p.blend, 0.5f, &scattered, 3, true, {0, 0}, 9);
  expectSamePlanes(viaAlpha, direct, "dissolve");
}

} // namespace

}  // namespace file_LayerCombineStepTest
