// The recent-colours strip: order after pushes, repeated and alpha-only
// colours, a full strip, an emptied swatch, the frame's width, a press
// reporting a colour, and saving and restoring through a settings file.

#include "ColorSettingsScope.h"
#include "ColorExchangeValues.h"
#include "GuiTestSupport.h"

#include "datastorage/ColorExchangeSettings.h"
#include "gui/ColorWidget.h"
#include "gui/RecentColors.h"

#include <gtest/gtest.h>

#include <QTest>

#include <string>
#include <vector>

namespace file_RecentColorsTest {

using Orbel::DataStorage::ColorExchange;
using Orbel::GUI::RecentColors;

namespace {

ColorExchange grey(int level, float alpha = 1.0f)
{
  const float v = float(level) / 10.0f;
  return GuiTest::rgbExchange(v, v, v, alpha);
}

class RecentColorsTest : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }

  // The swatches in use as grey levels; '-' for an empty one.
  static std::string levels(const RecentColors& strip)
  {
    std::string text;
    for (int i = 0; i < strip.count(); ++i) {
      const auto* swatch = strip.swatch(i);
      text += swatch->isEmpty() ? '-' : char('0' + int(swatch->color().values[0] * 10 + 0.5f));
    }
    return text;
  }
  static void push(RecentColors& strip, const char* levelsNewestLast)
  {
    for (const char* p = levelsNewestLast; *p; ++p)
      strip.PushColor(grey(*p - '0'));
  }

  GuiTest::ColorSettingsScope settings;
};

TEST_F(RecentColorsTest, NewestFirstWithoutRepeats)
{
  RecentColors strip;
  push(strip, "123");
  EXPECT_EQ(levels(strip), "321");
  push(strip, "2");
  EXPECT_EQ(levels(strip), "231");
  int changes = 0;
  for (int i = 0; i < strip.swatchCount(); ++i)
    QObject::connect(strip.swatch(i), &Orbel::GUI::ColorWidget::colorChanged, [&](const ColorExchange&) { ++changes; });
  push(strip, "2");
  EXPECT_EQ(levels(strip), "231");
  EXPECT_EQ(changes, 0);
}

TEST_F(RecentColorsTest, FullStripDropsTheOldest)
{
  RecentColors strip;
  push(strip, "123456789");
  EXPECT_EQ(levels(strip), "987654321");
  push(strip, "0");
  EXPECT_EQ(levels(strip), "098765432");
  EXPECT_EQ(strip.count(), 9);
}

TEST_F(RecentColorsTest, EmptiedSwatchIsTheOneThatGoes)
{
  RecentColors strip;
  push(strip, "1234");
  strip.swatch(2)->resize(15, 15);
  QTest::mouseClick(strip.swatch(2), Qt::RightButton, {}, QPoint(5, 5));
  EXPECT_EQ(levels(strip), "43-1");
  push(strip, "9");
  EXPECT_EQ(levels(strip), "9431");
  EXPECT_EQ(strip.count(), 4);
}

TEST_F(RecentColorsTest, AlphaOnlyChangeIsPushedButTheSwatchKeepsItsValue)
{
  RecentColors strip;
  push(strip, "5");
  strip.PushColor(grey(5, 0.5f));
  EXPECT_EQ(levels(strip), "55");
  EXPECT_EQ(strip.swatch(0)->color().values[3], 1.0f);
}

TEST_F(RecentColorsTest, PressReportsTheSwatchColour)
{
  RecentColors strip;
  push(strip, "37");
  std::vector<float> reported;
  QObject::connect(&strip, &RecentColors::ColorSelected,
                   [&](const ColorExchange& c) { reported.push_back(c.values[0]); });
  QTest::mousePress(strip.swatch(1), Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mousePress(strip.swatch(5), Qt::LeftButton, {}, QPoint(5, 5)); // empty: nothing
  EXPECT_EQ(reported, (std::vector<float>{0.3f}));
}

TEST_F(RecentColorsTest, FrameFitsItsSwatches)
{
  for (int n : {9, 5, 1}) {
    RecentColors strip(nullptr, n);
    strip.resize(300, 30);
    strip.show();
    GuiTest::waitFor([&] { return strip.frame()->maximumWidth() != 145 || n == 9; });
    EXPECT_EQ(strip.frame()->maximumWidth(), 16 * n + 1) << n;
    EXPECT_EQ(strip.frame()->maximumHeight(), 17) << n;
  }
}

TEST_F(RecentColorsTest, SavesTheSwatchesInUseAndRestoresWithinTheStrip)
{
  Orbel::SettingsGroupRW group(settings.store(), QStringLiteral("Halvane"));
  {
    RecentColors strip(nullptr, 5);
    push(strip, "12");
    strip.swatch(1)->clear();
    strip.saveState(group);
  }
  {
    const auto file = settings.readBack();
    EXPECT_EQ(file->value("Gradient/RecentColors/Count").toInt(), 2);
    EXPECT_EQ(file->value("Gradient/RecentColors/Point_0/Empty").toString(), QStringLiteral("false"));
    EXPECT_TRUE(file->contains("Gradient/RecentColors/Point_0/Color/colorSpace"));
    EXPECT_EQ(file->value("Gradient/RecentColors/Point_1/Empty").toString(), QStringLiteral("true"));
    EXPECT_FALSE(file->contains("Gradient/RecentColors/Point_1/Color/colorSpace"));
    EXPECT_FALSE(file->contains("Halvane/Gradient/RecentColors/Count")) << "at the store's root";
  }
  settings.reopen();
  Orbel::SettingsGroupRW reopened(settings.store(), QStringLiteral("Halvane"));
  RecentColors restored(nullptr, 5);
  restored.restoreState(reopened);
  EXPECT_EQ(levels(restored), "2-");

  struct Row
  {
    int stored;
    int count;
  };
  for (const Row row : {Row{20, 5}, Row{-3, 0}}) {
    Orbel::SettingsGroupRW(settings.store(), QStringLiteral("Gradient/RecentColors"))
        .setValue(QStringLiteral("Count"), row.stored);
    RecentColors strip(nullptr, 5);
    strip.restoreState(reopened);
    EXPECT_EQ(strip.count(), row.count) << row.stored;
    strip.PushColor(grey(7));
    EXPECT_EQ(strip.swatch(0)->color().values[0], 0.7f);
  }
}

} // namespace

}  // namespace file_RecentColorsTest
