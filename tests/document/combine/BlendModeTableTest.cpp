// The blend-mode table: every mode's name, settings text, hint and function,
// invalid ids, and the mode combo box's fill, adaptation and selection.

#include "document/core/DocumentTestSupport.h"

#include "document/combine/LayerCombiner.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace file_BlendModeTableTest {

using Orbel::Document::CombinerFunction;
using Orbel::Document::LayerCombiner;
using L = LayerCombiner;

namespace {

struct Mode
{
  int id;
  const char* name;
  const char* setting;
  CombinerFunction fn;
};

const Mode kModes[] = {
  {1, "Pass Through", "PassThrough", nullptr},
  {2, "Normal", "Normal", L::NormalCombine},
  {3, "Dissolve", "Dissolve", L::DissolveCombine},
  {10, "Darken", "Darken", L::DarkenCombine},
  {11, "Multiply", "Multiply", L::MultiplyCombine},
  {12, "Color Burn", "ColorBurn", L::ColorBurnCombine},
  {13, "Linear Burn", "LinearBurn", L::LinearBurnCombine},
  {14, "Darker Color", "DarkerColor", L::DarkerColorCombine},
  {20, "Lighten", "Lighten", L::LightenCombine},
  {21, "Screen", "Screen", L::ScreenCombine},
  {22, "Color Dodge", "ColorDodge", L::ColorDodgeCombine},
  {23, "Linear Dodge", "LinearDodge", L::LinearDodgeCombine},
  {24, "Lighter Color", "LighterColor", L::LighterColorCombine},
  {30, "Overlay", "Overlay", L::OverlayCombine},
  {31, "Soft Light", "SoftLight", L::SoftLightCombine},
  {32, "Hard Light", "HardLight", L::HardLightCombine},
  {33, "Linear Light", "LinearLight", L::LinearLightCombine},
  {34, "Vivid Light", "VividLight", L::VividLightCombine},
  {35, "Pin Light", "PinLight", L::PinLightCombine},
  {36, "Hard Mix", "HardMix", L::HardMixCombine},
  {40, "Difference", "Difference", L::DifferenceCombine},
  {41, "Exclusion", "Exclusion", L::ExclusionCombine},
  {42, "Subtract", "Subtract", L::SubtractCombine},
  {43, "Divide", "Divide", L::DivideCombine},
  {51, "Hue", "Hue", L::HueCombine},
  {52, "Saturation", "Saturation", L::SaturationCombine},
  {53, "Color", "Color", L::ColorCombine},
  {54, "Luminosity", "Luminosity", L::LuminosityCombine},
};

const Mode* find(int id)
{
  for (const Mode& m : kModes)
    if (m.id == id)
      return &m;
  return nullptr;
}

TEST(BlendModeTable, EveryIdAndBeyond)
{
  for (int id = -3; id <= 60; ++id) {
    const Mode* m = find(id);
    if (m) {
      EXPECT_EQ(L::ModeName(id), QString::fromLatin1(m->name)) << id;
      EXPECT_EQ(L::ModeToSettingName(id), QString::fromLatin1(m->setting)) << id;
      EXPECT_EQ(L::ModeFromSettingName(QString::fromLatin1(m->setting)), id) << id;
      EXPECT_EQ(L::ModeFunction(id), m->fn) << id;
      const QString hint = L::ModeHint(id);
      EXPECT_TRUE(hint.startsWith(QStringLiteral("<FONT COLOR=\"#18115A\"><b>%1</b></FONT><br><br>").arg(m->name)))
        << id << ": " << hint.toStdString();
      EXPECT_GT(hint.size(), 60) << id;
    } else {
      EXPECT_TRUE(L::ModeName(id).isNull()) << id;
      EXPECT_TRUE(L::ModeHint(id).isNull()) << id;
      EXPECT_TRUE(L::ModeToSettingName(id).isNull()) << id;
      EXPECT_EQ(L::ModeFunction(id), CombinerFunction(L::NormalCombine)) << id;
    }
  }
  EXPECT_TRUE(L::ModeHint(13).endsWith(QStringLiteral("It works like <b>Color Burn</b> with a softer effect.")));
}

TEST(BlendModeTable, SettingsTextsThatMatchNoModeReadAsNormal)
{
  for (const char* text : {"colorburn", "", "Color Burn", "ColorBurn ", "Nothing"})
    EXPECT_EQ(L::ModeFromSettingName(QString::fromLatin1(text)), 2) << text;
}

std::vector<int> itemIds(const QComboBox& box)
{
  // Separators as 0.
  std::vector<int> ids;
  for (int i = 0; i < box.count(); ++i)
    ids.push_back(box.itemData(i, Qt::UserRole).toInt());
  return ids;
}

const std::vector<int> kMenu = {2,  3,  0,  10, 11, 12, 13, 14, 0,  20, 21, 22, 23, 24, 0,  30, 31,
                                32, 34, 33, 35, 36, 0,  40, 41, 42, 43, 0,  51, 52, 53, 54};

TEST(BlendModeCombo, FullFillsInMenuOrder)
{
  DocumentTest::ensureApplication();
  {
    QComboBox box;
    L::FillModeCombo(&box, false, 11);
    EXPECT_EQ(itemIds(box), kMenu);
    EXPECT_EQ(box.count(), 32);
    EXPECT_EQ(box.property("typeTag").toInt(), 1);
    EXPECT_EQ(box.maxVisibleItems(), 32);
    EXPECT_EQ(box.currentData().toInt(), 11);
    EXPECT_EQ(box.itemText(1), QStringLiteral("Dissolve"));
    EXPECT_EQ(box.itemData(1, Qt::UserRole + 1).toString(), L::ModeHint(3));
    EXPECT_FALSE(box.itemData(2, Qt::UserRole).isValid());
  }
  {
    QComboBox box;
    L::FillModeCombo(&box, true, 1);
    std::vector<int> expected = {1, 0};
    expected.insert(expected.end(), kMenu.begin(), kMenu.end());
    EXPECT_EQ(itemIds(box), expected);
    EXPECT_EQ(box.property("typeTag").toInt(), 3);
    EXPECT_EQ(box.currentIndex(), 0);
  }
  {
    QComboBox box;
    L::FillModeCombo(&box, true, true, 3);
    EXPECT_EQ(box.count(), 33);
    EXPECT_EQ(box.findData(3), -1);
    EXPECT_EQ(box.property("typeTag").toInt(), 7);
    EXPECT_EQ(box.currentIndex(), 0) << "a mode the box does not offer selects the first item";
  }
  {
    QComboBox box;
    L::FillModeCombo(&box, false, 1);
    EXPECT_EQ(box.currentData().toInt(), 2);
  }
}

TEST(BlendModeCombo, AdaptsToOtherFlagsInPlace)
{
  DocumentTest::ensureApplication();
  QComboBox box;
  L::FillModeCombo(&box, false, 2);
  const std::vector<int> layer = itemIds(box);
  L::FillModeCombo(&box, true, 2);
  std::vector<int> group = {1, 0};
  group.insert(group.end(), layer.begin(), layer.end());
  EXPECT_EQ(itemIds(box), group);
  EXPECT_EQ(box.itemText(0), QStringLiteral("Pass Through"));
  EXPECT_EQ(box.currentData().toInt(), 2);
  L::FillModeCombo(&box, false, 2);
  EXPECT_EQ(itemIds(box), layer);

  // Dissolve out and back in right after Normal, its hint with it.
  L::FillModeCombo(&box, true, true, 12);
  std::vector<int> noDissolve = group;
  noDissolve.erase(noDissolve.begin() + 3);
  EXPECT_EQ(itemIds(box), noDissolve);
  EXPECT_EQ(box.currentData().toInt(), 12);
  L::FillModeCombo(&box, false, false, 12);
  EXPECT_EQ(itemIds(box), layer);
  EXPECT_EQ(box.itemData(1, Qt::UserRole + 1).toString(), L::ModeHint(3));
  EXPECT_EQ(box.maxVisibleItems(), 32);
}

TEST(BlendModeCombo, SameFlagsOnlyReselect)
{
  DocumentTest::ensureApplication();
  QComboBox box;
  L::FillModeCombo(&box, false, 21);
  QSignalSpy changes(&box, SIGNAL(currentIndexChanged(int)));
  L::FillModeCombo(&box, false, 21);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(box.count(), 32);

  L::FillModeCombo(&box, false, 54);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(box.currentData().toInt(), 54);
  // A new layout announces the reselection too.
  L::FillModeCombo(&box, true, 53);
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(box.currentData().toInt(), 53);
}

} // namespace

}  // namespace file_BlendModeTableTest
