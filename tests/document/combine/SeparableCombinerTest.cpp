// The combiner functions of Normal, Dissolve and the separable modes: each
// against its pixel operation run directly on the same planes, the ink and
// Lab rules with worked values, opacity, alpha and region paths.

#include "CombinerTestSupport.h"

#include "datastorage/processing/ApplyProcessing.h"
#include "datastorage/processing/DataProcessingFactory.h"

#include <gtest/gtest.h>

#include <cmath>

namespace file_SeparableCombinerTest {

using namespace CombinerTest;
using namespace Orbel::DataStorage;
using Orbel::Document::CombinerFunction;
using Orbel::Document::LayerCombiner;

namespace {

constexpr ChannelSet kRGBA = ChannelSets::RGBA;
constexpr ChannelSet kCMYKA = ChannelSets::CMYKModel | ChannelSets::Alpha;
constexpr ChannelSet kLabA = ChannelSets::LabModel | ChannelSets::Alpha;
constexpr ChannelSet kAll = ChannelSets::ColorChannels | ChannelSets::Alpha;

struct ModeRow
{
  const char* name;
  CombinerFunction fn;
  // The operation on light channels, on inks, and whether inks invert it.
  CompositingFactory light;
  CompositingFactory inks;
  bool inksInverted;
  // The operation of Lab's A and B.
  CompositingFactory labChroma;
};

const ModeRow kModes[] = {
  {"Normal", LayerCombiner::NormalCombine, createDataProcessing_blend, createDataProcessing_blend, false,
   createDataProcessing_blend},
  {"Darken", LayerCombiner::DarkenCombine, createDataProcessing_darken, createDataProcessing_lighten, false,
   createDataProcessing_plus_ab},
  {"Multiply", LayerCombiner::MultiplyCombine, createDataProcessing_multiply, createDataProcessing_screen, false,
   createDataProcessing_plus_ab},
  {"ColorBurn", LayerCombiner::ColorBurnCombine, createDataProcessing_color_burn, createDataProcessing_color_dodge,
   false, createDataProcessing_plus_ab},
  {"LinearBurn", LayerCombiner::LinearBurnCombine, createDataProcessing_linear_burn, createDataProcessing_linear_burn,
   true, createDataProcessing_plus_ab},
  {"Lighten", LayerCombiner::LightenCombine, createDataProcessing_lighten, createDataProcessing_darken, false,
   createDataProcessing_plus_ab},
  {"Screen", LayerCombiner::ScreenCombine, createDataProcessing_screen, createDataProcessing_multiply, false,
   createDataProcessing_plus_ab},
  {"ColorDodge", LayerCombiner::ColorDodgeCombine, createDataProcessing_color_dodge, createDataProcessing_color_burn,
   false, createDataProcessing_plus_ab},
  {"LinearDodge", LayerCombiner::LinearDodgeCombine, createDataProcessing_plus, createDataProcessing_plus, true,
   createDataProcessing_plus_ab},
  {"Overlay", LayerCombiner::OverlayCombine, createDataProcessing_overlay, createDataProcessing_overlay, false,
   createDataProcessing_overlay},
  {"SoftLight", LayerCombiner::SoftLightCombine, createDataProcessing_soft_light, createDataProcessing_soft_light,
   false, createDataProcessing_soft_light},
  {"HardLight", LayerCombiner::HardLightCombine, createDataProcessing_hard_light, createDataProcessing_hard_light,
   false, createDataProcessing_hard_light},
  {"LinearLight", LayerCombiner::LinearLightCombine, createDataProcessing_linear_light,
   createDataProcessing_linear_light, false, createDataProcessing_linear_light},
  {"VividLight", LayerCombiner::VividLightCombine, createDataProcessing_vivid_light, createDataProcessing_vivid_light,
   false, createDataProcessing_vivid_light},
  {"PinLight", LayerCombiner::PinLightCombine, createDataProcessing_pin_light, createDataProcessing_pin_light, false,
   createDataProcessing_pin_light},
  {"HardMix", LayerCombiner::HardMixCombine, createDataProcessing_hard_mix, createDataProcessing_hard_mix, false,
   createDataProcessing_hard_mix},
  {"Difference", LayerCombiner::DifferenceCombine, createDataProcessing_difference, createDataProcessing_difference,
   true, createDataProcessing_difference},
  {"Exclusion", LayerCombiner::ExclusionCombine, createDataProcessing_exclusion, createDataProcessing_exclusion, true,
   createDataProcessing_exclusion},
  {"Subtract", LayerCombiner::SubtractCombine, createDataProcessing_subtract, createDataProcessing_subtract, true,
   createDataProcessing_subtract},
  {"Divide", LayerCombiner::DivideCombine, createDataProcessing_divide, createDataProcessing_divide, true,
   createDataProcessing_divide},
};

struct ModelCase
{
  const char* name;
  ChannelSet set;
  ElementType type;
};

const ModelCase kModels[] = {
  {"RGB 8-bit", kRGBA, -1},
  {"CMYK 16-bit", kCMYKA, -2},
  {"Lab float", kLabA, -3},
  {"Gray 16-bit", ChannelSets::GrayModel | ChannelSets::Alpha, -2},
};

// What the combiner must do, spelt out with the operations and drivers.
void compositeDirectly(const ModeRow& mode, const ModelCase& model, PixelPlane& dst, const RectList& region,
                       ChannelSet channels, const PixelPlane& blend, float opacity, Point off, Point alphaOff)
{
  const bool inks = model.set == kCMYKA;
  const bool lab = model.set == kLabA;
  const ElementType t = model.type;
  const DataChannel* baseAlpha = dst.channel(ChannelIds::Alpha);
  const DataChannel* blendAlpha = blend.channel(ChannelIds::Alpha);
  const ChannelSet ids = ChannelSet(channels & model.set & ChannelSets::ColorChannels);
  for (ChannelId id = ids.first(); id >= 0; id = ids.next(id)) {
    const bool chroma = lab && (id == ChannelIds::A || id == ChannelIds::B);
    const CompositingFactory make = chroma ? mode.labChroma : inks ? mode.inks : mode.light;
    BaseDataProcessing::ptr_t op = make(t, t, t, t, t);
    ASSERT_TRUE(op);
    op->setParameter(opacity);
    op->setInverted(inks && mode.inksInverted);
    applyProcessing5(op.get(), {dst.writableChannel(id), region}, {dst.channel(id)}, {baseAlpha},
                     {blend.channel(id), off.x, off.y}, {blendAlpha, alphaOff.x, alphaOff.y});
  }
  if (channels.contains(ChannelIds::Alpha)) {
    BaseDataProcessing::ptr_t op = createDataProcessing_alpha_blend(t, t, t);
    op->setParameter(opacity);
    applyProcessing3(op.get(), {dst.writableChannel(ChannelIds::Alpha), region}, {baseAlpha},
                     {blendAlpha, alphaOff.x, alphaOff.y});
  }
}

struct CallCase
{
  const char* name;
  float opacity;
  Point off;
  Point alphaOff;
  std::initializer_list<Rect> rects;
  ChannelSet channels;
};

const CallCase kCalls[] = {
  {"whole plane", 1.0f, {0, 0}, {0, 0}, {{0, 0, 80, 70}}, kAll},
  {"offset blend, partial rects", 0.6f, {10, 5}, {10, 5}, {{3, 2, 70, 30}, {20, 40, 90, 75}}, kAll},
  {"alpha at its own offset, no alpha channel", 0.35f, {-7, 9}, {0, 0}, {{0, 0, 80, 70}},
   ChannelSets::ColorChannels},
};

TEST(SeparableCombiners, EveryModeMatchesItsOperationOnEveryModel)
{
  std::mt19937 rng(20261217);
  for (const ModelCase& model : kModels) {
    PixelPlane base(model.set, model.type, QSize(80, 70));
    PixelPlane blend(model.set, model.type, QSize(75, 66));
    fillRandom(base, rng);
    fillRandom(blend, rng);
    for (const ModeRow& mode : kModes)
      for (const CallCase& call : kCalls) {
        const std::string what = std::string(mode.name) + ", " + model.name + ", " + call.name;
        const RectList region = regionOf(call.rects);
        PixelPlane actual(base);
        PixelPlane expected(base);
        combine(mode.fn, actual, region, call.channels, blend, call.opacity, call.off, call.alphaOff);
        compositeDirectly(mode, model, expected, region, call.channels, blend, call.opacity, call.off,
                          call.alphaOff);
        expectSamePlanes(actual, expected, what.c_str());
        int changed = 0;
        const ChannelSet ids = ChannelSet(model.set & ChannelSets::ColorChannels);
        for (int y = 0; y < 70 && !changed; ++y)
          for (int x = 0; x < 80; ++x)
            changed += element(actual.channel(ids.first()), x, y) != element(base.channel(ids.first()), x, y);
        EXPECT_GT(changed, 0) << what << ": nothing was composited";
      }
  }
}

// One pixel, opaque planes and full opacity unless a row says otherwise:
// what the ink and Lab rules make of worked values.
struct HandRow
{
  const char* name;
  CombinerFunction fn;
  ChannelSet set;
  ElementType type;
  ChannelId id;
  double base;
  double blend;
  double expected; // normalised
};

const HandRow kHand[] = {
  // Inks: Multiply screens, so that inks add up.
  {"Multiply on inks screens", LayerCombiner::MultiplyCombine, kCMYKA, -3, ChannelIds::Cyan, 0.4, 0.5, 0.7},
  {"Multiply on light multiplies", LayerCombiner::MultiplyCombine, kRGBA, -3, ChannelIds::Red, 0.4, 0.5, 0.2},
  {"Darken on inks takes the larger ink", LayerCombiner::DarkenCombine, kCMYKA, -3, ChannelIds::Black, 0.4, 0.5,
   0.5},
  {"Lighten on inks takes the smaller ink", LayerCombiner::LightenCombine, kCMYKA, -3, ChannelIds::Magenta, 0.4,
   0.5, 0.4},
  {"Difference on inks works on complements", LayerCombiner::DifferenceCombine, kCMYKA, -3, ChannelIds::Yellow, 0.4,
   0.5, 0.9},
  {"Linear Dodge on inks burns", LayerCombiner::LinearDodgeCombine, kCMYKA, -3, ChannelIds::Cyan, 0.7, 0.6, 0.3},
  {"Linear Burn on inks dodges", LayerCombiner::LinearBurnCombine, kCMYKA, -3, ChannelIds::Cyan, 0.2, 0.3, 0.5},
  {"Cyan with Red is no ink set", LayerCombiner::MultiplyCombine,
   ChannelSet(ChannelSets::Alpha).with(ChannelIds::Cyan).with(ChannelIds::Red), -3, ChannelIds::Cyan, 0.4, 0.5,
   0.2},
  // Inks in 8-bit: 102 + 128 - 102 x 128 / 255 = 178.8.
  {"Multiply on 8-bit inks", LayerCombiner::MultiplyCombine, kCMYKA, -1, ChannelIds::Cyan, 102.0 / 255,
   128.0 / 255, 179.0 / 255},
  // Lab: A and B add around one half in the darken and lighten groups.
  {"Darken on Lab darkens L", LayerCombiner::DarkenCombine, kLabA, -3, ChannelIds::L, 0.7, 0.4, 0.4},
  {"Darken on Lab keeps A under a neutral blend", LayerCombiner::DarkenCombine, kLabA, -3, ChannelIds::A, 0.3, 0.5,
   0.3},
  {"Darken on Lab adds B", LayerCombiner::DarkenCombine, kLabA, -3, ChannelIds::B, 0.3, 0.8, 0.6},
  {"Screen on Lab adds A", LayerCombiner::ScreenCombine, kLabA, -3, ChannelIds::A, 0.3, 0.8, 0.6},
  {"Linear Dodge on Lab clamps A", LayerCombiner::LinearDodgeCombine, kLabA, -3, ChannelIds::A, 0.9, 0.8, 1.0},
  {"Overlay on Lab overlays A", LayerCombiner::OverlayCombine, kLabA, -3, ChannelIds::A, 0.3, 0.8, 0.48},
  {"Difference on Lab takes A's difference", LayerCombiner::DifferenceCombine, kLabA, -3, ChannelIds::A, 0.3, 0.8,
   0.5},
};

TEST(SeparableCombiners, InkAndLabRulesGiveWorkedValues)
{
  for (const HandRow& row : kHand) {
    PixelPlane::ptr_t base = uniformPlane(row.set, row.type, 3, 2, 1.0);
    PixelPlane::ptr_t blend = uniformPlane(row.set, row.type, 3, 2, 1.0);
    setUnit(*base, row.id, 1, 1, row.base);
    setUnit(*blend, row.id, 1, 1, row.blend);
    combine(row.fn, *base, regionOf({{0, 0, 3, 2}}), kAll, *blend, 1.0f, {0, 0}, {0, 0});
    EXPECT_NEAR(unit(*base, row.id, 1, 1), row.expected, 1e-6) << row.name;
    EXPECT_EQ(unit(*base, ChannelIds::Alpha, 1, 1), 1.0) << row.name;
  }
}

TEST(SeparableCombiners, OneInvertedOperationServesEveryInk)
{
  // Difference on all four inks at once: each ink is 1 - |(1 - x1) - (1 - x2)|.
  PixelPlane::ptr_t base = uniformPlane(kCMYKA, -2, 2, 1, 1.0);
  PixelPlane::ptr_t blend = uniformPlane(kCMYKA, -2, 2, 1, 1.0);
  const double b[] = {0.1, 0.3, 0.6, 0.9};
  const double t[] = {0.5, 0.2, 0.6, 0.0};
  for (int i = 0; i < 4; ++i) {
    setUnit(*base, ChannelIds::Cyan + i, 0, 0, b[i]);
    setUnit(*blend, ChannelIds::Cyan + i, 0, 0, t[i]);
  }
  combine(LayerCombiner::DifferenceCombine, *base, regionOf({{0, 0, 2, 1}}), kAll, *blend, 1.0f, {0, 0}, {0, 0});
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(unit(*base, ChannelIds::Cyan + i, 0, 0), 1.0 - std::abs(b[i] - t[i]), 2.0 / 65535) << i;
}

TEST(SeparableCombiners, OpacityAlphaAndChannelPaths)
{
  std::mt19937 rng(7);
  PixelPlane base(kRGBA, -1, QSize(70, 66));
  PixelPlane blend(kRGBA, -1, QSize(70, 66));
  fillRandom(base, rng);
  fillRandom(blend, rng);
  const RectList whole = regionOf({{0, 0, 70, 66}});

  // Opacity 0: nothing changes in any mode, the alpha included.
  for (const ModeRow& mode : kModes) {
    PixelPlane dst(base);
    combine(mode.fn, dst, whole, kAll, blend, 0.0f, {0, 0}, {0, 0});
    expectSamePlanes(dst, base, mode.name);
  }

  // Normal at full opacity, opaque over opaque: the blend's colours, alpha opaque.
  {
    PixelPlane::ptr_t opaqueBase = uniformPlane(kRGBA, -1, 70, 66, 1.0);
    PixelPlane top(blend);
    const std::uint8_t full = 255;
    top.writableChannel(ChannelIds::Alpha)->fill({0, 0, 70, 66}, &full);
    combine(LayerCombiner::NormalCombine, *opaqueBase, whole, kAll, top, 1.0f, {0, 0}, {0, 0});
    expectSamePlanes(*opaqueBase, top, "Normal, opaque");
  }

  // Red and Alpha asked for, a blend without Red: no colour changes, the
  // alpha is the union.
  {
    PixelPlane dst(base);
    PixelPlane noRed(blend);
    noRed.removeChannel(ChannelIds::Red);
    combine(LayerCombiner::MultiplyCombine, dst, whole, ChannelSet(ChannelSets::Alpha).with(ChannelIds::Red), noRed,
            0.5f, {0, 0}, {0, 0});
    for (ChannelId id : {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue})
      for (int y = 0; y < 66; ++y)
        for (int x = 0; x < 70; ++x)
          ASSERT_EQ(element(dst.channel(id), x, y), element(base.channel(id), x, y)) << id;
    int unions = 0;
    for (int y = 0; y < 66; ++y)
      for (int x = 0; x < 70; ++x) {
        const double a1 = unit(base, ChannelIds::Alpha, x, y);
        const double a2 = 0.5 * unit(blend, ChannelIds::Alpha, x, y);
        const double a = unit(dst, ChannelIds::Alpha, x, y);
        EXPECT_NEAR(a, a1 + a2 - a1 * a2, 1.0 / 255);
        unions += a != a1;
      }
    EXPECT_GT(unions, 0);
  }

  // An empty region changes nothing.
  for (const ModeRow& mode : kModes) {
    PixelPlane dst(base);
    combine(mode.fn, dst, RectList(), kAll, blend, 1.0f, {0, 0}, {0, 0});
    expectSamePlanes(dst, base, mode.name);
  }

  // A region outside the blend changes no colour; the alpha step clips to
  // blendAlpha as well.
  {
    PixelPlane dst(base);
    combine(LayerCombiner::ScreenCombine, dst, regionOf({{0, 0, 10, 10}}), kAll, blend, 1.0f, {20, 20}, {20, 20});
    expectSamePlanes(dst, base, "region outside the blend");
  }
}

TEST(SeparableCombiners, AFactoryWithoutInstanceLeavesEverythingAsItWas)
{
  // A blend whose colour channels differ in type has no common colour type:
  // the factory refuses, and neither colour nor alpha may change.
  std::mt19937 rng(3);
  PixelPlane base(kRGBA, -1, QSize(20, 20));
  PixelPlane blend(kRGBA, -1, QSize(20, 20));
  fillRandom(base, rng);
  fillRandom(blend, rng);
  blend.addChannel(ChannelIds::Green, -2);
  ASSERT_EQ(blend.colorChannelType(), 0);
  for (CombinerFunction fn : {LayerCombiner::NormalCombine, LayerCombiner::DarkenCombine,
                              LayerCombiner::DissolveCombine}) {
    PixelPlane dst(base);
    combine(fn, dst, regionOf({{0, 0, 20, 20}}), kAll, blend, 1.0f, {0, 0}, {0, 0});
    expectSamePlanes(dst, base, "refused");
  }
}

TEST(DissolveCombine, TakesTheBlendWhereItsAlphaIsNotZero)
{
  for (ElementType type : {-1, -2, -3}) {
    PixelPlane::ptr_t base = uniformPlane(kRGBA, type, 66, 5, 0.25);
    PixelPlane::ptr_t blend = uniformPlane(kRGBA, type, 66, 5, 0.75);
    blend->writableChannel(ChannelIds::Alpha)->fill({0, 0, 66, 5}, nullptr);
    setUnit(*blend, ChannelIds::Alpha, 64, 2, 0.5);
    // The blend sits one pixel to the right: its pixel (64, 2) lands on (65, 2).
    combine(LayerCombiner::DissolveCombine, *base, regionOf({{0, 0, 66, 5}}), kAll, *blend, 0.5f, {1, 0}, {1, 0});
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 66; ++x) {
        const bool hit = x == 65 && y == 2;
        for (ChannelId id : {ChannelIds::Red, ChannelIds::Green, ChannelIds::Blue})
          ASSERT_NEAR(unit(*base, id, x, y), hit ? 0.75 : 0.25, 1.0 / 255) << type << " " << x << "," << y;
        // 0.25 + 0.25 - 0.0625 where the blend alpha is 0.5 at opacity 0.5.
        ASSERT_NEAR(unit(*base, ChannelIds::Alpha, x, y), hit ? 0.4375 : 0.25, 1.0 / 255) << x << "," << y;
      }
  }
}

} // namespace

}  // namespace file_SeparableCombinerTest
