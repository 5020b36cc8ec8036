// The zoom tool with synthetic input on a window showing a 2000 x 1000
// image: clicks and short drags zoom one step, a dragged rectangle is shown
// and fitted, Alt and Control select zoom-out and pan, Escape aborts, and
// the wheel nudges a snapped corner.

#include "ViewTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "dataview/ZoomTool.h"
#include "gpu/DecoShapes.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <gtest/gtest.h>

#include <memory>

namespace file_ZoomToolTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

class ZoomToolTest : public testing::Test
{
protected:
  void SetUp() override
  {
    DataViewTest::ensureApplication();
    window = std::make_unique<ImageWindow>();
    window->resize(300, 200);
    window->show();
    QCoreApplication::processEvents();
    image = std::make_unique<DataStorage::DataPyramid>(DataStorage::ChannelSets::RGBA,
                                                       DataStorage::ElementTypes::UInt8, QSize(2000, 1000));
    window->MasterViewport()->ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
    window->SetImageZoom(1.0);
    window->SetImagePivot(DPoint{1000, 500});
    toolPtr = std::make_unique<ZoomTool>();
    window->SetTool(toolPtr.get());
  }
  void TearDown() override
  {
    window->SetTool(nullptr);
    toolPtr.reset();
    window->MasterViewport()->DisconnectDataSource(image.get());
    window.reset();
  }
  ZoomTool& tool() { return *toolPtr; }

  quint8 press(QPoint p)
  {
    quint8 handled = 0;
    tool().MousePress(&p, Qt::LeftButton, Qt::NoModifier, Qt::LeftButton, &handled, 0, nullptr);
    return handled;
  }
  quint8 move(QPoint p)
  {
    quint8 handled = 0;
    tool().MouseMove(&p, Qt::LeftButton, Qt::NoModifier, &handled, 0, nullptr);
    return handled;
  }
  quint8 release(QPoint p)
  {
    quint8 handled = 0;
    tool().MouseRelease(&p, Qt::NoButton, Qt::NoModifier, Qt::LeftButton, &handled, 0, nullptr);
    return handled;
  }
  quint8 key(bool down, int k)
  {
    quint8 handled = 0;
    if (down)
      tool().KeyPress(k, Qt::NoModifier, false, &handled, 0);
    else
      tool().KeyRelease(k, Qt::NoModifier, false, &handled, 0);
    return handled;
  }
  DPoint imageAt(QPoint p) const { return window->ViewToImage(DPoint{double(p.x()), double(p.y())}); }
  const GPU::cShapeArea& area() { return static_cast<const GPU::cShapeArea&>(*tool().RectDecoration().Shapes().at(0)); }

  std::unique_ptr<ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
  std::unique_ptr<ZoomTool> toolPtr;
};

TEST_F(ZoomToolTest, ShortDragsAreClicksThatZoomOneStepAtTheRelease)
{
  struct Row
  {
    const char* name;
    bool alt;
    QPoint to;
    double zoom;
  };
  const Row rows[] = {
    {"click", false, QPoint(100, 80), 1.25},
    {"19 by 19 pixels", false, QPoint(119, 99), 1.25},
    {"Alt click", true, QPoint(100, 80), 0.66},
    {"Alt: a long drag draws nothing", true, QPoint(200, 150), 0.66},
  };
  for (const Row& row : rows) {
    window->SetImageZoom(1.0);
    window->SetImagePivot(DPoint{1000, 500});
    if (row.alt) {
      EXPECT_EQ(key(true, Qt::Key_Alt), 1) << row.name;
    }
    const DPoint pivot = window->Pivot();
    const DPoint under = imageAt(row.to);
    EXPECT_EQ(press(QPoint(100, 80)), 1) << row.name;
    move(row.to);
    EXPECT_FALSE(tool().RectDecoration().IsVisible()) << row.name;
    EXPECT_EQ(window->Pivot(), pivot) << row.name << ": no pan";
    EXPECT_EQ(release(row.to), 1) << row.name;
    EXPECT_DOUBLE_EQ(window->Zoom(), row.zoom) << row.name;
    EXPECT_NEAR(imageAt(row.to).x, under.x, 0.5 / row.zoom) << row.name;
    EXPECT_NEAR(imageAt(row.to).y, under.y, 0.5 / row.zoom) << row.name;
    if (row.alt) {
      EXPECT_EQ(key(false, Qt::Key_Alt), 1) << row.name;
    }
  }
}

TEST_F(ZoomToolTest, ADraggedRectangleIsShownAndFitted)
{
  press(QPoint(150, 120));
  move(QPoint(140, 110));
  EXPECT_FALSE(tool().RectDecoration().IsVisible());
  move(QPoint(50, 40));
  ASSERT_TRUE(tool().RectDecoration().IsVisible());
  EXPECT_EQ(tool().RectViewport(), window->MasterViewport());
  // Pixels 50..149 and 40..119: the area keeps its far corner plus one.
  EXPECT_EQ(area().left, 50.0);
  EXPECT_EQ(area().top, 40.0);
  EXPECT_EQ(area().right, 150.0);
  EXPECT_EQ(area().bottom, 120.0);
  const DPoint a = imageAt(QPoint(50, 40));
  const DPoint b = imageAt(QPoint(150, 120));
  EXPECT_EQ(release(QPoint(50, 40)), 1);
  EXPECT_FALSE(tool().RectDecoration().IsVisible());
  EXPECT_GT(window->Zoom(), 2.0);
  // The dragged part of the image now fills the view.
  const auto shown = window->VisibleImageRect(false);
  EXPECT_LE(shown.left, a.x + 1);
  EXPECT_GE(shown.right, b.x - 1);
  EXPECT_LE(shown.top, a.y + 1);
  EXPECT_GE(shown.bottom, b.y - 1);
  window->SetTool(nullptr);
  EXPECT_EQ(tool().RectViewport(), nullptr);
  EXPECT_FALSE(window->MasterViewport()->IsConnected(&tool().RectDecoration()));
}

TEST_F(ZoomToolTest, EscapeDropsTheRectangleWithoutZooming)
{
  press(QPoint(50, 40));
  move(QPoint(150, 120));
  ASSERT_TRUE(tool().RectDecoration().IsVisible());
  EXPECT_EQ(key(true, Qt::Key_Escape), 1);
  EXPECT_FALSE(tool().RectDecoration().IsVisible());
  EXPECT_FALSE(tool().IsPressed());
  EXPECT_EQ(release(QPoint(150, 120)), 0);
  EXPECT_DOUBLE_EQ(window->Zoom(), 1.0);
}

TEST_F(ZoomToolTest, ControlPansIncrementallyUntilTheButtonIsReleased)
{
  EXPECT_EQ(key(true, Qt::Key_Control), 1);
  EXPECT_EQ(key(true, Qt::Key_Alt), 0) << "no zoom-out while panning";
  EXPECT_EQ(window->ViewWidget()->cursor().pixmap().cacheKey(), tool().HandOpenCursor().pixmap().cacheKey());
  const DPoint start = window->Pivot();
  press(QPoint(100, 80));
  move(QPoint(90, 70));
  move(QPoint(80, 75));
  EXPECT_EQ(window->Pivot(), (DPoint{start.x + 20, start.y + 5}));
  EXPECT_EQ(key(false, Qt::Key_Control), 1);
  EXPECT_TRUE(tool().IsPanning()) << "the pan under way continues";
  move(QPoint(70, 75));
  EXPECT_EQ(window->Pivot(), (DPoint{start.x + 30, start.y + 5}));
  EXPECT_EQ(release(QPoint(70, 75)), 1);
  EXPECT_FALSE(tool().IsPanning());
  EXPECT_DOUBLE_EQ(window->Zoom(), 1.0);
}

TEST_F(ZoomToolTest, WheelNudgesTheSnappedCorner)
{
  // The image's left edge at view x = 0.
  window->SetImagePivot(DPoint{0, 500});
  ASSERT_NEAR(window->ImageToView(DPoint{0, 0}).x, 0, 1e-9);
  ASSERT_TRUE(tool().EffectiveSnapping());
  press(QPoint(100, 50));
  move(QPoint(3, 150));
  ASSERT_TRUE(tool().RectDecoration().IsVisible());
  EXPECT_EQ(area().left, 0.0) << "snapped onto the edge";
  QPoint at(3, 150);
  quint8 handled = 0;
  tool().Wheel(&at, Qt::LeftButton, Qt::NoModifier, 120, Qt::Vertical, &handled, 0);
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(area().left, -1.0);
  EXPECT_EQ(area().right, 100.0);
}

} // namespace

}  // namespace file_ZoomToolTest
