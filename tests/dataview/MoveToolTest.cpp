// The hand tool with synthetic input on a window showing a 2000 x 1000 image
// (larger than the view at the zooms used, so the view is not held at an
// edge):
// drags keep the grabbed image point under the pointer, modifier clicks zoom
// one step around the point, the limits, Escape and the key rules.

#include "ViewTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "dataview/MoveTool.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <gtest/gtest.h>

#include <memory>

namespace file_MoveToolTest {

using namespace Orbel;
using namespace Orbel::DataView;

namespace {

class MoveToolTest : public testing::Test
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
    toolPtr = std::make_unique<MoveTool>();
    window->SetTool(toolPtr.get());
  }
  void TearDown() override
  {
    window->SetTool(nullptr);
    window->MasterViewport()->DisconnectDataSource(image.get());
    window.reset();
  }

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
  qint64 cursorKey() const { return window->ViewWidget()->cursor().pixmap().cacheKey(); }

  std::unique_ptr<ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
  // Cursors need the application first.
  std::unique_ptr<MoveTool> toolPtr;
  MoveTool& tool() { return *toolPtr; }
};

TEST_F(MoveToolTest, DragKeepsTheGrabbedPointUnderThePointer)
{
  window->SetImageZoom(2.0);
  window->SetImagePivot(DPoint{1000, 500});
  const QPoint from(100, 80);
  const DPoint grabbed = imageAt(from);
  EXPECT_EQ(press(from), 1);
  EXPECT_EQ(cursorKey(), tool().HandCloseCursor().pixmap().cacheKey());
  EXPECT_EQ(move(QPoint(130, 60)), 1);
  EXPECT_NEAR(imageAt(QPoint(130, 60)).x, grabbed.x, 1e-9);
  EXPECT_NEAR(imageAt(QPoint(130, 60)).y, grabbed.y, 1e-9);
  // The release moves to its own position first.
  EXPECT_EQ(release(QPoint(120, 70)), 1);
  EXPECT_NEAR(imageAt(QPoint(120, 70)).x, grabbed.x, 1e-9);
  EXPECT_FALSE(tool().IsDragging());
  EXPECT_EQ(cursorKey(), tool().HandOpenCursor().pixmap().cacheKey());
  EXPECT_EQ(move(QPoint(10, 10)), 0) << "no drag after the release";
}

TEST_F(MoveToolTest, ModifierClicksZoomOneStepAroundThePoint)
{
  struct Row
  {
    const char* name;
    int key;
    double from;
    double to;
  };
  const Row rows[] = {
    {"Control: next step", Qt::Key_Control, 1.0, 1.25},
    {"Control from between steps", Qt::Key_Control, 0.7, 1.0},
    {"Alt: previous step", Qt::Key_Alt, 2.0, 1.75},
    {"Control at the maximum", Qt::Key_Control, 64.0, 64.0},
    {"Alt at the minimum", Qt::Key_Alt, 0.01, 0.01},
  };
  for (const Row& row : rows) {
    window->SetImageZoom(row.from);
    window->SetImagePivot(DPoint{1000, 500});
    ASSERT_DOUBLE_EQ(window->Zoom(), row.from) << row.name;
    EXPECT_EQ(key(true, row.key), 1) << row.name;
    const bool limit = row.from == row.to;
    EXPECT_EQ(cursorKey(), (limit ? tool().ZoomNoneCursor() : row.key == Qt::Key_Alt ? tool().ZoomOutCursor()
                                                                                   : tool().ZoomInCursor())
                             .pixmap()
                             .cacheKey())
      << row.name;
    const QPoint at(90, 70);
    const DPoint under = imageAt(at);
    const DPoint pivot = window->Pivot();
    EXPECT_EQ(press(at), 1) << row.name;
    EXPECT_DOUBLE_EQ(window->Zoom(), row.from) << row.name << ": zooms at the release";
    EXPECT_EQ(release(at), 1) << row.name;
    EXPECT_DOUBLE_EQ(window->Zoom(), row.to) << row.name;
    if (limit) {
      EXPECT_EQ(window->Pivot(), pivot) << row.name;
    } else {
      // Within the view's rounding to whole view pixels.
      EXPECT_NEAR(imageAt(at).x, under.x, 0.5 / row.to) << row.name;
      EXPECT_NEAR(imageAt(at).y, under.y, 0.5 / row.to) << row.name;
    }
    EXPECT_EQ(key(false, row.key == Qt::Key_Alt ? Qt::Key_Control : Qt::Key_Alt), 1)
      << row.name << ": either key ends either mode";
    EXPECT_EQ(tool().ZoomMode(), 0) << row.name;
  }
}

TEST_F(MoveToolTest, KeysDuringADrag)
{
  press(QPoint(100, 80));
  move(QPoint(110, 80));
  EXPECT_EQ(key(true, Qt::Key_Control), 0) << "no zoom mode while dragging";
  EXPECT_EQ(tool().ZoomMode(), 0);

  quint8 wheel = 0;
  QPoint p(110, 80);
  tool().Wheel(&p, Qt::LeftButton, Qt::NoModifier, 120, Qt::Vertical, &wheel, 0);
  EXPECT_EQ(wheel, 1) << "the wheel is swallowed while dragging";

  const DPoint pivot = window->Pivot();
  EXPECT_EQ(key(true, Qt::Key_Escape), 1);
  EXPECT_FALSE(tool().IsDragging());
  EXPECT_EQ(release(QPoint(150, 80)), 0);
  EXPECT_EQ(window->Pivot(), pivot) << "the view stays where the last move left it";
  EXPECT_EQ(key(false, Qt::Key_Escape), 1);
  EXPECT_EQ(key(false, Qt::Key_Control), 0) << "not in zoom mode";

  wheel = 0;
  tool().Wheel(&p, Qt::NoButton, Qt::NoModifier, 120, Qt::Vertical, &wheel, 0);
  EXPECT_EQ(wheel, 0);
  quint8 repeat = 0;
  tool().KeyPress(Qt::Key_Alt, Qt::NoModifier, true, &repeat, 0);
  EXPECT_EQ(repeat, 0) << "auto-repeat ignored";
}

TEST(MoveToolAlone, APressWithoutImageStartsNothing)
{
  DataViewTest::ensureApplication();
  ImageWindow window;
  MoveTool hand;
  window.SetTool(&hand);
  QPoint p(10, 10);
  quint8 handled = 0;
  hand.MousePress(&p, Qt::LeftButton, Qt::NoModifier, Qt::LeftButton, &handled, 0, nullptr);
  EXPECT_EQ(handled, 0);
  EXPECT_FALSE(hand.IsDragging());
  EXPECT_EQ(hand.ViewportMask(), 3);
  EXPECT_FALSE(hand.HandOpenCursor().pixmap().isNull()) << "cursor loaded from the resources";
  window.SetTool(nullptr);
}

} // namespace

}  // namespace file_MoveToolTest
