// The layer combiner object: defaults, mode and opacity setters, equality,
// clones, settings both ways, and Combine against the mode's function.

#include "CombinerTestSupport.h"

#include "document/combine/WorkingPlaneCache.h"
#include "worker/SettingsGroup.h"
#include "worker/SettingsMap.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace file_LayerCombinerObjectTest {

using namespace CombinerTest;
using namespace Orbel::DataStorage;
using Orbel::SettingsGroupRO;
using Orbel::SettingsGroupRW;
using Orbel::SettingsMap;
using Orbel::Document::CombinerFunction;
using Orbel::Document::LayerCombiner;
using Orbel::Document::WorkingPlaneCache;

namespace {

TEST(LayerCombinerObject, DefaultsAndSetters)
{
  LayerCombiner c;
  EXPECT_EQ(c.mode, 2);
  EXPECT_EQ(c.opacityCoeff, 1.0f);
  EXPECT_EQ(c.combinerFunction, CombinerFunction(LayerCombiner::NormalCombine));

  const struct
  {
    int id;
    CombinerFunction fn;
  } modes[] = {{53, LayerCombiner::ColorCombine}, {1, nullptr}, {99, LayerCombiner::NormalCombine},
               {4, LayerCombiner::NormalCombine}, {54, LayerCombiner::LuminosityCombine}};
  for (const auto& m : modes) {
    c.SetMode(m.id);
    EXPECT_EQ(c.mode, m.id);
    EXPECT_EQ(c.combinerFunction, m.fn) << m.id;
  }

  const struct
  {
    float in, stored;
  } opacities[] = {{1.7f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}, {0.0f, 0.0f}, {1.0f, 1.0f}};
  for (const auto& o : opacities) {
    c.SetOpacity(o.in);
    EXPECT_EQ(c.opacityCoeff, o.stored) << o.in;
  }
  c.SetOpacity(std::numeric_limits<float>::quiet_NaN());
  EXPECT_TRUE(std::isnan(c.opacityCoeff));
}

TEST(LayerCombinerObject, EqualityAndClones)
{
  LayerCombiner a, b;
  EXPECT_TRUE(a == b);
  a.SetOpacity(0.5f);
  b.SetOpacity(0.5000001f);
  EXPECT_FALSE(a == b);
  b.SetOpacity(0.5f);
  b.SetMode(11);
  EXPECT_FALSE(a == b);
  a.SetMode(11);
  EXPECT_TRUE(a == b);

  LayerCombiner::ptr_t clone = a.Clone();
  EXPECT_TRUE(*clone == a);
  EXPECT_NE(clone->tag(), a.tag());
  EXPECT_EQ(clone->combinerFunction, CombinerFunction(LayerCombiner::MultiplyCombine));
  EXPECT_EQ(clone->refCount(), 1);

  a.SetOpacity(std::numeric_limits<float>::quiet_NaN());
  LayerCombiner::ptr_t nanClone = a.Clone();
  EXPECT_FALSE(*nanClone == a) << "a NaN opacity is never equal";
}

TEST(LayerCombinerObject, SettingsRoundTrip)
{
  SettingsMap store;
  SettingsGroupRW root(&store, QStringLiteral("Layer"));
  LayerCombiner def;
  def.WriteParameters(root);
  EXPECT_EQ(store.value(QStringLiteral("Layer/Combiner/Mode")), QVariant(QStringLiteral("Normal")));
  EXPECT_EQ(store.value(QStringLiteral("Layer/Combiner/OpacityCoeff")), QVariant(1.0f));
  LayerCombiner back;
  back.SetMode(40);
  back.ReadParameters(root);
  EXPECT_TRUE(back == def);
  EXPECT_EQ(back.combinerFunction, CombinerFunction(LayerCombiner::NormalCombine));

  LayerCombiner burn;
  burn.SetMode(12);
  burn.SetOpacity(0.5f);
  burn.WriteParameters(root);
  EXPECT_EQ(store.value(QStringLiteral("Layer/Combiner/Mode")), QVariant(QStringLiteral("ColorBurn")));
  EXPECT_EQ(store.value(QStringLiteral("Layer/Combiner/OpacityCoeff")), QVariant(0.5f));
  LayerCombiner read;
  read.ReadParameters(root);
  EXPECT_EQ(read.mode, 12);
  EXPECT_EQ(read.combinerFunction, CombinerFunction(LayerCombiner::ColorBurnCombine));
  EXPECT_EQ(read.opacityCoeff, 0.5f);

  // Stored values as an INI store gives them back (texts), a misspelt mode,
  // an opacity out of range, and keys missing.
  const struct
  {
    QVariant mode, opacity;
    int id;
    float stored;
  } rows[] = {{QStringLiteral("Color Burn"), QStringLiteral("1.7"), 2, 1.7f},
              {QStringLiteral("PassThrough"), QStringLiteral("0.25"), 1, 0.25f},
              {QVariant(), QVariant(), 2, 1.0f},
              {QStringLiteral("Luminosity"), -3.0, 54, -3.0f}};
  for (const auto& row : rows) {
    SettingsMap s;
    if (row.mode.isValid())
      s.setValue(QStringLiteral("Combiner/Mode"), row.mode);
    if (row.opacity.isValid())
      s.setValue(QStringLiteral("Combiner/OpacityCoeff"), row.opacity);
    LayerCombiner c;
    c.SetMode(21);
    c.SetOpacity(0.1f);
    c.ReadParameters(SettingsGroupRO(&s, QString()));
    EXPECT_EQ(c.mode, row.id) << row.mode.toString().toStdString();
    EXPECT_EQ(c.combinerFunction, LayerCombiner::ModeFunction(row.id));
    EXPECT_EQ(c.opacityCoeff, row.stored) << row.mode.toString().toStdString();
  }
}

TEST(LayerCombinerObject, CombineCallsTheModesFunction)
{
  std::mt19937 rng(7);
  const ChannelSet rgba = ChannelSets::RGBA;
  PixelPlane base(rgba, -1, QSize(70, 66));
  PixelPlane blend(rgba, -1, QSize(40, 50));
  fillRandom(base, rng);
  fillRandom(blend, rng);
  const RectList region = regionOf({{0, 0, 70, 66}});
  const ChannelSet channels = ChannelSet(ChannelSets::ColorChannels | ChannelSets::Alpha);
  const Point offset(9, 5);
  for (int id : {2, 3, 11, 31, 51, 54})
    for (bool alphaAtOffset : {true, false}) {
      LayerCombiner c;
      c.SetMode(id);
      c.SetOpacity(0.7f);
      PixelPlane viaObject(base);
      WorkingPlaneCache cache1, cache2;
      c.Combine(&viaObject, &region, &channels, &blend, blend.channel(ChannelIds::Alpha), &offset, alphaAtOffset,
                &cache1);
      PixelPlane direct(base);
      combine(LayerCombiner::ModeFunction(id), direct, region, channels, blend, 0.7f, offset,
              alphaAtOffset ? offset : Point(0, 0), &cache2);
      expectSamePlanes(viaObject, direct, "combine");
    }

  LayerCombiner pass;
  pass.SetMode(1);
  PixelPlane dst(base);
  pass.Combine(&dst, &region, &channels, &blend, blend.channel(ChannelIds::Alpha), &offset, true, nullptr);
  expectSamePlanes(dst, base, "pass through");

  // A destination without alpha is left alone rather than read through a
  // missing channel.
  PixelPlane noAlpha(ChannelSets::RGBModel, -1, QSize(8, 8));
  PixelPlane noAlphaBefore(noAlpha);
  LayerCombiner normal;
  normal.Combine(&noAlpha, &region, &channels, &blend, blend.channel(ChannelIds::Alpha), &offset, true, nullptr);
  expectSamePlanes(noAlpha, noAlphaBefore, "no alpha");
}

} // namespace

}  // namespace file_LayerCombinerObjectTest
