// The multi-handle range slider: handles kept in order, paired handles that
// move as one and split with Control, handles stacked at an end, reports held
// back during a drag until the pointer rests, and the handle pictures.

#include "GuiTestSupport.h"

#include "gui/RangeGradientSlider.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>

#include <string>
#include <vector>

namespace file_RangeGradientSliderTest {

using Orbel::GUI::RangeGradientSlider;

namespace {

// With the interface scale 1: handle half width 4, height 8, and a track of
// 100 pixels from x = 4, so value v sits at x = 4 + 100 v.
constexpr int kWidth = 109;
constexpr int kHeight = 13;

int xOf(float v)
{
  return 4 + int(v * 100.0f + 0.5f);
}

class RangeSlider : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }

  void SetUp() override
  {
    slider.resize(kWidth, kHeight);
    slider.installEventFilter(&ticks);
    QObject::connect(&slider, &RangeGradientSlider::valueChanged, [this](int i, float v) {
      log.push_back("value " + std::to_string(i) + " " + std::to_string(int(v * 100.0f + 0.5f)));
    });
    QObject::connect(&slider, &RangeGradientSlider::defferedValueChanged, [this] { log.push_back("deferred"); });
    QObject::connect(&slider, &RangeGradientSlider::valueCommit, [this] { log.push_back("commit"); });
  }

  void send(QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons, bool control)
  {
    QMouseEvent event(type, QPointF(x, 10), button, buttons, control ? Qt::ControlModifier : Qt::NoModifier);
    QApplication::sendEvent(&slider, &event);
  }
  void press(int x, bool control = false)
  {
    send(QEvent::MouseButtonPress, x, Qt::LeftButton, Qt::LeftButton, control);
  }
  void move(int x, bool control = false) { send(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton, control); }
  void release(int x, bool control = false)
  {
    send(QEvent::MouseButtonRelease, x, Qt::LeftButton, Qt::NoButton, control);
  }
  void drag(int from, int to, bool control = false)
  {
    press(from, control);
    move(to, control);
    release(to, control);
  }
  std::vector<float> values() const
  {
    std::vector<float> out;
    for (int i = 0; i < slider.handleCount(); ++i)
      out.push_back(slider.value(i));
    return out;
  }
  void paired(const std::vector<float>& v)
  {
    slider.setHandleMode(true);
    slider.setValues(v);
  }

  RangeGradientSlider slider;
  GuiTest::TickCounter ticks;
  std::vector<std::string> log;
};

using Floats = std::vector<float>;

TEST_F(RangeSlider, StartsWithOneHandleAtZero)
{
  EXPECT_EQ(values(), Floats{0.0f});
  EXPECT_FALSE(slider.handleMode());
  EXPECT_TRUE(slider.hasMouseTracking());
}

TEST_F(RangeSlider, HandlesStopAtTheirNeighbours)
{
  slider.setValues({0.2f, 0.5f});
  drag(xOf(0.2f), xOf(0.7f));
  EXPECT_EQ(values(), (Floats{0.5f, 0.5f}));
  // Back to the left end, past 0, still stops at 0.
  drag(xOf(0.5f), -30);
  EXPECT_EQ(values(), (Floats{0.0f, 0.5f}));
  EXPECT_EQ(slider.handleOrder(), (std::vector<int>{0, 1}));
}

TEST_F(RangeSlider, GrabOffsetKeepsTheHandleUnderThePointer)
{
  slider.setValues({0.3f});
  // Pressed 3 pixels right of the apex: the handle keeps that distance.
  drag(xOf(0.3f) + 3, xOf(0.6f) + 3);
  EXPECT_FLOAT_EQ(slider.value(0), 0.6f);
}

TEST_F(RangeSlider, PairedHandlesMoveTogetherUnlessControlSplitsThem)
{
  const struct
  {
    const char* name;
    Floats start;
    int pressX;
    bool control;
    int toX;
    Floats expected;
  } rows[] = {
      {"a coinciding pair moves as one", {0, 0, 1, 1}, xOf(1), false, xOf(0.6f), {0, 0, 0.6f, 0.6f}},
      {"Control drags one half", {0, 0, 1, 1}, xOf(1), true, xOf(0.6f), {0, 0, 0.6f, 1}},
      {"Control right of the apex takes the right half", {0.4f, 0.4f}, xOf(0.4f) + 2, true, xOf(0.7f) + 2,
       {0.4f, 0.7f}},
      {"Control left of the apex takes the left half", {0.4f, 0.4f}, xOf(0.4f) - 2, true, xOf(0.1f) - 2,
       {0.1f, 0.4f}},
      {"a split right half pushes the left half along", {0.4f, 0.6f}, xOf(0.6f), false, xOf(0.2f),
       {0.2f, 0.2f}},
      {"a split left half pushes the right half along", {0.4f, 0.6f}, xOf(0.4f), false, xOf(0.9f),
       {0.9f, 0.9f}},
      {"a pair stops at the next pair", {0.1f, 0.3f, 0.5f, 0.8f}, xOf(0.3f), false, xOf(0.9f),
       {0.1f, 0.5f, 0.5f, 0.8f}},
      {"a pair stacked at 0 under the next: the next pair's left half moves", {0, 0, 0, 1}, xOf(0) + 3, true,
       xOf(0.4f) + 3, {0, 0, 0.4f, 1}},
      {"a right half stacked on the next pair at 1 moves alone", {0, 1, 1, 1}, xOf(1), false, xOf(0.7f),
       {0, 0.7f, 1, 1}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    paired(row.start);
    drag(row.pressX, row.toX, row.control);
    const Floats got = values();
    ASSERT_EQ(got.size(), row.expected.size());
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], row.expected[i], 1e-6) << "handle " << i;
    EXPECT_EQ(slider.pressedHandle(), -1);
  }
}

TEST_F(RangeSlider, PressBringsTheHandleAndItsPartnerToTheFront)
{
  paired({0.1f, 0.3f, 0.5f, 0.8f});
  press(xOf(0.8f));
  EXPECT_EQ(slider.pressedHandle(), 3);
  EXPECT_EQ(slider.handleOrder(), (std::vector<int>{3, 2, 0, 1}));
  release(xOf(0.8f));
  press(xOf(0.1f));
  EXPECT_EQ(slider.handleOrder(), (std::vector<int>{0, 1, 3, 2}));
  release(xOf(0.1f));
}

TEST_F(RangeSlider, AMissedPressOrReleaseChangesNothing)
{
  slider.setValues({0.2f, 0.8f});
  press(xOf(0.5f));
  EXPECT_FALSE(slider.isDragging());
  move(xOf(0.6f));
  release(xOf(0.6f));
  send(QEvent::MouseButtonPress, xOf(0.2f), Qt::RightButton, Qt::RightButton, false);
  EXPECT_FALSE(slider.isDragging());
  EXPECT_EQ(values(), (Floats{0.2f, 0.8f}));
  EXPECT_TRUE(log.empty());
}

TEST_F(RangeSlider, PressAndReleaseWithoutMovingReportsNothing)
{
  slider.setValues({0.2f, 0.8f});
  press(xOf(0.8f));
  EXPECT_TRUE(slider.isDragging());
  release(xOf(0.8f));
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(slider.isReportTimerRunning());
}

TEST_F(RangeSlider, DragReportsOnlyAfterTheRestAndAtTheRelease)
{
  slider.setValues({0.2f, 0.8f});
  press(xOf(0.2f));
  move(xOf(0.3f));
  move(xOf(0.4f));
  EXPECT_TRUE(log.empty());
  ASSERT_TRUE(slider.isReportTimerRunning());

  ticks.ticks = 0;
  ASSERT_TRUE(GuiTest::waitFor([&] { return !log.empty(); }));
  EXPECT_EQ(ticks.ticks, 8);
  EXPECT_EQ(log, (std::vector<std::string>{"value 0 40", "deferred"}));

  // Resting longer with nothing new reports nothing more.
  ticks.ticks = 0;
  ASSERT_TRUE(GuiTest::waitFor([&] { return ticks.ticks >= 17; }));
  EXPECT_EQ(log.size(), 2u);

  log.clear();
  move(xOf(0.5f));
  release(xOf(0.6f));
  EXPECT_EQ(log, (std::vector<std::string>{"value 0 60", "value 0 60", "deferred", "commit"}));
  EXPECT_FALSE(slider.isReportTimerRunning());
}

TEST_F(RangeSlider, DragBackToTheStartCommitsNothing)
{
  slider.setValues({0.2f, 0.8f});
  press(xOf(0.2f));
  move(xOf(0.4f));
  release(xOf(0.2f));
  // The drag was never reported, so the release reports nothing new.
  EXPECT_EQ(log, (std::vector<std::string>{"value 0 20"}));
}

TEST_F(RangeSlider, AMissedReleaseIsMadeUpAtTheNextMove)
{
  slider.setValues({0.2f, 0.8f});
  press(xOf(0.2f));
  move(xOf(0.3f));
  send(QEvent::MouseMove, xOf(0.35f), Qt::NoButton, Qt::NoButton, false);
  EXPECT_FALSE(slider.isDragging());
  EXPECT_FALSE(slider.isReportTimerRunning());
  EXPECT_FLOAT_EQ(slider.value(0), 0.35f);
  EXPECT_EQ(log.back(), "commit");
}

TEST_F(RangeSlider, BlockedSignalsReportNothingAndStartNoTimer)
{
  slider.setValues({0.2f, 0.8f});
  slider.blockSignals(true);
  press(xOf(0.2f));
  move(xOf(0.4f));
  EXPECT_FALSE(slider.isReportTimerRunning());
  release(xOf(0.5f));
  slider.blockSignals(false);
  EXPECT_TRUE(log.empty());
  EXPECT_FLOAT_EQ(slider.value(0), 0.5f);
  // The blocked moves count as reported: a later drag back reports only its
  // own change.
  drag(xOf(0.5f), xOf(0.5f) + 1);
  EXPECT_EQ(log, (std::vector<std::string>{"value 0 51", "deferred", "commit"}));
}

TEST_F(RangeSlider, SplitAndMergedPairsDrawTheirOwnPictures)
{
  paired({0.4f, 0.4f});
  slider.setHandleColors(0, Qt::white, Qt::red);
  slider.setHandleColors(1, Qt::white, Qt::red);
  slider.grab();
  // Merged: the even half draws the whole handle, with the middle mark.
  const QImage whole = slider.handlePicture(0).toImage();
  ASSERT_EQ(whole.size(), QSize(9, 8));
  EXPECT_TRUE(slider.handlePicture(1).isNull());
  EXPECT_EQ(whole.pixelColor(8, 7), QColor(Qt::red));
  EXPECT_EQ(whole.pixelColor(4, 5), QColor(Qt::red));

  press(xOf(0.4f) + 2, true);
  move(xOf(0.7f) + 2, true);
  slider.grab();
  const QImage left = slider.handlePicture(0).toImage();
  const QImage right = slider.handlePicture(1).toImage();
  EXPECT_EQ(left.pixelColor(8, 7).alpha(), 0);
  EXPECT_EQ(left.pixelColor(0, 7), QColor(Qt::red));
  EXPECT_EQ(left.pixelColor(2, 6), QColor(Qt::white));
  EXPECT_EQ(right.pixelColor(0, 7).alpha(), 0);
  EXPECT_EQ(right.pixelColor(8, 7), QColor(Qt::red));

  // Back onto the left half: one picture again.
  move(xOf(0.4f) + 2, true);
  release(xOf(0.4f) + 2, true);
  slider.grab();
  EXPECT_EQ(slider.handlePicture(0).toImage().pixelColor(8, 7), QColor(Qt::red));
}

TEST_F(RangeSlider, HandleColoursAndModeDropOnlyWhatTheyChange)
{
  slider.setValues({0.1f, 0.5f, 0.9f});
  slider.setHandleColors(2, Qt::darkGray, Qt::black);
  slider.setHandleColors(7, Qt::red, Qt::red);
  slider.setHandleColors(-1, Qt::red, Qt::red);
  slider.grab();
  for (int i = 0; i < 3; ++i)
    ASSERT_FALSE(slider.handlePicture(i).isNull()) << i;
  EXPECT_EQ(slider.handlePicture(1).toImage().pixelColor(4, 4), QColor(Qt::white));
  EXPECT_EQ(slider.handlePicture(2).toImage().pixelColor(4, 4), QColor(Qt::darkGray));

  slider.setHandleMode(false); // unchanged: pictures kept
  EXPECT_FALSE(slider.handlePicture(0).isNull());
  slider.setHandleMode(true);
  for (int i = 0; i < 3; ++i)
    EXPECT_TRUE(slider.handlePicture(i).isNull()) << i;
}

TEST_F(RangeSlider, TinyWidgetsTakeNoPress)
{
  slider.resize(5, kHeight);
  slider.setValues({0.5f});
  press(2);
  EXPECT_FALSE(slider.isDragging());
  slider.grab(); // draws only the background
}

} // namespace

}  // namespace file_RangeGradientSliderTest
