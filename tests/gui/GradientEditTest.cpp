// The gradient editor: adding a stop in the marker band (and not near the
// ends), dragging an inner stop out and back, the end stops that never
// move, the stop panel opened by right click or double click and the
// clicks it shuts out, the panel's changes taken back; the bar's columns
// for smoothness, an opacity-less stop, disabled greys and stops sharing a
// position.

#include "GuiTestSupport.h"

#include "gui/GradientBar.h"
#include "gui/GradientContextUI.h"
#include "gui/GradientEdit.h"
#include "gui/OrbelSpinBox.h"
#include "gui/PopupDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QSpinBox>

#include <vector>

namespace file_GradientEditTest {

using Orbel::DataStorage::ColorExchange;
using Orbel::DataStorage::sGradient;
using Orbel::DataStorage::sGradientStop;
using Orbel::GUI::GradientEdit;
using Orbel::GUI::gradientBarColumns;

namespace {

sGradientStop stopAt(float position, const QColor& colour, int opacity = 100)
{
  sGradientStop stop;
  stop.position = position;
  stop.color = ColorExchange(colour);
  stop.opacity = opacity;
  return stop;
}

sGradient gradientOf(std::vector<sGradientStop> stops, int smoothness = 100)
{
  sGradient g;
  g.stops = std::move(stops);
  g.smoothness = smoothness;
  return g;
}

std::vector<float> positions(const GradientEdit& edit)
{
  std::vector<float> p;
  for (const sGradientStop& stop : edit.getGradient().stops)
    p.push_back(stop.position);
  return p;
}

class GradientEditTest : public testing::Test
{
protected:
  static void SetUpTestSuite() { GuiTest::ensureApplication(); }
  void SetUp() override
  {
    // Marker radius 6: positions map over x 6 .. 207, markers sit on y 21,
    // the band spans y 15 .. 26.
    edit.resize(214, 30);
    QObject::connect(&edit, &GradientEdit::dataChanged, [this] { ++changes; });
    QObject::connect(&edit, &GradientEdit::EyedropperEnabled,
                     [this](bool open, int stop) { eyedropper.emplace_back(open, stop); });
  }
  void TearDown() override
  {
    if (edit.stopPopup())
      edit.stopPopup()->reject();
  }
  void send(QEvent::Type type, int x, int y, Qt::MouseButton button, Qt::MouseButtons buttons)
  {
    QMouseEvent event(type, QPointF(x, y), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(&edit, &event);
  }
  void press(int x, int y, Qt::MouseButton button = Qt::LeftButton)
  {
    send(QEvent::MouseButtonPress, x, y, button, button);
  }
  void drag(int x, int y) { send(QEvent::MouseMove, x, y, Qt::NoButton, Qt::LeftButton); }
  void release(int x, int y, Qt::MouseButton button = Qt::LeftButton)
  {
    send(QEvent::MouseButtonRelease, x, y, button, Qt::NoButton);
  }
  bool panelOpen() const { return edit.stopPopup() && edit.stopPopup()->isVisible(); }

  GradientEdit edit;
  int changes = 0;
  std::vector<std::pair<bool, int>> eyedropper;
};

TEST_F(GradientEditTest, ClickInTheBandAddsAStopReportedAtTheRelease)
{
  ASSERT_EQ(edit.markerRadius(), 6);
  press(106, 21);
  ASSERT_EQ(edit.getGradient().stops.size(), 3u);
  const sGradientStop& added = edit.getGradient().stops[1];
  EXPECT_NEAR(added.position, 0.5f, 0.01f);
  EXPECT_EQ(added.opacity, 100);
  EXPECT_TRUE(added.hasColor && added.hasOpacity);
  EXPECT_NEAR(added.color.values[0], 0.5f, 0.01f);
  EXPECT_EQ(changes, 0);
  release(106, 21);
  EXPECT_EQ(changes, 1);
}

TEST_F(GradientEditTest, ClicksNearTheEndsAddNothingAndDragNothing)
{
  // The band's top row, beside the end markers: t = 200/201 and 1/201.
  for (const int x : {206, 7}) {
    press(x, 15);
    drag(100, 15);
    release(100, 15);
  }
  EXPECT_EQ(positions(edit), (std::vector<float>{0.0f, 1.0f}));
  EXPECT_EQ(changes, 0);
  // Off the band and off every marker: nothing either.
  press(106, 5);
  release(106, 5);
  EXPECT_EQ(edit.getGradient().stops.size(), 2u);
  EXPECT_EQ(changes, 0);
}

TEST_F(GradientEditTest, InnerStopDraggedOutAndBackKeepsItsProperties)
{
  edit.setGradient(gradientOf({stopAt(0, Qt::black), stopAt(0.5f, Qt::red, 40), stopAt(1, Qt::white)}));
  press(106, 21);
  drag(106, 45); // below the widget
  EXPECT_EQ(positions(edit), (std::vector<float>{0.0f, 1.0f}));
  drag(207, 21); // right of 0.99: still out
  EXPECT_EQ(edit.getGradient().stops.size(), 2u);
  drag(60, 21);
  ASSERT_EQ(edit.getGradient().stops.size(), 3u);
  const sGradientStop& back = edit.getGradient().stops[1];
  EXPECT_FLOAT_EQ(back.position, 54.0f / 201.0f);
  EXPECT_EQ(back.opacity, 40);
  EXPECT_TRUE(back.color.isEqual(ColorExchange(QColor(Qt::red)), false));
  drag(180, 21);
  EXPECT_FLOAT_EQ(edit.getGradient().stops[1].position, 174.0f / 201.0f);
  release(180, 21);
  EXPECT_EQ(changes, 1);
}

TEST_F(GradientEditTest, DraggedStopPassesItsNeighbours)
{
  edit.setGradient(gradientOf({stopAt(0, Qt::black), stopAt(0.25f, Qt::red), stopAt(0.75f, Qt::blue),
                               stopAt(1, Qt::white)}));
  press(edit.markerX(0.25f), 21);
  drag(edit.markerX(0.25f) + 120, 21);
  release(edit.markerX(0.25f) + 120, 21);
  const auto& stops = edit.getGradient().stops;
  ASSERT_EQ(stops.size(), 4u);
  EXPECT_TRUE(stops[2].color.isEqual(ColorExchange(QColor(Qt::red)), false));
  EXPECT_GT(stops[2].position, 0.75f);
  EXPECT_EQ(edit.selectedStop(), 2);
}

TEST_F(GradientEditTest, EndStopsNeverMoveAndOpenTheirPanelAsEnds)
{
  press(6, 21);
  drag(100, 21);
  release(100, 21);
  press(207, 21);
  drag(100, 21);
  release(100, 21);
  EXPECT_EQ(positions(edit), (std::vector<float>{0.0f, 1.0f}));
  EXPECT_EQ(changes, 0);

  press(6, 21, Qt::RightButton);
  release(6, 21, Qt::RightButton);
  ASSERT_TRUE(panelOpen());
  EXPECT_TRUE(edit.stopPanel()->isEnd());
  EXPECT_EQ(eyedropper, (std::vector<std::pair<bool, int>>{{true, 0}}));
  edit.stopPopup()->reject();
  EXPECT_EQ(eyedropper.back(), std::make_pair(false, 0));

  send(QEvent::MouseButtonDblClick, 207, 21, Qt::LeftButton, Qt::LeftButton);
  ASSERT_TRUE(panelOpen());
  EXPECT_TRUE(edit.stopPanel()->isEnd());
  EXPECT_EQ(edit.stopPanel()->stop().position, 1.0f);
}

TEST_F(GradientEditTest, OpenPanelShutsOutClicksAndHandsBackItsChanges)
{
  edit.setGradient(gradientOf({stopAt(0, Qt::black), stopAt(0.3f, Qt::red), stopAt(0.6f, Qt::blue),
                               stopAt(1, Qt::white)}));
  press(edit.markerX(0.3f), 21, Qt::RightButton);
  ASSERT_TRUE(panelOpen());
  EXPECT_FALSE(edit.stopPanel()->isEnd());
  press(150, 21);
  release(150, 21);
  EXPECT_EQ(edit.getGradient().stops.size(), 4u) << "no stop added while the panel is open";

  edit.stopPanel()->positionBox()->spinBox()->setValue(80);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(positions(edit), (std::vector<float>{0.0f, 0.6f, 0.8f, 1.0f}));
  EXPECT_EQ(edit.selectedStop(), 2);
  EXPECT_TRUE(edit.getGradient().stops[2].color.isEqual(ColorExchange(QColor(Qt::red)), false));
}

TEST_F(GradientEditTest, PanelChangeAfterTheGradientShrankChangesNothing)
{
  edit.setGradient(gradientOf({stopAt(0, Qt::black), stopAt(0.3f, Qt::red), stopAt(0.6f, Qt::blue),
                               stopAt(1, Qt::white)}));
  press(edit.markerX(0.6f), 21, Qt::RightButton);
  ASSERT_EQ(edit.selectedStop(), 2);
  edit.setGradient(sGradient());
  edit.stopPanel()->opacityBox()->spinBox()->setValue(50);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(edit.getGradient().isEqual(sGradient()));
}

TEST_F(GradientEditTest, BarAndMarkersArePainted)
{
  // Bar columns x 7 .. 206: column 100 lies halfway.
  QImage shot = edit.grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(107, 5)), QColor(127, 127, 127));
  EXPECT_EQ(QColor(shot.pixel(6, 21)), QColor(Qt::black)) << "first marker";
  edit.setEnabled(false);
  shot = edit.grab().toImage();
  EXPECT_EQ(QColor(shot.pixel(107, 5)), QColor(152, 152, 152));
  EXPECT_EQ(QColor(shot.pixel(6, 21)), QColor(51, 51, 51));
}

TEST(GradientBarTest, SmoothnessBlendsStraightAndSmoothstep)
{
  const std::vector<QColor> colours = {Qt::black, Qt::white};
  const auto linear = gradientBarColumns(gradientOf({stopAt(0, Qt::black), stopAt(1, Qt::white)}, 0), colours, 200,
                                         false);
  const auto smooth = gradientBarColumns(gradientOf({stopAt(0, Qt::black), stopAt(1, Qt::white)}, 100), colours,
                                         200, false);
  ASSERT_EQ(linear.size(), 200u);
  EXPECT_EQ(linear[0], QColor(Qt::black));
  EXPECT_EQ(linear[50].red(), 63);  // 255 x 0.25
  EXPECT_EQ(smooth[50].red(), 39);  // 255 x smoothstep(0.25) = 255 x 0.15625
  EXPECT_EQ(linear[100].red(), 127);
  EXPECT_EQ(smooth[100].red(), 127);
  EXPECT_EQ(smooth[150].red(), 215); // 255 x 0.84375
}

TEST(GradientBarTest, StopWithoutOpacityDoesNotBoundTheOpacity)
{
  sGradientStop middle = stopAt(0.5f, Qt::red);
  middle.hasOpacity = false;
  const sGradient g = gradientOf({stopAt(0, Qt::black), middle, stopAt(1, Qt::white, 0)}, 0);
  const std::vector<QColor> colours = {QColor(0, 0, 0, 255), QColor(255, 0, 0, 255), QColor(255, 255, 255, 0)};
  const auto columns = gradientBarColumns(g, colours, 200, false);
  EXPECT_EQ(columns[50], QColor(127, 0, 0, 191)) << "colour halfway to red, opacity a quarter of the way out";
  EXPECT_EQ(columns[150], QColor(255, 127, 127, 63));
}

TEST(GradientBarTest, DisabledBarIsGrey)
{
  const sGradient g = gradientOf({stopAt(0, Qt::black), stopAt(0.5f, Qt::blue), stopAt(1, Qt::white)});
  const auto columns = gradientBarColumns(g, {Qt::black, Qt::blue, Qt::white}, 120, true);
  for (const QColor& c : columns) {
    EXPECT_EQ(c.red(), c.green());
    EXPECT_EQ(c.red(), c.blue());
    EXPECT_GE(c.red(), 51);
    EXPECT_LE(c.red(), 255);
  }
  EXPECT_EQ(columns[0].red(), 51);
  EXPECT_EQ(Orbel::GUI::disabledGrey(Qt::white), QColor(255, 255, 255));
}

TEST(GradientBarTest, StopsSharingAPositionGiveValidColours)
{
  // The last two stops both at 0.5: past them the interval has no width.
  const sGradient g = gradientOf({stopAt(0, Qt::black), stopAt(0.5f, Qt::red), stopAt(0.5f, Qt::blue)});
  const auto columns = gradientBarColumns(g, {Qt::black, Qt::red, Qt::blue}, 100, false);
  for (size_t x = 51; x < columns.size(); ++x) {
    ASSERT_TRUE(columns[x].isValid()) << x;
    EXPECT_EQ(columns[x], QColor(Qt::red)) << x;
  }
}

} // namespace

}  // namespace file_GradientEditTest
