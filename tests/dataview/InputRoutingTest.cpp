// The image window's input routing: mouse, key, wheel and tablet events on
// its view widget reach the current tool (or the Space-bar hand tool) in
// viewport coordinates, keys the tool leaves go to the filter, and the
// buttons and modifiers a tool sees after a pan are those from before it.

#include "ViewTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/AbstractFilter.h"
#include "dataview/AbstractTool.h"
#include "dataview/ImageWindow.h"
#include "dataview/MultiViewport.h"
#include "dataview/TabletTracker.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QTabletEvent>
#include <QTest>
#include <QWheelEvent>
#include <qpa/qwindowsysteminterface.h>

#include <memory>
#include <string>
#include <vector>

namespace file_InputRoutingTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

using Log = std::vector<std::string>;

std::string pt(const QPoint* p)
{
  return std::to_string(p->x()) + "," + std::to_string(p->y());
}

// Logs what it receives; consumes mouse events and the keys in eat.
class RecordingTool : public AbstractTool
{
public:
  explicit RecordingTool(int mask = 3) : mask(mask) {}
  int ViewportMask() override { return mask; }
  void UpdateCursor(int mode) override { log.push_back("cursor " + std::to_string(mode)); }
  void Enter(const QPoint*) override { log.push_back("enter"); }
  void Leave(const QPoint*) override { log.push_back("leave"); }
  void MousePress(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                  quint8* handled, qint64 time, const TabletInfo* tablet) override
  {
    mouse("press", pos, buttons, modifiers, button, time, tablet);
    *handled = 1;
  }
  void MouseRelease(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int button,
                    quint8* handled, qint64 time, const TabletInfo* tablet) override
  {
    mouse("release", pos, buttons, modifiers, button, time, tablet);
    *handled = 1;
  }
  void MouseMove(const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, quint8* handled,
                 qint64 time, const TabletInfo* tablet) override
  {
    mouse("move", pos, buttons, modifiers, 0, time, tablet);
    *handled = 1;
  }
  void KeyPress(int key, Qt::KeyboardModifiers modifiers, bool, quint8* handled, qint64) override
  {
    log.push_back("key " + std::to_string(key) + " m" + std::to_string(int(modifiers)));
    if (key == eat)
      *handled = 1;
  }
  void Wheel(const QPoint* pos, Qt::MouseButtons, Qt::KeyboardModifiers, int delta, int orientation, quint8* handled,
             qint64) override
  {
    log.push_back("wheel " + pt(pos) + " " + std::to_string(delta) + " " + std::to_string(orientation));
    *handled = eatWheel;
  }

  void mouse(const char* what, const QPoint* pos, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers,
             int button, qint64 time, const TabletInfo* tablet)
  {
    std::string s = std::string(what) + " " + pt(pos) + " b" + std::to_string(int(buttons)) + " m" +
                    std::to_string(int(modifiers));
    if (button)
      s += " on" + std::to_string(button);
    if (tablet)
      s += " tablet";
    log.push_back(s);
    lastTime = time;
  }

  int mask;
  int eat = 0;
  quint8 eatWheel = 1;
  qint64 lastTime = 0;
  Log log;
};

class KeyFilter : public AbstractFilter
{
public:
  void Attach(ImageWindow* w) override { AbstractFilter::Attach(w); }
  void Detach() override { AbstractFilter::Detach(); }
  void SetNavigator(Navigator* n) override { AbstractFilter::SetNavigator(n); }
  void ClearNavigator() override { AbstractFilter::ClearNavigator(); }
  int UpdateCursor(int) override { return 0; }
  void ViewHook() override {}
  void OnSplitTabChanged(int) override {}
  void OnViewTimer() override {}
  void OnImageZoomed(double) override {}
  void OnViewportMoved(const DPoint&) override {}
  void OnViewportSized(const ISize&) override {}
  void OnNavigatorSized(const ISize&) override {}
  void OnKeyPress(int key, Qt::KeyboardModifiers, bool, quint8* handled, qint64) override
  {
    log.push_back("filter key " + std::to_string(key) + " handled " + std::to_string(*handled));
  }
  void OnKeyRelease(int, Qt::KeyboardModifiers, bool, quint8*, qint64) override {}

  Log log;
};

// Counts the events of a kind that reach the view widget itself.
class Arrivals : public QObject
{
public:
  bool eventFilter(QObject*, QEvent* e) override
  {
    ++counts[e->type()];
    return false;
  }
  std::map<int, int> counts;
};

class InputRouting : public testing::Test
{
protected:
  void SetUp() override
  {
    DataViewTest::ensureApplication();
    window = std::make_unique<ImageWindow>();
    window->setGeometry(40, 40, 300, 200);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    image = std::make_unique<DataStorage::DataPyramid>(DataStorage::ChannelSets::RGBA,
                                                       DataStorage::ElementTypes::UInt8, QSize(400, 200));
    window->MasterViewport()->ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
    window->SetImagePivotZoom(DPoint{200, 100}, 1.0);
    window->SetFilter(&filter);
    window->SetTool(&tool);
    window->ViewWidget()->setFocus();
    window->ViewWidget()->installEventFilter(&arrivals);
    tool.log.clear();
  }
  void TearDown() override
  {
    window->SetTool(nullptr);
    window->SetFilter(nullptr);
    window->MasterViewport()->DisconnectDataSource(image.get());
    window.reset();
  }

  // Keys go through the window to its focus widget; the view widget has a
  // native window of its own, which gets the pointer's events.
  QWindow* handle() const { return window->windowHandle(); }
  QWindow* view() const { return window->ViewWidget()->windowHandle(); }
  void press(int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier)
  {
    QTest::mousePress(view(), Qt::LeftButton, m, QPoint(x, y));
  }
  void move(int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier)
  {
    QTest::mouseEvent(QTest::MouseMove, view(), Qt::NoButton, m, QPoint(x, y));
  }
  void release(int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier)
  {
    QTest::mouseRelease(view(), Qt::LeftButton, m, QPoint(x, y));
  }
  // A key event as the window system delivers it (the application's
  // modifier state follows its modifiers).
  void key(QEvent::Type type, int k, Qt::KeyboardModifiers m = Qt::NoModifier, bool repeat = false)
  {
    QWindowSystemInterface::handleKeyEvent(handle(), type, k, m, QString(), repeat);
    QCoreApplication::processEvents();
  }
  bool wheel(int x, int y, int delta, Qt::KeyboardModifiers m)
  {
    const QPoint local(x, y);
    QWheelEvent e(QPointF(local), QPointF(window->ViewWidget()->mapToGlobal(local)), QPoint(), QPoint(0, delta),
                  Qt::NoButton, m, Qt::NoScrollPhase, false);
    const int before = arrivals.counts[QEvent::Wheel];
    QCoreApplication::sendEvent(window->ViewWidget(), &e);
    return arrivals.counts[QEvent::Wheel] == before; // filtered
  }

  std::unique_ptr<ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
  RecordingTool tool;
  KeyFilter filter;
  Arrivals arrivals;
};

TEST_F(InputRouting, PressMoveReleaseReachTheToolInViewportCoordinates)
{
  const qint64 before = QDateTime::currentMSecsSinceEpoch();
  move(20, 30);
  press(20, 30, Qt::ShiftModifier);
  move(25, 31);
  release(25, 31);
  EXPECT_EQ(tool.log, (Log{"enter", "move 20,30 b0 m0", "press 20,30 b1 m33554432 on1", "move 25,31 b1 m0",
                           "release 25,31 b0 m0 on1"}));
  EXPECT_GE(tool.lastTime, before);
  // Consumed events never reach the widget.
  EXPECT_EQ(arrivals.counts[QEvent::MouseButtonPress], 0);
  EXPECT_EQ(arrivals.counts[QEvent::MouseButtonRelease], 0);
}

TEST_F(InputRouting, AToolOfTheOtherViewportGetsNoInputAndKeysGoToTheFilter)
{
  tool.mask = 2;
  move(20, 30);
  press(20, 30);
  release(20, 30);
  QTest::keyClick(handle(), Qt::Key_A);
  EXPECT_EQ(tool.log, Log{});
  EXPECT_EQ(arrivals.counts[QEvent::MouseButtonPress], 1);
  EXPECT_EQ(filter.log, (Log{"filter key 65 handled 0"}));

  // A key the tool consumes stays with it; others reach the filter.
  tool.mask = 3;
  tool.eat = Qt::Key_B;
  filter.log.clear();
  QTest::keyClick(handle(), Qt::Key_B);
  QTest::keyClick(handle(), Qt::Key_C);
  EXPECT_EQ(filter.log, (Log{"filter key 67 handled 0"}));
}

// An index without a viewport (nothing installed as viewport 1) serves no
// tool, even one whose mask has its bit.
TEST_F(InputRouting, NoInputForAnIndexWithoutViewport)
{
  move(23, 37); // a point no earlier test ended on: the move is not dropped
  ASSERT_EQ(window->HoverViewport(), window->MasterViewport());
  window->GetMultiViewport()->SetCurrentIndex(1);
  tool.log.clear();
  move(21, 30);
  press(21, 30);
  release(21, 30);
  EXPECT_EQ(tool.log, Log{});
  EXPECT_FALSE(window->IsToolActive());
  window->GetMultiViewport()->SetCurrentIndex(0);
}

TEST_F(InputRouting, SpacePansWithTheHandToolAndGivesTheCursorBack)
{
  window->SetImageZoom(2.0);
  move(100, 80);
  tool.log.clear();
  key(QEvent::KeyPress, Qt::Key_Space);
  ASSERT_TRUE(window->IsTemporaryToolActive());
  EXPECT_EQ(window->TemporaryTool(), window->HandTool());
  EXPECT_EQ(tool.log, Log{"cursor 2"});
  // Auto-repeat neither starts a second pan nor ends this one.
  key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, true);
  key(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, true);
  EXPECT_TRUE(window->IsTemporaryToolActive());

  const DPoint pivot = window->Pivot();
  press(100, 80);
  move(90, 70);
  release(90, 70);
  EXPECT_NEAR(window->Pivot().x, pivot.x + 5, 1e-9);
  EXPECT_NEAR(window->Pivot().y, pivot.y + 5, 1e-9);
  EXPECT_EQ(tool.log, Log{"cursor 2"});

  // The pointer left where the pan began.
  QCursor::setPos(window->ViewWidget()->mapToGlobal(QPoint(90, 70)));
  key(QEvent::KeyRelease, Qt::Key_Space);
  EXPECT_FALSE(window->IsTemporaryToolActive());
  // Back: entered, cursor active, and told where the pointer went.
  EXPECT_EQ(tool.log, (Log{"cursor 2", "enter", "cursor 1", "move 90,70 b0 m0"}));
}

TEST_F(InputRouting, SpaceDuringALeftDragDoesNothing)
{
  press(20, 30);
  key(QEvent::KeyPress, Qt::Key_Space);
  EXPECT_FALSE(window->IsTemporaryToolActive());
  release(20, 30);
  key(QEvent::KeyRelease, Qt::Key_Space);
}

TEST_F(InputRouting, AfterAPanTheToolSeesButtonsAndModifiersAsBefore)
{
  move(50, 50);
  key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  key(QEvent::KeyPress, Qt::Key_Space, Qt::ShiftModifier);
  ASSERT_TRUE(window->IsTemporaryToolActive());
  key(QEvent::KeyRelease, Qt::Key_Shift);
  press(50, 50); // pressed during the pan
  key(QEvent::KeyRelease, Qt::Key_Space);
  ASSERT_FALSE(window->IsTemporaryToolActive());
  tool.log.clear();

  // Shift still reads as held, the left button (held now) as up.
  QTest::mouseEvent(QTest::MouseMove, view(), Qt::NoButton, Qt::NoModifier, QPoint(51, 50));
  EXPECT_EQ(tool.log, Log{"move 51,50 b0 m33554432"});
  // The release of the button pressed during the pan is withheld and not
  // filtered.
  const int releases = arrivals.counts[QEvent::MouseButtonRelease];
  release(51, 50);
  EXPECT_EQ(arrivals.counts[QEvent::MouseButtonRelease], releases + 1);
  // The next Shift press is swallowed; then Shift is what the keyboard says.
  tool.log.clear();
  filter.log.clear();
  key(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  EXPECT_EQ(tool.log, Log{});
  EXPECT_EQ(filter.log, Log{});
  key(QEvent::KeyRelease, Qt::Key_Shift);
  move(52, 50);
  EXPECT_EQ(tool.log.back(), "move 52,50 b0 m0");
}

TEST_F(InputRouting, UnhandledWheelScrollsOrZoomsAroundThePointer)
{
  tool.eatWheel = 0;
  window->SetImagePivotZoom(DPoint{200, 100}, 2.0);
  DPoint pivot = window->Pivot();
  EXPECT_FALSE(wheel(40, 40, 120, Qt::NoModifier));
  EXPECT_EQ(tool.log, Log{"wheel 40,40 120 2"});
  EXPECT_NEAR(window->Pivot().y, pivot.y - 10, 1e-9);
  pivot = window->Pivot();
  EXPECT_FALSE(wheel(40, 40, -120, Qt::ControlModifier));
  EXPECT_NEAR(window->Pivot().x, pivot.x + 10, 1e-9);

  // Alt: the next zoom step, the image point under the pointer kept.
  const DPoint under = window->ViewToImage(DPoint{100, 60});
  EXPECT_FALSE(wheel(100, 60, 120, Qt::AltModifier));
  EXPECT_DOUBLE_EQ(window->Zoom(), 3.0);
  const DPoint still = window->ViewToImage(DPoint{100, 60});
  EXPECT_NEAR(still.x, under.x, 0.5);
  EXPECT_NEAR(still.y, under.y, 0.5);
  // At the largest step nothing changes.
  window->SetImageZoom(64.0);
  pivot = window->Pivot();
  EXPECT_FALSE(wheel(100, 60, 120, Qt::AltModifier));
  EXPECT_DOUBLE_EQ(window->Zoom(), 64.0);
  EXPECT_EQ(window->Pivot(), pivot);

  // A wheel the tool takes is filtered.
  tool.eatWheel = 1;
  EXPECT_TRUE(wheel(100, 60, 120, Qt::NoModifier));
  EXPECT_EQ(window->Pivot(), pivot);
  // Over an empty view a wheel is consumed without scrolling.
  tool.eatWheel = 0;
  window->MasterViewport()->DisconnectDataSource(image.get());
  EXPECT_TRUE(wheel(100, 60, 120, Qt::NoModifier));
  window->MasterViewport()->ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
}

TEST_F(InputRouting, MovesNearTheEdgeTakeNoFocus)
{
  QWidget* view = window->ViewWidget();
  QWidget* other = window->findChild<QWidget*>(QStringLiteral("HorzScroll"));
  ASSERT_TRUE(other);
  other->setFocus();
  ASSERT_FALSE(view->hasFocus());
  move(view->width() / 10 - 1, view->height() / 2);
  EXPECT_FALSE(view->hasFocus());
  move(view->width() / 2, view->height() - view->height() / 10);
  EXPECT_FALSE(view->hasFocus());
  move(view->width() / 10, view->height() / 10);
  EXPECT_TRUE(view->hasFocus());
}

TEST_F(InputRouting, PopupsAreCountedAndNeverBelowZero)
{
  QWidget a(nullptr, Qt::Tool), b(nullptr, Qt::Popup);
  a.show();
  b.show();
  EXPECT_EQ(window->PopupCount(), 2);
  a.hide();
  b.hide();
  EXPECT_EQ(window->PopupCount(), 0);
  QHideEvent extra;
  QCoreApplication::sendEvent(&a, &extra);
  EXPECT_EQ(window->PopupCount(), 0);
}

// Tablet data reaches the mouse event Qt makes from the pen shortly after.
TEST(TabletTracker, MatchesRecentTabletEventsByKind)
{
  DataViewTest::ensureApplication();
  const auto tabletEvent = [](QEvent::Type type, qreal pressure) {
    return QTabletEvent(type, QPointF(1, 1), QPointF(1, 1), QTabletEvent::Stylus, QTabletEvent::Pen, pressure, 10, 20,
                        0.5, 30.0, 7, Qt::NoModifier, 1, Qt::LeftButton, Qt::LeftButton);
  };
  const auto mouseEvent = [](QEvent::Type type, Qt::MouseButtons buttons) {
    return QMouseEvent(type, QPointF(1, 1), QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, buttons, Qt::NoModifier);
  };
  struct Row
  {
    const char* name;
    qint64 pressAge; // age of the tablet press at the mouse press
    bool pressMatches;
    qint64 clickAge; // age of the press at the double click
    bool clickMatches;
  };
  const Row rows[] = {
    {"Fresh", 149, true, 59, true},
    {"PressTooOld", 150, false, 0, false},
    {"DoubleClickTooLate", 10, true, 60, false},
  };
  for (const Row& row : rows) {
    TabletTracker tracker;
    const QTabletEvent penDown = tabletEvent(QEvent::TabletPress, 0.25);
    tracker.Store(&penDown, 1000);
    const QMouseEvent press = mouseEvent(QEvent::MouseButtonPress, Qt::LeftButton);
    const TabletInfo* info = tracker.Match(&press, 1000 + row.pressAge);
    EXPECT_EQ(info != nullptr, row.pressMatches) << row.name;
    if (info) {
      EXPECT_FLOAT_EQ(info->pressure, 0.25f) << row.name;
      EXPECT_EQ(info->xTilt, 10) << row.name;
      EXPECT_EQ(info->z, 7) << row.name;
      EXPECT_EQ(info->pointerType, int(QTabletEvent::Pen)) << row.name;
    }
    const QMouseEvent click = mouseEvent(QEvent::MouseButtonDblClick, Qt::LeftButton);
    EXPECT_EQ(tracker.Match(&click, 1000 + row.clickAge) != nullptr, row.clickMatches) << row.name;
  }

  // A release without tablet data of its own, of a button a matched tablet
  // press holds, gets the newer of press and move.
  TabletTracker tracker;
  const QTabletEvent penDown = tabletEvent(QEvent::TabletPress, 0.25);
  const QTabletEvent penMove = tabletEvent(QEvent::TabletMove, 0.75);
  tracker.Store(&penDown, 1000);
  const QMouseEvent press = mouseEvent(QEvent::MouseButtonPress, Qt::LeftButton);
  ASSERT_TRUE(tracker.Match(&press, 1001));
  tracker.Store(&penMove, 1100);
  const QMouseEvent release = mouseEvent(QEvent::MouseButtonRelease, Qt::NoButton);
  const TabletInfo* info = tracker.Match(&release, 2000);
  ASSERT_TRUE(info);
  EXPECT_FLOAT_EQ(info->pressure, 0.75f);
  EXPECT_EQ(tracker.Match(&release, 2001), nullptr);
}

} // namespace

}  // namespace file_InputRoutingTest
