// The slider-and-spin-box row: values mapped linearly onto the colour
// slider's positions, reports of slider and box changes, the handle put
// back when the track's length changes.

#include "GuiTestSupport.h"

#include "gui/ColorSliderNew.h"
#include "gui/OrbelSpinBox.h"
#include "gui/SliderAndSpinBox.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace file_SliderAndSpinBoxTest {

using Orbel::GUI::SliderAndSpinBox;

namespace {

std::vector<int> ints(const QSignalSpy& spy)
{
  std::vector<int> out;
  for (const auto& arguments : spy)
    out.push_back(arguments.at(0).toInt());
  return out;
}

class SliderAndSpinBoxTest : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }

  // Caption (9), slider, box (40) and two gaps of 2: a slider of
  // positions + 10 pixels (its handle half is 5).
  void showWithPositions(int positions)
  {
    row.resize(positions + 10 + 53, 30);
    row.show();
    ASSERT_EQ(row.slider()->trackLength(), positions);
  }

  QSpinBox* box() { return row.spinBox()->spinBox(); }

  SliderAndSpinBox row;
};

TEST_F(SliderAndSpinBoxTest, DefaultsMapValuesOntoPositionsOneToOne)
{
  EXPECT_EQ(row.label()->text(), QStringLiteral("Z"));
  showWithPositions(100);
  QSignalSpy changed(&row, &SliderAndSpinBox::valueChanged);
  row.setValue(42);
  EXPECT_EQ(row.slider()->value(), 42);
  EXPECT_EQ(row.value(), 42);
  EXPECT_EQ(changed.count(), 0);
}

TEST_F(SliderAndSpinBoxTest, LabRangeAndRounding)
{
  showWithPositions(256);
  row.setRange(-128, 127);
  const struct
  {
    int value, position;
  } rows[] = {{-128, 0}, {0, 128}, {127, 255}};
  for (const auto& r : rows) {
    EXPECT_EQ(row.positionOf(r.value), r.position);
    EXPECT_EQ(row.valueAt(r.position), r.value);
  }

  // 0..999 on 256 positions: r = 999 / 255, halves rounded up.
  row.setRange(0, 999);
  EXPECT_EQ(row.positionOf(2), 1);   // 0.51 + 0.5
  EXPECT_EQ(row.positionOf(1), 0);   // 0.26 + 0.5
  EXPECT_EQ(row.valueAt(1), 4);      // 3.92 + 0.5
  EXPECT_EQ(row.valueAt(255), 999);
}

TEST_F(SliderAndSpinBoxTest, BoxChangesMoveTheHandleAndReportOnlyWhenItMoves)
{
  showWithPositions(100);
  row.setRange(0, 199);
  row.setValue(42);
  EXPECT_EQ(row.slider()->value(), 21);
  QSignalSpy changed(&row, &SliderAndSpinBox::valueChanged);
  QSignalSpy sliderChanged(row.slider(), &QSlider::valueChanged);
  box()->setValue(43); // still position 21
  EXPECT_EQ(changed.count(), 0);
  box()->setValue(50);
  EXPECT_EQ(row.slider()->value(), 25);
  EXPECT_EQ(ints(changed), std::vector<int>{50});
  EXPECT_EQ(sliderChanged.count(), 0); // moved quietly
}

TEST_F(SliderAndSpinBoxTest, SliderChangesAlwaysReportAndABoxChangeDuringADragIsQuiet)
{
  showWithPositions(100);
  QSignalSpy changed(&row, &SliderAndSpinBox::valueChanged);
  QSignalSpy boxChanged(row.spinBox(), &OrbelSpinBox::valueChanged);
  Orbel::GUI::ColorSliderNew* slider = row.slider();
  QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, {35, 8}); // position 30
  EXPECT_EQ(ints(changed), std::vector<int>{30});
  EXPECT_EQ(row.value(), 30);
  EXPECT_EQ(boxChanged.count(), 0);

  box()->setValue(70);
  EXPECT_EQ(slider->value(), 70);
  EXPECT_EQ(ints(changed), std::vector<int>{30});

  QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, {45, 8});
  EXPECT_EQ(ints(changed), (std::vector<int>{30, 40}));
  EXPECT_EQ(row.value(), 40);
}

TEST_F(SliderAndSpinBoxTest, SinglePositionHoldsTheMinimum)
{
  showWithPositions(100);
  row.slider()->setRange(0, 0); // the mapping reads the slider's own range
  row.setRange(-5, 5);
  for (int v : {-5, 0, 5})
    EXPECT_EQ(row.positionOf(v), 0);
  EXPECT_EQ(row.valueAt(0), -5);

  // A single value on a wider slider stands at the first position.
  row.slider()->setRange(0, 99);
  row.setRange(7, 7);
  EXPECT_EQ(row.positionOf(7), 0);
  EXPECT_EQ(row.valueAt(0), 7);
  EXPECT_EQ(row.valueAt(99), 7);
}

TEST_F(SliderAndSpinBoxTest, HandleFollowsTheTrackLength)
{
  showWithPositions(100);
  row.setValue(50);
  EXPECT_EQ(row.slider()->value(), 50);
  showWithPositions(200); // r = 99 / 199
  EXPECT_EQ(row.slider()->value(), 101);

  SliderAndSpinBox hidden;
  hidden.setValue(60);
  hidden.resize(210 + 53, 30);
  hidden.show();
  EXPECT_EQ(hidden.slider()->value(), 121); // 120.6 + 0.5
}

TEST_F(SliderAndSpinBoxTest, GradientAndCaption)
{
  showWithPositions(100);
  row.setText(QStringLiteral("L"));
  EXPECT_EQ(row.label()->text(), QStringLiteral("L"));
  row.setGradient(Qt::black, Qt::white);
  EXPECT_EQ(row.slider()->gradientColors(), (std::vector<QColor>{QColor(Qt::black), QColor(Qt::white)}));
  EXPECT_EQ(row.slider()->groove().style(), Qt::LinearGradientPattern);
}

} // namespace

}  // namespace file_SliderAndSpinBoxTest
