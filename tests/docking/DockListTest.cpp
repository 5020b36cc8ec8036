// The dock registry, the drop-zone search with its overlay, the base dock's
// answers, the integer animation and the hand-over of a press.

#include "DockTestSupport.h"

#include "gui/DockList.h"
#include "gui/FloatingDock.h"
#include "gui/IntAnimation.h"
#include "gui/LineDock.h"
#include "gui/OrbelMainWindow.h"
#include "platform/QtButtonDown.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace file_DockListTest {

using namespace Orbel::GUI;
using DockTest::TestDock;

namespace {

class DockListTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DockTest::ensureApplication();
    host = std::make_unique<QWidget>();
    DockTest::showAt(host.get(), QRect(100, 100, 400, 300));
  }

  // A child dock of the host at the rectangle, shown.
  TestDock* dockAt(const QRect& r, int type = 6, int areas = 63)
  {
    auto* dock = new TestDock(host.get(), type, areas);
    dock->setGeometry(r);
    dock->show();
    return dock;
  }

  QPoint global(int x, int y) const { return host->mapToGlobal(QPoint(x, y)); }

  std::unique_ptr<QWidget> host;
  DockList* list = DockList::instance();
};

TEST_F(DockListTest, DocksRegisterInOrderAndLeaveWhenDestroyed)
{
  TestDock* a = dockAt(QRect(0, 0, 10, 10));
  TestDock* b = dockAt(QRect(0, 0, 10, 10));
  ASSERT_GE(list->docks().size(), 2);
  EXPECT_EQ(list->docks().at(list->docks().size() - 2), a);
  EXPECT_EQ(list->docks().back(), b);
  delete a;
  EXPECT_FALSE(list->docks().contains(a));
  EXPECT_EQ(list->docks().back(), b);
}

TEST_F(DockListTest, BaseZoneIsTheWholeVisibleDock)
{
  TestDock* dock = dockAt(QRect(20, 30, 100, 50));
  PDockOptions inside = dock->dockZone(global(20 + 99, 30 + 49), 63, nullptr);
  ASSERT_TRUE(inside);
  EXPECT_EQ(inside->rect, QRect(0, 0, 100, 50));
  EXPECT_FALSE(dock->dockZone(global(20 + 100, 30), 63, nullptr));
  EXPECT_FALSE(dock->dockZone(global(19, 30), 63, nullptr));
  dock->hide();
  EXPECT_FALSE(dock->dockZone(global(50, 50), 63, nullptr));
}

// A dock that keeps the base answers takes nothing, whatever is dragged.
class PlainDock : public BaseDock
{
public:
  explicit PlainDock(QWidget* parent) : BaseDock(parent, {}) {}
  void dropFloating(FloatingDock*, const PDockOptions&) override { ++drops; }
  int drops = 0;
};

TEST_F(DockListTest, PlainDockIgnoresEveryDrag)
{
  auto* plain = new PlainDock(host.get());
  plain->setGeometry(0, 0, 400, 300);
  plain->show();
  FloatingDock dragged(nullptr);
  for (int type : {1, 2, 4, 7}) {
    emit dragged.showDockZone(global(50, 50), type, 63);
    EXPECT_EQ(list->zoneTarget(), nullptr) << type;
  }
  emit dragged.takeMe();
  EXPECT_EQ(plain->drops, 0);
}

TEST_F(DockListTest, ZoneIsShownOnTheTargetsOverlayAndMovesOn)
{
  TestDock* left = dockAt(QRect(0, 0, 200, 300));
  TestDock* right = dockAt(QRect(200, 0, 200, 300));
  FloatingDock dragged(nullptr);

  emit dragged.showDockZone(global(50, 50), 2, 1);
  ASSERT_EQ(list->zoneTarget(), left);
  EXPECT_TRUE(left->overlay()->isVisible());
  EXPECT_EQ(left->overlay()->geometry(), QRect(0, 0, 200, 300));
  EXPECT_EQ(left->overlay()->zoneRect(), QRect(0, 0, 200, 300));
  // Raised above the dock's other children.
  EXPECT_EQ(left->children().back(), left->overlay());

  emit dragged.showDockZone(global(250, 50), 2, 1);
  EXPECT_EQ(list->zoneTarget(), right);
  EXPECT_FALSE(left->overlay()->isVisible());
  EXPECT_TRUE(left->overlay()->geometry().isNull());
  EXPECT_TRUE(right->overlay()->isVisible());

  emit dragged.takeMe();
  ASSERT_EQ(right->drops.size(), 1u);
  EXPECT_EQ(right->drops[0].first, &dragged);
  EXPECT_EQ(right->drops[0].second->rect, QRect(0, 0, 200, 300));
  EXPECT_TRUE(left->drops.empty());
  EXPECT_FALSE(right->overlay()->isVisible());
  EXPECT_EQ(list->zoneTarget(), nullptr);

  // A release outside every zone calls nothing.
  emit dragged.showDockZone(global(50, 350), 2, 1);
  EXPECT_EQ(list->zoneTarget(), nullptr);
  emit dragged.takeMe();
  EXPECT_EQ(right->drops.size(), 1u);
  EXPECT_TRUE(left->drops.empty());
}

TEST_F(DockListTest, DocksThatCannotTakeTheDragAreNotAsked)
{
  // Same place; each of the first three is ruled out by one test.
  TestDock* wrongKind = dockAt(QRect(0, 0, 400, 300), 2);
  TestDock* wrongArea = dockAt(QRect(0, 0, 400, 300), 6, 4);
  auto minimized = std::make_unique<TestDock>(nullptr);
  DockTest::showAt(minimized.get(), host->geometry());
  minimized->setWindowState(Qt::WindowMinimized);
  TestDock* taker = dockAt(QRect(0, 0, 400, 300), 4);

  FloatingDock dragged(nullptr);
  emit dragged.showDockZone(global(50, 50), 4, 1);
  EXPECT_EQ(list->zoneTarget(), taker);
  EXPECT_EQ(wrongKind->zoneQuestions, 0);
  EXPECT_EQ(wrongArea->zoneQuestions, 0);
  EXPECT_EQ(minimized->zoneQuestions, 0);
  emit dragged.takeMe();
}

TEST_F(DockListTest, FloatingDockIsNeverItsOwnTarget)
{
  auto dragged = std::make_unique<FloatingDock>(nullptr);
  auto* inner = new TestDock(dragged.get(), 2);
  inner->setGeometry(0, 0, 400, 300);
  DockTest::showAt(dragged.get(), host->geometry());
  TestDock* beneath = dockAt(QRect(0, 0, 400, 300), 2);

  emit dragged->showDockZone(global(50, 50), 2, 1);
  EXPECT_EQ(inner->zoneQuestions, 0);
  EXPECT_EQ(list->zoneTarget(), beneath);

  // Another floating dock may drop into the group inside the first one
  // (at the top, which the first floating dock itself does not take).
  FloatingDock other(nullptr);
  list->moveToEnd(beneath);
  emit other.showDockZone(global(50, 50), 2, 4);
  EXPECT_EQ(list->zoneTarget(), inner);
  emit other.takeMe();
  EXPECT_EQ(inner->drops.size(), 1u);
}

TEST_F(DockListTest, LinesAreAskedBeforeOtherDocks)
{
  TestDock* other = dockAt(QRect(0, 0, 400, 300));
  auto* line = new LineDock(DockLeft, host.get());
  auto* content = new QWidget;
  content->resize(400, 100);
  line->insertWidget(-1, content, true, false);
  line->setGeometry(0, 0, 400, 300);
  line->show();
  list->moveToEnd(other);
  FloatingDock dragged(nullptr);
  // At the start of the line's only item.
  emit dragged.showDockZone(global(50, 5), 2, 1);
  EXPECT_EQ(list->zoneTarget(), line);
  EXPECT_EQ(other->zoneQuestions, 0);
  // A line of undecided kind takes either kind.
  emit dragged.showDockZone(global(50, 5), 4, 1);
  EXPECT_EQ(list->zoneTarget(), line);
  // A line does not take what goes elsewhere: the other dock does.
  emit dragged.showDockZone(global(50, 5), 4, 8);
  EXPECT_EQ(list->zoneTarget(), other);
  // Nor where it offers no zone.
  emit dragged.showDockZone(global(50, 50), 2, 1);
  EXPECT_EQ(list->zoneTarget(), other);
  emit dragged.takeMe();
}

TEST_F(DockListTest, EarlierDockWinsUntilItsWindowIsActivatedLast)
{
  TestDock* first = dockAt(QRect(0, 0, 400, 300));
  auto floatingWindow = std::make_unique<QWidget>();
  auto* second = new TestDock(floatingWindow.get());
  second->setGeometry(0, 0, 400, 300);
  DockTest::showAt(floatingWindow.get(), host->geometry());
  list->moveToEnd(first);

  FloatingDock dragged(nullptr);
  emit dragged.showDockZone(global(50, 50), 2, 1);
  EXPECT_EQ(list->zoneTarget(), second);

  // Activating the window of the second dock puts it after the first.
  QEvent activate(QEvent::WindowActivate);
  QApplication::sendEvent(second, &activate);
  EXPECT_EQ(list->docks().back(), second);
  emit dragged.showDockZone(global(50, 50), 2, 1);
  EXPECT_EQ(list->zoneTarget(), first);
  emit dragged.takeMe();

  // Activating the main window moves none of its docks.
  OrbelMainWindow main;
  auto* inMain = new TestDock(&main);
  list->moveToEnd(first);
  QApplication::sendEvent(inMain, &activate);
  EXPECT_EQ(list->docks().back(), first);
}

TEST_F(DockListTest, EmptyZoneIsKeptButNotShown)
{
  TestDock* dock = dockAt(QRect(0, 0, 400, 300));
  dock->hasFixedZone = true;
  dock->fixedZone = QRect(QPoint(10, 10), QPoint(9, 100)); // zero width
  FloatingDock dragged(nullptr);
  emit dragged.showDockZone(global(50, 50), 2, 1);
  EXPECT_EQ(list->zoneTarget(), dock);
  EXPECT_FALSE(dock->overlay()->isVisible());
  emit dragged.takeMe();
  ASSERT_EQ(dock->drops.size(), 1u);
  EXPECT_EQ(dock->drops[0].second->rect.width(), 0);
}

TEST_F(DockListTest, DestroyedTargetClearsTheZone)
{
  TestDock* dock = dockAt(QRect(0, 0, 400, 300));
  FloatingDock dragged(nullptr);
  emit dragged.showDockZone(global(50, 50), 2, 1);
  ASSERT_EQ(list->zoneTarget(), dock);
  delete dock;
  EXPECT_EQ(list->zoneTarget(), nullptr);
  emit dragged.takeMe(); // nothing left to call
}

TEST_F(DockListTest, OverlayPaintsTheZoneInTheFallbackColours)
{
  Overlay overlay(nullptr);
  overlay.resize(40, 30);
  QImage image(40, 30, QImage::Format_ARGB32);

  image.fill(Qt::transparent);
  overlay.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  EXPECT_EQ(image.pixel(20, 15), 0u) << "nothing painted without a zone";

  overlay.setZoneRect(QRect(0, 0, 40, 30));
  image.fill(Qt::transparent);
  overlay.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  const QColor fill = QColor::fromRgba(image.pixel(20, 15));
  EXPECT_EQ(fill.alpha(), 100);
  EXPECT_NEAR(fill.blue(), 255, 2);
  EXPECT_NEAR(fill.green(), 160, 2);
  EXPECT_EQ(fill.red(), 0);
  EXPECT_EQ(image.pixel(1, 15), qRgba(0, 160, 255, 255));
  EXPECT_EQ(image.pixel(20, 1), qRgba(0, 160, 255, 255));
  EXPECT_EQ(QColor::fromRgba(image.pixel(5, 15)).alpha(), 100) << "edge is 2 pixels wide";
}

TEST(IntAnimationTest, InterpolatesInSinglePrecisionAndTruncates)
{
  struct Row
  {
    int from, to, time, expected;
  };
  for (const Row& row : {Row{0, 255, 500, 127}, Row{10, 0, 250, 7}, Row{0, -255, 500, -127}, Row{3, 3, 700, 3}}) {
    IntAnimation animation;
    animation.setDuration(1000);
    animation.setStartValue(row.from);
    animation.setEndValue(row.to);
    QSignalSpy spy(&animation, SIGNAL(valueChanged(int)));
    animation.setCurrentTime(row.time);
    EXPECT_EQ(animation.currentValue().toInt(), row.expected) << row.from << ".." << row.to;
    ASSERT_FALSE(spy.isEmpty());
    EXPECT_EQ(spy.back().at(0).toInt(), row.expected);
  }
}

// Counts the releases that reach it.
class ReleaseCounter : public QWidget
{
public:
  using QWidget::QWidget;
  int releases = 0;

protected:
  void mousePressEvent(QMouseEvent*) override {}
  void mouseReleaseEvent(QMouseEvent*) override { ++releases; }
};

TEST_F(DockListTest, ButtonDownHandsTheRestOfAPressOver)
{
  auto* pressed = new ReleaseCounter(host.get());
  pressed->setGeometry(0, 0, 200, 300);
  auto* receiver = new ReleaseCounter(host.get());
  receiver->setGeometry(200, 0, 200, 300);
  pressed->show();
  receiver->show();

  QTest::mousePress(host->windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(orbel_qt_button_down(), pressed);
  DockList::setQtButtonDown(receiver);
  QTest::mouseRelease(host->windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
  EXPECT_EQ(receiver->releases, 1);
  EXPECT_EQ(pressed->releases, 0);
}

TEST(DockDragFlagTest, IsOnUntilSwitchedOff)
{
  EXPECT_TRUE(DockList::dockDragEnabled());
  DockList::setDockDragEnabled(false);
  EXPECT_FALSE(DockList::dockDragEnabled());
  DockList::setDockDragEnabled(true);
}

} // namespace

}  // namespace file_DockListTest
