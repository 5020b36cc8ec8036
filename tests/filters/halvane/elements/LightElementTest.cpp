#include "filters/halvane/elements/LightElement.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace file_LightElementTest {

using namespace Orbel::Document::Filters::ns_Halvane;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

LightElement sampleElement() {
  LightElement e;
  e.kind = 2;
  e.number = 1;
  e.position = 0.4;
  e.scaleX = 1.5;
  e.params.insert("Side Count", 6);
  e.params.insert("Aureole Power", 2.5);
  return e;
}

LightEffect sampleEffect() {
  LightEffect fx;
  fx.elements.append(sampleElement());
  LightElement second = sampleElement();
  second.kind = 0;
  fx.elements.append(second);
  return fx;
}

} // namespace

TEST(LightElement, FreshRecordsHoldTheirStartValues) {
  const LightElement e;
  EXPECT_EQ(e.kind, -1);
  EXPECT_EQ(e.number, 0);
  EXPECT_TRUE(e.checked);
  EXPECT_EQ(e.position, 1.0);
  EXPECT_EQ(e.scaleX, 1.0);
  EXPECT_EQ(e.scaleY, 1.0);
  EXPECT_EQ(e.angle, 0.0);
  EXPECT_EQ(e.opacity, 1.0);
  EXPECT_EQ(e.blendMode, 1);
  EXPECT_EQ(e.brightness, 1.0);
  EXPECT_EQ(e.heatColor, QColor(Qt::transparent));
  EXPECT_EQ(e.glowColor, QColor(Qt::transparent));
  EXPECT_TRUE(e.params.isEmpty());

  const LightEffect fx;
  EXPECT_EQ(fx.lightPos.x, 0.25);
  EXPECT_EQ(fx.lightPos.y, 0.25);
  EXPECT_EQ(fx.focusPos.x, 0.5);
  EXPECT_EQ(fx.focusPos.y, 0.5);
  EXPECT_EQ(fx.rootScale.x, 1.0);
  EXPECT_EQ(fx.rootScale.y, 1.0);
  EXPECT_EQ(fx.rootAngle, 0.0);
  EXPECT_EQ(fx.rootBright, 1.0);
  EXPECT_EQ(fx.globHeat, QColor(255, 255, 255, 255));
  EXPECT_EQ(fx.globGlow, QColor(255, 127, 0, 255));
  EXPECT_TRUE(fx.elements.isEmpty());
  EXPECT_EQ(fx.layerOpacity, 1.0);
  EXPECT_EQ(fx.layerMode, 1);
  EXPECT_EQ(fx.layerResetMode, 1);
  EXPECT_EQ(fx.dustOpacity, 1.0);
  EXPECT_EQ(fx.dustMode, 1);
  EXPECT_EQ(fx.dustResetMode, 1);
  EXPECT_EQ(fx.dustStateId, 0);
  EXPECT_EQ(fx.maskStateId, 0);
  EXPECT_TRUE(fx.showBackground);
  EXPECT_TRUE(fx.showEffect);
}

TEST(LightElement, ClearGivesTheReadingDefaults) {
  LightElement e = sampleElement();
  e.heatColor = QColor(10, 20, 30);
  e.blendMode = 4;
  const LightElement before = e;
  const LightElement copy = e;
  e.clear();
  EXPECT_EQ(e.kind, -1);
  EXPECT_EQ(e.number, 0);
  EXPECT_FALSE(e.checked);
  for (double v : {e.position, e.scaleX, e.scaleY, e.angle, e.opacity, e.brightness})
    EXPECT_EQ(v, 0.0);
  EXPECT_EQ(e.blendMode, 0);
  EXPECT_EQ(e.heatColor, QColor(Qt::transparent));
  EXPECT_EQ(e.glowColor, QColor(Qt::transparent));
  EXPECT_TRUE(e.params.isEmpty());
  // The copy taken before kept every field and its share of the map.
  EXPECT_TRUE(copy == before);
  EXPECT_EQ(copy.params.size(), 2);
}

TEST(LightEffect, ClearKeepsOnlyTheResetModes) {
  LightEffect fx = sampleEffect();
  fx.layerResetMode = 7;
  fx.dustResetMode = 3;
  fx.dustStateId = 4;
  fx.maskStateId = 5;
  const LightEffect copy = fx;
  fx.clear();
  for (double v : {fx.lightPos.x, fx.lightPos.y, fx.focusPos.x, fx.focusPos.y, fx.rootScale.x,
                   fx.rootScale.y, fx.rootAngle, fx.rootBright, fx.layerOpacity, fx.dustOpacity})
    EXPECT_EQ(v, 0.0);
  EXPECT_EQ(fx.globHeat, QColor(Qt::transparent));
  EXPECT_EQ(fx.globGlow, QColor(Qt::transparent));
  EXPECT_TRUE(fx.elements.isEmpty());
  EXPECT_EQ(fx.layerMode, 0);
  EXPECT_EQ(fx.dustMode, 0);
  EXPECT_EQ(fx.dustStateId, 0);
  EXPECT_EQ(fx.maskStateId, 0);
  EXPECT_FALSE(fx.showBackground);
  EXPECT_FALSE(fx.showEffect);
  EXPECT_EQ(fx.layerResetMode, 7);
  EXPECT_EQ(fx.dustResetMode, 3);
  // Clearing one copy leaves the other's shared element list whole.
  EXPECT_EQ(copy.elements.size(), 2);
  EXPECT_TRUE(copy.elements.at(0) == sampleElement());
}

TEST(LightEffect, ResetModesTakeNoPartInEquality) {
  LightEffect a = sampleEffect(), b = sampleEffect();
  a.layerResetMode = 7;
  b.dustResetMode = 6;
  EXPECT_TRUE(a == b);
}

TEST(LightBlendMode, StoredModesAreReadInTheirOwnRange) {
  struct Row {
    int stored, element, layer;
  };
  // Element modes: 1..6 kept, 8 as Plus, Pass Through and anything else
  // Normal. Layer modes: only 8 changes.
  const Row rows[] = {{1, 1, 1},  {2, 2, 2},   {3, 3, 3},   {4, 4, 4},
                      {5, 5, 5},  {6, 6, 6},   {7, 1, 7},   {8, 2, 2},
                      {0, 1, 0},  {9, 1, 9},   {-1, 1, -1}, {INT_MIN, 1, INT_MIN},
                      {INT_MAX, 1, INT_MAX}};
  for (const Row& r : rows) {
    EXPECT_EQ(StoredElementBlendMode(r.stored), r.element) << r.stored;
    EXPECT_EQ(StoredLayerMode(r.stored), r.layer) << r.stored;
  }
}

TEST(LightElement, EveryFieldTakesPartInEquality) {
  struct Change {
    const char* name;
    std::function<void(LightElement&)> apply;
  };
  const std::vector<Change> changes = {
      {"kind", [](LightElement& e) { e.kind = 1; }},
      {"number", [](LightElement& e) { e.number = 2; }},
      {"checked", [](LightElement& e) { e.checked = false; }},
      {"position", [](LightElement& e) { e.position = 0.41; }},
      {"scaleX", [](LightElement& e) { e.scaleX = 1.25; }},
      {"scaleY", [](LightElement& e) { e.scaleY = 2.0; }},
      {"angle", [](LightElement& e) { e.angle = 1.0; }},
      {"opacity", [](LightElement& e) { e.opacity = 0.5; }},
      {"blendMode", [](LightElement& e) { e.blendMode = 7; }},
      {"brightness", [](LightElement& e) { e.brightness = 0.99; }},
      {"heatColor", [](LightElement& e) { e.heatColor = QColor(0, 0, 0, 1); }},
      {"glowColor", [](LightElement& e) { e.glowColor = QColor(1, 0, 0, 0); }},
      {"param value", [](LightElement& e) { e.params["Side Count"] = 7; }},
      {"param key", [](LightElement& e) { e.params.insert("Seed", 0); }},
      {"NaN position", [](LightElement& e) { e.position = kNaN; }},
  };
  for (const Change& c : changes) {
    LightElement a = sampleElement();
    c.apply(a);
    const LightElement b = sampleElement();
    EXPECT_FALSE(a == b) << c.name;
    EXPECT_TRUE(a != b) << c.name;
  }
}

TEST(LightElement, NaNIsUnequalToItselfAndSignedZerosAreEqual) {
  LightElement e = sampleElement();
  e.position = kNaN;
  EXPECT_FALSE(e == e);

  LightElement a = sampleElement(), b = sampleElement();
  a.angle = 0.0;
  b.angle = -0.0;
  EXPECT_TRUE(a == b);

  // Copies share the map; separately built maps with equal content match too,
  // an int 70 and a real 70.0 as the variants compare them.
  LightElement c = sampleElement(), d = sampleElement();
  c.params.insert("Aureole Width", 70);
  d.params.insert("Aureole Width", 70.0);
  EXPECT_TRUE(c == d);
  EXPECT_TRUE(LightElement() == LightElement());
}

TEST(LightEffect, EveryFieldTakesPartInEquality) {
  struct Change {
    const char* name;
    std::function<void(LightEffect&)> apply;
  };
  const std::vector<Change> changes = {
      {"lightPos.x", [](LightEffect& f) { f.lightPos.x = 0.3; }},
      {"lightPos.y", [](LightEffect& f) { f.lightPos.y = 0.3; }},
      {"focusPos.x", [](LightEffect& f) { f.focusPos.x = 0.3; }},
      {"focusPos.y", [](LightEffect& f) { f.focusPos.y = 0.3; }},
      {"rootScale.x", [](LightEffect& f) { f.rootScale.x = 2.0; }},
      {"rootScale.y", [](LightEffect& f) { f.rootScale.y = 2.0; }},
      {"rootAngle", [](LightEffect& f) { f.rootAngle = 10.0; }},
      {"rootBright", [](LightEffect& f) { f.rootBright = 0.5; }},
      {"globHeat", [](LightEffect& f) { f.globHeat = QColor(255, 255, 254); }},
      {"globGlow", [](LightEffect& f) { f.globGlow = QColor(255, 128, 0); }},
      {"element count", [](LightEffect& f) { f.elements.removeLast(); }},
      {"layerOpacity", [](LightEffect& f) { f.layerOpacity = 0.5; }},
      {"layerMode", [](LightEffect& f) { f.layerMode = 4; }},
      {"dustOpacity", [](LightEffect& f) { f.dustOpacity = 0.5; }},
      {"dustMode", [](LightEffect& f) { f.dustMode = 2; }},
      {"dustStateId", [](LightEffect& f) { f.dustStateId = 3; }},
      {"maskStateId", [](LightEffect& f) { f.maskStateId = 3; }},
      {"showBackground", [](LightEffect& f) { f.showBackground = false; }},
      {"showEffect", [](LightEffect& f) { f.showEffect = false; }},
      {"an element's number", [](LightEffect& f) { f.elements[1].number = 9; }},
      {"element order", [](LightEffect& f) { f.elements.swapItemsAt(0, 1); }},
      {"NaN rootAngle", [](LightEffect& f) { f.rootAngle = kNaN; }},
  };
  for (const Change& c : changes) {
    LightEffect a = sampleEffect();
    c.apply(a);
    const LightEffect b = sampleEffect();
    EXPECT_FALSE(a == b) << c.name;
    EXPECT_FALSE(b == a) << c.name;
    EXPECT_TRUE(a != b) << c.name;
  }
  EXPECT_TRUE(sampleEffect() == sampleEffect());
}

TEST(LightEffect, SharedElementListsStillCompareElementByElement) {
  // A copy shares the element list; a NaN inside still makes it unequal.
  LightEffect a = sampleEffect();
  a.elements[0].position = kNaN;
  const LightEffect b = a;
  EXPECT_FALSE(a == b);

  LightEffect empty1, empty2;
  EXPECT_TRUE(empty1 == empty2);
  empty2.maskStateId = 1;
  EXPECT_FALSE(empty1 == empty2);
}

}  // namespace file_LightElementTest
