// Picking colours from the image a work space shows: the points where a
// colour can be picked, the pixel picked from the composite or the preview,
// the colour of no model elsewhere, and the cursor counter while picking.

#include "WorkSpaceTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "document/layers/RasterLayer.h"
#include "dataview/ImageWindow.h"
#include "document/workspace/WorkSpaceColorPiker.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>
#include <ostream>

namespace file_WorkSpaceColorPikerTest {

using namespace Orbel;
using namespace Orbel::Document;
using Orbel::DataStorage::ColorExchange;
using Orbel::DataStorage::DataPyramid;

namespace {

// An 8-bit RGBA image with one pixel set.
DataPyramid imageWith(int w, int h, QPoint at, const uint8_t (&rgba)[4])
{
  DataPyramid image(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, QSize(w, h));
  RectList where;
  where.add(RectList::Rect(at.x(), at.y(), at.x() + 1, at.y() + 1));
  image.fillRegions(where, rgba, DataStorage::PixelFormat(DataStorage::ChannelSets::RGBA,
                                                          DataStorage::ElementTypes::UInt8));
  return image;
}

// A 50 x 40 document whose one layer has the one pixel set: its composite
// is the image.
DocumentData::ptr_t documentWith(QPoint at, const uint8_t (&rgba)[4])
{
  auto plane = make_ptr<DataStorage::PixelPlane>(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8,
                                                 QSize(50, 40));
  RectList where;
  where.add(RectList::Rect(at.x(), at.y(), at.x() + 1, at.y() + 1));
  plane->fillRegions(where, rgba, DataStorage::PixelFormat(DataStorage::ChannelSets::RGBA,
                                                           DataStorage::ElementTypes::UInt8));
  auto layer = make_ptr<RasterLayer>();
  layer->SetId(2);
  layer->SetChannelMask(DataStorage::ChannelSets::RGBA);
  layer->SetCombiner(make_ptr<LayerCombiner>());
  layer->SetPlane(plane);
  auto doc = make_ptr<DocumentData>();
  doc->SetSize(50, 40);
  doc->SetMetaData(make_ptr<MetaData>());
  doc->RootSlot() = DocumentTest::group(0, {layer});
  return doc;
}

// The window's viewport lies at global (50, 40), 200 x 200 view pixels,
// and shows a 50 x 40 composite at zoom 2, centred: its top-left corner is
// at view (50, 60), global (100, 100).
class ColorPiker : public testing::Test
{
protected:
  static void SetUpTestSuite() { DocumentTest::ensureApplication(); }

  void SetUp() override
  {
    static const uint8_t orange[4] = {255, 102, 0, 255};
    static const uint8_t blue[4] = {0, 0, 255, 51};
    DocumentTest::openDocument(*ws, documentWith(QPoint(7, 5), orange));
    ws->SceneGraph()->extraPyramid = imageWith(50, 40, QPoint(7, 5), blue);
    GPU::FastViewport& view = *window.MasterViewport();
    // The view widget shown with its top-left corner at (50, 40) on the
    // screen, larger than the viewport's area.
    window.resize(300, 300);
    window.show();
    QCoreApplication::processEvents();
    window.move(window.pos() + QPoint(50, 40) - window.ViewWidget()->mapToGlobal(QPoint(0, 0)));
    QCoreApplication::processEvents();
    const Orbel::Detail::RectT<int> area{0, 0, 200, 200};
    view.SetViewportRect(&area);
    const DPoint corner{0, 0};
    const double two[2] = {2, 2};
    view.SetPendingView(&corner, two);
    ws->SetImageWindow(&window);
  }

  DataView::ImageWindow window;
  std::unique_ptr<WorkSpace> ws = std::make_unique<WorkSpace>(3, true);
  WorkSpaceColorPiker picker{ws.get()};
};

void expectValues(const ColorExchange& c, float r, float g, float b, float a)
{
  EXPECT_EQ(c.colorModel, DataStorage::ColorModelRGB);
  EXPECT_FLOAT_EQ(c.values[0], r);
  EXPECT_FLOAT_EQ(c.values[1], g);
  EXPECT_FLOAT_EQ(c.values[2], b);
  EXPECT_FLOAT_EQ(c.values[3], a);
}

TEST_F(ColorPiker, PicksTheShownPixelAtTheImagePoint)
{
  // View pixels 14 and 15 show image column 7, 10 and 11 row 5.
  for (QPoint global : {QPoint(114, 110), QPoint(115, 111)}) {
    EXPECT_TRUE(picker.CanPickAt(global));
    expectValues(picker.PickColorAt(global), 1.0f, 0.4f, 0.0f, 1.0f);
  }
  // The neighbours are empty.
  expectValues(picker.PickColorAt(QPoint(116, 110)), 0, 0, 0, 0);

  // In a preview mode the preview is picked.
  ws->SceneGraph()->workingMode = 2;
  expectValues(picker.PickColorAt(QPoint(114, 110)), 0.0f, 0.0f, 1.0f, 0.2f);
}

struct OutsideRow
{
  const char* name;
  QPoint global;
};

std::ostream& operator<<(std::ostream& os, const OutsideRow& row)
{
  return os << row.name;
}

class ColorPikerOutside : public ColorPiker, public testing::WithParamInterface<OutsideRow>
{
};

TEST_P(ColorPikerOutside, NothingToPick)
{
  const QPoint global = GetParam().global;
  EXPECT_FALSE(picker.CanPickAt(global));
  const ColorExchange none = picker.PickColorAt(global);
  EXPECT_EQ(none.colorModel, DataStorage::ColorModelNone);
}

// The image covers global pixels 100..199 by 100..179; right and bottom are
// exclusive, left and top inclusive.
INSTANTIATE_TEST_SUITE_P(Rows, ColorPikerOutside,
                         testing::Values(OutsideRow{"RightOfTheImage", QPoint(200, 150)},
                                         OutsideRow{"JustRightOfTheImage", QPoint(200, 110)},
                                         OutsideRow{"JustBelowTheImage", QPoint(110, 180)},
                                         OutsideRow{"LeftOfTheImage", QPoint(99, 110)},
                                         OutsideRow{"LeftOfTheViewport", QPoint(49, 110)},
                                         OutsideRow{"BelowTheViewport", QPoint(150, 300)}),
                         [](const testing::TestParamInfo<OutsideRow>& info) { return info.param.name; });

TEST_F(ColorPiker, TheImageCornersArePickable)
{
  EXPECT_TRUE(picker.CanPickAt(QPoint(100, 100)));
  EXPECT_TRUE(picker.CanPickAt(QPoint(199, 179)));
}

TEST_F(ColorPiker, WithoutAWindowOrAWorkSpaceNothingIsPicked)
{
  const QPoint inside(114, 110);
  ws->SetImageWindow(nullptr);
  EXPECT_FALSE(picker.CanPickAt(inside));
  EXPECT_EQ(picker.PickColorAt(inside).colorModel, DataStorage::ColorModelNone);
  picker.StopPicking();
  EXPECT_EQ(window.HoverCounter(false), 1);

  ws->SetImageWindow(&window);
  ASSERT_TRUE(picker.CanPickAt(inside));
  ws.reset();
  EXPECT_FALSE(picker.CanPickAt(inside));
  EXPECT_EQ(picker.PickColorAt(inside).colorModel, DataStorage::ColorModelNone);
  picker.StartPicking();
  EXPECT_EQ(window.HoverCounter(false), 1);
}

TEST_F(ColorPiker, PickingLowersAndRaisesTheCursorCounter)
{
  GUI::ColorPikerInterface& asInterface = picker;
  asInterface.StopPicking();
  EXPECT_EQ(window.HoverCounter(false), 0);
  EXPECT_EQ(window.HoverCounter(true), 1);
  asInterface.StartPicking();
  EXPECT_EQ(window.HoverCounter(false), 1);
}

} // namespace

}  // namespace file_WorkSpaceColorPikerTest
