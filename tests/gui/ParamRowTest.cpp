// The sliders and parameter rows: round half up, the slider's double range,
// the end of an edit on release, the integer, double and power rows' values,
// ranges and notices, and the colour button.

#include "GuiTestSupport.h"

#include "gui/OrbelParam.h"
#include "gui/PowerParam.h"
#include "gui/SkinnedSlider.h"
#include "gui/colorButton.h"
#include "style/StyleCatalog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QTest>

#include <climits>
#include <cmath>
#include <limits>

namespace file_ParamRowTest {

using Orbel::GUI::roundHalfUp;

namespace {

class ParamRows : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }
};

// The slider ---------------------------------------------------------------------

TEST(RoundHalfUp, HalvesGoUpAndExtremesSaturate)
{
  const struct
  {
    double x;
    int expected;
  } rows[] = {{2.5, 3},         {-2.5, -2},          {-2.6, -3},  {-0.5, 0},      {-1.5, -1},
              {0.49999999, 0},  {1e300, INT_MAX},    {-1e300, INT_MIN}, {std::nan(""), 0}, {-3.0, -3}};
  for (const auto& row : rows)
    EXPECT_EQ(roundHalfUp(row.x), row.expected) << row.x;
}

TEST_F(ParamRows, SliderMapsPositionsOntoItsDoubleRange)
{
  OrbelSlider slider;
  QSignalSpy doubles(&slider, &Orbel::GUI::SkinnedSlider::valueDoubleChanged);
  slider.setRange(0, 100);
  EXPECT_FALSE(slider.hasDoubleRange());
  slider.setDoubleValue(40);
  EXPECT_EQ(slider.value(), 0);
  EXPECT_EQ(slider.doubleValue(), 0.0);
  EXPECT_EQ(slider.positionFromDouble(2.5), 3);

  slider.setDoubleRange(0.0, 1.0);
  slider.setDoubleValue(0.255); // 25.5 rounds up
  EXPECT_EQ(slider.value(), 26);
  EXPECT_DOUBLE_EQ(slider.doubleValue(), 0.26);
  ASSERT_GE(doubles.count(), 1);
  EXPECT_DOUBLE_EQ(doubles.last().at(0).toDouble(), 0.26);
  EXPECT_DOUBLE_EQ(slider.doubleFromPosition(50), 0.5);

  doubles.clear();
  slider.setValue(26); // unchanged: nothing
  EXPECT_EQ(doubles.count(), 0);
}

// Values from a damaged setting far outside the range end at its ends.
TEST_F(ParamRows, SliderValuesFarOutsideTheRangeEndAtItsEnds)
{
  OrbelSlider slider;
  slider.setRange(1, 200);
  slider.setDoubleRange(0.01, 2.0);
  const double inf = std::numeric_limits<double>::infinity();
  struct Row { double value; int position; };
  for (const Row& row : {Row{1.1e29, 200}, Row{inf, 200}, Row{-1.1e29, 1}, Row{-inf, 1}, Row{1.0, 100}}) {
    slider.setValue(100);
    slider.setDoubleValue(row.value);
    EXPECT_EQ(slider.value(), row.position) << row.value;
  }
}

TEST_F(ParamRows, SliderEndsAnEditAtTheLeftRelease)
{
  OrbelSlider slider;
  slider.setOrientation(Qt::Horizontal);
  slider.resize(200, 20);
  QSignalSpy ends(&slider, &OrbelSlider::calculateNowSignal);

  QTest::mousePress(&slider, Qt::RightButton, Qt::NoModifier, QPoint(50, 10));
  QTest::mouseRelease(&slider, Qt::RightButton, Qt::NoModifier, QPoint(50, 10));
  EXPECT_EQ(ends.count(), 0);

  QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
  QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(60, 10));
  EXPECT_EQ(ends.count(), 1);

  // A release delivered elsewhere: the next move without the button ends it
  // (moves without buttons reach a slider that tracks the mouse).
  slider.setMouseTracking(true);
  QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
  QMouseEvent move(QEvent::MouseMove, QPointF(70.4, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&slider, &move);
  EXPECT_EQ(ends.count(), 2);
  QApplication::sendEvent(&slider, &move);
  EXPECT_EQ(ends.count(), 2);
}

// The integer row ------------------------------------------------------------------

TEST_F(ParamRows, IntegerRowClampsAndReportsCodeChangesOnlyLive)
{
  OrbelParam row;
  row.setRange(0, 100);
  QSignalSpy live(&row, &OrbelParam::sliderChanged);
  QSignalSpy ends(&row, QOverload<int>::of(&OrbelParam::valueChanged));

  row.setIntValue(1000);
  EXPECT_EQ(row.value(), 100);
  EXPECT_EQ(row.spinBox()->value(), 100);
  ASSERT_EQ(live.count(), 1);
  EXPECT_EQ(live.at(0).at(0).toInt(), 100);
  row.setIntValue(1000);
  EXPECT_EQ(live.count(), 1);

  // A value set by code is not reported by the next end of an edit.
  row.ParamBoxEndEditing();
  EXPECT_EQ(ends.count(), 0);

  // Blocked: no notice at all.
  row.blockSignals(true);
  row.setIntValue(5);
  row.blockSignals(false);
  EXPECT_EQ(live.count(), 1);
  EXPECT_EQ(row.value(), 5);
}

TEST_F(ParamRows, IntegerRowOverADoubleRangeReportsTheTripleAtTheEnd)
{
  OrbelParam row;
  row.setRange(0, 100, 0.0, 1.0);
  QSignalSpy d(&row, QOverload<double>::of(&OrbelParam::valueChanged));
  QSignalSpy i(&row, QOverload<int>::of(&OrbelParam::valueChanged));
  QSignalSpy s(&row, QOverload<QString>::of(&OrbelParam::valueChanged));

  row.setDoubleValue(0.5);
  EXPECT_EQ(row.value(), 50);
  EXPECT_DOUBLE_EQ(row.doubleValue(), 0.5);
  EXPECT_EQ(i.count(), 0);

  // The user types 70 and leaves the box.
  row.spinBox()->setValue(70);
  EXPECT_EQ(row.value(), 70); // the slider follows
  row.ParamBoxEndEditing();
  ASSERT_EQ(i.count(), 1);
  EXPECT_DOUBLE_EQ(d.at(0).at(0).toDouble(), 0.7);
  EXPECT_EQ(i.at(0).at(0).toInt(), 70);
  EXPECT_EQ(s.at(0).at(0).toString(), "70");
  row.ParamBoxEndEditing();
  EXPECT_EQ(i.count(), 1);

  // After a new range even the unchanged value is reported once.
  row.setRange(0, 200, 0.0, 2.0);
  row.ParamBoxEndEditing();
  EXPECT_EQ(i.count(), 2);
}

TEST_F(ParamRows, IntegerRowRoundsAnEditToItsSteps)
{
  OrbelParam row;
  row.setRange(0, 100);
  row.setSteps(5);
  QSignalSpy i(&row, QOverload<int>::of(&OrbelParam::valueChanged));
  row.spinBox()->setValue(12);
  row.ParamBoxEndEditing();
  EXPECT_EQ(row.value(), 10);
  EXPECT_EQ(row.spinBox()->value(), 10);
  ASSERT_EQ(i.count(), 1);
  EXPECT_EQ(i.at(0).at(0).toInt(), 10);
}

TEST_F(ParamRows, DisabledRowIsQuietButItsBoxFollows)
{
  OrbelParam row;
  row.setRange(0, 100);
  row.setEnabled(false);
  QSignalSpy live(&row, &OrbelParam::sliderChanged);
  QSignalSpy i(&row, QOverload<int>::of(&OrbelParam::valueChanged));
  row.slider()->setValue(30);
  EXPECT_EQ(row.spinBox()->value(), 30);
  row.ParamBoxEndEditing();
  EXPECT_EQ(live.count(), 0);
  EXPECT_EQ(i.count(), 0);
}

// The double row --------------------------------------------------------------------

TEST_F(ParamRows, DoubleRowSnapsTypedValuesToSliderPositions)
{
  OrbelParamDouble row;
  row.setRange(0, 100);
  row.setDoubleRange(-1, 0.0, 10.0);
  EXPECT_EQ(row.spinBox()->decimals(), 2);
  EXPECT_DOUBLE_EQ(row.spinBox()->singleStep(), 0.1);
  QSignalSpy i(&row, QOverload<int>::of(&OrbelParamDouble::valueChanged));
  QSignalSpy d(&row, QOverload<double>::of(&OrbelParamDouble::valueChanged));
  QSignalSpy s(&row, QOverload<QString>::of(&OrbelParamDouble::valueChanged));

  row.spinBox()->setValue(3.33);
  EXPECT_EQ(row.sliderValue(), 33);
  EXPECT_DOUBLE_EQ(row.spinBox()->value(), 3.3);
  row.ParamBoxEndEditing();
  ASSERT_EQ(i.count(), 1);
  EXPECT_EQ(i.at(0).at(0).toInt(), 33);
  EXPECT_DOUBLE_EQ(d.at(0).at(0).toDouble(), 3.3);
  EXPECT_EQ(s.at(0).at(0).toString(), "3.3");

  // Code sets the value: shown, not reported by the next end.
  row.setDoubleValue(7.5);
  EXPECT_EQ(row.sliderValue(), 75);
  EXPECT_DOUBLE_EQ(row.spinBox()->value(), 7.5);
  EXPECT_DOUBLE_EQ(row.doubleValue(), 7.5);
  row.ParamBoxEndEditing();
  EXPECT_EQ(i.count(), 1);
}

// The spin box of every kind of row is as wide as the skin's parameter-box
// metric asks, not a fixed number.
TEST_F(ParamRows, RowsTakeTheSpinBoxWidthFromTheStyle)
{
  const QString previous = QApplication::style()->objectName();
  const struct
  {
    const char* style;
    int width;
  } skins[] = {{"OrbelStyle", 54}, {"ModernStyle", 62}};
  for (const auto& skin : skins) {
    SCOPED_TRACE(skin.style);
    QApplication::setStyle(Orbel::Style::createStyle(QString::fromLatin1(skin.style)));
    OrbelParam integer;
    OrbelParamDouble real;
    PowerParam power;
    for (QFrame* row : {static_cast<QFrame*>(&integer), static_cast<QFrame*>(&real), static_cast<QFrame*>(&power)}) {
      auto* box = row->findChild<QAbstractSpinBox*>(QStringLiteral("ParamBox"));
      if (!box) {
        ADD_FAILURE() << "no spin box in " << row->metaObject()->className();
        continue;
      }
      EXPECT_EQ(box->minimumWidth(), skin.width) << row->metaObject()->className();
    }
  }
  QApplication::setStyle(previous);
}

// The power row ---------------------------------------------------------------------

struct PowerRow
{
  int value;
  int position;
};

TEST_F(ParamRows, PowerRowScalesAroundItsPivot)
{
  PowerParam row;
  row.setRange(1, 1000, 100);
  EXPECT_EQ(row.slider()->maximum(), 1980);
  for (const PowerRow& r : {PowerRow{1, 0}, PowerRow{2, 10}, PowerRow{100, 990}, PowerRow{101, 995},
                            PowerRow{150, 1240}, PowerRow{199, 1485}, PowerRow{200, 1486}, PowerRow{300, 1611},
                            PowerRow{398, 1733}, PowerRow{399, 1733}, PowerRow{400, 1733}, PowerRow{1000, 1980}})
    EXPECT_EQ(row.valueToSlider(r.value), r.position) << "value " << r.value;
  for (const PowerRow& r : {PowerRow{2, 5}, PowerRow{100, 991}, PowerRow{102, 1000}, PowerRow{199, 1485},
                            PowerRow{211, 1500}, PowerRow{371, 1700}, PowerRow{866, 1900}, PowerRow{998, 1979},
                            PowerRow{1000, 1980}})
    EXPECT_EQ(row.sliderToValue(r.position), r.value) << "position " << r.position;

  // The spin box keeps the exact value where positions are shared.
  row.setIntValue(399);
  EXPECT_EQ(row.value(), 399);
  EXPECT_EQ(row.slider()->value(), 1733);
}

TEST_F(ParamRows, PowerRowIsLinearWithoutRoomAroundThePivot)
{
  const struct
  {
    int minimum, maximum, pivot;
  } rows[] = {{0, 100, 50}, {0, 1000, 10}};
  for (const auto& r : rows) {
    PowerParam row;
    row.setRange(r.minimum, r.maximum, r.pivot);
    EXPECT_EQ(row.slider()->maximum(), r.maximum - r.minimum);
    EXPECT_EQ(row.valueToSlider(37), 37);
    int minimum, maximum, pivot;
    row.range(minimum, maximum, pivot);
    EXPECT_EQ(minimum, r.minimum);
    EXPECT_EQ(maximum, r.maximum);
    EXPECT_EQ(pivot, r.minimum); // a copy made from it is linear too
  }
}

TEST_F(ParamRows, PowerRowReportsEditsOnceAndStaysQuietWhenDisabled)
{
  PowerParam row;
  row.setRange(1, 1000, 100);
  row.setIntValue(150);
  QSignalSpy live(&row, &PowerParam::sliderChanged);
  QSignalSpy ends(&row, &PowerParam::valueChanged);

  // A new range keeps the value on the new scale and reports it at the next end.
  row.setRange(1, 2000, 200);
  EXPECT_EQ(row.value(), 150);
  EXPECT_EQ(row.slider()->value(), row.valueToSlider(150));
  row.ParamBoxEndEditing();
  row.ParamBoxEndEditing();
  EXPECT_EQ(ends.count(), 1);

  // The user moves the slider: the box takes the value of the position.
  row.slider()->setValue(1000);
  EXPECT_EQ(row.value(), row.sliderToValue(1000));
  ASSERT_EQ(live.count(), 1);
  EXPECT_EQ(live.at(0).at(0).toInt(), row.value());

  row.setEnabled(false);
  row.setIntValue(7);
  EXPECT_EQ(live.count(), 1);
  EXPECT_EQ(row.value(), 7);
}

// The colour button -------------------------------------------------------------------

TEST_F(ParamRows, ColourButtonReportsChangesOnce)
{
  colorButton button;
  QSignalSpy changed(&button, &colorButton::valueChanged);
  button.setColor(QColor(10, 20, 30));
  button.setColor(QColor(10, 20, 30));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(QRgb(changed.at(0).at(0).toInt()), qRgba(10, 20, 30, 255));

  button.blockSignals(true);
  button.setColor(QColor(1, 2, 3));
  button.blockSignals(false);
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(button.color(), QColor(1, 2, 3));

  // Without transparency the alpha byte is dropped.
  button.setColor(int(qRgba(17, 34, 51, 128)));
  EXPECT_EQ(button.color(), QColor(17, 34, 51, 255));
  EXPECT_LT(changed.last().at(0).toInt(), 0);
}

TEST_F(ParamRows, ColourButtonTakesTransparencyFromARightClickWhenAllowed)
{
  colorButton button;
  button.resize(40, 20);
  button.setDialogMode(2); // no dialog from the clicks below
  button.setColor(QColor(10, 20, 30));
  QSignalSpy changed(&button, &colorButton::valueChanged);

  QTest::mouseClick(&button, Qt::RightButton);
  EXPECT_EQ(changed.count(), 0);

  button.setAllowTransparent(true);
  QTest::mouseClick(&button, Qt::RightButton);
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toInt(), 0);
  EXPECT_EQ(button.color().alpha(), 0);
  EXPECT_EQ(button.displayedColor(), QColor(10, 20, 30));
  ColorButtonStyleOption option;
  button.initStyleOption(&option);
  EXPECT_EQ(option.alpha, 0);

  button.setColor(int(qRgba(17, 34, 51, 128)));
  EXPECT_EQ(button.color(), QColor(17, 34, 51, 128));
}

TEST_F(ParamRows, ColourButtonDoubleClicksAndAnimation)
{
  colorButton button;
  button.setDialogMode(2);
  QSignalSpy doubles(&button, &colorButton::mouseDblClickEvent);
  QTest::mouseDClick(&button, Qt::LeftButton);
  EXPECT_EQ(doubles.count(), 1);

  button.setAnimated(true);
  ColorButtonStyleOption option;
  button.initStyleOption(&option);
  EXPECT_TRUE(option.animated);
  for (int i = 0; i < 7; ++i)
    button.updateAnimate();
  EXPECT_EQ(button.animationPhase(), 1);
  button.setAnimated(false);
  button.initStyleOption(&option);
  EXPECT_FALSE(option.animated);
}

} // namespace

}  // namespace file_ParamRowTest
