// The image window's layout: placement of the view, scroll bars and joint
// per window size in the classic and the modern frame, its minimum size,
// invalid geometries, split parts with the divider line, divider drags and
// the divider's colours.

#include "dataview/ImageWindow.h"
#include "dataview/ImageWindowLayout.h"
#include "dataview/MultiViewport.h"
#include "dataview/Ruler.h"
#include "dataview/ViewOverlays.h"
#include "gpu/DecoShapes.h"
#include "gpu/Decoration.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gui/OrbelStyledPushBTab.h"
#include "style/ModernStyle.h"
#include "style/StyleScale.h"

#include "ViewTestSupport.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QImage>
#include <QScrollBar>
#include <QStyleFactory>

namespace file_ImageWindowLayoutTest {

using namespace Orbel;
using DataView::ImageWindow;
using DataView::ImageWindowLayout;

namespace {

struct FrameRow
{
  const char* name;
  bool modern;
  QRect rect;
};

void PrintTo(const FrameRow& row, std::ostream* os)
{
  *os << row.name;
}

class LayoutFrameTest : public testing::TestWithParam<FrameRow>
{
protected:
  void SetUp() override
  {
    DataViewTest::ensureApplication();
    if (GetParam().modern)
      Style::setScale(new Style::ModernStyle, 1.0);
  }
  void TearDown() override
  {
    if (GetParam().modern)
      Style::setScale(QStyleFactory::create("Fusion"), 1.0);
  }
};

TEST_P(LayoutFrameTest, PlacesViewScrollBarsAndJoint)
{
  const FrameRow& row = GetParam();
  ASSERT_EQ(Style::isModernStyle(), row.modern);
  ImageWindow window;
  ImageWindowLayout* layout = window.Layout();
  layout->setGeometry(row.rect);
  const QRect gl = window.ViewWidget()->geometry();
  const QRect vs = layout->VertScroll()->geometry();
  const QRect hs = layout->HorzScroll()->geometry();
  const QRect joint = layout->Joint()->geometry();
  const int vw = layout->VertScroll()->sizeHint().width();
  const int hh = layout->HorzScroll()->sizeHint().height();
  const QRect& r = row.rect;

  EXPECT_EQ(gl.topLeft(), r.topLeft() + QPoint(1, 1));
  // One free column and one free row between the view and the bars.
  EXPECT_EQ(vs.left(), gl.right() + 2);
  EXPECT_EQ(hs.top(), gl.bottom() + 2);
  EXPECT_EQ(vs.width(), vw);
  EXPECT_EQ(hs.height(), hh);
  EXPECT_EQ(joint.topLeft(), QPoint(vs.left(), hs.top()));
  EXPECT_EQ(hs.right(), vs.left() - 1 + (row.modern ? 1 : 0));
  if (row.modern) {
    // Only the left edge is inset; the bars reach past the top and right.
    EXPECT_EQ(hs.left(), r.left());
    EXPECT_EQ(vs.top(), r.top() - 1);
    EXPECT_EQ(vs.right(), r.right());
    EXPECT_EQ(hs.bottom(), r.bottom());
    EXPECT_EQ(vs.bottom(), hs.top());
    EXPECT_EQ(joint.right(), r.right() + 1);
  } else {
    EXPECT_EQ(hs.left(), r.left() + 1);
    EXPECT_EQ(vs.top(), r.top() + 1);
    EXPECT_EQ(vs.right(), r.right() - 1);
    EXPECT_EQ(hs.bottom(), r.bottom() - 1);
    EXPECT_EQ(vs.bottom(), hs.top() - 1);
    EXPECT_EQ(joint.right(), r.right() - 1);
  }
  EXPECT_EQ(joint.bottom(), hs.bottom());
  EXPECT_EQ(window.MasterViewport()->ViewportRect(), QRect(0, 0, gl.width(), gl.height()));
}

std::string frameName(const testing::TestParamInfo<FrameRow>& info)
{
  static const char* const names[] = {"Classic", "ClassicOffset", "Modern", "ModernOffset"};
  return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Frames, LayoutFrameTest,
                         testing::Values(FrameRow{"classic 400x300", false, QRect(0, 0, 400, 300)},
                                         FrameRow{"classic offset 257x181", false, QRect(7, 5, 257, 181)},
                                         FrameRow{"modern 400x300", true, QRect(0, 0, 400, 300)},
                                         FrameRow{"modern offset 257x181", true, QRect(7, 5, 257, 181)}),
                         frameName);

class ImageWindowLayoutTest : public testing::Test
{
protected:
  void SetUp() override { DataViewTest::ensureApplication(); }
};

TEST_F(ImageWindowLayoutTest, PartsAndMinimumSize)
{
  ImageWindow window;
  ImageWindowLayout* layout = window.Layout();
  EXPECT_EQ(layout->Joint()->objectName(), QString("ScrollBarsJoint"));
  EXPECT_EQ(layout->InfoBarLayout()->objectName(), QString("InfoBarLayout"));
  EXPECT_EQ(layout->InfoBarLayout()->indexOf(layout->HorzScroll()), 0);
  EXPECT_TRUE(layout->TabButton(0)->isChecked());
  EXPECT_TRUE(layout->TabButton(0)->isHidden());
  EXPECT_EQ(layout->TabButton(0)->font().weight(), 75);
  const QSize bars(layout->VertScroll()->sizeHint().width(), layout->HorzScroll()->sizeHint().height());
  EXPECT_EQ(layout->minimumSize(), QSize(131, 131) + bars);
  window.Overlays()->SetRulersShown(true);
  EXPECT_EQ(layout->minimumSize(), QSize(131 + 13, 131 + 13) + bars);
}

TEST_F(ImageWindowLayoutTest, AnInvertedGeometryMovesNothing)
{
  ImageWindow window;
  ImageWindowLayout* layout = window.Layout();
  layout->setGeometry(QRect(0, 0, 300, 200));
  const QRect gl = window.ViewWidget()->geometry();
  const QRect vs = layout->VertScroll()->geometry();
  layout->setGeometry(QRect(QPoint(50, 0), QPoint(10, 100)));
  layout->setGeometry(QRect(QPoint(0, 50), QPoint(100, 10)));
  EXPECT_EQ(window.ViewWidget()->geometry(), gl);
  EXPECT_EQ(layout->VertScroll()->geometry(), vs);
  EXPECT_EQ(layout->geometry(), QRect(0, 0, 300, 200));
}

TEST_F(ImageWindowLayoutTest, ClassicRulersTakeTheTopLeftOfTheView)
{
  ImageWindow window;
  window.Overlays()->SetRulersShown(true);
  ImageWindowLayout* layout = window.Layout();
  layout->setGeometry(QRect(0, 0, 400, 300));
  const QRect gl = window.ViewWidget()->geometry();
  EXPECT_EQ(gl.topLeft(), QPoint(1 + 13, 1 + 13));
  EXPECT_EQ(layout->VertScroll()->geometry().left(), gl.right() + 2);
  EXPECT_EQ(window.Overlays()->Corner()->geometry(), QRect(1, 1, 12, 12));
}

// A window in split mode with a second viewport.
struct SplitWindow
{
  SplitWindow()
  {
    auto* second = new GPU::FastViewport();
    window.GetMultiViewport()->SetViewport(1, second);
    window.GetMultiViewport()->SetMode(2);
  }
  ImageWindow window;
};

const GPU::cShapeLine& dividerLine(ImageWindow& window)
{
  return static_cast<const GPU::cShapeLine&>(*window.GetMultiViewport()->DividerDecoration().Shapes().at(0));
}

TEST_F(ImageWindowLayoutTest, SplitPartsAroundTheDivider)
{
  struct Row
  {
    const char* name;
    int orientation;
    QRect first;   // viewport 1 for orientations 0 and 2, else viewport 0
    QRect divider;
    QRect second;
    double x1, y1, x2, y2;
  };
  // The view widget is 400 - 2 - vw - 1 wide; the rows use its size below.
  SplitWindow split;
  ImageWindow& window = split.window;
  ImageWindowLayout* layout = window.Layout();
  layout->setGeometry(QRect(0, 0, 400, 300));
  const int w = window.ViewWidget()->width();
  const int h = window.ViewWidget()->height();
  const int sx = int(std::round(0.3 * (w - 3)));
  const int sy = int(std::round(0.3 * (h - 3)));
  const int sx1 = int(std::round(0.7 * (w - 3)));
  window.GetMultiViewport()->StoreSplitFraction(0.7);

  const Row rows[] = {
    {"side by side, viewport 1 first", 0, QRect(0, 0, sx, h), QRect(sx, 0, 3, h), QRect(sx + 3, 0, w - sx - 3, h), 1,
     0, 1, double(h)},
    {"side by side, viewport 0 first", 1, QRect(0, 0, sx1, h), QRect(sx1, 0, 3, h), QRect(sx1 + 3, 0, w - sx1 - 3, h),
     1, 0, 1, double(h)},
    {"stacked, viewport 1 first", 2, QRect(0, 0, w, sy), QRect(0, sy, w, 3), QRect(0, sy + 3, w, h - sy - 3), 0, 1,
     double(w), 1},
  };
  for (const Row& row : rows) {
    layout->SetSplitOrientation(row.orientation);
    layout->setGeometry(QRect(0, 0, 400, 300));
    const bool v1First = row.orientation == 0 || row.orientation == 2;
    GPU::FastViewport* first = window.Viewport(v1First ? 1 : 0);
    GPU::FastViewport* second = window.Viewport(v1First ? 0 : 1);
    GPU::FastViewport* divider = window.GetMultiViewport()->DividerViewport();
    // A viewport answers its area at (0, 0); its corner shows in the mapping
    // of one global point, the first part's corner being the origin.
    const QPoint probe(1000, 1000);
    auto placed = [&](GPU::FastViewport* v) {
      return v->ViewportRect().translated(first->MapFromGlobal(probe) - v->MapFromGlobal(probe));
    };
    EXPECT_EQ(placed(first), row.first) << row.name;
    EXPECT_EQ(placed(second), row.second) << row.name;
    EXPECT_EQ(placed(divider), row.divider) << row.name;
    const GPU::cShapeLine& line = dividerLine(window);
    EXPECT_EQ(line.x1, row.x1) << row.name;
    EXPECT_EQ(line.y1, row.y1) << row.name;
    EXPECT_EQ(line.x2, row.x2) << row.name;
    EXPECT_EQ(line.y2, row.y2) << row.name;
  }
}

TEST_F(ImageWindowLayoutTest, DividerDragsStayWithinTheLimits)
{
  struct Row
  {
    const char* name;
    int orientation;
    int swapped;
    double start;
    QPoint to;
    double expected;
  };
  // View widget 200 x 100 (set directly); drags start at (100, 50).
  const Row rows[] = {
    {"right by 20 shrinks viewport 0", 0, 0, 0.5, QPoint(120, 50), 0.4},
    {"far right stops at 0.1", 0, 0, 0.5, QPoint(900, 50), 0.1},
    {"far left stops at 0.9", 0, 0, 0.5, QPoint(-900, 50), 0.9},
    {"viewport 0 first", 1, 0, 0.3, QPoint(120, 50), 0.8},
    {"swapped order starts from the fraction", 1, 1, 0.3, QPoint(120, 50), 0.4},
    {"stacked down by 10", 2, 0, 0.5, QPoint(100, 60), 0.4},
    {"stacked ignores x", 2, 0, 0.5, QPoint(500, 50), 0.5},
  };
  for (const Row& row : rows) {
    SplitWindow split;
    ImageWindowLayout* layout = split.window.Layout();
    split.window.ViewWidget()->setGeometry(0, 0, 200, 100);
    layout->SetSplitOrientation(row.orientation);
    split.window.GetMultiViewport()->SetSwapped(row.swapped);
    split.window.GetMultiViewport()->StoreSplitFraction(row.start);
    layout->BeginDividerDrag(QPoint(100, 50));
    EXPECT_TRUE(layout->IsDividerDragging());
    layout->EndDividerDrag(row.to);
    EXPECT_FALSE(layout->IsDividerDragging());
    EXPECT_NEAR(split.window.GetMultiViewport()->SplitFraction(), row.expected, 1e-9) << row.name;
  }
  SplitWindow split;
  split.window.Layout()->SetSplitFraction(0.5 + 1e-7);
  EXPECT_EQ(split.window.GetMultiViewport()->SplitFraction(), 0.5);
  split.window.Layout()->SetSplitFraction(0.95);
  EXPECT_EQ(split.window.GetMultiViewport()->SplitFraction(), 0.9);
}

TEST_F(ImageWindowLayoutTest, DividerTakesTheWindowBackground)
{
  ImageWindow window;
  QPalette p = window.palette();
  p.setColor(QPalette::Window, QColor(10, 20, 30));
  window.setPalette(p);
  window.Layout()->UpdateSplitterColor();
  EXPECT_EQ(window.GetMultiViewport()->DividerViewport()->BackgroundColor(), QColor(10, 20, 30));
}

TEST_F(ImageWindowLayoutTest, ClassicJointIsAFramedDiagonal)
{
  // Outside the window: its layout would place it again before rendering.
  QWidget holder;
  auto* joint = new DataView::ScrollBarsJoint(&holder);
  QPalette p = joint->palette();
  p.setColor(QPalette::Midlight, Qt::red);
  p.setColor(QPalette::Window, Qt::blue);
  joint->setPalette(p);
  joint->setGeometry(0, 0, 16, 16);
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  joint->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
  // The rectangle (0, 0)-(14, 14) strokes the joint's edges; the diagonal
  // ends at (14, 14).
  for (QPoint p : {QPoint(0, 0), QPoint(15, 0), QPoint(0, 15), QPoint(15, 15), QPoint(5, 5), QPoint(14, 14)})
    EXPECT_EQ(image.pixelColor(p), QColor(Qt::red)) << p.x() << "," << p.y();
  for (QPoint p : {QPoint(10, 4), QPoint(4, 10), QPoint(14, 13)})
    EXPECT_EQ(image.pixelColor(p), QColor(Qt::blue)) << p.x() << "," << p.y();
}

} // namespace

}  // namespace file_ImageWindowLayoutTest
