// The floating dock: moving by its first group's header and docking again
// through the dock list, the zone types it offers, resizing at its edges
// (cursor shapes, the line's heights, the pointer held at a limit), fitting
// its window and following the main window's minimized state.

#include "DockTestSupport.h"

#include "gui/DockList.h"
#include "gui/DockPanel.h"
#include "gui/DockPanelGroup.h"
#include "gui/DockPanelGroupLayout.h"
#include "gui/FloatingDock.h"
#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "gui/OrbelMainWindow.h"
#include "gui/ShadowWidget.h"
#include "gui/TabBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>

#include <memory>

namespace file_FloatingDockTest {

using namespace Orbel::GUI;

namespace {

void settle()
{
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void send(QWidget* target, QEvent::Type type, const QPoint& global)
{
  const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
  QMouseEvent e(type, target->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &e);
}

class FloatingDockTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DockTest::ensureApplication();
    dock = new FloatingDock(nullptr);
    guard = dock;
    owner = std::make_unique<QWidget>();
  }

  void TearDown() override
  {
    delete guard.data();
    owner.reset();
    settle();
  }

  // A group of one panel whose widget is the given size and at least 50
  // high.
  DockPanelGroup* group(QSize size = QSize(150, 100))
  {
    // Panels belong to their creator, not to the dock they are in.
    auto* panel = new DockPanel("panel", owner.get());
    auto* w = new QWidget;
    w->resize(size);
    w->setMinimumSize(40, 50);
    panel->setWidget(w);
    return panel->group();
  }

  void showDock(const QRect& geometry)
  {
    DockTest::showAt(dock, geometry);
    settle();
  }

  static QPoint headerPoint(DockPanelGroup* g)
  {
    const TabBar* bar = g->groupLayout()->tabBar();
    return g->mapToGlobal(bar->pos() + QPoint(g->width() / 2, bar->height() / 2));
  }

  FloatingDock* dock;
  QPointer<FloatingDock> guard;
  std::unique_ptr<QWidget> owner;
};

TEST_F(FloatingDockTest, OnlyTheFirstGroupsHeaderMovesTheDock)
{
  DockPanelGroup* first = group();
  DockPanelGroup* second = group();
  dock->addWidget(first);
  dock->addWidget(second);
  showDock(QRect(300, 100, 200, 400));
  EXPECT_NE(qobject_cast<ShadowWidget*>(dock->parentWidget()), nullptr) << "the shadow holds the dock";

  send(second, QEvent::MouseButtonPress, headerPoint(second));
  EXPECT_FALSE(dock->isMoving()) << "only the first item is watched";
  send(second, QEvent::MouseButtonRelease, headerPoint(second));

  QSignalSpy zones(dock, &FloatingDock::showDockZone);
  const QPoint press = headerPoint(first);
  send(first, QEvent::MouseButtonPress, press);
  ASSERT_TRUE(dock->isMoving());
  EXPECT_NEAR(dock->windowOpacity(), 0.75, 0.01);
  const QPoint before = dock->pos();
  send(dock, QEvent::MouseMove, press + QPoint(30, -20));
  EXPECT_EQ(dock->pos(), before + QPoint(30, -20));
  ASSERT_EQ(zones.count(), 1);
  EXPECT_EQ(zones.at(0).at(1).toInt(), DockGroups) << "two groups cannot merge into a group";

  dock->takeWidget(1);
  send(dock, QEvent::MouseMove, press + QPoint(40, -20));
  EXPECT_EQ(zones.at(1).at(1).toInt(), DockGroups | DockSingleGroup);
  send(dock, QEvent::MouseButtonRelease, press + QPoint(40, -20));
  EXPECT_FALSE(dock->isMoving());
  EXPECT_NEAR(dock->windowOpacity(), 1.0, 0.01);
  delete second;
}

TEST_F(FloatingDockTest, DroppedOnALineTheDockHandsOverItsGroup)
{
  LineDock line(DockLeft);
  auto* panel = new DockPanel("docked", &line);
  auto* w = new QWidget;
  w->resize(150, 100);
  panel->setWidget(w);
  line.addWidget(panel->group());
  DockTest::showAt(&line, QRect(20, 20, 160, 300));
  line.lineLayout()->activate();

  DockPanelGroup* floating = group();
  dock->addWidget(floating);
  showDock(QRect(400, 100, 200, 300));
  const QPoint press = headerPoint(floating);
  send(floating, QEvent::MouseButtonPress, press);
  ASSERT_TRUE(dock->isMoving());

  // Into the strip at the far end of the line's last group.
  const QWidget* last = panel->group();
  const QPoint target = line.mapToGlobal(QPoint(last->x() + 20, last->geometry().bottom() - 2));
  send(dock, QEvent::MouseMove, target);
  EXPECT_EQ(DockList::instance()->zoneTarget(), &line);
  send(dock, QEvent::MouseButtonRelease, target);
  settle();
  ASSERT_EQ(line.count(), 2);
  EXPECT_EQ(line.lineLayout()->itemAt(1)->widget(), floating);
  EXPECT_TRUE(guard.isNull()) << "the emptied floating dock is deleted";
}

TEST_F(FloatingDockTest, EdgesAndTheirCursors)
{
  dock->addWidget(group());
  showDock(QRect(300, 100, 200, 300));
  dock->setMinimumSize(100, 100);
  dock->setMaximumSize(400, 500);
  dock->resize(200, 300);
  struct Row
  {
    const char* name;
    QPoint p;
    int edges;
  };
  const Row rows[] = {
      {"top-left corner", {4, 6}, 3},       {"top-right corner", {195, 5}, 6},
      {"bottom-left corner", {5, 294}, 9},  {"bottom-right corner", {194, 295}, 12},
      {"left band", {3, 150}, 1},           {"past the left band", {4, 150}, 0},
      {"right: two pixels only", {198, 150}, 4}, {"past the right band", {197, 150}, 0},
      {"top band", {100, 3}, 2},            {"bottom band", {100, 296}, 8},
      {"past the bottom band", {100, 295}, 0}, {"outside", {200, 150}, 0},
  };
  for (const Row& row : rows)
    EXPECT_EQ(dock->resizeEdgesAt(row.p), row.edges) << row.name;

  struct CursorRow
  {
    int edges;
    Qt::CursorShape shape;
  };
  const CursorRow cursors[] = {{3, Qt::SizeFDiagCursor}, {12, Qt::SizeFDiagCursor}, {6, Qt::SizeBDiagCursor},
                               {9, Qt::SizeBDiagCursor}, {2, Qt::SizeVerCursor},    {4, Qt::SizeHorCursor}};
  for (const CursorRow& row : cursors) {
    EXPECT_TRUE(dock->setEdgeCursor(row.edges)) << row.edges;
    EXPECT_EQ(dock->cursor().shape(), row.shape) << row.edges;
  }
  EXPECT_FALSE(dock->setEdgeCursor(4)) << "unchanged";
  EXPECT_FALSE(dock->setEdgeCursor(0));
  EXPECT_EQ(dock->cursor().shape(), Qt::ArrowCursor);

  dock->setFixedSize(dock->size());
  EXPECT_EQ(dock->resizeEdgesAt(QPoint(0, 150)), 0) << "a dock of fixed size has no edges";
}

TEST_F(FloatingDockTest, TopEdgeResizesTheFirstGroupAndBottomEdgeTheLast)
{
  DockPanelGroup* first = group(QSize(150, 100));
  DockPanelGroup* last = group(QSize(150, 100));
  dock->addWidget(first);
  dock->addWidget(last);
  showDock(QRect(300, 100, 200, 300));
  QMetaObject::invokeMethod(dock, "adjustSize");
  settle();
  const int firstHeight = first->height(), lastHeight = last->height();
  ASSERT_GT(firstHeight, 0);

  const QPoint top = dock->mapToGlobal(QPoint(100, 1));
  send(dock, QEvent::MouseButtonPress, top);
  ASSERT_EQ(dock->resizingEdges(), 2);
  send(dock, QEvent::MouseMove, top + QPoint(0, -30));
  send(dock, QEvent::MouseButtonRelease, top + QPoint(0, -30));
  settle();
  EXPECT_EQ(first->height(), firstHeight + 30);
  EXPECT_EQ(last->height(), lastHeight);

  const QPoint bottom = dock->mapToGlobal(QPoint(100, dock->height() - 1));
  send(dock, QEvent::MouseButtonPress, bottom);
  ASSERT_EQ(dock->resizingEdges(), 8);
  send(dock, QEvent::MouseMove, bottom + QPoint(0, 20));
  send(dock, QEvent::MouseButtonRelease, bottom + QPoint(0, 20));
  settle();
  EXPECT_EQ(first->height(), firstHeight + 30);
  EXPECT_EQ(last->height(), lastHeight + 20);
}

TEST_F(FloatingDockTest, AnEdgeHeldAtItsLimitPullsThePointerBack)
{
  dock->addWidget(group());
  showDock(QRect(300, 100, 200, 300));
  dock->setMinimumSize(150, 100);
  dock->setMaximumSize(400, 500);
  dock->resize(200, 300);
  const QPoint press = dock->mapToGlobal(QPoint(199, 150));
  send(dock, QEvent::MouseButtonPress, press);
  ASSERT_EQ(dock->resizingEdges(), 4);
  send(dock, QEvent::MouseMove, press + QPoint(-80, 0));
  EXPECT_EQ(dock->width(), 150);
  EXPECT_EQ(QCursor::pos(), press + QPoint(-50, 0)) << "back on the edge";
  send(dock, QEvent::MouseButtonRelease, press + QPoint(-50, 0));
}

TEST_F(FloatingDockTest, RefitKeepsTheWidthAndAtMostNineTenthsOfTheScreen)
{
  dock->addWidget(group(QSize(150, 2000)));
  showDock(QRect(300, 20, 230, 300));
  QMetaObject::invokeMethod(dock, "adjustSize");
  const int screenHeight = dock->screen()->geometry().height();
  EXPECT_EQ(dock->height(), 9 * screenHeight / 10);
  EXPECT_EQ(dock->width(), 230);
}

TEST_F(FloatingDockTest, MinimizingTheMainWindowHidesTheDock)
{
  OrbelMainWindow window;
  delete guard.data();
  dock = new FloatingDock(&window);
  guard = dock;
  DockPanelGroup* g = group();
  dock->addWidget(g);
  showDock(QRect(300, 100, 200, 300));
  emit window.myStateChanged(Qt::WindowMinimized);
  EXPECT_FALSE(dock->isVisible());
  emit window.myStateChanged(Qt::WindowNoState);
  EXPECT_TRUE(dock->isVisible());
  g->groupLayout()->tabPanel(0)->hide();
  emit window.myStateChanged(Qt::WindowMinimized);
  emit window.myStateChanged(Qt::WindowNoState);
  EXPECT_FALSE(dock->isVisible()) << "nothing to show";
}

} // namespace

}  // namespace file_FloatingDockTest
