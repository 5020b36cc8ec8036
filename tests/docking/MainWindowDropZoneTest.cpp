// Where a floating dock dragged over the main window would go: bands
// before, between and after the lines of a side, and strips along the
// central area's edges.

#include "DockTestSupport.h"

#include "gui/DockList.h"
#include "gui/FloatingDock.h"
#include "gui/LineDock.h"
#include "gui/LineDockLayout.h"
#include "gui/MainDockLayout.h"
#include "gui/OrbelMainWindow.h"

#include <gtest/gtest.h>

#include <memory>

namespace file_MainWindowDropZoneTest {

using namespace Orbel::GUI;

namespace {

class Line : public QWidget
{
public:
  explicit Line(bool vertical) : vertical(vertical)
  {
    if (vertical)
      setMinimumWidth(100), setMaximumWidth(300);
    else
      setMinimumHeight(100), setMaximumHeight(300);
  }
  QSize sizeHint() const override { return vertical ? QSize(200, 50) : QSize(50, 200); }
  bool vertical;
};

class MainWindowDropZoneTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DockTest::ensureApplication();
    style = std::make_unique<DockTest::MetricStyle>();
    style->metrics[QStyle::PM_SplitterWidth] = 5;
    window = std::make_unique<OrbelMainWindow>();
    window->setStyle(style.get());
    auto* central = new QWidget;
    central->setMinimumSize(100, 100);
    window->setCentralWidget(central);
  }

  void show()
  {
    DockTest::showAt(window.get(), QRect(100, 100, 800, 600));
    window->dockLayout()->setGeometry(QRect(0, 0, 800, 600));
  }

  // The zone for a pointer at the window position: area, line and rect.
  std::shared_ptr<OrbelMainWindow::Options> zoneAt(QPoint p, int areas = 63, QWidget* dragged = nullptr)
  {
    return std::dynamic_pointer_cast<OrbelMainWindow::Options>(
        window->dockZone(window->mapToGlobal(p), areas, dragged));
  }

  std::unique_ptr<DockTest::MetricStyle> style;
  std::unique_ptr<OrbelMainWindow> window;
};

TEST_F(MainWindowDropZoneTest, CentralStripOfTheNearestEdge)
{
  show();
  struct Row
  {
    const char* name;
    QPoint p;
    int areas;
    int area; // 0: no zone
    QRect rect;
  };
  // Central area (0, 0) to (799, 600).
  const Row rows[] = {
      {"20 from the left", {20, 300}, 63, DockLeft, QRect(QPoint(0, 0), QPoint(49, 600))},
      {"60 from the left: nearest, but outside its strip", {60, 300}, 63, 0, {}},
      {"20 from the bottom", {400, 580}, 63, DockBottom, QRect(QPoint(0, 550), QPoint(799, 599))},
      {"20 from the right", {779, 300}, 63, DockRight, QRect(QPoint(749, 0), QPoint(798, 600))},
      {"near the top, but only sides allowed", {300, 20}, 3, 0, {}},
      {"nothing allowed", {20, 300}, 64, 0, {}},
  };
  for (const Row& row : rows) {
    const auto zone = zoneAt(row.p, row.areas);
    if (!row.area) {
      EXPECT_FALSE(zone) << row.name;
      continue;
    }
    ASSERT_TRUE(zone) << row.name;
    EXPECT_EQ(zone->area, row.area) << row.name;
    EXPECT_EQ(zone->line, -1) << row.name;
    EXPECT_EQ(zone->rect, row.rect) << row.name;
  }
}

TEST_F(MainWindowDropZoneTest, TieGoesLeftFirstThenTopWhenTheCentreIsTooNarrow)
{
  show();
  FloatingDock dragged(nullptr);
  auto* content = new QWidget;
  content->setMinimumSize(750, 10);
  dragged.insertWidget(-1, content, true, false);
  const auto zone = zoneAt(QPoint(20, 20), 63, &dragged);
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->area, DockTop);
  const auto free = zoneAt(QPoint(20, 20));
  ASSERT_TRUE(free);
  EXPECT_EQ(free->area, DockLeft);
}

TEST_F(MainWindowDropZoneTest, SideBandsBeforeBetweenAndAfterLines)
{
  auto* top = new Line(false);
  window->dockLayout()->insertDock(DockTop, -1, top);
  show();
  // A ring exists but holds no left line: the dock area's outer band.
  auto zone = zoneAt(QPoint(5, 300));
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->area, DockLeft);
  EXPECT_EQ(zone->line, 0);
  EXPECT_EQ(zone->rect, QRect(QPoint(0, 0), QPoint(9, 599)));

  // Between two left lines (rings 1 and 2, inside the top ring): the first
  // line's inner band joined with the second's outer band.
  for (int n = 0; n < 2; ++n) {
    auto* line = new Line(true);
    window->dockLayout()->insertDock(DockLeft, -1, line);
    line->show();
  }
  window->dockLayout()->setGeometry(QRect(0, 0, 800, 600));
  // Left lines at x 0..199 and 205..404, handles after each.
  zone = zoneAt(QPoint(203, 300));
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->area, DockLeft);
  EXPECT_EQ(zone->line, 2);
  EXPECT_EQ(zone->rect.left(), 199 - 5 - 8);
  EXPECT_EQ(zone->rect.right(), 205 + 9);
  // Past the last line: its inner band, after the innermost ring.
  zone = zoneAt(QPoint(410, 300));
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->line, 3);
  // The top line's outer band.
  zone = zoneAt(QPoint(300, 3));
  ASSERT_TRUE(zone);
  EXPECT_EQ(zone->area, DockTop);
  EXPECT_EQ(zone->line, 0);
}

TEST_F(MainWindowDropZoneTest, ReleasedFloatingDockJoinsTheHighlightedSide)
{
  show();
  FloatingDock dragged(nullptr);
  QWidget* items[2] = {new QWidget, new QWidget};
  for (QWidget* w : items)
    dragged.insertWidget(-1, w, true, false);
  emit dragged.showDockZone(window->mapToGlobal(QPoint(20, 300)), DockGroups, DockFloatingAreas);
  EXPECT_EQ(DockList::instance()->zoneTarget(), window.get());
  EXPECT_TRUE(window->overlay()->isVisible());
  EXPECT_EQ(window->overlay()->geometry(), QRect(QPoint(0, 0), QPoint(49, 600)));

  emit dragged.takeMe();
  EXPECT_FALSE(window->overlay()->isVisible());
  const auto& lefts = window->dockLayout()->dockLineList(MainDockLayout::Left);
  ASSERT_EQ(lefts.size(), 1);
  auto* line = qobject_cast<LineDock*>(lefts[0]->widget());
  ASSERT_TRUE(line);
  ASSERT_EQ(line->count(), 2);
  EXPECT_EQ(line->lineLayout()->itemAt(0)->widget(), items[0]);
  EXPECT_EQ(line->lineLayout()->itemAt(1)->widget(), items[1]);
  EXPECT_TRUE(line->isVisible());
}

} // namespace

namespace {

TEST_F(MainWindowDropZoneTest, FreeTopCornersByTheDraggedFrame)
{
  show();
  FloatingDock dragged(nullptr);
  dragged.insertWidget(-1, new QWidget, true, false);
  FloatingDock other(nullptr);
  other.insertWidget(-1, new QWidget, true, false);
  // The central area's top-left corner is at (100, 100) on the screen, its
  // top-right at (899, 100). The pointer sits in the left edge's strip.
  const QPoint pointer(20, 300);
  struct Row
  {
    const char* name;
    QRect frame;
    int areas;
    int area;
    QRect rect;
  };
  const Row rows[] = {
      {"frame 10 inside the top-left corner", {110, 110, 100, 100}, 63, DockTopLeftCorner, {0, 0, 128, 128}},
      {"frame 128 right of the corner", {228, 110, 100, 100}, 63, DockLeft, {}},
      {"frame above the central area", {110, 99, 100, 100}, 63, DockLeft, {}},
      {"frame ending 5 before the top-right corner", {795 - 99, 100, 100, 100}, 63, DockTopRightCorner,
       QRect(QPoint(799 - 128, 0), QPoint(798, 127))},
      {"sides only", {110, 110, 100, 100}, 3, DockLeft, {}},
  };
  for (const Row& row : rows) {
    dragged.setGeometry(row.frame);
    const auto zone = zoneAt(pointer, row.areas, &dragged);
    ASSERT_TRUE(zone) << row.name;
    EXPECT_EQ(zone->area, row.area) << row.name;
    if (row.rect.isValid()) {
      EXPECT_EQ(zone->rect, row.rect) << row.name;
    }
  }

  dragged.setGeometry(110, 110, 100, 100);
  window->setTopLeftDock(&other);
  EXPECT_EQ(zoneAt(pointer, 63, &dragged)->area, DockLeft) << "a held corner is not offered";

  // Released onto the free top-right corner: held there from now on.
  dragged.setGeometry(795 - 99, 100, 100, 100);
  const auto corner = zoneAt(pointer, 63, &dragged);
  ASSERT_EQ(corner->area, DockTopRightCorner);
  window->dropFloating(&dragged, corner);
  EXPECT_TRUE(dragged.acceptsArea(DockTopRightCorner));
  EXPECT_FALSE(dragged.acceptsArea(DockLeft));
  window->dockLayout()->emitCornerPositions();
  EXPECT_EQ(dragged.frameGeometry().topRight(), QPoint(899, 100));

  // Dragged over its window, a corner dock lets go of its corner at once.
  dragged.setGeometry(795 - 99, 100, 100, 100);
  EXPECT_EQ(zoneAt(pointer, 63, &dragged)->area, DockTopRightCorner);
  EXPECT_TRUE(dragged.acceptsArea(DockLeft));
}

} // namespace

}  // namespace file_MainWindowDropZoneTest
