// The pen tool: the brush outline per size, zoom, inner circle and mark
// mode; the stroke stream (threshold, last segment, Shift lines, pen-up on
// detach); nothing without an image.

#include "ViewTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "dataview/PenTool.h"
#include "gpu/DecoShapes.h"
#include "gpu/FastViewport.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>

namespace file_PenToolTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

class PenToolTest : public testing::Test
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
    window->SetTool(&tool);
  }
  void TearDown() override
  {
    window->SetTool(nullptr);
    window->MasterViewport()->DisconnectDataSource(image.get());
    window.reset();
  }

  quint8 press(QPoint p, Qt::KeyboardModifiers m = Qt::NoModifier, int button = Qt::LeftButton)
  {
    quint8 handled = 0;
    tool.MousePress(&p, Qt::MouseButtons(button), m, button, &handled, 0, nullptr);
    return handled;
  }
  quint8 move(QPoint p)
  {
    quint8 handled = 0;
    tool.MouseMove(&p, Qt::LeftButton, Qt::NoModifier, &handled, 0, nullptr);
    return handled;
  }
  quint8 release(QPoint p)
  {
    quint8 handled = 0;
    tool.MouseRelease(&p, Qt::NoButton, Qt::NoModifier, Qt::LeftButton, &handled, 0, nullptr);
    return handled;
  }
  QPointF img(QPoint p) const
  {
    const DPoint d = window->MasterViewport()->ViewToImage(DPoint{double(p.x()), double(p.y())}, nullptr);
    return QPointF(d.x, d.y);
  }
  const GPU::cDecoShape& shape(int id) { return *tool.BrushDecoration().Shapes().at(size_t(id - 1)); }
  double radius(int id) { return static_cast<const GPU::cShapePie&>(shape(id)).radius; }

  std::unique_ptr<ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
  PenTool tool;
};

TEST_F(PenToolTest, OutlineShapesPerSizeZoomAndMode)
{
  struct Row
  {
    const char* name;
    int size;
    double zoom;
    bool inner;
    float ratio;
    int markMode;
    bool mark, innerShown, outer;
    double outerRadius, innerRadius;
  };
  const Row rows[] = {
    {"size 9: the mark only", 9, 1, false, 1, 0, true, false, false, 0, 0},
    {"size 9 zoomed to 18", 9, 2, false, 1, 0, false, false, true, 9, 0},
    {"size 10: circle without mark", 10, 1, false, 1, 0, false, false, true, 5, 0},
    {"size 32: circle and mark", 32, 1, false, 1, 0, true, false, true, 16, 0},
    {"mode 1 always marks", 10, 1, false, 1, 1, true, false, true, 5, 0},
    {"mode 2 with a circle", 32, 1, false, 1, 2, false, false, true, 16, 0},
    {"small inner circle, mode 0", 50, 1, true, 0.1f, 0, true, false, true, 25, 0},
    {"small inner circle, mode 2", 50, 1, true, 0.1f, 2, true, false, true, 25, 0},
    {"inner 45", 50, 1, true, 0.9f, 0, true, true, true, 25, 22.5},
    {"inner capped at outer minus 4", 50, 1, true, 1.0f, 0, true, true, true, 25, 23},
    {"inner 20 without mark", 50, 1, true, 0.4f, 0, false, true, true, 25, 10},
  };
  for (const Row& row : rows) {
    window->SetImageZoom(row.zoom);
    tool.SetBrush(row.size, row.inner, row.markMode, row.ratio);
    EXPECT_EQ(shape(1).visible, row.mark) << row.name;
    EXPECT_EQ(shape(2).visible, row.innerShown) << row.name;
    EXPECT_EQ(shape(3).visible, row.outer) << row.name;
    if (row.outer) {
      EXPECT_NEAR(radius(3), row.outerRadius, 1e-5) << row.name;
    }
    if (row.innerShown) {
      EXPECT_NEAR(radius(2), row.innerRadius, 1e-5) << row.name;
    }
  }
  EXPECT_EQ(tool.SetBrushSize(0), 1);
  EXPECT_EQ(tool.SetBrushSize(9000), 5000);
  EXPECT_EQ(tool.SetBrushSize(-3), 1);
}

TEST_F(PenToolTest, StrokesReportSegmentsBeyondTheThresholdAndTheLastOne)
{
  QSignalSpy keys(&tool, &PenTool::key_pressed);
  QSignalSpy segments(&tool, &PenTool::mouse_moved);
  EXPECT_EQ(press(QPoint(50, 50)), 1);
  ASSERT_EQ(keys.count(), 1);
  EXPECT_EQ(keys[0][0].toBool(), true);
  EXPECT_EQ(keys[0][1].toPointF(), img(QPoint(50, 50)));

  EXPECT_EQ(move(QPoint(53, 54)), 0) << "5 pixels away: no segment";
  EXPECT_EQ(segments.count(), 0);
  EXPECT_EQ(move(QPoint(56, 50)), 1);
  ASSERT_EQ(segments.count(), 1);
  EXPECT_EQ(segments[0][0].toPointF(), img(QPoint(50, 50)));
  EXPECT_EQ(segments[0][1].toPointF(), img(QPoint(56, 50)));
  // The outline follows the pointer.
  EXPECT_EQ(tool.BrushDecoration().Transform().m31, 56.0);

  EXPECT_EQ(release(QPoint(57, 51)), 1);
  ASSERT_EQ(segments.count(), 2) << "the release reports the rest";
  EXPECT_EQ(segments[1][1].toPointF(), img(QPoint(57, 51)));
  ASSERT_EQ(keys.count(), 2);
  EXPECT_EQ(keys[1][0].toBool(), false);
  EXPECT_EQ(keys[1][1].toPointF(), img(QPoint(57, 51)));

  // Shift: a line on from the end of the stroke, no pen-down at the press.
  EXPECT_EQ(press(QPoint(120, 90), Qt::ShiftModifier), 1);
  ASSERT_EQ(keys.count(), 3);
  EXPECT_EQ(keys[2][1].toPointF(), img(QPoint(57, 51)));
  ASSERT_EQ(segments.count(), 3);
  EXPECT_EQ(segments[2][0].toPointF(), img(QPoint(57, 51)));
  EXPECT_EQ(segments[2][1].toPointF(), img(QPoint(120, 90)));
  EXPECT_EQ(press(QPoint(1, 1), Qt::NoModifier, Qt::RightButton), 1) << "other buttons consumed while drawing";

  move(QPoint(140, 90));
  window->SetTool(nullptr);
  ASSERT_EQ(keys.count(), 4) << "detaching closes the stroke";
  EXPECT_EQ(keys[3][0].toBool(), false);
  EXPECT_EQ(keys[3][1].toPointF(), img(QPoint(140, 90)));
  EXPECT_FALSE(window->MasterViewport()->IsConnected(&tool.BrushDecoration()));
}

TEST_F(PenToolTest, NothingWithoutAnImage)
{
  window->MasterViewport()->DisconnectDataSource(image.get());
  QSignalSpy keys(&tool, &PenTool::key_pressed);
  EXPECT_EQ(press(QPoint(50, 50)), 0);
  EXPECT_EQ(release(QPoint(50, 50)), 0);
  EXPECT_EQ(keys.count(), 0);
  EXPECT_FALSE(tool.IsDrawing());
  window->MasterViewport()->ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
}

} // namespace

}  // namespace file_PenToolTest
