// The line layout: sizes, the sharing of spare length, pinned ends and
// scrolling, and the handle drags and scroll slots on top of it.

#include "DockTestSupport.h"

#include "gui/FloatingDock.h"
#include "gui/LineDockLayout.h"
#include "style/OrbelStyle.h"
#include "style/StyleScale.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QPointer>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>

#include <memory>

namespace file_LineDockLayoutTest {

using namespace Orbel::GUI;

namespace {

constexpr int kSplitter = 5;
constexpr int kSeparator = 2;

// Widgets say what they are to the line through properties.
class TestLineLayout : public LineDockLayout
{
public:
  using LineDockLayout::LineDockLayout;
  int widgetKind(const QWidget* w) const override { return w->property("kind").toInt(); }

protected:
  bool widgetPinned(const QWidget* w, int) const override { return w->property("pinned").toBool(); }
};

class Block : public QWidget
{
public:
  Block(int length, int minimum, int maximum, bool horizontal, bool pinned = false)
  {
    setProperty("kind", pinned ? DockPalettes : DockGroups);
    setProperty("pinned", pinned);
    hintSize = horizontal ? QSize(length, 40) : QSize(40, length);
    setMinimumSize(horizontal ? QSize(minimum, 10) : QSize(10, minimum));
    setMaximumSize(horizontal ? QSize(maximum, 500) : QSize(500, maximum));
    const bool flexible = minimum != maximum;
    setSizePolicy(flexible ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                  flexible ? QSizePolicy::Expanding : QSizePolicy::Fixed);
  }
  QSize sizeHint() const override { return hintSize; }
  QSize hintSize;
};

class LineDockLayoutTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DockTest::ensureApplication();
    style = std::make_unique<DockTest::MetricStyle>();
    style->metrics[QStyle::PM_SplitterWidth] = kSplitter;
    style->metrics[QStyle::PM_CustomBase + 3] = kSeparator;
    for (int n = 4; n <= 7; ++n)
      style->metrics[QStyle::PM_CustomBase + n] = 0;
  }

  void TearDown() override
  {
    delete parent;
  }

  // A line of the area on a shown parent; lengths along the line.
  TestLineLayout* makeLine(int area, QWidget* host = nullptr)
  {
    parent = host ? host : new QWidget;
    parent->setStyle(style.get());
    line = new TestLineLayout(area, parent);
    return line;
  }

  Block* add(int length, int minimum, int maximum, bool pinned = false)
  {
    auto* block = new Block(length, minimum, maximum, line->isHorizontal(), pinned);
    block->setStyle(style.get());
    line->insertWidget(-1, block, true, false);
    return block;
  }

  void place(const QRect& r)
  {
    line->invalidate();
    line->setGeometry(r);
  }

  int start(QWidget* w) const { return line->isHorizontal() ? w->geometry().left() : w->geometry().top(); }
  int length(QWidget* w) const { return line->isHorizontal() ? w->width() : w->height(); }

  std::unique_ptr<DockTest::MetricStyle> style;
  QPointer<QWidget> parent;
  TestLineLayout* line = nullptr;
};

TEST_F(LineDockLayoutTest, OneItemTakesTheSpareLength)
{
  struct Row
  {
    const char* name;
    int area;
    bool lastFixed;
    // Expected lengths of the three items.
    int a, b, c;
  };
  // Line 400 long; hints 100, gaps 5 when resizable.
  const Row rows[] = {
      {"vertical: last stretches", DockLeft, false, 100, 100, 190},
      {"vertical: last flexible one stretches", DockLeft, true, 100, 190, 100},
      {"horizontal: only the last", DockTop, false, 100, 100, 190},
      {"horizontal: a fixed last takes nothing", DockTop, true, 100, 100, 100},
  };
  for (const Row& row : rows) {
    makeLine(row.area);
    Block* a = add(100, 50, 300);
    Block* b = add(100, 50, 300);
    Block* c = row.lastFixed ? add(100, 100, 100) : add(100, 50, 300);
    const QRect r = row.area == DockTop ? QRect(0, 0, 400, 40) : QRect(0, 0, 40, 400);
    place(r);
    EXPECT_EQ(length(a), row.a) << row.name;
    EXPECT_EQ(length(b), row.b) << row.name;
    EXPECT_EQ(length(c), row.c) << row.name;
    EXPECT_EQ(start(b), row.a + kSplitter) << row.name;
    EXPECT_EQ(start(c), row.a + row.b + 2 * kSplitter) << row.name;
    ASSERT_TRUE(line->handleRects().contains(0)) << row.name;
    const QRect handle = line->handleRects().value(0);
    EXPECT_EQ(line->isHorizontal() ? handle.left() : handle.top(), row.a) << row.name;
    EXPECT_EQ(line->isHorizontal() ? handle.width() : handle.height(), kSplitter) << row.name;
    EXPECT_TRUE(line->handleRects().contains(1)) << row.name;
    // The last item's handle lies past the line's end, cut away.
    EXPECT_FALSE(line->handleRects().contains(2)) << row.name;
    EXPECT_TRUE(line->lineScrollBar()->isHidden()) << row.name;
    delete parent;
  }
}

TEST_F(LineDockLayoutTest, SizesFollowTheItems)
{
  makeLine(DockLeft);
  add(100, 50, 300);
  add(120, 60, 100000);
  // Along: sums with one gap; across: 40 wide blocks, 10 to 500.
  EXPECT_EQ(line->minimumSize(), QSize(10, 50 + 60 + kSplitter));
  EXPECT_EQ(line->sizeHint(), QSize(40, 100 + 120 + kSplitter));
  EXPECT_EQ(line->maximumSize(), QSize(500, 300 + 100000 + kSplitter));
  // Laid out as a row: widths become the along sum of the minimum widths.
  EXPECT_EQ(line->minimumSizeFor(Qt::Horizontal), QSize(10 + 10 + kSplitter, 60));

  // A side's thickness limits apply to a line of groups.
  auto data = std::make_shared<DockSideData>();
  data->maxThickness = 30;
  data->minThickness = 20;
  line->setSideData(data);
  EXPECT_EQ(line->sizeHint().width(), 30);
  EXPECT_EQ(line->minimumSize().width(), 20);
  EXPECT_EQ(line->maximumSize().width(), 30);
}

TEST_F(LineDockLayoutTest, EmptyLineHidesItsDock)
{
  makeLine(DockLeft);
  Block* a = add(100, 50, 300);
  DockTest::showAt(parent, QRect(100, 100, 40, 400));
  a->hide();
  place(QRect(0, 0, 40, 400));
  EXPECT_FALSE(parent->isVisible());
  EXPECT_TRUE(line->handleRects().isEmpty());
}

TEST_F(LineDockLayoutTest, InsertBeyondTheEndAppendsAndTheLastTakeDeletesTheDock)
{
  makeLine(DockLeft);
  Block* a = add(100, 50, 300);
  auto* b = new Block(100, 50, 300, false);
  line->insertWidget(7, b, true, false);
  auto* c = new Block(100, 50, 300, false);
  line->insertWidget(0, c, true, false);
  EXPECT_EQ(line->indexOf(c), 0);
  EXPECT_EQ(line->indexOf(a), 1);
  EXPECT_EQ(line->indexOf(b), 2);
  EXPECT_EQ(line->takeAt(3), nullptr);
  EXPECT_EQ(line->takeAt(-1), nullptr);
  for (QWidget* w : {static_cast<QWidget*>(c), static_cast<QWidget*>(a), static_cast<QWidget*>(b)}) {
    delete line->takeAt(0);
    EXPECT_EQ(w->parent(), nullptr);
    delete w;
  }
  ASSERT_TRUE(parent);
  EXPECT_TRUE(DockTest::waitFor([&] { return parent.isNull(); }));
}

TEST_F(LineDockLayoutTest, PinnedEndsStayWhileTheMiddleScrolls)
{
  makeLine(DockLeft);
  Block* top = add(30, 30, 30, true);
  Block* g1 = add(100, 100, 100);
  Block* g2 = add(100, 100, 100);
  Block* g3 = add(100, 100, 100);
  Block* bottom = add(30, 30, 30, true);
  // 30 + 2 + 300 + 2 + 30 = 364 with spacing 5 between fixed items:
  // 30+5, 100+5, 100+5, 100+5, 30 plus two separators.
  const int total = 35 + 105 + 105 + 105 + 30 + 2 * kSeparator;
  const QRect r(0, 0, 40, 250);
  DockTest::showAt(parent, QRect(100, 100, 40, 250));
  place(r);
  const int overflow = total - 250;
  EXPECT_EQ(line->overflowLength(), overflow);
  QScrollBar* bar = line->lineScrollBar();
  ASSERT_FALSE(bar->isHidden());
  EXPECT_EQ(bar->minimum(), 0);
  EXPECT_EQ(bar->maximum(), overflow);

  EXPECT_EQ(top->geometry().top(), 0);
  EXPECT_EQ(line->separatorRect1(), QRect(0, 35, 40, kSeparator));
  EXPECT_EQ(g1->geometry().top(), 35 + kSeparator);
  EXPECT_EQ(bottom->geometry().bottom(), 249);
  EXPECT_EQ(line->separatorRect2().top(), bottom->geometry().top() - kSeparator);
  EXPECT_EQ(line->separatorRect2().height(), kSeparator);

  // Scrolling moves only the middle.
  const QRect topBefore = top->geometry(), bottomBefore = bottom->geometry();
  const int g2Before = g2->geometry().top();
  bar->setValue(40);
  line->setGeometry(r);
  EXPECT_EQ(line->scrolledBy(), -40);
  EXPECT_EQ(g2->geometry().top(), g2Before - 40);
  EXPECT_EQ(g1->geometry().top(), 35 + kSeparator - 40);
  EXPECT_EQ(top->geometry(), topBefore);
  EXPECT_EQ(bottom->geometry(), bottomBefore);
  // The part scrolled out of the viewport is masked away.
  EXPECT_FALSE(g1->mask().isEmpty());
  EXPECT_LT(g1->mask().boundingRect().height(), 100);
  Q_UNUSED(g3);
}

TEST_F(LineDockLayoutTest, TrailingPinnedItemsFollowShortContent)
{
  makeLine(DockTop);
  Block* g = add(100, 100, 100);
  Block* palette = add(30, 30, 30, true);
  place(QRect(0, 0, 400, 40));
  EXPECT_EQ(g->geometry().left(), 0);
  EXPECT_EQ(palette->geometry().left(), 100 + 5 + kSeparator);
  EXPECT_TRUE(line->lineScrollBar()->isHidden());
}

TEST_F(LineDockLayoutTest, TrailingPinnedItemStaysAtTheEndPastAnItemLongerThanTheView)
{
  // A panel taller than the whole line scrolls between the ends; the pinned
  // one after it keeps its place at the foot, where its header shows.
  makeLine(DockLeft);
  Block* g1 = add(100, 100, 100);
  Block* tall = add(500, 500, 500);
  Block* bottom = add(30, 30, 30, true);
  DockTest::showAt(parent, QRect(100, 100, 40, 250));
  place(QRect(0, 0, 40, 250));
  ASSERT_FALSE(line->lineScrollBar()->isHidden());
  EXPECT_EQ(bottom->geometry().bottom(), 249);
  EXPECT_EQ(line->separatorRect2().top(), bottom->geometry().top() - kSeparator);
  const QRect bottomBefore = bottom->geometry();
  const int tallBefore = tall->geometry().top();
  line->lineScrollBar()->setValue(line->lineScrollBar()->maximum());
  line->setGeometry(QRect(0, 0, 40, 250));
  EXPECT_EQ(bottom->geometry(), bottomBefore);
  EXPECT_LT(tall->geometry().top(), tallBefore);
  // Scrolled to the end, the tall panel's foot meets the pinned one.
  EXPECT_EQ(tall->geometry().bottom() + 1 + 5 + kSeparator, bottom->geometry().top());
  Q_UNUSED(g1);
}

TEST_F(LineDockLayoutTest, PinnedItemBetweenScrollingOnesScrollsWithThem)
{
  makeLine(DockLeft);
  Block* g1 = add(100, 100, 100);
  Block* middle = add(30, 30, 30, true);
  Block* g2 = add(100, 100, 100);
  place(QRect(0, 0, 40, 400));
  EXPECT_EQ(g1->geometry().top(), 0);
  EXPECT_EQ(middle->geometry().top(), 105);
  EXPECT_EQ(g2->geometry().top(), 140);
  EXPECT_TRUE(line->separatorRect1().isNull());
  EXPECT_TRUE(line->separatorRect2().isNull());
}

TEST_F(LineDockLayoutTest, FloatingDockNeverScrollsAndAsksToRefit)
{
  auto* dock = new FloatingDock(nullptr);
  parent = dock;
  dock->setStyle(style.get());
  LineDockLayout* floatingLine = dock->lineLayout();
  for (int n = 0; n < 2; ++n) {
    // Plain widgets: their size is their preferred length.
    auto* block = new Block(100, 100, 100, false);
    block->setProperty("kind", 0);
    block->resize(block->hintSize);
    floatingLine->insertWidget(-1, block, true, false);
  }
  QSignalSpy refit(floatingLine, SIGNAL(FloatingDockAdjustSize()));
  floatingLine->invalidate();
  floatingLine->setGeometry(QRect(0, 0, 40, 150));
  EXPECT_TRUE(floatingLine->lineScrollBar()->isHidden());
  EXPECT_GT(floatingLine->overflowLength(), 0);
  EXPECT_EQ(refit.count(), 1);
}

// Calls invalidate() on its layout whenever it is resized, as Qt does when
// children change during a pass.
class Invalidating : public Block
{
public:
  using Block::Block;
  QLayout* layoutToPoke = nullptr;

protected:
  void resizeEvent(QResizeEvent*) override
  {
    if (layoutToPoke)
      layoutToPoke->invalidate();
  }
};

TEST_F(LineDockLayoutTest, InvalidateDuringAPassIsIgnored)
{
  makeLine(DockLeft);
  auto* block = new Invalidating(100, 50, 300, false);
  block->layoutToPoke = line;
  line->insertWidget(-1, block, true, false);
  add(100, 50, 300);
  DockTest::showAt(parent, QRect(100, 100, 40, 400));
  place(QRect(0, 0, 40, 400));
  EXPECT_FALSE(line->handleRects().isEmpty()) << "the pass's handles survive";
}

class LineSplitterTest : public LineDockLayoutTest
{
protected:
  // A shown column of three widgets of 100 (50 to 300) in 40 x 400; plain
  // widgets keep the length they were given.
  void column()
  {
    makeLine(DockLeft);
    for (Block** block : {&a, &b, &c}) {
      *block = new Block(100, 50, 300, false);
      (*block)->setProperty("kind", 0);
      (*block)->resize((*block)->hintSize);
      line->insertWidget(-1, *block, true, false);
    }
    DockTest::showAt(parent, QRect(300, 100, 40, 400));
    place(QRect(0, 0, 40, 400));
  }

  QPoint global(int x, int y) const { return parent->mapToGlobal(QPoint(x, y)); }

  Block *a = nullptr, *b = nullptr, *c = nullptr;
};

TEST_F(LineSplitterTest, SmallMovementsAddUpAndTheFollowingItemsGive)
{
  column();
  // a's handle is rows 100..104.
  ASSERT_TRUE(line->pressSplitter(global(20, 102)));
  EXPECT_EQ(line->draggedIndex(), 0);
  EXPECT_FALSE(line->dragSplitter(global(20, 99)));
  EXPECT_EQ(a->height(), 100);
  EXPECT_TRUE(line->dragSplitter(global(20, 92)));
  EXPECT_EQ(a->height(), 90);
  place(QRect(0, 0, 40, 400));
  EXPECT_EQ(a->height(), 90);
  EXPECT_EQ(b->height(), 100);
  EXPECT_EQ(b->geometry().top(), 95);
  EXPECT_EQ(c->height(), 200) << "the items after the handle take the change";
  line->releaseSplitter();
  EXPECT_FALSE(line->isSplitterDrag());
  EXPECT_EQ(line->draggedIndex(), -1);
  EXPECT_EQ(a->height(), 90);
  EXPECT_EQ(c->geometry().bottom(), 399);
}

TEST_F(LineSplitterTest, DragStopsAtTheLimitAndPullsThePointerBack)
{
  column();
  ASSERT_TRUE(line->pressSplitter(global(20, 102)));
  QCursor::setPos(global(20, 350));
  EXPECT_TRUE(line->dragSplitter(global(20, 350)));
  EXPECT_EQ(a->height(), 300);
  EXPECT_EQ(QCursor::pos(), global(20, 102 + 200));
  line->releaseSplitter();
}

TEST_F(LineSplitterTest, SplitCursorOverHandlesOnly)
{
  column();
  // The split cursor is an image cursor.
  EXPECT_FALSE(line->updateSplitCursor(global(20, 50)));
  EXPECT_NE(parent->cursor().shape(), Qt::BitmapCursor);
  EXPECT_TRUE(line->updateSplitCursor(global(20, 101)));
  EXPECT_EQ(parent->cursor().shape(), Qt::BitmapCursor);
  EXPECT_FALSE(line->updateSplitCursor(global(20, 103))) << "already shown";
  EXPECT_FALSE(line->updateSplitCursor(global(20, 150)));
  EXPECT_NE(parent->cursor().shape(), Qt::BitmapCursor);
}

TEST_F(LineSplitterTest, HandlesWidenByTheInterfaceScale)
{
  style->metrics[QStyle::PM_SplitterWidth] = 1;
  struct Row
  {
    const char* name;
    int area;
    int dx, dy;
    bool hit;
  };
  // Handle after the first item at along 100 (1 pixel); scale 2.
  const Row rows[] = {
      {"row: 2 left", DockTop, -2, 0, true},  {"row: 2 right", DockTop, 2, 0, true},
      {"row: 3 right", DockTop, 3, 0, false}, {"column: 2 above", DockLeft, 0, -2, true},
      {"column: 1 below", DockLeft, 0, 1, false},
  };
  {
    Orbel::Style::Testing::setScreenSizeOverride(QSize(1920, 1080));
    Orbel::Style::setScale(new Orbel::Style::OrbelStyle, 2.0);
    Orbel::Style::Testing::setScreenSizeOverride(QSize());
  }
  ASSERT_EQ(Orbel::Style::scale(), 2.0);
  for (const Row& row : rows) {
    makeLine(row.area);
    add(100, 50, 300);
    add(100, 50, 300);
    const bool horizontal = line->isHorizontal();
    DockTest::showAt(parent, horizontal ? QRect(100, 100, 400, 40) : QRect(100, 100, 40, 400));
    place(horizontal ? QRect(0, 0, 400, 40) : QRect(0, 0, 40, 400));
    const QPoint onHandle = horizontal ? QPoint(100, 20) : QPoint(20, 100);
    EXPECT_EQ(line->hitSplitter(parent->mapToGlobal(onHandle + QPoint(row.dx, row.dy))), row.hit) << row.name;
    delete parent;
  }
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

TEST_F(LineSplitterTest, ShowingAWidgetScrollsJustEnough)
{
  makeLine(DockLeft);
  Block* g1 = add(100, 100, 100);
  Block* g2 = add(100, 100, 100);
  Block* g3 = add(300, 300, 300);
  DockTest::showAt(parent, QRect(300, 100, 40, 150));
  place(QRect(0, 0, 40, 150));
  QScrollBar* bar = line->lineScrollBar();
  ASSERT_FALSE(bar->isHidden());
  const int page = bar->pageStep();

  // g2 starts at 105 and ends at 205: scroll until its end shows.
  emit line->scrollToWidget(g2);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), 205 - page);

  // Longer than the page: its start.
  place(QRect(0, 0, 40, 150));
  emit line->scrollToWidget(g3);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), 210);

  // Above the page: its start.
  place(QRect(0, 0, 40, 150));
  emit line->scrollToWidget(g1);
  QCoreApplication::processEvents();
  EXPECT_EQ(bar->value(), 0);
}

} // namespace

}  // namespace file_LineDockLayoutTest
