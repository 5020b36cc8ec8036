// The gradient stop panel: an end stop's locked controls and their enabled
// look while shown, the colour flag switching the colour controls, picks on
// the spectrum reported only at the release, slider changes pushed into the
// recent colours, the position range after an end stop, the holder's height
// by the channel rows, and the recent colours kept across hide and show.

#include "ColorSettingsScope.h"
#include "GuiTestSupport.h"

#include "gui/ColorPalette.h"
#include "gui/ColorSliderNew.h"
#include "gui/ColorSpaceSliders.h"
#include "gui/ColorWidget.h"
#include "gui/GradientContextUI.h"
#include "gui/OrbelSpinBox.h"
#include "gui/RecentColors.h"
#include "gui/SliderAndSpinBox.h"
#include "style/StyleScale.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

namespace file_GradientContextUITest {

using Orbel::DataStorage::ColorExchange;
using Orbel::DataStorage::sGradientStop;
using Orbel::GUI::GradientContextUI;

namespace {

sGradientStop stopAt(float position, const QColor& colour)
{
  sGradientStop stop;
  stop.position = position;
  stop.color = ColorExchange(colour);
  stop.opacity = 60;
  return stop;
}

class GradientContextUITest : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }
  void SetUp() override
  {
    panel = new GradientContextUI;
    auto* layout = new QVBoxLayout(&holder);
    layout->addWidget(panel);
    QObject::connect(panel, &GradientContextUI::ParamsChanged, [this] { ++reports; });
  }
  void fill(const sGradientStop& stop, bool isEnd)
  {
    panel->setStop(stop, isEnd);
    panel->UpdateControls();
  }
  void showHolder()
  {
    holder.resize(300, 300);
    holder.show();
    GuiTest::waitFor([&] { return panel->isVisible(); });
  }
  void moveOnSpectrum(const QPoint& p)
  {
    QMouseEvent event(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel->spectrum(), &event);
  }

  GuiTest::ColorSettingsScope settings;
  QWidget holder;
  GradientContextUI* panel = nullptr;
  int reports = 0;
};

TEST_F(GradientContextUITest, EndStopLocksFlagsAndPositionButLooksEnabled)
{
  fill(stopAt(1.0f, Qt::red), true);
  EXPECT_FALSE(panel->colorCheckBox()->isEnabled());
  EXPECT_FALSE(panel->opacityCheckBox()->isEnabled());
  EXPECT_FALSE(panel->positionBox()->isEnabled());
  EXPECT_FALSE(panel->positionText()->isEnabled());
  EXPECT_EQ(panel->positionBox()->value(), 100);
  EXPECT_EQ(panel->opacityBox()->value(), 60);
  EXPECT_TRUE(panel->colorSwatch()->color().isEqual(ColorExchange(QColor(Qt::red)), false));
  showHolder();
  EXPECT_TRUE(Orbel::Style::isFakeDisabled(panel->colorCheckBox()));
  EXPECT_TRUE(Orbel::Style::isFakeDisabled(panel->opacityCheckBox()));
  holder.hide();
  EXPECT_FALSE(Orbel::Style::isFakeDisabled(panel->colorCheckBox()));

  // The widened range stays: an inner stop can now go to 0 or 100.
  fill(stopAt(0.5f, Qt::blue), false);
  EXPECT_TRUE(panel->positionBox()->isEnabled());
  panel->positionBox()->spinBox()->setValue(100);
  EXPECT_EQ(panel->stop().position, 1.0f);
  EXPECT_EQ(reports, 1);
}

TEST_F(GradientContextUITest, ColourFlagSwitchesTheColourControls)
{
  fill(stopAt(0.5f, Qt::green), false);
  EXPECT_TRUE(panel->spectrum()->isEnabled());
  panel->colorCheckBox()->setChecked(false);
  EXPECT_EQ(reports, 1);
  EXPECT_FALSE(panel->stop().hasColor);
  EXPECT_FALSE(panel->colorSwatch()->isEnabled());
  EXPECT_FALSE(panel->spectrum()->isEnabled());
  EXPECT_FALSE(panel->channelSliders()->isEnabled());
  EXPECT_TRUE(panel->opacityBox()->isEnabled());
  EXPECT_TRUE(panel->stop().color.isEqual(ColorExchange(QColor(Qt::green)), false));
  panel->opacityCheckBox()->setChecked(false);
  EXPECT_FALSE(panel->opacityBox()->isEnabled());
}

TEST_F(GradientContextUITest, SpectrumDragReportsOnlyAtTheRelease)
{
  fill(stopAt(0.5f, Qt::black), false);
  showHolder();
  auto* spectrum = panel->spectrum();
  const QPoint a(spectrum->margin(), spectrum->margin());
  const QPoint b(spectrum->width() / 3, spectrum->height() / 2);
  QTest::mousePress(spectrum, Qt::LeftButton, {}, a);
  EXPECT_EQ(panel->colorSwatch()->displayColor(), QColor(Qt::white));
  EXPECT_EQ(panel->channelSliders()->row(0)->value(), 255);
  moveOnSpectrum(b);
  const ColorExchange picked = *spectrum->colorAt(b);
  EXPECT_TRUE(panel->colorSwatch()->color().isEqual(picked, false));
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(panel->recentColors()->count(), 0);
  QTest::mouseRelease(spectrum, Qt::LeftButton, {}, b);
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(panel->recentColors()->count(), 1);
  EXPECT_TRUE(panel->stop().color.isEqual(ColorExchange(picked.toQColor({})), false));
}

TEST_F(GradientContextUITest, EverySliderChangeGoesIntoTheRecentColours)
{
  fill(stopAt(0.5f, QColor(10, 20, 30)), false);
  showHolder();
  auto* red = panel->channelSliders()->row(0)->slider();
  red->setValue(red->maximum());
  red->setValue(red->minimum());
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(panel->recentColors()->count(), 2);
  EXPECT_EQ(panel->stop().color.toQColor({}), QColor(0, 20, 30));
}

TEST_F(GradientContextUITest, HolderHeightFollowsTheChannelRows)
{
  struct Row
  {
    int model;
    int height;
  };
  for (const Row row : {Row{2, 228}, Row{3, 265}, Row{1, 158}}) {
    Orbel::SettingsGroupRW(settings.store(), QStringLiteral("Halvane"))
        .setValue(QStringLiteral("colorSpaceForPopup"), row.model);
    showHolder();
    EXPECT_EQ(holder.height(), row.height) << row.model;
    EXPECT_EQ(holder.minimumHeight(), holder.maximumHeight());
    holder.hide();
  }
}

TEST_F(GradientContextUITest, RecentColoursOutliveHideAndShow)
{
  fill(stopAt(0.5f, Qt::black), false);
  showHolder();
  panel->recentColors()->PushColor(ColorExchange(QColor(Qt::yellow)));
  holder.hide();
  QWidget otherHolder;
  auto* other = new GradientContextUI;
  (new QVBoxLayout(&otherHolder))->addWidget(other);
  otherHolder.show();
  EXPECT_EQ(other->recentColors()->count(), 1);
  EXPECT_TRUE(other->recentColors()->swatch(0)->color().isEqual(ColorExchange(QColor(Qt::yellow)), false));
}

} // namespace

}  // namespace file_GradientContextUITest
