#include "RenderHarness.h"

#include "datastorage/CpuSimdLevel.h"
#include "filters/halvane/elements/ElementKinds.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace file_ElementKindsTest {

using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

QStringList names(const QList<LightElementParam>& list) {
  QStringList out;
  for (const LightElementParam& p : list)
    out << QString::fromLatin1(p.name);
  return out;
}

QList<LightElementParam> paramsOf(int kind, int mode) {
  LightElementInfo info;
  EXPECT_TRUE(GetElementParams(kind, &info, mode));
  return info.params;
}

// One descriptor as the kinds' tables list it.
struct Desc {
  const char* name;
  int type;
  QVariant value;
  int intMin, intMax;
  double realMin, realMax;
  int decimals;
};

Desc I(const char* name, int value, int lo, int hi) { return {name, 1, value, lo, hi, 0, 0, 0}; }
Desc B(const char* name, bool value) { return {name, 4, value, 0, 0, 0, 0, 0}; }
Desc R(const char* name, double value, int lo, int hi, double rlo, double rhi) {
  return {name, 6, value, lo, hi, rlo, rhi, 0};
}
Desc F(const char* name, double value) { return {name, 2, value, 0, 100, 0.0, 1.0, 2}; }
Desc C(const char* name) { return {name, 3, QColor(Qt::transparent), 0, 0, 0, 0, 0}; }

void expectDescriptors(const QList<LightElementParam>& got, const std::vector<Desc>& want,
                       const std::string& what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(got.size(), static_cast<int>(want.size())) << names(got).join(", ").toStdString();
  for (size_t i = 0; i < want.size(); ++i) {
    const LightElementParam& p = got.at(static_cast<int>(i));
    const Desc& w = want[i];
    SCOPED_TRACE(w.name);
    EXPECT_STREQ(p.name, w.name);
    EXPECT_EQ(p.type, w.type);
    EXPECT_EQ(p.defaultValue.userType(), w.value.userType());
    EXPECT_EQ(p.defaultValue, w.value);
    EXPECT_EQ(p.intMin, w.intMin);
    EXPECT_EQ(p.intMax, w.intMax);
    EXPECT_EQ(p.realMin, w.realMin);
    EXPECT_EQ(p.realMax, w.realMax);
    EXPECT_EQ(p.decimals, w.decimals);
    EXPECT_TRUE(p.items.isEmpty());
  }
}

struct KindRow {
  const char* name;
  std::vector<Desc> own;       // mode 0
  std::vector<Desc> overrides; // mode -1
};

const std::vector<KindRow>& kindRows() {
  static const std::vector<KindRow> rows = {
      {"Blob", {I("Aureole Width", 70, 1, 200), R("Aureole Power", 1.5, 5, 75, 0.5, 7.5)}, {}},
      {"Ring",
       {I("Ring Wide", 1, 1, 100), I("Aureole Width", 20, 1, 100),
        R("Aureole Power", 2.0, 5, 75, 0.5, 7.5)},
       {}},
      {"Polygon",
       {I("Side Count", 6, 3, 10), I("Aureole Width", 60, 1, 200),
        R("Aureole Power", 2.5, 5, 75, 0.5, 7.5)},
       {}},
      {"Stripe",
       {I("Aureole Width", 30, 1, 100), R("Aureole Power", 1.8, 5, 75, 0.5, 7.5), B("Half", false)},
       {}},
      {"PolyStripe",
       {I("Stripe Count", 10, 2, 100), I("Length Deviation", 50, 0, 100),
        B("Angle Randomize", true), I("Aureole Width", 20, 1, 100),
        R("Aureole Power", 1.8, 5, 75, 0.5, 7.5), I("Seed", 0, 0, 999)},
       {}},
      {"Particles",
       {I("Max Distance", 100, 1, 200), I("Particle Count", 30, 1, 100),
        I("Track Length", 40, 1, 100), I("Deviation", 50, 0, 100), I("Aureole Width", 50, 1, 100),
        I("Seed", 0, 0, 999)},
       {}},
      {"SpikeBall",
       {I("Ray Count", 12, 1, 48), I("Ray Width", 60, 0, 100), I("Inner Count", 8, 1, 24)},
       {I("Brightness", 40, 0, 100)}},
      {"PolySpikeBall",
       {I("Spike Count", 23, 1, 128), I("Spike Length", 100, 10, 200), I("Deviation", 60, 0, 100),
        I("Thick", 60, 10, 100), I("Seed", 0, 0, 999)},
       {}},
      {"PhotonSpikeBall",
       {I("Spike Count", 28, 1, 72), I("Spike Length", 100, 10, 200), I("Deviation", 20, 0, 100),
        I("Spike Width", 32, 1, 100), I("Center", 2, 0, 5), I("Seed", 0, 0, 999)},
       {}},
      {"Rays",
       {I("Ray Count", 12, 1, 48), I("Ray Width", 60, 0, 100), I("Inner Count", 4, 1, 24),
        I("Aureole Width", 20, 1, 100), R("Aureole Power", 1.0, 5, 40, 0.5, 4.0)},
       {}},
      {"LensHalo",
       {I("Halo Expand", 50, 10, 90), I("Chrome Width", 40, 1, 100), I("Chrome Shift", 10, 0, 100)},
       {I("Opacity", 20, 0, 100)}},
      {"LensSpot",
       {I("Spot Count", 15, 1, 30), I("Spot Size", 30, 0, 100), I("Round Part", 50, 0, 100),
        I("Density", 60, 1, 100), I("Spot Edge", 25, 1, 100), I("Spot Chrome", 20, 0, 100),
        I("RelContrast", 20, 0, 100), I("Seed", 0, 0, 999)},
       {I("Position", 0, 0, 100), I("Opacity", 30, 0, 100)}},
      {"LensBlick",
       {I("Glare Count", 5, 1, 20), I("Density", 50, 1, 100), I("Glare Edge", 60, 1, 100),
        I("Glare Chrome", 25, 0, 100), I("Seed", 0, 0, 999)},
       {I("Position", 0, 0, 100), I("ScaleX", 30, 0, 100), I("ScaleY", 30, 0, 100),
        I("Opacity", 80, 0, 100)}},
      {"LensEllipse",
       {I("Ellipse Count", 5, 1, 20), I("Density", 50, 1, 100), I("Ellipse Edge", 20, 2, 100),
        I("Ellipse Chrome", 20, 0, 100), I("Seed", 0, 0, 999)},
       {I("Position", 0, 0, 100), I("Opacity", 40, 0, 100)}},
  };
  return rows;
}

} // namespace

TEST(ElementKinds, TableRowsHoldTheirCodeNameAndListing) {
  ASSERT_EQ(kindRows().size(), static_cast<size_t>(kElementKindCount));
  for (int i = 0; i < kElementKindCount; ++i) {
    EXPECT_EQ(ElementKindTable[i].code, i);
    EXPECT_STREQ(ElementKindTable[i].name, kindRows()[i].name);
    EXPECT_EQ(ElementKindTable[i].listed, (i == 6 || i == 12) ? 0 : 1) << i;
    EXPECT_NE(ElementKindTable[i].params, nullptr);
  }
}

// Every kind can be drawn: a row without its render or preparation step
// would make the renderer skip that kind's elements without a word.
TEST(ElementKinds, EveryRowHoldsItsRenderParamsAndPrepareFunctions) {
  for (int i = 0; i < kElementKindCount; ++i) {
    SCOPED_TRACE(ElementKindTable[i].name);
    EXPECT_NE(ElementKindTable[i].render, nullptr);
    EXPECT_NE(ElementKindTable[i].params, nullptr);
    EXPECT_NE(ElementKindTable[i].prepare, nullptr);
  }
}

TEST(ElementKinds, ListedKindsAndAllKindsInTableOrder) {
  QList<ElementKindEntry> list;
  list.append(ElementKindEntry{99, "stale"});
  GetElementKinds(&list, false);
  const std::vector<int> listed = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 13};
  ASSERT_EQ(list.size(), 12);
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(list[i].code, listed[i]);
    EXPECT_EQ(list[i].name, QString::fromLatin1(kindRows()[listed[i]].name));
  }

  GetElementKinds(&list, true);
  ASSERT_EQ(list.size(), 14);
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(list[i].code, i);
    EXPECT_EQ(list[i].name, QString::fromLatin1(kindRows()[i].name));
  }
}

TEST(ElementKinds, UnknownKindLeavesTheRecordAsItWas) {
  for (int kind : {14, -1, 1000, -2147483647 - 1}) {
    LightElementInfo info;
    info.code = 77;
    info.name = "kept";
    info.params.append(LightElementParam::makeInt("Kept", 1, 0, 2));
    EXPECT_FALSE(GetElementParams(kind, &info, 0)) << kind;
    EXPECT_EQ(info.code, 77);
    EXPECT_EQ(info.name, QString("kept"));
    ASSERT_EQ(info.params.size(), 1);
    EXPECT_STREQ(info.params[0].name, "Kept");
  }
}

TEST(ElementKinds, OwnDescriptorsAndOverridesOfEveryKind) {
  for (int kind = 0; kind < kElementKindCount; ++kind) {
    const KindRow& row = kindRows()[kind];
    LightElementInfo info;
    // A list that already holds something is emptied first.
    info.params.append(LightElementParam::makeInt("Stale", 1, 0, 2));
    ASSERT_TRUE(GetElementParams(kind, &info, 0));
    EXPECT_EQ(info.code, kind);
    EXPECT_EQ(info.name, QString::fromLatin1(row.name));
    expectDescriptors(info.params, row.own, std::string(row.name) + " mode 0");
    // Any non-negative mode lists the same.
    expectDescriptors(paramsOf(kind, 3), row.own, std::string(row.name) + " mode 3");
    expectDescriptors(paramsOf(kind, -1), row.overrides, std::string(row.name) + " mode -1");
  }
}

TEST(ElementKinds, CommonDescriptorsFollowTheOverrides) {
  expectDescriptors(paramsOf(0, -2),
                    {B("Checked", true), F("Position", 1.0), F("ScaleX", 1.0), F("ScaleY", 1.0),
                     F("Angle", 0.0), F("Opacity", 1.0), I("BlendMode", 1, 0, 100),
                     F("Brightness", 1.0), C("HeatColor"), C("GlowColor")},
                    "Blob");
  expectDescriptors(paramsOf(11, -2),
                    {I("Position", 0, 0, 100), I("Opacity", 30, 0, 100), B("Checked", true),
                     F("ScaleX", 1.0), F("ScaleY", 1.0), F("Angle", 0.0), I("BlendMode", 1, 0, 100)},
                    "LensSpot");
  expectDescriptors(paramsOf(6, -2),
                    {I("Brightness", 40, 0, 100), B("Checked", true), F("Position", 1.0),
                     F("ScaleX", 1.0), F("ScaleY", 1.0), F("Angle", 0.0), F("Opacity", 1.0),
                     I("BlendMode", 1, 0, 100), C("GlowColor")},
                    "SpikeBall");
  EXPECT_EQ(names(paramsOf(12, -2)), QStringList({"Position", "ScaleX", "ScaleY", "Opacity",
                                                  "Checked", "Angle", "BlendMode"}));
  EXPECT_EQ(names(paramsOf(10, -2)),
            QStringList({"Opacity", "Checked", "Position", "ScaleX", "ScaleY", "Angle", "BlendMode"}));
  EXPECT_EQ(names(paramsOf(9, -2)),
            QStringList({"Checked", "Position", "ScaleX", "ScaleY", "Angle", "Opacity", "BlendMode",
                         "Brightness", "HeatColor", "GlowColor"}));
}

namespace {

// An element whose every field differs from what InitElement may write.
LightElement markedElement(int kind) {
  LightElement e;
  e.kind = kind;
  e.number = 4;
  e.checked = false;
  e.position = 0.75;
  e.scaleX = 2.5;
  e.scaleY = 3.5;
  e.angle = 33.0;
  e.opacity = 0.125;
  e.blendMode = 5;
  e.brightness = 1.75;
  e.heatColor = QColor(1, 2, 3, 4);
  e.glowColor = QColor(5, 6, 7, 8);
  e.params.insert("Foreign", 17);
  return e;
}

} // namespace

TEST(ElementKinds, InitElementSetsOverridesInSinglePrecisionAndTheOwnKeys) {
  struct Expect {
    int kind;
    double position, scaleX, scaleY, opacity, brightness;
  };
  const LightElement m = markedElement(0);
  const std::vector<Expect> rows = {
      {0, m.position, m.scaleX, m.scaleY, m.opacity, m.brightness},
      {6, m.position, m.scaleX, m.scaleY, m.opacity, double(40.0f / 100.0f)},
      {10, m.position, m.scaleX, m.scaleY, 0.20000000298023224, m.brightness},
      {11, 0.0, m.scaleX, m.scaleY, 0.30000001192092896, m.brightness},
      {12, 0.0, 0.30000001192092896, 0.30000001192092896, 0.800000011920929, m.brightness},
      {13, 0.0, m.scaleX, m.scaleY, 0.4000000059604645, m.brightness},
  };
  for (const Expect& w : rows) {
    SCOPED_TRACE(kindRows()[w.kind].name);
    LightElement e = markedElement(w.kind);
    InitElement(w.kind, &e);
    EXPECT_EQ(e.position, w.position);
    EXPECT_EQ(e.scaleX, w.scaleX);
    EXPECT_EQ(e.scaleY, w.scaleY);
    EXPECT_EQ(e.opacity, w.opacity);
    EXPECT_EQ(e.brightness, w.brightness);
    // What InitElement never touches.
    EXPECT_EQ(e.kind, w.kind);
    EXPECT_EQ(e.number, m.number);
    EXPECT_EQ(e.checked, m.checked);
    EXPECT_EQ(e.angle, m.angle);
    EXPECT_EQ(e.blendMode, m.blendMode);
    EXPECT_EQ(e.heatColor, m.heatColor);
    EXPECT_EQ(e.glowColor, m.glowColor);
    // The kind's own keys with their defaults, beside the foreign one.
    const std::vector<Desc>& own = kindRows()[w.kind].own;
    ASSERT_EQ(e.params.size(), static_cast<int>(own.size()) + 1);
    EXPECT_EQ(e.params.value("Foreign"), QVariant(17));
    for (const Desc& d : own)
      EXPECT_EQ(e.params.value(d.name), d.value) << d.name;
  }
}

TEST(ElementKinds, InitElementReplacesStaleValuesAndIgnoresUnknownKinds) {
  LightElement e = markedElement(0);
  e.params.insert("Aureole Width", 3);
  InitElement(0, &e);
  EXPECT_EQ(e.params.value("Aureole Width"), QVariant(70));
  EXPECT_EQ(e.params.value("Aureole Power"), QVariant(1.5));

  for (int kind : {-1, 14}) {
    LightElement u = markedElement(kind);
    InitElement(kind, &u);
    EXPECT_TRUE(u == markedElement(kind)) << kind;
  }
}

// The kinds that blend a tile row in one run call (the tile walk, the spike
// ball's canvas) give the bits of one blend call per pixel, which is what
// they make with SSE2 switched off: each such kind in modes with and
// without a four-lane form, over a background, on a run whose rows end
// inside a group of four.
TEST(ElementKinds, RowBlendsEqualOneCallPerPixel) {
  using HalvaneRenderTest::RenderHarness;
  const int kinds[] = {3, 4, 5, 6, 7, 8}; // Stripe, PolyStripe, Particles, SpikeBall, PolySpikeBall, PhotonSpikeBall
  const int modes[] = {kBlendNormal, kBlendScreen, kBlendPlus, kBlendMultiply, kBlendLighten, kBlendOverlay};
  for (const int kind : kinds)
    for (const int mode : modes) {
      const std::string name = "kind " + std::to_string(kind) + " mode " + std::to_string(mode);
      HalvaneRenderTest::ExpectGroupsEqualTheScalarWalk(
          name.c_str(), 0.5f, 1000u, [&](RenderHarness& h) -> LightElement& {
            LightElement& e = h.addElement(kind);
            e.blendMode = mode;
            e.opacity = 0.8;
            return e;
          });
    }
}

}  // namespace file_ElementKindsTest
