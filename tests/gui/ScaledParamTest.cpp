// The scaled parameter row: the linear scale between values and slider
// pixels, reports of values set by code, typed and dragged (held back while
// the slider is pressed until eight quiet ticks), the end of an edit, and
// the handle kept on the value when the row's width changes.

#include "GuiTestSupport.h"

#include "gui/GeneralSlider.h"
#include "gui/OrbelSpinBox.h"
#include "gui/Param.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <climits>
#include <cmath>

namespace file_ScaledParamTest {

using Orbel::GUI::GeneralSlider;
using Orbel::GUI::Param;

namespace {

std::vector<int> ints(const QSignalSpy& spy)
{
  std::vector<int> out;
  for (const auto& arguments : spy)
    out.push_back(arguments.at(0).toInt());
  return out;
}

// Half away from zero, from the definition.
int roundAway(double x)
{
  return int(x < 0 ? -std::floor(-x + 0.5) : std::floor(x + 0.5));
}

TEST(DrawingScale, ValuesToPositionsAndBack)
{
  const struct
  {
    const char* name;
    int pixels, count, offset;
    int value, position;  // toSlider(value) == position
    int fromPosition, to; // fromSlider(fromPosition) == to
  } rows[] = {
      {"1001 values on 101 pixels", 101, 1001, 0, 505, 51, 51, 510},
      {"halves away from zero below the minimum", 101, 201, -100, -105, -3, -1, -102},
      {"r 2.5", 5, 11, 0, 4, 2, 1, 3},
      {"r 2.5 below zero", 5, 11, 0, -1, 0, -1, -3},
      {"one value: r 0", 101, 1, 7, 1000, 0, 0, 7},
      {"a single position: r infinite", 1, 1001, -5, 995, 0, 0, -5},
      {"a single value on a single position: r 0 / 0", 1, 1, 3, 3, 0, 0, 3},
      {"extremes saturate", 2, INT_MAX, 0, INT_MAX, 1, 3, INT_MAX},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const Param::DrawingScaleBase scale(row.pixels, row.count, row.offset);
    EXPECT_EQ(scale.toSlider(row.value), row.position);
    EXPECT_EQ(scale.fromSlider(row.fromPosition), row.to);
  }
}

class ScaledParam : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }

  void SetUp() override
  {
    row.resize(300, 47);
    row.show();
    ASSERT_TRUE(GuiTest::waitFor([&] { return row.drawingScale().pixels == slider()->trackLength(); }));
    row.setRange(0, 1000);
    row.installEventFilter(&ticks);
    // Typed changes of a focused box are the box's own business (held
    // back); these tests type into a box without focus.
    box()->clearFocus();
  }

  GeneralSlider* slider() const { return row.form().slider; }
  QSpinBox* box() const { return row.form().spinBox->spinBox(); }
  // The slider pixel of a position along it.
  int pixelOf(int position) const { return slider()->handleHalfLength() + position; }
  int expectedPosition(int value) const
  {
    return roundAway(value / (1000.0 / (slider()->trackLength() - 1)));
  }
  void waitTicks(int n)
  {
    const int until = ticks.ticks + n;
    ASSERT_TRUE(GuiTest::waitFor([&] { return ticks.ticks >= until; }));
  }

  Param row;
  GuiTest::TickCounter ticks;
};

TEST_F(ScaledParam, FormAndProperties)
{
  EXPECT_EQ(row.objectName(), QStringLiteral("ParamClass"));
  EXPECT_EQ(slider()->focusPolicy(), Qt::NoFocus);
  EXPECT_EQ(box()->maximum(), 1000);
  row.setProperty("minimum", 10);
  EXPECT_EQ(row.minimum(), 10);
  EXPECT_EQ(row.maximum(), 1000);
  EXPECT_EQ(row.drawingScale().offset, 10);
  EXPECT_EQ(row.drawingScale().count, 991);
  row.setProperty("maximum", 20);
  EXPECT_EQ(row.drawingScale().count, 11);
  row.setProperty("suffix", QStringLiteral(" %"));
  row.setProperty("prefix", QStringLiteral("~"));
  row.setProperty("singleStep", 3);
  EXPECT_EQ(box()->suffix(), QStringLiteral(" %"));
  EXPECT_EQ(row.prefix(), QStringLiteral("~"));
  EXPECT_EQ(box()->singleStep(), 3);
  row.setText(QStringLiteral("Opacity"));
  EXPECT_EQ(row.form().label->text(), QStringLiteral("Opacity"));
}

TEST_F(ScaledParam, ValuesSetByCodeReportOnlyNewValues)
{
  Param fresh;
  QSignalSpy first(&fresh, &Param::valueChanged);
  fresh.setValue(0); // the first always reports
  fresh.setValue(0);
  EXPECT_EQ(ints(first), std::vector<int>{0});

  row.setValue(0);
  QSignalSpy changed(&row, &Param::valueChanged);
  QSignalSpy finals(&row, &Param::finalizedValue);
  row.setValue(0);
  row.setValue(505);
  EXPECT_EQ(ints(changed), std::vector<int>{505});
  EXPECT_EQ(slider()->value(), expectedPosition(505));
  EXPECT_EQ(row.value(), 505);

  row.blockSignals(true);
  row.setValue(700);
  row.blockSignals(false);
  EXPECT_EQ(row.value(), 700);
  EXPECT_EQ(slider()->value(), expectedPosition(700));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(finals.count(), 0);
}

TEST_F(ScaledParam, TypedValuesOnTheSamePositionWaitForTheEndOfTheEdit)
{
  row.setValue(500);
  QSignalSpy changed(&row, &Param::valueChanged);
  QSignalSpy finals(&row, &Param::finalizedValue);
  int same = 501;
  while (expectedPosition(same) != expectedPosition(500))
    --same;
  ASSERT_NE(same, 500) << "no second value on the position: the slider is too long";
  box()->setValue(same);
  EXPECT_EQ(changed.count(), 0);
  emit box()->editingFinished();
  EXPECT_EQ(ints(changed), std::vector<int>{same});
  EXPECT_EQ(ints(finals), std::vector<int>{same});

  box()->setValue(900);
  EXPECT_EQ(slider()->value(), expectedPosition(900));
  EXPECT_EQ(ints(changed), (std::vector<int>{same, 900}));
  emit box()->editingFinished();
  EXPECT_EQ(ints(changed), (std::vector<int>{same, 900})); // already reported
  EXPECT_EQ(ints(finals), (std::vector<int>{same, 900}));
}

TEST_F(ScaledParam, DragIsReportedAfterEightQuietTicksAndAtTheRelease)
{
  row.setValue(0);
  QSignalSpy changed(&row, &Param::valueChanged);
  QSignalSpy finals(&row, &Param::finalizedValue);
  QTest::mousePress(slider(), Qt::LeftButton, Qt::NoModifier, {pixelOf(50), 5});
  const int v = row.value();
  EXPECT_EQ(v, Param::DrawingScaleBase(slider()->trackLength(), 1001, 0).fromSlider(50));
  EXPECT_EQ(changed.count(), 0);

  waitTicks(7);
  EXPECT_EQ(changed.count(), 0);
  waitTicks(1);
  EXPECT_EQ(ints(changed), std::vector<int>{v});
  waitTicks(8); // standing still: nothing new to report
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(finals.count(), 0);

  // A typed value during the drag moves the handle without a report.
  box()->setValue(v + 200);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(slider()->value(), expectedPosition(v + 200));
  emit box()->editingFinished();
  EXPECT_EQ(finals.count(), 0);

  QTest::mouseRelease(slider(), Qt::LeftButton, Qt::NoModifier, {pixelOf(60), 5});
  const int w = row.value();
  EXPECT_EQ(ints(changed), (std::vector<int>{v, w}));
  EXPECT_EQ(ints(finals), std::vector<int>{w});

  // Released before the eighth tick: reported at the release, once.
  changed.clear();
  finals.clear();
  QTest::mousePress(slider(), Qt::LeftButton, Qt::NoModifier, {pixelOf(20), 5});
  QTest::mouseRelease(slider(), Qt::LeftButton, Qt::NoModifier, {pixelOf(20), 5});
  const int x = row.value();
  EXPECT_EQ(ints(changed), std::vector<int>{x});
  EXPECT_EQ(ints(finals), std::vector<int>{x});
  const int before = ticks.ticks;
  QTest::qWait(100);
  EXPECT_EQ(ticks.ticks, before); // the timer is gone
}

TEST_F(ScaledParam, SliderChangesWithoutDraggingReportTheNewValue)
{
  row.setValue(500);
  QSignalSpy changed(&row, &Param::valueChanged);
  QSignalSpy finals(&row, &Param::finalizedValue);
  QWheelEvent wheel(QPointF(20, 5), QPointF(20, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(slider(), &wheel);
  const int v = row.value();
  ASSERT_NE(v, 500);
  EXPECT_EQ(ints(changed), std::vector<int>{v});
  EXPECT_EQ(ints(finals), std::vector<int>{v});
}

TEST_F(ScaledParam, OneValueStandsAtTheFirstPosition)
{
  row.setRange(5, 5);
  row.setValue(5);
  EXPECT_EQ(slider()->value(), 0);
  EXPECT_EQ(row.drawingScale().fromSlider(40), 5);
}

TEST_F(ScaledParam, WideningKeepsTheHandleOnTheValue)
{
  row.setValue(500);
  const int narrow = slider()->trackLength();
  row.resize(500, 47);
  ASSERT_TRUE(GuiTest::waitFor([&] { return row.drawingScale().pixels == slider()->trackLength(); }));
  const int wide = slider()->trackLength();
  EXPECT_GT(wide, narrow);
  EXPECT_EQ(slider()->maximum(), wide - 1);
  EXPECT_EQ(slider()->value(), expectedPosition(500));
  EXPECT_EQ(row.value(), 500);
}

} // namespace

}  // namespace file_ScaledParamTest
