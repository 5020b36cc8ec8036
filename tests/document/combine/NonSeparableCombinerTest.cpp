// The working-plane cache and the frame of the non-separable modes, with
// Darker Color and Lighter Color: worked values per colour model, the
// composite against the six-plane operation run on a result colour made
// here, and the frame's paths (gray, empty region, channels, plane reuse).

#include "CombinerTestSupport.h"

#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"
#include "document/combine/WorkingPlaneCache.h"

#include <gtest/gtest.h>

namespace file_NonSeparableCombinerTest {

using namespace CombinerTest;
using namespace Orbel::DataStorage;
using Orbel::Document::CombinerFunction;
using Orbel::Document::GetWorkingPlane;
using Orbel::Document::LayerCombiner;
using Orbel::Document::WorkingPlaneCache;

namespace {

constexpr ChannelSet kRGBA = ChannelSets::RGBA;
constexpr ChannelSet kCMYKA = ChannelSets::CMYKModel | ChannelSets::Alpha;
constexpr ChannelSet kLabA = ChannelSets::LabModel | ChannelSets::Alpha;
constexpr ChannelSet kAll = ChannelSets::ColorChannels | ChannelSets::Alpha;
const QString kHslKey = QStringLiteral("CmbFn_HSL_Float");

TEST(WorkingPlaneCache, KeysSizesAndChannels)
{
  WorkingPlaneCache cache;
  const ChannelSet rg = ChannelSet(0).with(ChannelIds::Red).with(ChannelIds::Green);

  // One entry per name and type, the type's suffix on the name.
  PixelPlane* f = GetWorkingPlane(cache, "W", -3, QSize(10, 8), rg, true);
  PixelPlane* b = GetWorkingPlane(cache, "W", -1, QSize(10, 8), rg, true);
  PixelPlane* s = GetWorkingPlane(cache, "W", -2, QSize(10, 8), rg, true);
  ASSERT_EQ(cache.planes.size(), 3u);
  EXPECT_EQ(cache.planes.at("W_Float").get(), f);
  EXPECT_EQ(cache.planes.at("W_8bit").get(), b);
  EXPECT_EQ(cache.planes.at("W_16bit").get(), s);
  EXPECT_EQ(f->channels(), rg);
  EXPECT_EQ(f->channelType(ChannelIds::Red), -3);
  EXPECT_EQ(b->channelType(ChannelIds::Green), -1);
  EXPECT_EQ(f->profile().get(), nullptr);
  EXPECT_EQ(f->palette().get(), nullptr);

  // The same size again keeps the plane and its content.
  setElement(f->writableChannel(ChannelIds::Red), 3, 3, 0.5);
  EXPECT_EQ(GetWorkingPlane(cache, "W", -3, QSize(10, 8), rg, true), f);
  EXPECT_EQ(element(f->channel(ChannelIds::Red), 3, 3), 0.5);

  // Exact size: any difference resizes and drops the content.
  EXPECT_EQ(GetWorkingPlane(cache, "W", -3, QSize(9, 8), rg, true), f);
  EXPECT_EQ(f->size(), QSize(9, 8));
  EXPECT_EQ(element(f->channel(ChannelIds::Red), 3, 3), 0.0);

  // Otherwise the plane only grows, to the larger of each side.
  setElement(f->writableChannel(ChannelIds::Red), 3, 3, 0.25);
  GetWorkingPlane(cache, "W", -3, QSize(4, 4), rg, false);
  EXPECT_EQ(f->size(), QSize(9, 8));
  EXPECT_EQ(element(f->channel(ChannelIds::Red), 3, 3), 0.25);
  GetWorkingPlane(cache, "W", -3, QSize(5, 70), rg, false);
  EXPECT_EQ(f->size(), QSize(9, 70));
  EXPECT_EQ(element(f->channel(ChannelIds::Red), 3, 3), 0.0);
  EXPECT_EQ(f->channel(ChannelIds::Green)->size(), QSize(9, 70));

  // Missing ids are added in the requested type; channels already there
  // stay, whatever their type, and so do ids beyond the request.
  f->addChannel(ChannelIds::Blue, -1);
  GetWorkingPlane(cache, "W", -3, QSize(9, 70), ChannelSet(rg).with(ChannelIds::Blue).with(ChannelIds::Alpha), true);
  EXPECT_EQ(f->channelType(ChannelIds::Blue), -1);
  EXPECT_EQ(f->channelType(ChannelIds::Alpha), -3);
  GetWorkingPlane(cache, "W", -3, QSize(9, 70), ChannelSet(0).with(ChannelIds::Red), true);
  EXPECT_EQ(f->channels(), ChannelSet(rg).with(ChannelIds::Blue).with(ChannelIds::Alpha));
}

// One pixel of interest at (1, 1) of 2 x 2 planes; the blend's alpha there
// given per row, everything else opaque, opacity 1.
struct HandRow
{
  const char* name;
  CombinerFunction fn;
  ChannelSet set;
  ElementType type;
  double base[4];
  double blend[4];
  double expected[4];
  double blendAlpha = 1.0;
};

const HandRow kHand[] = {
  {"RGB darker: the base is darker", LayerCombiner::DarkerColorCombine, kRGBA, -1, {200, 30, 30}, {30, 120, 30},
   {200, 30, 30}},
  {"RGB lighter: the blend is lighter", LayerCombiner::LighterColorCombine, kRGBA, -1, {200, 30, 30}, {30, 120, 30},
   {30, 120, 30}},
  {"RGB darker: equal luminance takes the blend", LayerCombiner::DarkerColorCombine, kRGBA, -3, {0.587, 0, 0},
   {0, 0.299, 0}, {0, 0.299, 0}},
  {"RGB lighter: equal luminance takes the blend", LayerCombiner::LighterColorCombine, kRGBA, -3, {0.587, 0, 0},
   {0, 0.299, 0}, {0, 0.299, 0}},
  {"RGB lighter: identical colours", LayerCombiner::LighterColorCombine, kRGBA, -2, {16384, 32768, 49152},
   {16384, 32768, 49152}, {16384, 32768, 49152}},
  {"CMYK darker: full blacks tie, the blend's inks", LayerCombiner::DarkerColorCombine, kCMYKA, -3,
   {0.2, 0.3, 0.4, 1}, {0.5, 0.6, 0.1, 1}, {0.5, 0.6, 0.1, 1}},
  {"CMYK lighter: full blacks tie, the blend's inks", LayerCombiner::LighterColorCombine, kCMYKA, -3,
   {0.2, 0.3, 0.4, 1}, {0.5, 0.6, 0.1, 1}, {0.5, 0.6, 0.1, 1}},
  {"CMYK darker: half black beats half cyan", LayerCombiner::DarkerColorCombine, kCMYKA, -3, {0, 0, 0, 0.5},
   {0.5, 0, 0, 0}, {0, 0, 0, 0.5}},
  {"CMYK lighter: half cyan beats half black", LayerCombiner::LighterColorCombine, kCMYKA, -3, {0, 0, 0, 0.5},
   {0.5, 0, 0, 0}, {0.5, 0, 0, 0}},
  {"CMYK 8-bit darker", LayerCombiner::DarkerColorCombine, kCMYKA, -1, {0, 0, 0, 128}, {128, 0, 0, 0},
   {0, 0, 0, 128}},
  {"Lab darker: equal L takes the blend's A and B", LayerCombiner::DarkerColorCombine, kLabA, -3, {0.5, 0.2, 0.3},
   {0.5, 0.7, 0.8}, {0.5, 0.7, 0.8}},
  {"Lab darker: lower L and its A and B", LayerCombiner::DarkerColorCombine, kLabA, -3, {0.6, 0.2, 0.3},
   {0.4, 0.7, 0.8}, {0.4, 0.7, 0.8}},
  {"Lab lighter: higher L and its A and B", LayerCombiner::LighterColorCombine, kLabA, -3, {0.6, 0.2, 0.3},
   {0.4, 0.7, 0.8}, {0.6, 0.2, 0.3}},
  {"a transparent blend pixel keeps the base", LayerCombiner::LighterColorCombine, kRGBA, -1, {200, 30, 30},
   {30, 120, 30}, {200, 30, 30}, 0.0},
  {"float above 1 compared as it is, written clamped", LayerCombiner::LighterColorCombine, kRGBA, -3, {2, 0, 0},
   {0.5, 0.5, 0.5}, {1, 0, 0}},
  {"float above 1 loses to a lower luminance", LayerCombiner::DarkerColorCombine, kRGBA, -3, {2, 0, 0},
   {0.5, 0.5, 0.5}, {0.5, 0.5, 0.5}},
};

TEST(PickColorCombiners, WorkedValues)
{
  for (const HandRow& row : kHand) {
    const double scale = fullScale(row.type);
    PixelPlane::ptr_t base = uniformPlane(row.set, row.type, 2, 2, 1.0);
    PixelPlane::ptr_t blend = uniformPlane(row.set, row.type, 2, 2, 1.0);
    const ChannelSet colors = ChannelSet(row.set & ChannelSets::ColorChannels);
    int i = 0;
    for (ChannelId id = colors.first(); id >= 0; id = colors.next(id), ++i) {
      setElement(base->writableChannel(id), 1, 1, row.base[i]);
      setElement(blend->writableChannel(id), 1, 1, row.blend[i]);
    }
    setUnit(*blend, ChannelIds::Alpha, 1, 1, row.blendAlpha);
    WorkingPlaneCache cache;
    combine(row.fn, *base, regionOf({{0, 0, 2, 2}}), kAll, *blend, 1.0f, {0, 0}, {0, 0}, &cache);
    i = 0;
    for (ChannelId id = colors.first(); id >= 0; id = colors.next(id), ++i)
      EXPECT_NEAR(element(base->channel(id), 1, 1), row.expected[i], scale == 1.0 ? 1e-6 : 0.0)
        << row.name << ", channel " << id;
    EXPECT_EQ(unit(*base, ChannelIds::Alpha, 1, 1), 1.0) << row.name;
  }
}

// The result colour written from the definition, one pixel.
void pickColor(bool lighter, ChannelSet set, const float* b, const float* t, float* out)
{
  const auto luma = [](float r, float g, float bl) { return (0.299f * r + 0.587f * g) + 0.114f * bl; };
  bool baseWins;
  int n = 3;
  if (set == ChannelSets::CMYKModel) {
    n = 4;
    const float lb = luma(1 - b[0], 1 - b[1], 1 - b[2]) * (1 - b[3]);
    const float lt = luma(1 - t[0], 1 - t[1], 1 - t[2]) * (1 - t[3]);
    baseWins = lighter ? lb > lt : lb < lt;
  } else if (set == ChannelSets::LabModel) {
    baseWins = lighter ? b[0] > t[0] : b[0] < t[0];
  } else {
    const float lb = luma(b[0], b[1], b[2]);
    const float lt = luma(t[0], t[1], t[2]);
    baseWins = lighter ? lb > lt : lb < lt;
  }
  for (int i = 0; i < n; ++i) {
    float v = baseWins ? b[i] : t[i];
    if (set == ChannelSets::CMYKModel)
      v = 1.0f - (1.0f - v);
    out[i] = std::min(1.0f, std::max(0.0f, v));
  }
}

float normalisedElement(const DataChannel* c, int x, int y)
{
  const double v = element(c, x, y);
  switch (c->type()) {
  case -1:
    return float(v) * (1.0f / 255.0f);
  case -2:
    return float(v) * (1.0f / 65535.0f);
  default:
    return float(v);
  }
}

TEST(PickColorCombiners, MatchTheCompositingOperationOnTheirResultColour)
{
  struct Model
  {
    const char* name;
    ChannelSet colors;
    ElementType type;
  };
  const Model models[] = {{"RGB 8-bit", ChannelSets::RGBModel, -1},
                          {"CMYK 16-bit", ChannelSets::CMYKModel, -2},
                          {"Lab float", ChannelSets::LabModel, -3},
                          {"RGB float", ChannelSets::RGBModel, -3}};
  const Point off(-9, 13);
  const Point alphaOff(5, 0);
  const RectList region = regionOf({{2, 3, 70, 40}, {60, 50, 100, 90}});
  std::mt19937 rng(1217);
  for (const Model& m : models)
    for (bool lighter : {false, true}) {
      const std::string what = std::string(m.name) + (lighter ? ", lighter" : ", darker");
      const ChannelSet set = ChannelSet(m.colors | ChannelSets::Alpha);
      PixelPlane base(set, m.type, QSize(90, 80));
      PixelPlane blend(set, m.type, QSize(85, 77));
      fillRandom(base, rng);
      fillRandom(blend, rng);

      PixelPlane actual(base);
      WorkingPlaneCache cache;
      combine(lighter ? LayerCombiner::LighterColorCombine : LayerCombiner::DarkerColorCombine, actual, region, kAll,
              blend, 0.7f, off, alphaOff, &cache);

      // The result colour over the region where base and placed blend meet.
      PixelPlane result(m.colors, -3, base.size());
      for (const Rect& r : region.rects)
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, 80); ++y)
          for (int x = std::max(r.left, 0); x < std::min(r.right, 90); ++x) {
            const int bx = x - off.x, by = y - off.y;
            if (bx < 0 || by < 0 || bx >= 85 || by >= 77)
              continue;
            float b[4] = {}, t[4] = {}, out[4];
            int i = 0;
            for (ChannelId id = m.colors.first(); id >= 0; id = m.colors.next(id), ++i) {
              b[i] = normalisedElement(base.channel(id), x, y);
              t[i] = normalisedElement(blend.channel(id), bx, by);
            }
            pickColor(lighter, m.colors, b, t, out);
            i = 0;
            for (ChannelId id = m.colors.first(); id >= 0; id = m.colors.next(id), ++i)
              setElement(result.writableChannel(id), x, y, out[i]);
          }

      PixelPlane expected(base);
      const ElementType t = m.type;
      BaseDataProcessing::ptr_t op = createDataProcessingHSL(t, t, t, t, t, -3);
      op->setParameter(0.7f);
      const DataChannel* baseAlpha = expected.channel(ChannelIds::Alpha);
      for (ChannelId id = m.colors.first(); id >= 0; id = m.colors.next(id))
        applyProcessing6(op.get(), {expected.writableChannel(id), region}, {expected.channel(id)}, {baseAlpha},
                         {blend.channel(id), off.x, off.y}, {blend.channel(ChannelIds::Alpha), alphaOff.x, alphaOff.y},
                         {result.channel(id)});
      BaseDataProcessing::ptr_t alphaOp = createDataProcessing_alpha_blend(t, t, t);
      alphaOp->setParameter(0.7f);
      applyProcessing3(alphaOp.get(), {expected.writableChannel(ChannelIds::Alpha), region}, {baseAlpha},
                       {blend.channel(ChannelIds::Alpha), alphaOff.x, alphaOff.y});
      expectSamePlanes(actual, expected, what.c_str());

      // The working plane holds the same result colour where the pass ran.
      const PixelPlane* work = cache.planes.at(kHslKey).get();
      ASSERT_EQ(work->size(), base.size());
      int checked = 0;
      for (int y = 13; y < 40; ++y)
        for (int x = 2; x < 70; ++x, ++checked)
          for (ChannelId id = m.colors.first(); id >= 0; id = m.colors.next(id))
            ASSERT_EQ(element(work->channel(id), x, y), element(result.channel(id), x, y)) << what;
      EXPECT_GT(checked, 0);
    }
}

TEST(NonSeparableFrame, GrayFallsBackWithoutAWorkingPlane)
{
  std::mt19937 rng(5);
  const ChannelSet grayA = ChannelSets::GrayModel | ChannelSets::Alpha;
  PixelPlane base(grayA, -2, QSize(40, 30));
  PixelPlane blend(grayA, -2, QSize(40, 30));
  fillRandom(base, rng);
  fillRandom(blend, rng);
  const RectList region = regionOf({{0, 0, 40, 30}});
  const struct
  {
    CombinerFunction mode, fallback;
  } pairs[] = {{LayerCombiner::DarkerColorCombine, LayerCombiner::DarkenCombine},
               {LayerCombiner::LighterColorCombine, LayerCombiner::LightenCombine}};
  for (const auto& p : pairs) {
    PixelPlane a(base), b(base);
    WorkingPlaneCache cache;
    combine(p.mode, a, region, kAll, blend, 0.8f, {3, 1}, {3, 1}, &cache);
    combine(p.fallback, b, region, kAll, blend, 0.8f, {3, 1}, {3, 1});
    expectSamePlanes(a, b, "gray");
    EXPECT_TRUE(cache.planes.empty());
  }
}

TEST(NonSeparableFrame, RegionChannelsAndOpacityPaths)
{
  std::mt19937 rng(11);
  PixelPlane base(kRGBA, -1, QSize(70, 70));
  PixelPlane blend(kRGBA, -1, QSize(70, 70));
  fillRandom(base, rng);
  fillRandom(blend, rng);
  const RectList whole = regionOf({{0, 0, 70, 70}});

  // An empty region changes nothing, but the plane is looked up.
  {
    PixelPlane dst(base);
    WorkingPlaneCache cache;
    combine(LayerCombiner::DarkerColorCombine, dst, RectList(), kAll, blend, 1.0f, {0, 0}, {0, 0}, &cache);
    expectSamePlanes(dst, base, "empty region");
    ASSERT_EQ(cache.planes.count(kHslKey), 1u);
    EXPECT_EQ(cache.planes.at(kHslKey)->size(), base.size());
    EXPECT_EQ(cache.planes.at(kHslKey)->channels(), ChannelSets::RGBModel);
  }
  // Opacity 0 keeps colour and alpha.
  {
    PixelPlane dst(base);
    WorkingPlaneCache cache;
    combine(LayerCombiner::LighterColorCombine, dst, whole, kAll, blend, 0.0f, {0, 0}, {0, 0}, &cache);
    expectSamePlanes(dst, base, "opacity 0");
  }
  // No alpha id: the alpha stays; no colour id: no colour changes, the pass
  // still runs.
  {
    PixelPlane dst(base);
    WorkingPlaneCache cache;
    combine(LayerCombiner::DarkerColorCombine, dst, whole, ChannelSets::RGBModel, blend, 1.0f, {0, 0}, {0, 0},
            &cache);
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 70; ++x)
        ASSERT_EQ(element(dst.channel(ChannelIds::Alpha), x, y), element(base.channel(ChannelIds::Alpha), x, y));
    PixelPlane dst2(base);
    WorkingPlaneCache cache2;
    combine(LayerCombiner::DarkerColorCombine, dst2, whole, ChannelSets::Alpha, blend, 1.0f, {0, 0}, {0, 0},
            &cache2);
    for (ChannelId id : {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue})
      for (int y = 0; y < 70; ++y)
        for (int x = 0; x < 70; ++x)
          ASSERT_EQ(element(dst2.channel(id), x, y), element(base.channel(id), x, y));
    bool written = false;
    for (int x = 0; x < 70 && !written; ++x)
      written = element(cache2.planes.at(kHslKey)->channel(ChannelIds::Red), x, 5) != 0.0;
    EXPECT_TRUE(written) << "the colour pass ran";
  }
  // A colour id the blend lacks: that channel stays.
  {
    PixelPlane dst(base);
    PixelPlane noBlue(blend);
    noBlue.removeChannel(ChannelIds::Blue);
    WorkingPlaneCache cache;
    combine(LayerCombiner::LighterColorCombine, dst, whole, kAll, noBlue, 1.0f, {0, 0}, {0, 0}, &cache);
    for (int y = 0; y < 70; ++y)
      for (int x = 0; x < 70; ++x)
        ASSERT_EQ(element(dst.channel(ChannelIds::Blue), x, y), element(base.channel(ChannelIds::Blue), x, y));
  }
}

TEST(NonSeparableFrame, OneCacheFollowsBaseSizeAndGainsChannels)
{
  WorkingPlaneCache cache;
  PixelPlane::ptr_t cmyk = uniformPlane(kCMYKA, -3, 30, 20, 0.5);
  PixelPlane::ptr_t cmykTop = uniformPlane(kCMYKA, -3, 30, 20, 0.25);
  combine(LayerCombiner::DarkerColorCombine, *cmyk, regionOf({{0, 0, 30, 20}}), kAll, *cmykTop, 1.0f, {0, 0}, {0, 0},
          &cache);
  const PixelPlane* work = cache.planes.at(kHslKey).get();
  EXPECT_EQ(work->size(), QSize(30, 20));

  PixelPlane::ptr_t rgb = uniformPlane(kRGBA, -1, 30, 20, 0.5);
  PixelPlane::ptr_t rgbTop = uniformPlane(kRGBA, -1, 30, 20, 0.25);
  combine(LayerCombiner::LighterColorCombine, *rgb, regionOf({{0, 0, 30, 20}}), kAll, *rgbTop, 1.0f, {0, 0}, {0, 0},
          &cache);
  EXPECT_EQ(cache.planes.at(kHslKey).get(), work);
  EXPECT_EQ(work->channels(), ChannelSet(ChannelSets::CMYKModel | ChannelSets::RGBModel));
  EXPECT_EQ(work->channelType(ChannelIds::Red), -3);
  // Same size: the CMYK result of the first call is still there.
  EXPECT_EQ(element(work->channel(ChannelIds::Cyan), 4, 4), 0.5f);
  // The lighter colour is the base's 128.
  EXPECT_EQ(element(work->channel(ChannelIds::Red), 4, 4), 128.0f * 0.003921568859368563f);

  PixelPlane::ptr_t smaller = uniformPlane(kRGBA, -1, 12, 90, 0.5);
  combine(LayerCombiner::LighterColorCombine, *smaller, regionOf({{0, 0, 12, 90}}), kAll, *rgbTop, 1.0f, {0, 0},
          {0, 0}, &cache);
  EXPECT_EQ(work->size(), QSize(12, 90));
}

} // namespace

}  // namespace file_NonSeparableCombinerTest
