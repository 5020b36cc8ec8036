// The line dock: its drop zones between items, taking a floating dock's
// items, and the handle drag and split cursor by mouse.

#include "DockTestSupport.h"

#include "gui/FloatingDock.h"
#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "style/ModernStyle.h"
#include "style/OrbelStyle.h"
#include "style/StyleScale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleFactory>

#include <memory>

namespace file_LineDockTest {

namespace file_LineDockTest {

using namespace Orbel::GUI;

namespace {

class LineDockTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DockTest::ensureApplication();
    style = std::make_unique<DockTest::MetricStyle>();
    style->metrics[QStyle::PM_SplitterWidth] = 5;
    dock = std::make_unique<LineDock>(DockLeft);
    dock->setStyle(style.get());
  }

  // Plain widgets 100 long; fixed ones get no handle.
  QWidget* add(bool fixed)
  {
    auto* w = new QWidget;
    w->resize(40, 100);
    if (fixed)
      w->setFixedHeight(100);
    else
      w->setMinimumHeight(50), w->setMaximumHeight(300);
    dock->insertWidget(-1, w, true, false);
    return w;
  }

  void showDock()
  {
    DockTest::showAt(dock.get(), QRect(100, 100, 40, 400));
    dock->lineLayout()->activate();
  }

  bool mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button)
  {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent e(type, pos, dock->mapToGlobal(pos), type == QEvent::MouseMove ? Qt::NoButton : button, buttons,
                  Qt::NoModifier);
    QApplication::sendEvent(dock.get(), &e);
    return e.isAccepted();
  }

  std::shared_ptr<LineDock::Options> zoneAt(int y)
  {
    return std::dynamic_pointer_cast<LineDock::Options>(dock->dockZone(dock->mapToGlobal(QPoint(20, y)), 63, nullptr));
  }

  std::unique_ptr<DockTest::MetricStyle> style;
  std::unique_ptr<LineDock> dock;
};

TEST_F(LineDockTest, ZonesLieAroundTheBoundaries)
{
  add(true);
  add(true);
  showDock();
  // Items at rows 0..99 and 105..204; the dock is no taller than they are.
  struct Row
  {
    int y;
    bool zone;
    int index;
  };
  for (const Row& row : {Row{3, true, 0}, Row{50, false, 0}, Row{95, true, 1}, Row{103, true, 1},
                         Row{116, true, 1}, Row{117, false, 0}, Row{195, true, -1}, Row{204, true, -1},
                         Row{194, false, 0}, Row{-1, false, 0}}) {
    const auto zone = zoneAt(row.y);
    ASSERT_EQ(bool(zone), row.zone) << row.y;
    if (zone) {
      EXPECT_EQ(zone->index, row.index) << row.y;
      EXPECT_EQ(zone->area, DockLeft);
      EXPECT_TRUE(zone->rect.contains(20, row.y)) << row.y;
    }
  }
  EXPECT_EQ(zoneAt(103)->rect, QRect(QPoint(0, 90), QPoint(39, 116)));
}

TEST_F(LineDockTest, DeletedWidgetLeavesTheLine)
{
  QWidget* first = add(true);
  add(true);
  // Its item goes while the widget is being destroyed; the widget is not
  // reparented on its way out.
  delete first;
  ASSERT_EQ(dock->count(), 1);
  EXPECT_NE(dock->lineLayout()->itemAt(0)->widget(), nullptr);
}

TEST_F(LineDockTest, DroppedItemsGoInAtTheZoneInTheirOrder)
{
  QWidget* a = add(true);
  QWidget* b = add(true);
  auto* floating = new FloatingDock(nullptr);
  QPointer<FloatingDock> guard(floating);
  QWidget* moved[3];
  for (QWidget*& w : moved) {
    w = new QWidget;
    floating->insertWidget(-1, w, true, false);
  }
  auto zone = std::make_shared<LineDock::Options>(QPoint(0, 0), QPoint(1, 1));
  zone->index = 1;
  dock->dropFloating(floating, zone);
  LineDockLayout* line = dock->lineLayout();
  ASSERT_EQ(line->count(), 5);
  EXPECT_EQ(line->itemAt(0)->widget(), a);
  EXPECT_EQ(line->itemAt(1)->widget(), moved[0]);
  EXPECT_EQ(line->itemAt(2)->widget(), moved[1]);
  EXPECT_EQ(line->itemAt(3)->widget(), moved[2]);
  EXPECT_EQ(line->itemAt(4)->widget(), b);
  EXPECT_EQ(floating->count(), 0);
  EXPECT_TRUE(DockTest::waitFor([&] { return guard.isNull(); })) << "the emptied floating dock goes";
}

TEST_F(LineDockTest, HandleDragByMouse)
{
  QWidget* first = add(false);
  QWidget* second = add(false);
  showDock();
  // first 0..99, handle 100..104.
  EXPECT_FALSE(mouse(QEvent::MouseButtonPress, QPoint(20, 50), Qt::LeftButton));
  ASSERT_TRUE(mouse(QEvent::MouseButtonPress, QPoint(20, 102), Qt::LeftButton));
  EXPECT_FALSE(mouse(QEvent::MouseMove, QPoint(20, 99), Qt::LeftButton));
  EXPECT_TRUE(mouse(QEvent::MouseMove, QPoint(20, 92), Qt::LeftButton));
  EXPECT_EQ(first->height(), 90);
  mouse(QEvent::MouseButtonRelease, QPoint(20, 92), Qt::LeftButton);
  EXPECT_FALSE(dock->lineLayout()->isSplitterDrag());
  EXPECT_EQ(first->height(), 90);
  EXPECT_EQ(second->geometry().top(), 95);
}

TEST_F(LineDockTest, HoverShowsTheSplitCursorAndLeavingRemovesIt)
{
  add(false);
  add(false);
  showDock();
  QHoverEvent over(QEvent::HoverMove, QPointF(20, 101), QPointF(20, 50));
  QApplication::sendEvent(dock.get(), &over);
  EXPECT_TRUE(over.isAccepted());
  EXPECT_EQ(dock->cursor().shape(), Qt::BitmapCursor);
  QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(20, 101));
  QApplication::sendEvent(dock.get(), &leave);
  EXPECT_NE(dock->cursor().shape(), Qt::BitmapCursor);
}

} // namespace

namespace {

void installStyle(QStyle* style, double factor)
{
  Orbel::Style::Testing::setScreenSizeOverride(QSize(1920, 1080));
  Orbel::Style::setScale(style, factor);
  Orbel::Style::Testing::setScreenSizeOverride(QSize());
}

TEST(LineDockStyleTest, MarginsAtTheEndsOfTheLineFollowTheStyle)
{
  DockTest::ensureApplication();
  LineDock row(DockTop);
  LineDock column(DockLeft);
  EXPECT_EQ(row.lineLayout()->contentsMargins(), QMargins(0, 0, 0, 0)) << "not a skinned style";

  installStyle(new Orbel::Style::OrbelStyle, 2.0);
  EXPECT_EQ(row.lineLayout()->contentsMargins(), QMargins(2, 0, 2, 0)) << "re-read on the style change";
  EXPECT_EQ(column.lineLayout()->contentsMargins(), QMargins(0, 2, 0, 2));
  LineDock fresh(DockBottom);
  EXPECT_EQ(fresh.lineLayout()->contentsMargins(), QMargins(2, 0, 2, 0));

  installStyle(new Orbel::Style::ModernStyle, 1.0);
  EXPECT_EQ(row.lineLayout()->contentsMargins(), QMargins(0, 0, 0, 0));
  EXPECT_EQ(column.lineLayout()->contentsMargins(), QMargins(0, 0, 0, 0));

  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

} // namespace

}  // namespace file_LineDockTest

}  // namespace file_LineDockTest
