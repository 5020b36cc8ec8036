// The rulers' origin: dragged from the corner widget through the set-origin
// tool (rounded, Control's grid of 10, a release outside the view) and put
// back by a double click.

#include "ViewTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "dataview/Ruler.h"
#include "dataview/SetOriginTool.h"
#include "dataview/ViewOverlays.h"
#include "gpu/DecoShapes.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <gtest/gtest.h>

#include <QMouseEvent>

#include <cmath>
#include <memory>

namespace file_SetOriginToolTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

class SetOrigin : public testing::Test
{
protected:
  void SetUp() override
  {
    DataViewTest::showWindowOnImage(window, image, QSize(40, 30), true);
    window->SetImageZoom(5.0);
    // Nothing to snap to.
    overlays().SetSnapMask(0);
  }
  void TearDown() override
  {
    window->MasterViewport()->DisconnectDataSource(image.get());
    window.reset();
  }
  ViewOverlays& overlays() { return *window->Overlays(); }
  CornerWidget* corner() { return overlays().Corner(); }
  // The view position of an image point, which must be a whole pixel.
  QPoint viewAt(double x, double y)
  {
    const DPoint v = window->ImageToView(DPoint{x, y});
    EXPECT_NEAR(v.x, std::round(v.x), 1e-9);
    EXPECT_NEAR(v.y, std::round(v.y), 1e-9);
    return QPoint(int(std::round(v.x)), int(std::round(v.y)));
  }
  void send(QEvent::Type type, const QPoint& global, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
  {
    QMouseEvent e(type, corner()->mapFromGlobal(global), global, Qt::LeftButton, buttons, modifiers);
    QCoreApplication::sendEvent(corner(), &e);
  }
  // Press on the corner, move to the view point and release there.
  void drag(const QPoint& viewPos, Qt::KeyboardModifiers modifiers)
  {
    const QPoint start = corner()->mapToGlobal(QPoint(3, 3));
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, modifiers);
    const QPoint global = window->ViewWidget()->mapToGlobal(viewPos);
    send(QEvent::MouseMove, global, Qt::LeftButton, modifiers);
    send(QEvent::MouseButtonRelease, global, Qt::NoButton, modifiers);
  }
  static const GPU::cShapeLine& line(SetOriginTool* tool, int id)
  {
    return static_cast<const GPU::cShapeLine&>(*tool->Crosshair().Shapes()[id - 1]);
  }

  std::unique_ptr<ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
};

TEST_F(SetOrigin, ToolAnswersAndCrosshairAtConstruction)
{
  SetOriginTool* tool = corner()->Tool();
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->SnapMask(), 0x8F);
  EXPECT_EQ(tool->ViewportMask(), 3);
  EXPECT_EQ(tool->CrosshairView(), 2);
  EXPECT_FALSE(tool->Crosshair().IsVisible());
  EXPECT_EQ(tool->Crosshair().Priority(), 4);
  ASSERT_EQ(tool->Crosshair().Shapes().size(), 2u);
}

TEST_F(SetOrigin, DragFromTheCornerFollowsThePointerAndSetsTheOrigin)
{
  SetOriginTool* tool = corner()->Tool();
  const QPoint start = corner()->mapToGlobal(QPoint(3, 3));
  send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::NoModifier);
  EXPECT_TRUE(corner()->Dragging());
  EXPECT_EQ(window->TemporaryTool(), tool);
  EXPECT_TRUE(window->IsTemporaryToolActive());
  EXPECT_TRUE(tool->Dragging());
  EXPECT_TRUE(tool->Crosshair().IsVisible());
  EXPECT_EQ(tool->CrosshairView(), 0);

  const QPoint v = viewAt(12.4, -0.6);
  send(QEvent::MouseMove, window->ViewWidget()->mapToGlobal(v), Qt::LeftButton, Qt::NoModifier);
  const ISize size = window->MasterViewport()->ViewportSize();
  EXPECT_DOUBLE_EQ(line(tool, 1).x1, v.x());
  EXPECT_DOUBLE_EQ(line(tool, 1).y2, size.height);
  EXPECT_DOUBLE_EQ(line(tool, 2).y1, v.y());
  EXPECT_DOUBLE_EQ(line(tool, 2).x2, size.width);
  EXPECT_EQ(tool->LastPos(), v);

  const int rulerRepaints = overlays().HorizontalRuler()->Repaints();
  const int grid = overlays().GridUpdates(0);
  send(QEvent::MouseButtonRelease, window->ViewWidget()->mapToGlobal(v), Qt::NoButton, Qt::NoModifier);
  EXPECT_EQ(overlays().Origin(), QPoint(12, 0));
  EXPECT_EQ(overlays().HorizontalRuler()->Repaints(), rulerRepaints + 1);
  EXPECT_TRUE(overlays().VerticalRuler()->IsPictureDirty());
  EXPECT_EQ(overlays().GridUpdates(0), grid + 1);
  EXPECT_FALSE(corner()->Dragging());
  EXPECT_FALSE(tool->Dragging());
  EXPECT_FALSE(window->IsTemporaryToolActive());
  EXPECT_EQ(tool->CrosshairView(), 2);
  EXPECT_DOUBLE_EQ(line(tool, 1).x1, 0);
  EXPECT_DOUBLE_EQ(line(tool, 2).y1, 0);
}

TEST_F(SetOrigin, ReleasePositionRulesTheNewOrigin)
{
  struct Row
  {
    const char* name;
    double x, y;
    Qt::KeyboardModifiers modifiers;
    QPoint origin;
  };
  const Row rows[] = {
    {"rounded half up", 7.6, 3.4, Qt::NoModifier, {8, 3}},
    {"Control: multiples of 10 toward zero", 27.0, 23.8, Qt::ControlModifier, {20, 20}},
    {"Control below 10", 9.8, 19.8, Qt::ControlModifier, {0, 10}},
  };
  for (const Row& row : rows) {
    overlays().SetOrigin(QPoint(1, 1));
    drag(viewAt(row.x, row.y), row.modifiers);
    EXPECT_EQ(overlays().Origin(), row.origin) << row.name;
    EXPECT_FALSE(window->IsTemporaryToolActive()) << row.name;
  }
}

TEST_F(SetOrigin, ReleaseOutsideTheViewKeepsTheOriginButEndsTheDrag)
{
  overlays().SetOrigin(QPoint(4, 5));
  const int repaints = overlays().HorizontalRuler()->Repaints();
  const ISize size = window->MasterViewport()->ViewportSize();
  drag(QPoint(size.width + 5, 10), Qt::NoModifier);
  EXPECT_EQ(overlays().Origin(), QPoint(4, 5));
  EXPECT_EQ(overlays().HorizontalRuler()->Repaints(), repaints);
  EXPECT_FALSE(window->IsTemporaryToolActive());
  EXPECT_DOUBLE_EQ(line(corner()->Tool(), 1).x1, 0);
  // The same origin again repaints nothing either.
  drag(viewAt(4, 5), Qt::NoModifier);
  EXPECT_EQ(overlays().HorizontalRuler()->Repaints(), repaints);
}

// Snapping pulls the crosshair onto the image's left edge; Alt pressed
// during the drag lets it go at once, Shift hides the indicator.
TEST_F(SetOrigin, ModifierKeysDuringTheDragUpdateTheCrosshair)
{
  overlays().SetSnapMask(0xFF);
  SetOriginTool* tool = corner()->Tool();
  send(QEvent::MouseButtonPress, corner()->mapToGlobal(QPoint(3, 3)), Qt::LeftButton, Qt::NoModifier);
  const QPoint nearEdge = viewAt(0.6, 15);
  const QPoint edge = viewAt(0, 15);
  send(QEvent::MouseMove, window->ViewWidget()->mapToGlobal(nearEdge), Qt::LeftButton, Qt::NoModifier);
  EXPECT_DOUBLE_EQ(line(tool, 1).x1, edge.x());
  EXPECT_TRUE(overlays().SnapIndicator().IsVisible());

  quint8 handled = 0;
  tool->KeyPress(Qt::Key_Alt, Qt::AltModifier, false, &handled, 0);
  EXPECT_EQ(handled, 1);
  EXPECT_DOUBLE_EQ(line(tool, 1).x1, nearEdge.x());
  handled = 0;
  tool->KeyRelease(Qt::Key_Alt, Qt::NoModifier, false, &handled, 0);
  EXPECT_DOUBLE_EQ(line(tool, 1).x1, edge.x());
  tool->KeyPress(Qt::Key_Shift, Qt::ShiftModifier | Qt::AltModifier, false, &handled, 0);
  EXPECT_FALSE(overlays().SnapIndicator().IsVisible());

  send(QEvent::MouseButtonRelease, window->ViewWidget()->mapToGlobal(nearEdge), Qt::NoButton, Qt::NoModifier);
  EXPECT_EQ(overlays().Origin(), QPoint(0, 15));
  EXPECT_FALSE(overlays().SnapIndicator().IsVisible());
  // Keys after the drag are not the tool's.
  handled = 0;
  tool->KeyPress(Qt::Key_Alt, Qt::AltModifier, false, &handled, 0);
  EXPECT_EQ(handled, 0);
}

TEST_F(SetOrigin, DoubleClickPutsTheOriginBackOnce)
{
  overlays().SetOrigin(QPoint(30, 12));
  const int h = overlays().HorizontalRuler()->Repaints();
  const int c = corner()->Repaints();
  const int grid = overlays().GridUpdates(0);
  QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(3, 3), corner()->mapToGlobal(QPoint(3, 3)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(corner(), &dbl);
  EXPECT_EQ(overlays().Origin(), QPoint(0, 0));
  EXPECT_EQ(overlays().HorizontalRuler()->Repaints(), h + 1);
  EXPECT_EQ(corner()->Repaints(), c + 1);
  EXPECT_EQ(overlays().GridUpdates(0), grid + 1);
  QCoreApplication::sendEvent(corner(), &dbl);
  EXPECT_EQ(overlays().HorizontalRuler()->Repaints(), h + 1);
  EXPECT_EQ(corner()->Repaints(), c + 1);
}

} // namespace

}  // namespace file_SetOriginToolTest
