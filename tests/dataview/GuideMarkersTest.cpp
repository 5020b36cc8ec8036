// What the guide tool shows before anything is pressed: its markers (built
// once, placed on the hovered guide, hidden with it), the cursor of each
// grab and copy state, and nothing of this in document mode.

#include "ViewTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/GuideTool.h"
#include "dataview/ImageWindow.h"
#include "dataview/ViewOverlays.h"
#include "gpu/DecoShapes.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "style/StyleIcons.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMetaObject>

#include <cmath>
#include <memory>

namespace file_GuideMarkersTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

class Tool : public GuideTool
{
public:
  explicit Tool(bool documentMode) : GuideTool(documentMode) {}
  void CommitGuides(const QString&) override {}
};

QImage imageOf(const QCursor& c)
{
  return c.pixmap().toImage();
}

class GuideMarkers : public testing::Test
{
protected:
  void SetUp() override
  {
    DataViewTest::showWindowOnImage(window, image, QSize(400, 300));
    window->SetImageZoom(2.0);
    window->SetImagePivot(DPoint{100, 80});
    window->Overlays()->SetGuidesShown(true);
  }
  void TearDown() override
  {
    window->SetTool(nullptr);
    tool.reset();
    window->MasterViewport()->DisconnectDataSource(image.get());
    window.reset();
  }
  Tool& make(bool documentMode)
  {
    tool = std::make_unique<Tool>(documentMode);
    return *tool;
  }
  QPoint at(double x, double y)
  {
    const DPoint v = window->ImageToView(DPoint{x, y});
    return QPoint(int(std::lround(v.x)), int(std::lround(v.y)));
  }
  QImage viewCursor() { return imageOf(window->MasterViewport()->Widget()->cursor()); }

  std::unique_ptr<ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
  std::unique_ptr<Tool> tool;
};

TEST_F(GuideMarkers, MarkersAreBuiltAroundTheirOriginAtTheScale)
{
  Tool& t = make(false);
  ASSERT_EQ(t.Scale(), 1.0);
  for (GPU::Decoration* d : {&t.AnchorMarker(), &t.HandleMarker1(), &t.HandleMarker2()}) {
    EXPECT_FALSE(d->IsVisible());
    EXPECT_EQ(d->Priority(), 4);
    ASSERT_EQ(d->Shapes().size(), 3u);
    EXPECT_EQ(d->Shapes()[0]->Kind(), GPU::cDecoShape::Dots);
    EXPECT_EQ(d->Shapes()[0]->kind, 9) << "contrast pen";
    const auto& pie = static_cast<const GPU::cShapePie&>(*d->Shapes()[1]);
    EXPECT_EQ(pie.radius, 3.5);
    EXPECT_FALSE(pie.filled);
    const auto& cross = static_cast<const GPU::cShapeLines&>(*d->Shapes()[2]);
    ASSERT_EQ(cross.points.size(), 8u);
    EXPECT_EQ(cross.points[0].x, -4.5);
    EXPECT_EQ(cross.points[1].x, -7.5);
    EXPECT_EQ(cross.points[3].x, 6.5);
  }
  for (GPU::Decoration* d : {&t.EndMarker1(), &t.EndMarker2()}) {
    ASSERT_EQ(d->Shapes().size(), 2u);
    const auto& fill = static_cast<const GPU::cShapeArea&>(*d->Shapes()[0]);
    const auto& frame = static_cast<const GPU::cShapeArea&>(*d->Shapes()[1]);
    EXPECT_TRUE(fill.filled);
    EXPECT_EQ(fill.colour, QColor(Qt::white));
    // Areas hold their inclusive pixels: the right edge lies one further.
    EXPECT_EQ(fill.left, -3.5);
    EXPECT_EQ(fill.right, 3.5);
    EXPECT_FALSE(frame.filled);
    EXPECT_EQ(frame.colour, QColor(Qt::black));
    EXPECT_EQ(frame.left, -4.5);
    EXPECT_EQ(frame.right, 4.5);
  }
  // The same scale again reloads the cursors but keeps the markers.
  const GPU::cDecoShape* before = t.AnchorMarker().Shapes()[0].get();
  ASSERT_TRUE(QMetaObject::invokeMethod(&t, "Rescale"));
  EXPECT_EQ(t.AnchorMarker().Shapes()[0].get(), before);
}

TEST_F(GuideMarkers, DocumentModeBuildsNoMarkersAndSetsNoCursor)
{
  Tool& t = make(true);
  EXPECT_TRUE(t.AnchorMarker().Shapes().empty());
  EXPECT_TRUE(t.EndMarker1().Shapes().empty());
  Guide g{10, 10, 90};
  EXPECT_EQ(t.CursorFor(GuideTool::GrabLine, g, false)->shape(), Qt::ArrowCursor);
  EXPECT_EQ(t.HoverKind(), GuideTool::GrabNew);
}

TEST_F(GuideMarkers, MarkersFollowTheHoveredGuideInsideItsVisiblePart)
{
  Tool& t = make(false);
  window->SetTool(&t);
  window->Overlays()->SetGuides({Guide{100, 80, 90}});
  const Guide& g = window->Overlays()->Guides()[0];
  t.Hover(at(100, 60), Qt::NoModifier);
  ASSERT_EQ(t.Hovered(), 0);
  for (GPU::Decoration* d :
       {&t.AnchorMarker(), &t.HandleMarker1(), &t.HandleMarker2(), &t.EndMarker1(), &t.EndMarker2()})
    EXPECT_TRUE(d->IsVisible());
  const DPoint pivot = window->ImageToView(DPoint{100, 80});
  EXPECT_NEAR(t.AnchorMarker().Transform().m31, pivot.x, 1e-9);
  EXPECT_NEAR(t.AnchorMarker().Transform().m32, pivot.y, 1e-9);
  // The end squares sit 4.5 screen pixels inside the segment's ends.
  const DPoint start = window->ImageToView(DPoint{g.sx0, g.sy0});
  const DPoint end = window->ImageToView(DPoint{g.sx1, g.sy1});
  EXPECT_NEAR(t.EndMarker1().Transform().m32, start.y + 4.5, 1e-9);
  EXPECT_NEAR(t.EndMarker2().Transform().m32, end.y - 4.5, 1e-9);
  // The handles 17 screen pixels from the pivot.
  EXPECT_NEAR(t.HandleMarker1().Transform().m32, pivot.y - 17, 1e-9);

  // Giving the cursor back hides the markers but keeps the guide hovered.
  t.UpdateCursor(2);
  EXPECT_FALSE(t.AnchorMarker().IsVisible());
  EXPECT_EQ(t.Hovered(), 0);
}

TEST_F(GuideMarkers, EachGrabHasItsCursorAndCopyItsOwnForm)
{
  Tool& t = make(false);
  window->SetTool(&t);
  auto expectCursor = [&](int kind, const Guide& g, bool copy, const char* file) {
    const QCursor* c = t.CursorFor(kind, g, copy);
    ASSERT_NE(c, nullptr) << file;
    const QCursor loaded = Style::cursor(QLatin1String(file), -1, -1, QSize(-1, -1));
    ASSERT_NE(loaded.shape(), Qt::ArrowCursor) << file << " is missing";
    EXPECT_EQ(imageOf(*c), imageOf(loaded)) << file;
  };
  const Guide vertical{100, 80, 90};
  const Guide horizontal{100, 80, 180};
  const Guide oblique{100, 80, 30};
  expectCursor(GuideTool::GrabLine, vertical, false, "split_hor_cursor.svg");
  expectCursor(GuideTool::GrabLine, vertical, true, "split_hor_copy_cursor.svg");
  expectCursor(GuideTool::GrabLine, horizontal, false, "split_ver_cursor.svg");
  expectCursor(GuideTool::GrabLine, horizontal, true, "split_ver_copy_cursor.svg");
  expectCursor(GuideTool::GrabLine, oblique, false, "move_cursor.svg");
  expectCursor(GuideTool::GrabLine, oblique, true, "copy_cursor.svg");
  expectCursor(GuideTool::GrabPivot, oblique, true, "move_pivot_cursor.svg");
  expectCursor(GuideTool::GrabHandle, oblique, false, "rotate_cursor.svg");
  expectCursor(GuideTool::GrabHandle, oblique, true, "copy_rotate_cursor.svg");
  EXPECT_EQ(t.CursorFor(GuideTool::GrabNothing, oblique, false), nullptr);
  // The moving cursors point with their top-left corner.
  EXPECT_EQ(t.CursorFor(GuideTool::GrabLine, oblique, false)->hotSpot(), QPoint(3, 1));

  // An end on the view's left or right border slides up and down; on the
  // top or bottom border, sideways.
  window->Overlays()->SetGuides({vertical, oblique});
  const Guide& v = window->Overlays()->Guides()[0];
  expectCursor(GuideTool::GrabStart, v, false, "size_hor_cursor.svg");
  expectCursor(GuideTool::GrabEnd, v, true, "size_hor_copy_cursor.svg");
  Guide side = v;
  side.sx0 = window->ViewToImage(DPoint{0, 0}).x;
  expectCursor(GuideTool::GrabStart, side, false, "size_ver_cursor.svg");
  expectCursor(GuideTool::GrabStart, side, true, "size_ver_copy_cursor.svg");

  // Hovering sets the cursor on the view; Shift added to Alt turns it into
  // the copying form and is consumed over a guide.
  t.Hover(at(100, 60), Qt::AltModifier);
  EXPECT_EQ(viewCursor(), imageOf(*t.CursorFor(GuideTool::GrabLine, v, false)));
  quint8 handled = 0;
  t.KeyPress(Qt::Key_Shift, Qt::AltModifier, false, &handled, 0);
  EXPECT_TRUE(handled);
  EXPECT_TRUE(t.CopyMode());
  EXPECT_EQ(viewCursor(), imageOf(*t.CursorFor(GuideTool::GrabLine, v, true)));
  handled = 0;
  t.KeyRelease(Qt::Key_Shift, Qt::AltModifier | Qt::ShiftModifier, false, &handled, 0);
  EXPECT_TRUE(handled);
  EXPECT_FALSE(t.CopyMode());
}

} // namespace

}  // namespace file_GuideMarkersTest
