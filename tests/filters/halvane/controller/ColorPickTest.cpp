// Colour picks: the point tool's clicks on the image, and the filter's pick
// from a colour button through the point tool into the button's colour.

#include "filters/halvane/controller/PanelTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "dataview/ImageWindow.h"
#include "filters/halvane/window/PointTool.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gui/colorButton.h"

#include <gtest/gtest.h>

#include <QCursor>
#include <QSignalSpy>

#include <memory>

namespace file_ColorPickTest {

using namespace Orbel;
using namespace Orbel::Document;
using namespace Orbel::Document::Filters;
using Orbel::Document::Filters::ns_Halvane::PointTool;

namespace {

// A window showing a 10 x 8 image at zoom 4.
class PointToolTest : public testing::Test
{
protected:
  void SetUp() override
  {
    HalvaneTest::ensureApplication();
    window = std::make_unique<DataView::ImageWindow>();
    window->resize(200, 150);
    window->show();
    QCoreApplication::processEvents();
    image = std::make_unique<DataStorage::DataPyramid>(DataStorage::ChannelSets::RGBA,
                                                       DataStorage::ElementTypes::UInt8, QSize(10, 8));
    window->MasterViewport()->ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
    window->SetImageZoom(4.0);
    window->SetImagePivot(DPoint{5, 4});
    toolHolder = std::make_unique<PointTool>();
  }
  void TearDown() override
  {
    window->SetTool(nullptr);
    toolHolder.reset();
    window->MasterViewport()->DisconnectDataSource(image.get());
    window.reset();
  }
  // The view pixel at the centre of an image pixel.
  QPoint viewOf(double x, double y) const
  {
    const DPoint p = window->MasterViewport()->ImageToView(DPoint{x + 0.5, y + 0.5}, nullptr);
    return QPoint(int(p.x), int(p.y));
  }
  void pointerOver(bool inside)
  {
    GPU::FastViewport* v = window->MasterViewport();
    const QPoint origin = QPoint(0, 0) - v->MapFromGlobal(QPoint(0, 0));
    QCursor::setPos(origin + (inside ? QPoint(20, 20) : QPoint(-50, -50)));
  }

  std::unique_ptr<DataView::ImageWindow> window;
  std::unique_ptr<DataStorage::DataPyramid> image;
  std::unique_ptr<PointTool> toolHolder;
  PointTool& tool() { return *toolHolder; }
};

TEST_F(PointToolTest, AttachingFindsTheViewportOnlyWhenThePointerIsOverIt)
{
  pointerOver(false);
  window->SetTool(&tool());
  EXPECT_EQ(tool().Viewport(), nullptr);
  window->SetTool(nullptr);

  pointerOver(true);
  if (!window->MasterViewport()->ViewportRect().contains(window->MasterViewport()->MapFromGlobal(QCursor::pos())))
    GTEST_SKIP() << "the platform does not move the pointer";
  window->SetTool(&tool());
  EXPECT_EQ(tool().Viewport(), window->MasterViewport());
  EXPECT_EQ(window->ViewWidget()->cursor().pixmap().cacheKey(), tool().Cursor().pixmap().cacheKey());
  window->SetTool(nullptr);
  EXPECT_EQ(tool().Viewport(), nullptr);
}

TEST_F(PointToolTest, ALeftClickInsideTheImageReportsItsPixel)
{
  window->SetTool(&tool());
  tool().Enter(nullptr);
  ASSERT_EQ(tool().Viewport(), window->MasterViewport());
  QSignalSpy picked(&tool(), &PointTool::pointSelected);

  struct Case
  {
    QPoint pixel;
    int button;
    bool reported;
  };
  const Case cases[] = {
      {{9, 7}, Qt::LeftButton, true},   // last column and row
      {{0, 0}, Qt::LeftButton, true},
      {{10, 7}, Qt::LeftButton, false}, // one further
      {{9, 8}, Qt::LeftButton, false},
      {{3, 3}, Qt::RightButton, false},
  };
  for (const Case& c : cases) {
    picked.clear();
    const QPoint at = viewOf(c.pixel.x(), c.pixel.y());
    quint8 handled = 0;
    tool().MousePress(&at, Qt::MouseButtons(c.button), Qt::NoModifier, c.button, &handled, 0, nullptr);
    EXPECT_EQ(handled != 0, c.reported) << c.pixel.x() << "," << c.pixel.y();
    ASSERT_EQ(picked.count(), c.reported ? 1 : 0);
    if (c.reported) {
      EXPECT_TRUE(picked[0][0].toBool()); // the master view
      EXPECT_EQ(picked[0][1].toPoint(), c.pixel);
    }
  }
  tool().Leave(nullptr);
  const QPoint at = viewOf(1, 1);
  quint8 handled = 0;
  tool().MousePress(&at, Qt::LeftButton, Qt::NoModifier, Qt::LeftButton, &handled, 0, nullptr);
  EXPECT_EQ(picked.count(), 0);
}

class PickHalvane : public HalvaneTest::PanelHalvane
{
public:
  // One half-transparent pixel in the source plane.
  void setSourcePixel(QPoint at)
  {
    std::lock_guard<std::mutex> lock(handoverMutex);
    const float pixel[4] = {0.2f, 0.4f, 0.6f, 0.5f};
    fields.cachePlane.fill(Orbel::Detail::RectT<int>(at.x(), at.y(), at.x() + 1, at.y() + 1), pixel,
                           DataStorage::PixelFormat(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::Float32));
  }
  // Clears the alpha of the result plane (a pixel with no light).
  void clearResultAlpha()
  {
    std::lock_guard<std::mutex> lock(handoverMutex);
    DataStorage::DataChannel* alpha = fields.resultPlane.writableChannel(DataStorage::ChannelIds::Alpha);
    const float zero = 0.0f;
    alpha->fill(Orbel::Detail::RectT<int>(0, 0, 8, 8), &zero);
  }
};

// An 8 x 8 document with the filter attached.
class ColorPick : public testing::Test
{
protected:
  static void SetUpTestSuite() { HalvaneTest::ensureApplication(); }
  void SetUp() override
  {
    ws.SetImageWindow(&window);
    HalvaneTest::openSmallDocument(ws);
    ws.SetFilter(hold);
    ASSERT_TRUE(HalvaneTest::waitFor([&] { return filter->reports == 4 && !filter->IsBusy(); }));
    first.setColor(QColor(1, 2, 3));
    second.setColor(QColor(4, 5, 6));
  }
  void TearDown() override { ws.SetFilter(WorkSpaceFilter::ptr_t()); }

  DataView::ImageWindow window;
  PickHalvane* filter = new PickHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
  WorkSpace ws{3, true};
  colorButton first;
  colorButton second;
};

TEST_F(ColorPick, ThePixelOfTheSourceGoesIntoTheButtonThatPicksLast)
{
  DataView::AbstractTool* before = window.Tool();
  ASSERT_NE(before, nullptr);
  filter->pickerClicked(&first);
  EXPECT_EQ(window.Tool(), filter->Picker());
  EXPECT_TRUE(first.isAnimated());
  EXPECT_EQ(first.cursor().shape(), Qt::BitmapCursor); // the eyedropper

  // The pick moves to the second button; the first is let go.
  filter->pickerClicked(&second);
  EXPECT_EQ(filter->PickButton(), &second);
  EXPECT_FALSE(first.isAnimated());
  EXPECT_NE(first.cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(window.Tool(), filter->Picker());

  QSignalSpy changed(&second, &colorButton::valueChanged);
  filter->setSourcePixel(QPoint(7, 7));
  filter->pointPicked(false, QPoint(7, 7));
  EXPECT_EQ(second.color(), QColor(51, 102, 153, 255)); // made opaque
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(first.color(), QColor(1, 2, 3));
  EXPECT_EQ(filter->PickButton(), nullptr);
  EXPECT_FALSE(second.isAnimated());
  EXPECT_EQ(window.Tool(), before); // the tool from before the first button
}

TEST_F(ColorPick, APixelWithoutLightOrASecondClickEndsThePickWithoutAColour)
{
  DataView::AbstractTool* before = window.Tool();
  filter->pickerClicked(&first);
  filter->pickerClicked(&first);
  EXPECT_EQ(filter->PickButton(), nullptr);
  EXPECT_EQ(window.Tool(), before);

  filter->clearResultAlpha();
  filter->pickerClicked(&first);
  filter->pointPicked(true, QPoint(2, 2));
  EXPECT_EQ(first.color(), QColor(1, 2, 3));
  EXPECT_EQ(filter->PickButton(), nullptr);
  EXPECT_EQ(window.Tool(), before);

  // Without a running pick a point changes nothing.
  filter->pointPicked(false, QPoint(2, 2));
  EXPECT_EQ(first.color(), QColor(1, 2, 3));
}

TEST(ColorPickWithoutDocument, NothingStarts)
{
  HalvaneTest::ensureApplication();
  DataView::ImageWindow window;
  auto* filter = new PickHalvane;
  WorkSpaceFilter::ptr_t hold{filter};
  WorkSpace ws{3, true};
  ws.SetImageWindow(&window);
  ws.SetFilter(hold);
  colorButton button;
  filter->pickerClicked(&button);
  EXPECT_EQ(filter->PickButton(), nullptr);
  EXPECT_FALSE(button.isAnimated());
  ws.SetFilter(WorkSpaceFilter::ptr_t());
}

} // namespace

}  // namespace file_ColorPickTest
