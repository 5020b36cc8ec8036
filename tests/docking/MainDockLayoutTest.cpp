// The main window's layout: the ring rules, the geometry of lines on the
// four sides with their handles, splitter moves and the corner positions.

#include "DockTestSupport.h"

#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "gui/MainDockLayout.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>
#include <QWidgetItem>

#include <memory>

namespace file_MainDockLayoutTest {

using namespace Orbel::GUI;

namespace {

class Line : public QWidget
{
public:
  Line(QSize hint, QSize minimum, QSize maximum) : hintSize(hint)
  {
    setMinimumSize(minimum);
    setMaximumSize(maximum);
  }
  QSize sizeHint() const override { return hintSize; }
  QSize hintSize;
};

class MainDockLayoutTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DockTest::ensureApplication();
    style = std::make_unique<DockTest::MetricStyle>();
    style->metrics[QStyle::PM_SplitterWidth] = 5;
    window = std::make_unique<QWidget>();
    window->setStyle(style.get());
    layout = new MainDockLayout(window.get());
    centralWidget = new QWidget(window.get());
    centralWidget->setMinimumSize(100, 100);
    layout->setCentralItem(new QWidgetItem(centralWidget));
  }

  // A line 200 thick along its side's axis, 100 to 300 (or fixed at 200).
  QWidget* line(int side, bool fixed = false)
  {
    const bool vertical = side == DockLeft || side == DockRight;
    const int lo = fixed ? 200 : 100, hi = fixed ? 200 : 300;
    auto* w = vertical ? new Line(QSize(200, 50), QSize(lo, 0), QSize(hi, QWIDGETSIZE_MAX))
                       : new Line(QSize(50, 200), QSize(0, lo), QSize(QWIDGETSIZE_MAX, hi));
    return w;
  }

  int rings() const { return layout->dockLineList(MainDockLayout::Left).size(); }

  std::unique_ptr<DockTest::MetricStyle> style;
  std::unique_ptr<QWidget> window;
  MainDockLayout* layout = nullptr;
  QWidget* centralWidget = nullptr;
};

TEST_F(MainDockLayoutTest, RingsShareOnlyTheOppositeSide)
{
  QWidget* right = line(DockRight);
  QWidget* left = line(DockLeft);
  QWidget* top = line(DockTop);
  layout->insertDock(DockRight, 0, right);
  layout->insertDock(DockLeft, 0, left);
  EXPECT_EQ(rings(), 1) << "left joins the right line's ring";
  layout->insertDock(DockTop, 0, top);
  ASSERT_EQ(rings(), 2) << "a top line never shares a ring with side lines";
  EXPECT_EQ(layout->dockLineList(MainDockLayout::Top)[0]->widget(), top);
  EXPECT_EQ(layout->dockLineList(MainDockLayout::Left)[1]->widget(), left);
  EXPECT_EQ(layout->areaOf(left), DockLeft);
  EXPECT_EQ(layout->areaOf(top), DockTop);

  // Items ring by ring, top before left, right and bottom.
  EXPECT_EQ(layout->count(), 3);
  EXPECT_EQ(layout->itemAt(0)->widget(), top);
  EXPECT_EQ(layout->itemAt(1)->widget(), left);
  EXPECT_EQ(layout->itemAt(2)->widget(), right);
  EXPECT_EQ(layout->itemAt(3), nullptr);

  layout->removeDock(left);
  EXPECT_EQ(rings(), 2) << "the right line keeps its ring";
  EXPECT_EQ(layout->dockLineList(MainDockLayout::Left)[1], nullptr);
  layout->removeDock(right);
  EXPECT_EQ(rings(), 1);
  EXPECT_EQ(layout->areaOf(left), 0);
  delete left;
  delete right;
}

TEST_F(MainDockLayoutTest, AppendedLinesShareTheLastRingWhenTheyMay)
{
  layout->insertDock(DockTop, -1, line(DockTop));
  layout->insertDock(DockBottom, -1, line(DockBottom));
  EXPECT_EQ(rings(), 1);
  layout->insertDock(DockLeft, -1, line(DockLeft));
  EXPECT_EQ(rings(), 2);
  layout->insertDock(DockLeft, 7, line(DockLeft));
  EXPECT_EQ(rings(), 3) << "an index past the end appends";
}

TEST_F(MainDockLayoutTest, FixedWidgetsAreNotItems)
{
  layout->insertWidget(DockLeft, -1, new Line(QSize(40, 10), QSize(40, 10), QSize(40, QWIDGETSIZE_MAX)));
  EXPECT_EQ(layout->count(), 0);
  EXPECT_EQ(layout->sizeHint(), QSize(1, 1));
}

TEST_F(MainDockLayoutTest, LinesOnEachSideWithTheirHandles)
{
  struct Row
  {
    const char* name;
    int side;
    bool fixed;
    QRect geometry;
    QRect handle; // null: none
    QRect central;
  };
  // 800 x 600 window, splitter 5, spacing 0.
  const Row rows[] = {
      {"left", DockLeft, false, QRect(QPoint(0, 0), QPoint(199, 600)), QRect(QPoint(200, 0), QPoint(204, 600)),
       QRect(QPoint(205, 0), QPoint(799, 600))},
      {"left fixed", DockLeft, true, QRect(QPoint(0, 0), QPoint(199, 600)), QRect(),
       QRect(QPoint(200, 0), QPoint(799, 600))},
      {"right", DockRight, false, QRect(QPoint(600, 0), QPoint(799, 599)), QRect(QPoint(594, 0), QPoint(598, 599)),
       QRect(QPoint(0, 0), QPoint(594, 600))},
      {"top", DockTop, false, QRect(QPoint(0, 0), QPoint(799, 199)), QRect(QPoint(0, 200), QPoint(799, 204)),
       QRect(QPoint(0, 205), QPoint(799, 600))},
      {"bottom", DockBottom, false, QRect(QPoint(0, 399), QPoint(799, 599)), QRect(QPoint(0, 393), QPoint(799, 397)),
       QRect(QPoint(0, 0), QPoint(799, 394))},
      // A bottom line is placed one row thicker than its thickness, so even
      // a fixed one reads as resizable; its widget stays at its maximum.
      {"bottom fixed", DockBottom, true, QRect(QPoint(0, 399), QPoint(799, 598)),
       QRect(QPoint(0, 393), QPoint(799, 397)), QRect(QPoint(0, 0), QPoint(799, 394))},
  };
  for (const Row& row : rows) {
    window = std::make_unique<QWidget>();
    window->setStyle(style.get());
    layout = new MainDockLayout(window.get());
    centralWidget = new QWidget(window.get());
    centralWidget->setMinimumSize(100, 100);
    layout->setCentralItem(new QWidgetItem(centralWidget));
    QWidget* w = line(row.side, row.fixed);
    layout->insertDock(row.side, -1, w);
    layout->setGeometry(QRect(0, 0, 800, 600));
    const int side = row.side == DockLeft ? 0 : row.side == DockRight ? 1 : row.side == DockTop ? 2 : 3;
    EXPECT_EQ(w->geometry(), row.geometry) << row.name;
    EXPECT_EQ(layout->handleMap(side).value(0), row.handle) << row.name;
    EXPECT_EQ(layout->centralRect(), row.central) << row.name;
    EXPECT_EQ(centralWidget->geometry(), row.central) << row.name;
  }
}

// A group re-docked into a new line where the preferred widths no longer fit
// (800 wide, splitter 5, the central area at least 100): the lines placed
// last give way, down to their minimum; lines never overlap and the
// central area keeps its minimum while the window allows it.
TEST_F(MainDockLayoutTest, ANewLineWithoutRoomShrinksTheInnerLinesNotTheCentralArea)
{
  // Each appended as a new line, as the re-dock does.
  const auto append = [&](int side) {
    QWidget* w = line(side);
    layout->insertDock(side, -1, w);
    return w;
  };
  QWidget* left0 = append(DockLeft);
  QWidget* right0 = append(DockRight);
  QWidget* left1 = append(DockLeft);
  layout->setGeometry(QRect(0, 0, 800, 600));
  EXPECT_EQ(left1->geometry().width(), 200) << "room enough so far";

  QWidget* left2 = append(DockLeft);
  ASSERT_EQ(rings(), 3);
  layout->setGeometry(QRect(0, 0, 800, 600));
  EXPECT_EQ(left0->geometry(), QRect(QPoint(0, 0), QPoint(199, 600)));
  EXPECT_EQ(right0->geometry(), QRect(QPoint(600, 0), QPoint(799, 599)));
  EXPECT_EQ(left1->geometry(), QRect(QPoint(205, 0), QPoint(384, 600)));
  EXPECT_EQ(left2->geometry(), QRect(QPoint(390, 0), QPoint(489, 600)));
  EXPECT_EQ(layout->centralRect(), QRect(QPoint(495, 0), QPoint(594, 600)));

  // Room for the minimums but not for the splitters too: every line at its
  // minimum, the splitters come out of the central area.
  layout->setGeometry(QRect(0, 0, 500, 600));
  const QWidget* order[] = {left0, left1, left2};
  int edge = -1;
  for (const QWidget* w : order) {
    EXPECT_GT(w->geometry().left(), edge) << "lines overlap";
    edge = w->geometry().right();
  }
  EXPECT_LT(edge, layout->centralRect().left());
  EXPECT_LT(layout->centralRect().right(), right0->geometry().left());
  EXPECT_EQ(layout->centralRect(), QRect(QPoint(315, 0), QPoint(394, 600)));
  for (const QWidget* w : {left0, right0, left1, left2})
    EXPECT_EQ(w->geometry().width(), 100);

  // The same on the vertical axis.
  QWidget* top0 = append(DockTop);
  QWidget* bottom0 = append(DockBottom);
  QWidget* top1 = append(DockTop);
  layout->setGeometry(QRect(0, 0, 800, 500));
  EXPECT_LT(top0->geometry().bottom(), top1->geometry().top());
  EXPECT_LT(top1->geometry().bottom(), layout->centralRect().top());
  EXPECT_GE(layout->centralRect().height(), 100);
  EXPECT_LE(layout->centralRect().bottom(), bottom0->geometry().top());
}

TEST_F(MainDockLayoutTest, FixedWidgetRingsComeFirstAndSetMarginsForSeparators)
{
  auto* strip = new Line(QSize(40, 10), QSize(40, 10), QSize(40, QWIDGETSIZE_MAX));
  layout->insertWidget(DockLeft, -1, strip);
  QWidget* left = line(DockLeft);
  layout->insertDock(DockLeft, -1, left);
  layout->setGeometry(QRect(0, 0, 800, 600));
  EXPECT_EQ(strip->geometry(), QRect(0, 0, 40, 600));
  EXPECT_EQ(left->geometry().left(), 40);
  EXPECT_EQ(layout->dockAreaRect(), QRect(QPoint(40, 0), QPoint(799, 599)));
  EXPECT_EQ(left->contentsMargins(), QMargins(1, 0, 1, 0));
  auto* item = dynamic_cast<MainWindowItem*>(layout->itemAt(0));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->rect(), QRect(QPoint(40, 0), QPoint(239, 599)));
  EXPECT_EQ(layout->minimumSize(), QSize(40 + 100 + 100, 100));
}

TEST_F(MainDockLayoutTest, SplitterMovesWithinLimitsOnly)
{
  QWidget* left = line(DockLeft);
  QWidget* top = line(DockTop);
  layout->insertDock(DockLeft, -1, left);
  layout->insertDock(DockTop, -1, top);
  DockTest::showAt(window.get(), QRect(100, 100, 800, 600));
  layout->setGeometry(QRect(0, 0, 800, 600));
  // Ring 0 is the left line, ring 1 the top line inside it.
  EXPECT_EQ(layout->hitTestSplitter(window->mapToGlobal(QPoint(202, 300))), DockLeft);
  EXPECT_EQ(layout->dragRing(), 0);
  EXPECT_EQ(layout->hitTestSplitter(window->mapToGlobal(QPoint(206, 300))), DockLeft) << "2 pixels of margin";
  EXPECT_EQ(layout->hitTestSplitter(window->mapToGlobal(QPoint(300, 100))), 0);
  layout->setDragSide(DockLeft);
  layout->setDragging(true);
  layout->hitTestSplitter(window->mapToGlobal(QPoint(202, 300)));

  EXPECT_FALSE(layout->moveSplitter(3, 0, 3)) << "within the threshold";
  EXPECT_FALSE(layout->moveSplitter(101, 0, 3)) << "past the maximum: refused, not clipped";
  EXPECT_FALSE(layout->moveSplitter(-101, 0, 3)) << "below the minimum";
  EXPECT_EQ(left->width(), 200);
  EXPECT_TRUE(layout->moveSplitter(50, 0, 3));
  EXPECT_EQ(left->width(), 250);

  // While dragging, the left line keeps its width; the top line still
  // takes its preferred height.
  top->setGeometry(top->x(), top->y(), top->width(), 120);
  layout->setGeometry(QRect(0, 0, 800, 600));
  EXPECT_EQ(left->width(), 250);
  EXPECT_EQ(top->height(), 200);
  EXPECT_EQ(top->x(), 255);
  layout->setDragging(false);
}

TEST_F(MainDockLayoutTest, CornerPositionsFollowTheCentralArea)
{
  layout->insertDock(DockTop, -1, line(DockTop));
  DockTest::showAt(window.get(), QRect(100, 100, 800, 600));
  layout->setTopLeftOffset(QPoint(3, 4));
  layout->setTopRightOffset(QPoint(-5, 6));
  QSignalSpy topLeft(layout, SIGNAL(newTopLeft(const QPoint&)));
  QSignalSpy topRight(layout, SIGNAL(newTopRight(const QPoint&)));
  layout->setGeometry(QRect(0, 0, 800, 600));
  ASSERT_FALSE(topLeft.isEmpty());
  ASSERT_FALSE(topRight.isEmpty());
  EXPECT_EQ(topLeft.back().at(0).toPoint(), window->mapToGlobal(QPoint(0, 205)) + QPoint(3, 4));
  EXPECT_EQ(topRight.back().at(0).toPoint(), window->mapToGlobal(QPoint(799, 205)) + QPoint(-5, 6));
}

} // namespace

namespace {

TEST_F(MainDockLayoutTest, EmptiedLineLeavesTheWindow)
{
  auto* dock = new LineDock(DockLeft);
  QPointer<LineDock> guard(dock);
  layout->insertDock(DockLeft, -1, dock);
  EXPECT_EQ(dock->parentWidget(), window.get());
  EXPECT_EQ(dock->orientation(), Qt::Vertical);
  EXPECT_TRUE(dock->acceptsArea(DockLeft | DockTop));
  EXPECT_FALSE(dock->acceptsArea(DockRight));
  EXPECT_EQ(dock->dockType(), 6) << "undecided while empty";

  auto* hidden = new QWidget;
  hidden->hide();
  dock->addWidget(hidden);
  EXPECT_TRUE(hidden->isHidden()) << "a hidden widget stays hidden";
  EXPECT_TRUE(dock->lineLayout()->itemAt(0)->isEmpty());
  auto* shown = new QWidget;
  EXPECT_EQ(dock->insertWidget(0, shown, true, false), 0);
  EXPECT_EQ(dock->count(), 2);

  std::unique_ptr<QWidget> first(dock->takeWidget(0));
  EXPECT_EQ(first.get(), shown);
  EXPECT_EQ(dock->takeWidget(5), nullptr);
  EXPECT_EQ(rings(), 1);
  dock->removeWidget(hidden);
  delete hidden;
  EXPECT_EQ(rings(), 0) << "the emptied line left the window";
  EXPECT_TRUE(dock->isHidden());
  EXPECT_TRUE(DockTest::waitFor([&] { return guard.isNull(); }));
}

TEST_F(MainDockLayoutTest, OtherWidgetsBecomeFixedWidgets)
{
  auto* strip = new QWidget;
  layout->addDock(DockLeft, strip, -1, -1);
  EXPECT_EQ(layout->count(), 0);
  EXPECT_EQ(layout->widgetLineList(MainDockLayout::Left).value(0)->widget(), strip);
  EXPECT_FALSE(strip->isHidden());
  auto* second = new QWidget;
  layout->addDockInNewLine(DockLeft, second);
  EXPECT_EQ(layout->widgetLineList(MainDockLayout::Left).size(), 2) << "always a new ring";
  EXPECT_EQ(second->parentWidget(), window.get());
}

} // namespace

}  // namespace file_MainDockLayoutTest
