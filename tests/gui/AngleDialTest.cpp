// The angle dial and its row: angles from pointer positions (whole degrees,
// the wrap at the ends of the range, the direction), snapping, the live
// shiftChanged against the final valueChanged, and the row keeping dial and
// spin box in step with its own wheel steps.

#include "GuiTestSupport.h"

#include "gui/OrbelAngle.h"
#include "gui/OrbelAngleParam.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <climits>
#include <cmath>
#include <optional>

namespace file_AngleDialTest {

using Orbel::GUI::OrbelAngle;

namespace {

class AngleDial : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }

  void SetUp() override { dial.resize(41, 41); }

  // 41 x 41 without a frame: the inner square is 37 pixels wide from 2, its
  // centre at (20, 20).
  OrbelAngle dial;
};

std::vector<int> ints(const QSignalSpy& spy)
{
  std::vector<int> out;
  for (const auto& arguments : spy)
    out.push_back(arguments.at(0).toInt());
  return out;
}

// A pixel of the 41 x 41 dial whose angle, worked out here from the
// pointer's direction (screen y grows downwards), is `degrees`.
QPoint pixelAt(int degrees, bool clockwise)
{
  for (int y = 2; y < 39; ++y)
    for (int x = 2; x < 39; ++x) {
      double a = std::atan2(20.0 - y, x - 20.0) * 180 / M_PI;
      a = std::round(clockwise ? -a : a);
      if (a == degrees && (x - 20) * (x - 20) + (y - 20) * (y - 20) > 64)
        return {x, y};
    }
  ADD_FAILURE() << "no pixel at " << degrees;
  return {};
}

TEST_F(AngleDial, SetValueWrapsIntoTheRangeWithOneShift)
{
  const struct
  {
    long long given;
    int expected;
  } rows[] = {
      {180, 180},   {-180, -180},  {540, 180},  {-540, -180}, {181, -179},
      {-181, 179},  {719, -1},     {-899, 181 - 360}, {INT_MAX, 127}, {INT_MIN, -128},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.given);
    OrbelAngle fresh;
    QSignalSpy shifts(&fresh, &OrbelAngle::shiftChanged);
    QSignalSpy finals(&fresh, &OrbelAngle::valueChanged);
    fresh.setValue(int(row.given));
    EXPECT_EQ(fresh.value(), row.expected);
    EXPECT_EQ(ints(shifts), std::vector<int>{row.expected});
    EXPECT_EQ(finals.count(), 0);
    fresh.setValue(int(row.given));
    EXPECT_EQ(shifts.count(), 1);
  }
}

TEST_F(AngleDial, AnglesFromPointerPositions)
{
  const struct
  {
    QPoint at;
    int clockwise;     // the default
    int anticlockwise; // after setInverted(false)
  } rows[] = {
      {{38, 20}, 0, 0},       // right
      {{20, 35}, 90, -90},    // straight below
      {{20, 3}, -90, 90},     // straight above
      {{2, 20}, -180, 180},   // left: 180, negated to the lower end
      {{2, 21}, 177, -177},   // just below left: 176.8 in whole degrees
      {{2, 19}, -177, 177},   // just above left
      {{38, 19}, -3, 3},      // 3.2 degrees
      {{30, 30}, 45, -45},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.at.x() << "," << row.at.y());
    dial.setInverted(true);
    EXPECT_EQ(dial.angleAt(row.at), row.clockwise);
    dial.setInverted(false);
    EXPECT_EQ(dial.angleAt(row.at), row.anticlockwise);
  }
}

TEST_F(AngleDial, DragShiftsLiveAndReportsOnceAtTheRelease)
{
  QSignalSpy shifts(&dial, &OrbelAngle::shiftChanged);
  QSignalSpy finals(&dial, &OrbelAngle::valueChanged);

  QTest::mousePress(&dial, Qt::LeftButton, Qt::NoModifier, {20, 35});
  QMouseEvent move1(QEvent::MouseMove, QPointF(30, 30), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&dial, &move1);
  QMouseEvent move2(QEvent::MouseMove, QPointF(38, 20), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&dial, &move2);
  QApplication::sendEvent(&dial, &move2); // the same angle again: no shift
  EXPECT_EQ(finals.count(), 0);
  QTest::mouseRelease(&dial, Qt::LeftButton, Qt::NoModifier, {38, 20});
  EXPECT_EQ(ints(shifts), (std::vector<int>{90, 45, 0}));
  EXPECT_EQ(ints(finals), std::vector<int>{0});
  EXPECT_EQ(dial.value(), 0);

  // A click on the current angle reports only the final value.
  QTest::mouseClick(&dial, Qt::LeftButton, Qt::NoModifier, {38, 20});
  EXPECT_EQ(shifts.count(), 3);
  EXPECT_EQ(ints(finals), (std::vector<int>{0, 0}));

  // Moves without the left button and other buttons do nothing.
  QMouseEvent hover(QEvent::MouseMove, QPointF(20, 35), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&dial, &hover);
  QTest::mouseClick(&dial, Qt::RightButton, Qt::NoModifier, {20, 35});
  EXPECT_EQ(shifts.count(), 3);
  EXPECT_EQ(finals.count(), 2);
}

TEST_F(AngleDial, ShiftAndControlSnapTowardZero)
{
  const struct
  {
    int pointed;
    Qt::KeyboardModifiers modifiers;
    int expected;
  } rows[] = {
      {47, Qt::ShiftModifier, 45},
      {-47, Qt::ShiftModifier, -45},
      {-47, Qt::ControlModifier, -40},
      {47, Qt::ControlModifier, 40},
      {47, Qt::ShiftModifier | Qt::ControlModifier, 45},
      {47, Qt::NoModifier, 47},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.pointed);
    dial.setValue(0);
    QSignalSpy finals(&dial, &OrbelAngle::valueChanged);
    QTest::mouseClick(&dial, Qt::LeftButton, row.modifiers, pixelAt(row.pointed, true));
    EXPECT_EQ(ints(finals), std::vector<int>{row.expected});
  }
}

TEST_F(AngleDial, SizeHintAndPaintingAtAnySize)
{
  EXPECT_EQ(dial.sizeHint(), QSize(41, 41));
  // Too small for the inner square, framed, disabled: painting copes.
  for (const QSize size : {QSize(3, 3), QSize(4, 60), QSize(41, 41)}) {
    dial.resize(size);
    dial.setFrameStyle(QFrame::Panel);
    dial.setLineWidth(2);
    dial.setEnabled(size.width() > 4);
    const QImage image = dial.grab().toImage();
    EXPECT_EQ(image.size(), size);
  }
  // A panel frame of line width 2 moves the inner square in by 2 on each side.
  EXPECT_EQ(dial.angleAt({36, 20}), 0);
  EXPECT_EQ(dial.angleAt({20, 33}), 90);
}

// The row --------------------------------------------------------------------------

class AngleRow : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }

  OrbelAngleParam row;
  QSpinBox* box = row.form().spinBox;
  OrbelAngle* dial = row.form().orbelAngle;
};

bool sendWheel(QWidget* target, int delta, Qt::KeyboardModifiers modifiers)
{
  QWheelEvent wheel(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers,
                    Qt::NoScrollPhase, false);
  return QApplication::sendEvent(target, &wheel);
}

TEST_F(AngleRow, FormAndCaption)
{
  EXPECT_EQ(row.objectName(), QStringLiteral("OrbelAngleParamClass"));
  EXPECT_TRUE(box->wrapping());
  EXPECT_EQ(box->minimum(), -180);
  EXPECT_EQ(box->maximum(), 180);
  EXPECT_EQ(row.property("text").toString(), QStringLiteral("Angle"));
  EXPECT_EQ(row.form().label->text(), QStringLiteral(", \u00B0"));

  row.setProperty("text", QString());
  EXPECT_EQ(row.form().label->text(), QString());
  row.setProperty("text", QStringLiteral("Rotation"));
  EXPECT_EQ(row.text(), QStringLiteral("Rotation"));
  EXPECT_EQ(row.form().label->text(), QStringLiteral(", \u00B0"));
}

TEST_F(AngleRow, ValuesSetByCodeAreQuietAndSpinBoxChangesReport)
{
  QSignalSpy changed(&row, &OrbelAngleParam::valueChanged);
  row.setValue(30);
  EXPECT_EQ(dial->value(), 30);
  EXPECT_EQ(box->value(), 30);
  EXPECT_EQ(changed.count(), 0);

  QSignalSpy shifts(dial, &OrbelAngle::shiftChanged);
  box->setValue(45);
  EXPECT_EQ(dial->value(), 45);
  EXPECT_EQ(shifts.count(), 0);
  EXPECT_EQ(ints(changed), std::vector<int>{45});

  // Up from 180 wraps to -180, the dial following.
  row.setValue(180);
  box->stepBy(1);
  EXPECT_EQ(box->value(), -180);
  EXPECT_EQ(dial->value(), -180);
  EXPECT_EQ(ints(changed), (std::vector<int>{45, -180}));
}

TEST_F(AngleRow, DialDragsMoveTheBoxAndReportOnceAtTheRelease)
{
  row.resize(201, 41);
  dial->resize(41, 41);
  row.setInverted(false);
  QSignalSpy changed(&row, &OrbelAngleParam::valueChanged);
  QTest::mousePress(dial, Qt::LeftButton, Qt::NoModifier, {20, 35});
  EXPECT_EQ(box->value(), -90);
  EXPECT_EQ(changed.count(), 0);
  QTest::mouseRelease(dial, Qt::LeftButton, Qt::NoModifier, {20, 35});
  EXPECT_EQ(ints(changed), std::vector<int>{-90});
}

TEST_F(AngleRow, WheelOverTheBoxStepsByNotchesWithModifiers)
{
  const struct
  {
    const char* name;
    int delta;
    Qt::KeyboardModifiers modifiers;
    int expected; // from 0
  } rows[] = {
      {"plain notch", 120, Qt::NoModifier, 1},
      {"two notches with Shift", 240, Qt::ShiftModifier, 10},
      {"down with Control", -120, Qt::ControlModifier, -10},
      {"Control before Shift", 120, Qt::ControlModifier | Qt::ShiftModifier, 10},
      {"part of a notch", 60, Qt::ShiftModifier, 0},
      {"wrapping down", -360, Qt::ControlModifier, -30},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    row.setValue(0);
    EXPECT_TRUE(sendWheel(box, r.delta, r.modifiers)); // consumed
    EXPECT_EQ(box->value(), r.expected);
    EXPECT_EQ(dial->value(), r.expected);
  }

  // Without wrapping, a box at its end does not step further that way.
  box->setWrapping(false);
  row.setValue(180);
  EXPECT_TRUE(sendWheel(box, 120, Qt::NoModifier));
  EXPECT_EQ(box->value(), 180);

  // A wheel anywhere else is left alone.
  QSpinBox other;
  other.setRange(0, 100);
  sendWheel(&other, 120, Qt::ShiftModifier);
  EXPECT_NE(other.value(), 5);
}

} // namespace

}  // namespace file_AngleDialTest
