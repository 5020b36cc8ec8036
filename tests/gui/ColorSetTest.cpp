// The shared colour set: its defaults, the round trip through a settings
// file, emptying custom slots, the changes that are no changes, and one
// instance shared while held.

#include "ColorSettingsScope.h"
#include "ColorExchangeValues.h"
#include "GuiTestSupport.h"

#include "datastorage/ColorExchangeSettings.h"
#include "gui/ColorSet.h"

#include <gtest/gtest.h>

#include <QColor>

namespace file_ColorSetTest {

using Orbel::DataStorage::ColorExchange;
using Orbel::GUI::ColorSet;

namespace {

class ColorSetTest : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }

  GuiTest::ColorSettingsScope settings;
};

const QString kGroup = QStringLiteral("Halvane/Components/SharedColorSet/");

TEST_F(ColorSetTest, EmptyStoreGivesDefaultsAndWritesEveryMark)
{
  {
    const std::shared_ptr<ColorSet> set = ColorSet::instance();
    EXPECT_TRUE(set->foreground.isEqual(GuiTest::rgbExchange(0, 0, 0), false));
    EXPECT_TRUE(set->background.isEqual(GuiTest::rgbExchange(1, 1, 1), false));
    ASSERT_EQ(set->customColors.size(), 25u);
    for (const ColorSet::CustomColor& slot : set->customColors) {
      EXPECT_EQ(slot.drawed, 0u);
      EXPECT_TRUE(slot.name.isEmpty());
    }
  }
  const auto file = settings.readBack();
  EXPECT_TRUE(file->contains(kGroup + "ForegroundColor/colorSpace"));
  EXPECT_TRUE(file->contains(kGroup + "BackgroundColor/colorSpace"));
  for (int k = 1; k <= 25; ++k) {
    const QString slot = kGroup + "customColors/" + QString::number(k);
    EXPECT_EQ(file->value(slot + "/drawed").toUInt(), 0u) << k;
    EXPECT_FALSE(file->contains(slot + "/name")) << k;
    EXPECT_FALSE(file->contains(slot + "/colorSpace")) << k;
  }
}

TEST_F(ColorSetTest, ColoursAndNamedSlotsSurviveTheFile)
{
  {
    const std::shared_ptr<ColorSet> set = ColorSet::instance();
    set->setForegroundColor(GuiTest::rgbExchange(1, 0, 0));
    set->setBackgroundColor(GuiTest::rgbExchange(0, 0, 1));
    set->setCustomColor(2, GuiTest::rgbExchange(0, 1, 0));
    set->customColors[2].name = QStringLiteral("Leaf");
    set->setCustomColor(24, GuiTest::rgbExchange(0.5f, 0.5f, 0.5f, 0.5f));
  }
  {
    const auto file = settings.readBack();
    EXPECT_EQ(file->value(kGroup + "customColors/3/drawed").toUInt(), 0xFF00FF00u);
    EXPECT_EQ(file->value(kGroup + "customColors/3/name").toString(), QStringLiteral("Leaf"));
    EXPECT_TRUE(file->contains(kGroup + "customColors/3/colorSpace"));
  }
  settings.reopen();
  const std::shared_ptr<ColorSet> set = ColorSet::instance();
  EXPECT_TRUE(set->foreground.isEqual(GuiTest::rgbExchange(1, 0, 0), false));
  EXPECT_TRUE(set->background.isEqual(GuiTest::rgbExchange(0, 0, 1), false));
  EXPECT_TRUE(set->customColors[2].color.isEqual(GuiTest::rgbExchange(0, 1, 0), false));
  EXPECT_EQ(set->customColors[2].name, QStringLiteral("Leaf"));
  EXPECT_EQ(set->customColors[2].drawed, 0xFF00FF00u);
  EXPECT_TRUE(set->customColors[24].color.isEqual(GuiTest::rgbExchange(0.5f, 0.5f, 0.5f, 0.5f), true));
  EXPECT_EQ(qAlpha(set->customColors[24].drawed), 128);
  EXPECT_EQ(set->customColors[0].drawed, 0u);
}

TEST_F(ColorSetTest, TransparentColourEmptiesASlotAndStoresOnlyItsMark)
{
  {
    const std::shared_ptr<ColorSet> set = ColorSet::instance();
    std::vector<int> changed;
    QObject::connect(set.get(), &ColorSet::customChanged, [&](int i) { changed.push_back(i); });
    set->setCustomColor(4, GuiTest::rgbExchange(1, 1, 0));
    set->customColors[4].name = QStringLiteral("Sun");
    set->setCustomColor(4, GuiTest::rgbExchange(1, 1, 0));              // same colour
    set->setCustomColor(4, GuiTest::rgbExchange(0.2f, 0.2f, 0.2f, 0)); // transparent
    set->setCustomColor(4, GuiTest::rgbExchange(0, 0, 0, 0));          // empty slot, transparent again
    set->setCustomColor(-1, GuiTest::rgbExchange(1, 0, 0));
    set->setCustomColor(25, GuiTest::rgbExchange(1, 0, 0));
    EXPECT_EQ(changed, (std::vector<int>{4, 4}));
    EXPECT_EQ(set->customColors[4].drawed, 0u);
    EXPECT_EQ(set->customColors[4].name, QStringLiteral("Sun")) << "emptying keeps name and colour";
    EXPECT_TRUE(set->customColors[4].color.isEqual(GuiTest::rgbExchange(1, 1, 0), false));
  }
  const auto file = settings.readBack();
  EXPECT_EQ(file->value(kGroup + "customColors/5/drawed").toUInt(), 0u);
  EXPECT_FALSE(file->contains(kGroup + "customColors/5/name"));
  EXPECT_FALSE(file->contains(kGroup + "customColors/5/colorSpace"));
}

TEST_F(ColorSetTest, AlphaAloneChangesNeitherForegroundNorBackground)
{
  const std::shared_ptr<ColorSet> set = ColorSet::instance();
  int emitted = 0;
  QObject::connect(set.get(), &ColorSet::foregroundChanged, [&](const ColorExchange&) { ++emitted; });
  QObject::connect(set.get(), &ColorSet::backgroundChanged, [&](const ColorExchange&) { ++emitted; });
  set->setForegroundColor(GuiTest::rgbExchange(0, 0, 0, 0.25f));
  set->setBackgroundColor(GuiTest::rgbExchange(1, 1, 1, 0.25f));
  EXPECT_EQ(emitted, 0);
  EXPECT_EQ(set->foreground.values[3], 1.0f);
  set->setForegroundColor(GuiTest::rgbExchange(0, 0, 0.5f));
  EXPECT_EQ(emitted, 1);
}

TEST_F(ColorSetTest, HoldersShareOneSetAndTheNextOneReadsAgain)
{
  std::shared_ptr<ColorSet> first = ColorSet::instance();
  std::shared_ptr<ColorSet> second = ColorSet::instance();
  EXPECT_EQ(first.get(), second.get());
  first->setForegroundColor(GuiTest::rgbExchange(0, 1, 1));
  first.reset();
  // Still held: nothing written yet.
  EXPECT_FALSE(settings.readBack()->contains(kGroup + "ForegroundColor/colorSpace"));
  second.reset();
  EXPECT_TRUE(settings.readBack()->contains(kGroup + "ForegroundColor/colorSpace"));
  // A change behind the set's back is seen by the next one: it reads afresh.
  Orbel::SettingsGroupRW group(settings.store(), QStringLiteral("Halvane/Components/SharedColorSet"));
  Orbel::DataStorage::saveColorExchange(group, QStringLiteral("ForegroundColor"), GuiTest::rgbExchange(1, 0, 1));
  const std::shared_ptr<ColorSet> third = ColorSet::instance();
  EXPECT_TRUE(third->foreground.isEqual(GuiTest::rgbExchange(1, 0, 1), false));
}

} // namespace

}  // namespace file_ColorSetTest
