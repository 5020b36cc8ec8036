// Colour values in the settings store and in drag and drop: the keys written
// per model, the Lab form of a colour in a profile of its own, what loads
// back and what loads the caller's default.

#include "ProfileFixtures.h"

#include "datastorage/ColorExchangeSettings.h"
#include "worker/SettingsMap.h"

#include <QColor>

#include <gtest/gtest.h>

#include <cmath>

namespace file_ColorExchangeSettingsTest {

using namespace Orbel::DataStorage;
using Orbel::SettingsGroupRO;
using Orbel::SettingsGroupRW;
using Orbel::SettingsMap;

namespace {

class ColorExchangeSettings : public testing::Test
{
protected:
  QStringList keys() const { return SettingsGroupRO(SettingsGroupRO(&store, "G"), "Fg").childKeys(); }
  QVariant stored(const char* key) const { return store.value(QStringLiteral("G/Fg/") + key); }
  void save(const ColorExchange& c)
  {
    SettingsGroupRW group(&store, "G");
    saveColorExchange(group, "Fg", c);
  }
  ColorExchange load(const ColorExchange& fallback = ColorExchange(QColor(1, 2, 3))) const
  {
    return loadColorExchange(SettingsGroupRO(&store, "G"), "Fg", fallback);
  }
  void put(const char* key, const QVariant& v) { store.setValue(QStringLiteral("G/Fg/") + key, v); }

  mutable SettingsMap store;
};

TEST_F(ColorExchangeSettings, OpaqueRGBWithoutProfile)
{
  put("Stale", 1); // saving replaces the whole group
  const ColorExchange c(QColor(255, 51, 0));
  save(c);
  QStringList k = keys();
  k.sort();
  EXPECT_EQ(k, (QStringList{"B", "G", "R", "colorSpace"}));
  EXPECT_EQ(stored("colorSpace").toInt(), 2);
  EXPECT_EQ(stored("G").toDouble(), double(0.2f));
  const ColorExchange back = load();
  EXPECT_TRUE(back.isEqual(c, false));
  EXPECT_FALSE(back.profile);
}

TEST_F(ColorExchangeSettings, HalfTransparentCMYKStoresT)
{
  ColorExchange c(ColorModelCMYK);
  c.values[0] = 0.1f;
  c.values[3] = 0.7f;
  c.values[4] = 0.5f;
  save(c);
  EXPECT_EQ(stored("colorSpace").toInt(), 3);
  EXPECT_EQ(stored("K").toDouble(), double(0.7f));
  EXPECT_EQ(stored("T").toDouble(), 0.5);
  EXPECT_TRUE(load().isEqual(c, false));
}

TEST_F(ColorExchangeSettings, ColourInItsOwnProfileGoesAsLab)
{
  Orbel::CMM::cProfile::ptr_t adobe(new Orbel::CMM::cProfile);
  const QByteArray bytes = CmmTest::fixtureBytes("colord-AdobeRGB1998.icc");
  ASSERT_TRUE(adobe->LoadFromMemory(bytes.constData(), bytes.size()));
  ColorExchange c(QColor(0, 255, 0));
  c.profile = adobe;
  save(c);
  EXPECT_EQ(stored("colorSpace").toInt(), 4);
  EXPECT_FALSE(store.contains("G/Fg/R"));
  const ColorExchange back = load();
  EXPECT_EQ(back.colorModel, ColorModelLab);
  // Adobe RGB green is light and far towards green and yellow.
  EXPECT_GT(back.values[0], 0.8f);
  EXPECT_LT(back.values[1], 0.2f);
  EXPECT_GT(back.values[2], 0.7f);
  ColorExchange expected(ColorModelLab);
  c.convertTo(expected);
  EXPECT_TRUE(back.isEqual(expected, false));

  // A profile that is the model's default is not one of its own.
  ColorExchange srgb(QColor(0, 255, 0));
  srgb.profile = DefaultProfile(ColorModelRGB);
  save(srgb);
  EXPECT_EQ(stored("colorSpace").toInt(), 2);
}

TEST_F(ColorExchangeSettings, SingleChannelsAndDefaults)
{
  put("colorSpace", 0);
  put("Extra", 14);
  put("L", 0.25);
  const ColorExchange mask = load();
  EXPECT_EQ(mask.colorModel, ColorModelNone);
  EXPECT_EQ(mask.channel, ChannelIds::Mask);
  EXPECT_EQ(mask.values[0], 0.25f);
  save(mask);
  EXPECT_EQ(stored("Extra").toInt(), 14);

  const ColorExchange fallback(QColor(1, 2, 3));
  put("Extra", 3);
  EXPECT_TRUE(load(fallback).isEqual(fallback, false));
  store.clear();
  put("colorSpace", 5);
  put("Extra", 0);
  EXPECT_TRUE(load(fallback).isEqual(fallback, false));
  put("colorSpace", 9);
  EXPECT_TRUE(load(fallback).isEqual(fallback, false));
}

TEST_F(ColorExchangeSettings, EditedNumbers)
{
  // Missing keys read 0 (a missing "T" 1), text reads 0; out-of-range values
  // saturate when they become pixels.
  put("colorSpace", 2);
  put("R", 1.7);
  put("G", -0.2);
  put("B", "lots");
  const ColorExchange c = load();
  EXPECT_EQ(c.values[2], 0.0f);
  EXPECT_EQ(c.values[3], 1.0f);
  uint8_t p[4];
  c.toPixel(PixelFormat(ChannelSets::RGBA, ElementTypes::UInt8), {}, p);
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 0);
  EXPECT_EQ(p[2], 0);
  EXPECT_EQ(p[3], 255);
  put("T", "x");
  EXPECT_EQ(load().values[3], 0.0f);
}

TEST(DragAndDropColorExchange, Cast)
{
  QMimeData plain;
  EXPECT_EQ(DragAndDropColorExchange::cast(&plain), nullptr);
  EXPECT_EQ(DragAndDropColorExchange::cast(static_cast<QObject*>(nullptr)), nullptr);
  DragAndDropColorExchange payload(ColorExchange(QColor(0, 0, 255)));
  QObject* asObject = &payload;
  ColorExchange* carried = DragAndDropColorExchange::cast(asObject);
  ASSERT_EQ(carried, &payload.color);
  EXPECT_EQ(carried->values[2], 1.0f);
  const QObject* constObject = &payload;
  EXPECT_EQ(DragAndDropColorExchange::cast(constObject), &payload.color);
}

} // namespace

}  // namespace file_ColorExchangeSettingsTest
