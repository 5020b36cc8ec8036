// The filter's working state kept in the settings store between two starts
// of the window: written by one filter object, read by a fresh one, through
// the INI file the user's store really is (so every value comes back as text).

#include "filters/halvane/elements/ElementKinds.h"
#include "filters/halvane/controller/Halvane.h"
#include "filters/halvane/window/LightLineTool.h"
#include "filters/halvane/window/TestApplication.h"
#include "support/TestSupport.h"
#include "worker/Settings.h"
#include "worker/SettingsGroup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QSettings>

#include <memory>

namespace file_FilterStateTest {

using namespace Orbel;
using namespace Orbel::Document::Filters;
using ns_Halvane::LightEffect;
using ns_Halvane::LightElement;
using ns_Halvane::StarDustParams;

namespace {

class StateProbe : public Halvane
{
public:
  LightEffect& effect() { return fields.currentEffect; }
  StarDustParams& dust() { return fields.starDustParams; }
  ToolTable& tools() { return toolTable; }
  bool chess() const { return chessMask; }
  QColor color() const { return maskColor; }
  double alpha() const { return maskAlpha; }
  int drawMode() const { return treeDrawMode; }
  void setDrawMode(int mode) { treeDrawMode = mode; }
  const ns_Halvane::ElementNumbers& counters() const { return numbers; }
};

// One INI file; each open() sees what the last close() wrote.
class IniStore
{
public:
  IniStore() { open(); }
  void reopen()
  {
    view.reset();
    qt->sync();
    qt.reset();
    open();
  }
  SettingsGroupRW group() { return SettingsGroupRW(view.get(), QStringLiteral("Halvane")); }

private:
  void open()
  {
    qt = std::make_unique<QSettings>(dir.file("settings.conf"), QSettings::IniFormat);
    view = std::make_unique<TSettings<QSettings>>(qt.get());
  }
  HalvaneTest::ScratchDir dir;
  std::unique_ptr<QSettings> qt;
  std::unique_ptr<TSettings<QSettings>> view;
};

LightElement elementOf(int kind, int number, double position)
{
  LightElement e;
  e.kind = kind;
  InitElement(kind, &e);
  e.number = number;
  e.position = position;
  e.scaleX = 0.75;
  e.angle = 33.25;
  e.opacity = 0.5;
  e.blendMode = ns_Halvane::kBlendScreen;
  e.brightness = 10.0;
  e.heatColor = QColor(10, 20, 30, 40);
  return e;
}

void writeElement(SettingsGroupRW& elements, int index, const QMap<QString, QVariant>& keys)
{
  SettingsGroupRW one(elements, QStringLiteral("Element[%1]").arg(index));
  for (auto it = keys.begin(); it != keys.end(); ++it)
    one.setValue(it.key(), it.value());
}

class FilterState : public testing::Test
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }
};

TEST_F(FilterState, WhatOneFilterSavesAFreshOneRestoresEqual)
{
  IniStore store;
  LightEffect saved;
  StarDustParams savedDust;
  std::vector<QVariant> savedOptions;
  {
    StateProbe filter;
    filter.SetShowMask(false);
    filter.SetChessMask(true);
    filter.SetMaskColor(qRgb(12, 200, 34));
    filter.SetMaskAlpha(0.35);
    filter.setDrawMode(1);
    LightEffect& e = filter.effect();
    e.layerOpacity = 0.8;
    e.layerMode = ns_Halvane::kBlendMultiply;
    e.lightPos = {0.1, 0.2};
    e.focusPos = {0.7, 0.9};
    e.rootScale = {1.5, 0.25};
    e.rootAngle = -12.5;
    e.rootBright = 2.5;
    e.globHeat = QColor(1, 2, 3, 255);
    e.globGlow = QColor(4, 5, 6, 128);
    e.dustOpacity = 0.4;
    e.dustMode = ns_Halvane::kBlendLighten;
    e.elements = {elementOf(4, 0, 2.0), elementOf(0, 0, -1.5), elementOf(4, 1, 0.1)};
    e.elements[1].checked = false;
    StarDustParams& d = filter.dust();
    d.BaseColor = QColor(90, 80, 70);
    d.ColorDisp = 0.3;
    d.BaseSize = 42;
    d.SizeDisp = 0.6;
    d.Rotation = -45;
    d.AngleDisp = 12;
    d.GlowPower = 2.5;
    d.DustType = 3;
    d.HeartRing = 2;
    d.HeartCreamy = 0.7;
    d.HeartCnLight = 0.2;
    d.HeartPattern = 9;
    d.HeartCurves = -0.25;
    ToolTable& tools = filter.tools();
    const int dustRow = tools.IndexOfId(Halvane::kStarDustTool);
    for (ToolEntry& entry : tools.entries)
      if (entry.action)
        entry.action->setChecked(false);
    tools.At(dustRow).action->setChecked(true);
    for (ToolEntry& entry : tools.entries)
      for (ToolOption& option : entry.options) {
        option.value = QVariant(option.defaultValue.toInt() + 1);
        savedOptions.push_back(option.value);
      }
    ASSERT_FALSE(savedOptions.empty());
    saved = e;
    savedDust = d;
    SettingsGroupRW group = store.group();
    filter.SaveState(group, 0);
  }
  store.reopen();
  ASSERT_TRUE(store.group().contains(QStringLiteral("StarDust/HeartCurves ")));

  StateProbe fresh;
  fresh.RestoreState(store.group());
  EXPECT_FALSE(fresh.IsMaskShown());
  EXPECT_TRUE(fresh.chess());
  EXPECT_EQ(fresh.color(), QColor(12, 200, 34));
  EXPECT_DOUBLE_EQ(fresh.alpha(), 0.35);
  EXPECT_EQ(fresh.drawMode(), 1);
  EXPECT_TRUE(fresh.effect() == saved);
  ASSERT_EQ(fresh.effect().elements.size(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(fresh.effect().elements[i] == saved.elements[i]) << "element " << i;
  EXPECT_EQ(fresh.CurrentToolId(), int(Halvane::kStarDustTool));
  EXPECT_EQ(fresh.LineToolObject()->Params().lightX, 0.1);
  EXPECT_EQ(fresh.LineToolObject()->Params().focusY, 0.9);
  std::vector<QVariant> options;
  for (const ToolEntry& entry : fresh.tools().entries)
    for (const ToolOption& option : entry.options)
      options.push_back(option.value);
  EXPECT_EQ(options, savedOptions);
  const StarDustParams& d = fresh.StarDustSettings();
  EXPECT_EQ(d.BaseColor, savedDust.BaseColor);
  EXPECT_EQ(d.ColorDisp, savedDust.ColorDisp);
  EXPECT_EQ(d.BaseSize, savedDust.BaseSize);
  EXPECT_EQ(d.SizeDisp, savedDust.SizeDisp);
  EXPECT_EQ(d.Rotation, savedDust.Rotation);
  EXPECT_EQ(d.AngleDisp, savedDust.AngleDisp);
  EXPECT_EQ(d.GlowPower, savedDust.GlowPower);
  EXPECT_EQ(d.DustType, savedDust.DustType);
  EXPECT_EQ(d.HeartRing, savedDust.HeartRing);
  EXPECT_EQ(d.HeartCreamy, savedDust.HeartCreamy);
  EXPECT_EQ(d.HeartCnLight, savedDust.HeartCnLight);
  EXPECT_EQ(d.HeartPattern, savedDust.HeartPattern);
  EXPECT_EQ(d.HeartCurves, savedDust.HeartCurves);
}

TEST_F(FilterState, AnEmptyOrDamagedGroupKeepsTheStartValues)
{
  StateProbe reference;
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "empty");
    IniStore store;
    if (damaged) {
      SettingsGroupRW g = store.group();
      g.setValue(QStringLiteral("Master/rootBright"), QStringLiteral("bright"));
      g.setValue(QStringLiteral("Master/layerMode"), 3);
      g.setValue(QStringLiteral("Elements/elementCount"), QStringLiteral("many"));
      g.setValue(QStringLiteral("Tools/Lights Tool/isCurrent"), QStringLiteral("maybe"));
      g.setValue(QStringLiteral("StarDust/HeartCurves"), 0.4);
      store.reopen();
    }
    StateProbe filter;
    filter.RestoreState(store.group());
    EXPECT_EQ(filter.IsMaskShown(), reference.IsMaskShown());
    EXPECT_EQ(filter.chess(), reference.chess());
    EXPECT_EQ(filter.color(), reference.color());
    EXPECT_EQ(filter.alpha(), reference.alpha());
    EXPECT_TRUE(filter.effect() == reference.effect());
    EXPECT_EQ(filter.effect().elements.size(), 1);
    EXPECT_EQ(filter.StarDustSettings().HeartCurves, reference.StarDustSettings().HeartCurves);
    EXPECT_EQ(filter.StarDustSettings().BaseSize, reference.StarDustSettings().BaseSize);
    EXPECT_EQ(filter.CurrentToolId(), int(Halvane::kLightsTool));
    ASSERT_TRUE(filter.tools().At(0).action);
    EXPECT_TRUE(filter.tools().At(0).action->isChecked());
  }
}

TEST_F(FilterState, StoredElementsOutOfRangeAreDroppedAndModesMapped)
{
  struct Case {
    const char* what;
    QMap<QString, QVariant> keys;
    bool kept;
    int blendMode;
  };
  const QMap<QString, QVariant> base{{"Type", 4},      {"Number", 1},     {"Checked", true},    {"Position", 2.0},
                                     {"ScaleX", 1.0},  {"ScaleY", 1.0},   {"Opacity", 1.0},     {"BlendMode", 1},
                                     {"Brightness", 1.0}};
  auto with = [&](const QString& key, const QVariant& v) {
    QMap<QString, QVariant> k = base;
    k.insert(key, v);
    return k;
  };
  const Case cases[] = {
      {"opacity 0", with("Opacity", 0.0), false, 0},
      {"brightness 10.5", with("Brightness", 10.5), false, 0},
      {"position -2", with("Position", -2.0), false, 0},
      {"scaleY 0", with("ScaleY", 0.0), false, 0},
      {"no kind", with("Type", 14), false, 0},
      {"text opacity", with("Opacity", QStringLiteral("opaque")), false, 0},
      {"brightness 10, position 2", with("Brightness", 10.0), true, 1},
      {"blend 8", with("BlendMode", 8), true, 2},
      {"blend 7", with("BlendMode", 7), true, 1},
      {"blend 0", with("BlendMode", 0), true, 1},
      {"blend 6", with("BlendMode", 6), true, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IniStore store;
    {
      SettingsGroupRW g = store.group();
      SettingsGroupRW elements(g, QStringLiteral("Elements"));
      elements.setValue(QStringLiteral("elementCount"), 1);
      writeElement(elements, 0, c.keys);
      store.reopen();
    }
    StateProbe filter;
    filter.RestoreState(store.group());
    ASSERT_EQ(filter.effect().elements.size(), c.kept ? 1 : 0);
    if (c.kept) {
      EXPECT_EQ(filter.effect().elements[0].blendMode, c.blendMode);
    }
  }
}

TEST_F(FilterState, ElementListCountsNumbersAndMissingParameters)
{
  // A count of 0 empties the list and restarts the numbering; a missing one keeps it.
  {
    IniStore store;
    store.group().setValue(QStringLiteral("Elements/elementCount"), 0);
    store.reopen();
    StateProbe filter;
    filter.RestoreState(store.group());
    EXPECT_TRUE(filter.effect().elements.isEmpty());
    ns_Halvane::ElementNumbers copy = filter.counters();
    EXPECT_EQ(copy.TakeNumber(4), 0);
  }
  // Elements without numbers are numbered per kind in list order; one stored
  // without its own parameters holds an invalid value under each name. A
  // damaged huge count reads only the subgroups that exist.
  IniStore store;
  {
    SettingsGroupRW g = store.group();
    SettingsGroupRW elements(g, QStringLiteral("Elements"));
    elements.setValue(QStringLiteral("elementCount"), 2000000000);
    const QMap<QString, QVariant> plain{{"Type", 4},     {"ScaleX", 1.0},  {"ScaleY", 1.0},
                                        {"Opacity", 1.0}, {"BlendMode", 1}, {"Brightness", 1.0}};
    QMap<QString, QVariant> other = plain;
    other.insert(QStringLiteral("Type"), 0);
    writeElement(elements, 0, plain);
    writeElement(elements, 1, other);
    writeElement(elements, 7, plain);
    store.reopen();
  }
  StateProbe filter;
  filter.RestoreState(store.group());
  const QList<LightElement>& list = filter.effect().elements;
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list[0].number, 0);
  EXPECT_EQ(list[1].number, 0);
  EXPECT_EQ(list[2].number, 1);
  ns_Halvane::LightElementInfo own;
  ASSERT_TRUE(GetElementParams(4, &own, ns_Halvane::kParamsOwn));
  ASSERT_FALSE(own.params.isEmpty());
  for (const ns_Halvane::LightElementParam& p : own.params) {
    ASSERT_TRUE(list[0].params.contains(QLatin1String(p.name))) << p.name;
    EXPECT_FALSE(list[0].params.value(QLatin1String(p.name)).isValid()) << p.name;
  }
}

TEST_F(FilterState, MasterIsReadOnlyWhenWrittenAndMapsLayerMode8)
{
  for (const auto& [stored, expected] : {std::pair{8, 2}, std::pair{7, 7}}) {
    IniStore store;
    store.group().setValue(QStringLiteral("Master/rootBright"), 0.5);
    store.group().setValue(QStringLiteral("Master/layerMode"), stored);
    store.group().setValue(QStringLiteral("StarDust/layerMode"), stored);
    store.reopen();
    StateProbe filter;
    const LightEffect before = filter.effect();
    filter.RestoreState(store.group());
    EXPECT_EQ(filter.effect().layerMode, expected);
    EXPECT_EQ(filter.effect().dustMode, expected);
    EXPECT_EQ(filter.effect().rootBright, 0.5);
    EXPECT_EQ(filter.effect().lightPos.x, before.lightPos.x);
  }
}

// Master and star-dust values are checked like the element values: one
// far out of range ends at the nearest end of its control, one that is no
// finite number keeps the start value.
TEST_F(FilterState, MasterAndStarDustValuesOutOfRangeEndInRange)
{
  IniStore store;
  SettingsGroupRW g = store.group();
  g.setValue(QStringLiteral("Master/rootBright"), QStringLiteral("1.1e29"));
  g.setValue(QStringLiteral("Master/layerOpacity"), QStringLiteral("-3"));
  g.setValue(QStringLiteral("Master/rootAngle"), QStringLiteral("nan"));
  g.setValue(QStringLiteral("StarDust/layerOpacity"), QStringLiteral("1e300"));
  g.setValue(QStringLiteral("StarDust/GlowPower"), QStringLiteral("inf"));
  g.setValue(QStringLiteral("StarDust/BaseSize"), 2000000000);
  g.setValue(QStringLiteral("StarDust/HeartCurves "), QStringLiteral("-7"));
  store.reopen();
  StateProbe reference;
  StateProbe filter;
  filter.RestoreState(store.group());
  EXPECT_EQ(filter.effect().rootBright, 10.0);
  EXPECT_EQ(filter.effect().layerOpacity, 0.01);
  EXPECT_EQ(filter.effect().rootAngle, reference.effect().rootAngle);
  EXPECT_EQ(filter.effect().dustOpacity, 1.0);
  EXPECT_EQ(filter.StarDustSettings().GlowPower, reference.StarDustSettings().GlowPower);
  EXPECT_EQ(filter.StarDustSettings().BaseSize, 100);
  EXPECT_EQ(filter.StarDustSettings().HeartCurves, -0.5);
}

} // namespace

}  // namespace file_FilterStateTest
