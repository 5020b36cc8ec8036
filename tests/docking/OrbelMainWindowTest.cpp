// The main window base: placing the central widget and lines, dropping a
// floating dock on a side, the splitter drag by mouse and the state signal.

#include "DockTestSupport.h"

#include "gui/FloatingDock.h"
#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "gui/MainDockLayout.h"
#include "gui/OrbelMainWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>

#include <memory>
#include <vector>

namespace file_OrbelMainWindowTest {

using namespace Orbel::GUI;

namespace {

class Line : public QWidget
{
public:
  Line(int hint, int minimum, int maximum) : hintWidth(hint)
  {
    setMinimumWidth(minimum);
    setMaximumWidth(maximum);
  }
  QSize sizeHint() const override { return QSize(hintWidth, 50); }
  int hintWidth;
};

class OrbelMainWindowTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DockTest::ensureApplication();
    style = std::make_unique<DockTest::MetricStyle>();
    style->metrics[QStyle::PM_SplitterWidth] = 5;
    window = std::make_unique<OrbelMainWindow>();
    window->setStyle(style.get());
    central = new QWidget;
    central->setMinimumSize(100, 100);
    window->setCentralWidget(central);
  }

  // Sends a mouse event at the window position with the button.
  bool mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button)
  {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, pos, window->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(window.get(), &e);
    return e.isAccepted();
  }

  // A resizable left line of 200 (100 to 300), the window shown 800 x 600.
  QWidget* leftLine()
  {
    auto* line = new Line(200, 100, 300);
    window->dockLayout()->insertDock(DockLeft, -1, line);
    DockTest::showAt(window.get(), QRect(100, 100, 800, 600));
    window->dockLayout()->activate();
    return line;
  }

  std::unique_ptr<DockTest::MetricStyle> style;
  std::unique_ptr<OrbelMainWindow> window;
  QWidget* central = nullptr;
};

TEST_F(OrbelMainWindowTest, CentralWidgetIsReplacedOnlyByAnother)
{
  EXPECT_EQ(window->centralWidget(), central);
  EXPECT_EQ(central->parentWidget(), window.get());
  window->setCentralWidget(central);
  EXPECT_EQ(window->centralWidget(), central);

  QPointer<QWidget> old(central);
  auto* next = new QWidget;
  window->setCentralWidget(next);
  EXPECT_EQ(window->centralWidget(), next);
  EXPECT_TRUE(old->isHidden());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(old.isNull());
  window->setCentralWidget(nullptr);
  EXPECT_EQ(window->centralWidget(), nullptr);
}

TEST_F(OrbelMainWindowTest, TakesBothKindsFromEverySide)
{
  EXPECT_EQ(window->dockType(), 6);
  EXPECT_TRUE(window->acceptsArea(DockTopRightCorner));
  EXPECT_FALSE(window->acceptsArea(64));
}

TEST_F(OrbelMainWindowTest, DroppedFloatingDockBecomesANewLineInOrder)
{
  auto* floating = new FloatingDock(nullptr);
  QPointer<FloatingDock> guard(floating);
  QWidget* items[3];
  for (QWidget*& w : items) {
    w = new QWidget;
    floating->addWidget(w);
  }
  auto zone = std::make_shared<OrbelMainWindow::Options>(QPoint(0, 0), QPoint(9, 99));
  zone->area = DockRight;
  zone->line = -1;
  window->dropFloating(floating, zone);

  const auto& rights = window->dockLayout()->dockLineList(MainDockLayout::Right);
  ASSERT_EQ(rights.size(), 1);
  auto* line = qobject_cast<LineDock*>(rights[0]->widget());
  ASSERT_TRUE(line);
  ASSERT_EQ(line->count(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(line->lineLayout()->itemAt(i)->widget(), items[i]);
  EXPECT_EQ(line->parentWidget(), window.get());
  EXPECT_TRUE(floating->isHidden());
  EXPECT_TRUE(DockTest::waitFor([&] { return guard.isNull(); })) << "the emptied floating dock goes";
}

TEST_F(OrbelMainWindowTest, RemovedDockLeavesItsLineAndHides)
{
  auto* line = new LineDock(DockLeft);
  auto* w = new QWidget;
  auto* other = new QWidget;
  line->addWidget(w);
  line->addWidget(other);
  window->dockLayout()->insertDock(DockLeft, -1, line);
  window->removeDock(w);
  EXPECT_EQ(line->count(), 1);
  EXPECT_TRUE(w->isHidden());
  delete w;
}

TEST_F(OrbelMainWindowTest, OnlyALeftPressOnAHandleStartsADrag)
{
  leftLine();
  EXPECT_FALSE(mouse(QEvent::MouseButtonPress, QPoint(400, 300), Qt::LeftButton));
  EXPECT_FALSE(window->dockLayout()->isDragging());
  EXPECT_FALSE(mouse(QEvent::MouseButtonPress, QPoint(202, 300), Qt::RightButton));
  EXPECT_FALSE(window->dockLayout()->isDragging());
  EXPECT_TRUE(mouse(QEvent::MouseButtonPress, QPoint(202, 300), Qt::LeftButton));
  EXPECT_TRUE(window->dockLayout()->isDragging());
  EXPECT_EQ(window->dockLayout()->dragSide(), DockLeft);
  mouse(QEvent::MouseButtonRelease, QPoint(202, 300), Qt::LeftButton);
  EXPECT_FALSE(window->dockLayout()->isDragging());
}

TEST_F(OrbelMainWindowTest, SmallMovesAddUpAndTheReleaseAppliesTheRest)
{
  QWidget* line = leftLine();
  ASSERT_EQ(line->width(), 200);
  ASSERT_TRUE(mouse(QEvent::MouseButtonPress, QPoint(202, 300), Qt::LeftButton));
  EXPECT_FALSE(mouse(QEvent::MouseMove, QPoint(204, 300), Qt::LeftButton));
  EXPECT_EQ(line->width(), 200);
  EXPECT_TRUE(mouse(QEvent::MouseMove, QPoint(206, 300), Qt::LeftButton)) << "4 pixels in all";
  EXPECT_EQ(line->width(), 204);
  EXPECT_FALSE(mouse(QEvent::MouseMove, QPoint(208, 300), Qt::LeftButton));
  mouse(QEvent::MouseButtonRelease, QPoint(208, 300), Qt::LeftButton);
  EXPECT_EQ(line->width(), 206) << "the release applies the last 2 pixels";
  EXPECT_FALSE(window->dockLayout()->isDragging());
}

TEST_F(OrbelMainWindowTest, HoverOverAHandleShowsTheSplitCursor)
{
  leftLine();
  QHoverEvent over(QEvent::HoverMove, QPointF(202, 300), QPointF(400, 300));
  QApplication::sendEvent(window.get(), &over);
  EXPECT_EQ(window->cursor().shape(), Qt::SplitHCursor);
  QHoverEvent away(QEvent::HoverMove, QPointF(400, 300), QPointF(202, 300));
  QApplication::sendEvent(window.get(), &away);
  EXPECT_NE(window->cursor().shape(), Qt::SplitHCursor);
}

TEST_F(OrbelMainWindowTest, StateChangesAreAnnounced)
{
  DockTest::showAt(window.get(), QRect(100, 100, 800, 600));
  std::vector<Qt::WindowStates> states;
  QObject::connect(window.get(), &OrbelMainWindow::myStateChanged,
                   [&](Qt::WindowStates s) { states.push_back(s); });
  window->setWindowState(Qt::WindowMinimized);
  window->setWindowState(Qt::WindowNoState);
  ASSERT_EQ(states.size(), 2u);
  EXPECT_TRUE(states[0] & Qt::WindowMinimized);
  EXPECT_FALSE(states[1] & Qt::WindowMinimized);
}

// Counts the window state changes that reach changeEvent.
class StateCounter : public OrbelMainWindow
{
public:
  int changes = 0;

protected:
  void changeEvent(QEvent* e) override
  {
    if (e->type() == QEvent::WindowStateChange)
      ++changes;
    OrbelMainWindow::changeEvent(e);
  }
};

TEST_F(OrbelMainWindowTest, StateChangesStillReachQWidget)
{
  StateCounter counter;
  DockTest::showAt(&counter, QRect(100, 100, 400, 300));
  auto* child = new QWidget(&counter);
  child->show();
  counter.setWindowState(Qt::WindowMinimized);
  EXPECT_EQ(counter.changes, 1);
  EXPECT_FALSE(child->testAttribute(Qt::WA_Mapped)) << "children are unmapped with a minimized window";
  counter.setWindowState(Qt::WindowNoState);
  EXPECT_EQ(counter.changes, 2);
}

} // namespace

}  // namespace file_OrbelMainWindowTest
