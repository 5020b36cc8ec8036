// The image item: the pyramid level and filtering it picks per zoom, the
// level and tile rectangles of the visible area, repaints while uploads
// are pending, the base image's offset rule, and an image drawn through
// the viewport onto the screen.

#include "GLTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gpu/VirtualImage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLFramebufferObject>
#include <QTest>

#include <GL/gl.h>

#include <cmath>
#include <memory>

namespace file_VirtualImageTest {

using namespace Orbel;
using Orbel::DataStorage::DataPyramid;
using Orbel::Detail::RectT;
using Orbel::GPU::cTextureGrid;
using Orbel::GPU::FastViewport;
using Orbel::GPU::VirtualImage;
namespace Sets = DataStorage::ChannelSets;
namespace Types = DataStorage::ElementTypes;

namespace {

long g_clock = 0;
long steppingClock()
{
  // Every reading is 100 ms later: a full upload measures the smallest budget.
  g_clock += 100000;
  return g_clock;
}

TEST(VirtualImageOffset, ABaseImageTakesNoOffset)
{
  GLTest::ensureApplication();
  DataPyramid source(Sets::RGBModel, Types::UInt8, QSize(8, 8));
  GLTest::LogCapture log;
  const DPoint three{3, 0};
  VirtualImage base(nullptr, &source, &three, 0, 1.0f);
  EXPECT_EQ(base.Offset(), (DPoint{0, 0}));
  VirtualImage mask(nullptr, &source, &three, 1, 1.0f);
  mask.SetKind(2);
  EXPECT_EQ(mask.Offset(), three);
  mask.SetKind(0);
  EXPECT_EQ(mask.Offset(), (DPoint{0, 0}));
  const DPoint tiny{5e-7, 0};
  mask.SetOffset(tiny);
  EXPECT_EQ(mask.Offset(), tiny);
  EXPECT_EQ(log.texts("lib.dv"), (QStringList{QStringLiteral("At base image, offset not allowed\n"),
                                              QStringLiteral("At base image, offset not allowed\n")}));
  EXPECT_EQ(base.Channels(), Sets::RGBModel);
  // A hidden item takes no part and meets no region.
  base.SetVisible(false);
  RectList all;
  all.add(RectT<int>(-1000, -1000, 1000, 1000));
  EXPECT_FALSE(base.Intersects(all));
}

class VirtualImageView : public testing::Test
{
protected:
  void SetUp() override
  {
    HALVANE_REQUIRE_GL();
    widget = std::make_unique<GPU::GPUWidget>();
    widget->resize(400, 300);
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
    QApplication::setActiveWindow(widget.get());
    view = std::make_unique<FastViewport>();
    view->AttachWidget(widget.get());
    view->show();
    const RectT<int> area(0, 0, 400, 300);
    view->SetViewportRect(&area);
    ASSERT_TRUE(widget->BeginGPU());
    begun = true;
  }
  void TearDown() override
  {
    if (begun) {
      fbo.reset();
      if (source)
        view->DisconnectDataSource(source.get());
      widget->EndGPU();
    }
    cTextureGrid::SetClockForTests(nullptr);
    view.reset();
    widget.reset();
    QApplication::setActiveWindow(nullptr);
  }

  VirtualImage* connect(int w, int h, int kind = 0)
  {
    source = std::make_unique<DataPyramid>(Sets::RGBModel, Types::UInt8, QSize(w, h));
    view->ConnectDataSource(source.get(), nullptr, kind, 1, nullptr, 1.0f);
    return dynamic_cast<VirtualImage*>(view->Items().front().get());
  }
  void zoom(double z, DPoint pivot)
  {
    const double scale[2] = {z, z};
    view->SetImagePivotScale(&pivot, scale, false);
  }
  bool prepare(VirtualImage& item, RectList& changed)
  {
    int32_t animated = 0;
    return item.Prepare(view.get(), changed, RectT<int>(0, 0, 400, 300), false, animated);
  }

  std::unique_ptr<GPU::GPUWidget> widget;
  std::unique_ptr<FastViewport> view;
  std::unique_ptr<DataPyramid> source;
  std::unique_ptr<QOpenGLFramebufferObject> fbo;
  bool begun = false;
};

TEST_F(VirtualImageView, TheLevelFollowsTheZoom)
{
  VirtualImage* item = connect(2048, 2048);
  ASSERT_TRUE(item);
  const int last = source->levelCount() - 1;
  struct Row
  {
    double zoom;
    int level;
    int minMode;
  };
  for (const Row& row : {Row{1, 0, 0}, Row{0.5, 1, 0}, Row{0.3, 1, 1}, Row{0.2500005, 2, 0}, Row{2, 0, 0},
                         Row{std::ldexp(1.0, -last) / 2, last, 1}}) {
    zoom(row.zoom, DPoint{1024, 1024});
    RectList changed;
    EXPECT_TRUE(prepare(*item, changed)) << row.zoom;
    EXPECT_EQ(item->Grid().level, row.level) << row.zoom;
    EXPECT_EQ(item->Grid().minMode, row.minMode) << row.zoom;
  }
}

TEST_F(VirtualImageView, TheVisibleAreaGivesTheLevelAndTileRectangles)
{
  VirtualImage* item = connect(2000, 2000);
  // 400 x 300 view pixels at zoom 0.5: image pixels 100..900 x 50..650.
  zoom(0.5, DPoint{500, 350});
  ASSERT_EQ(view->VisibleImageRect(source.get(), true), (GPU::DRect(100, 50, 900, 650)));
  RectList changed;
  ASSERT_TRUE(prepare(*item, changed));
  EXPECT_EQ(item->Grid().level, 1);
  EXPECT_EQ(item->Grid().tileRect, RectT<int>(0, 0, 4, 3));
  EXPECT_EQ(item->CoveredRect(), RectT<int>(0, 0, 400, 300));
  // Every cell changed since it was last drawn.
  EXPECT_EQ(changed.bounds(), RectT<int>(0, 0, 400, 300));
  RectList all;
  all.add(RectT<int>(0, 0, 10, 10));
  EXPECT_TRUE(item->Intersects(all));

  // Kinds above 9 draw nothing but still take part.
  item->SetKind(10);
  EXPECT_TRUE(prepare(*item, changed));
}

TEST_F(VirtualImageView, PendingUploadsAskForFramesUntilDone)
{
  cTextureGrid::SetClockForTests(&steppingClock);
  VirtualImage* item = connect(2000, 2000);
  zoom(1, DPoint{1000, 1000});
  RectList changed;
  ASSERT_TRUE(prepare(*item, changed));
  ASSERT_EQ(item->Grid().budget, 5);
  ASSERT_EQ(item->Grid().pending, 0);

  // Another level: more cells than the budget, uploaded over frames.
  zoom(0.5, DPoint{1000, 1000});
  int frames = 0;
  int32_t before = view->PendingCount();
  while (prepare(*item, changed) && item->Grid().pending > 0) {
    EXPECT_GT(view->PendingCount(), before) << frames;
    before = view->PendingCount();
    ASSERT_LT(++frames, 10);
  }
  EXPECT_GE(frames, 1);
  // Done: no further frame is asked for.
  before = view->PendingCount();
  ASSERT_TRUE(prepare(*item, changed));
  EXPECT_EQ(view->PendingCount(), before);
}

TEST_F(VirtualImageView, ABaseImageReachesTheScreen)
{
  VirtualImage* item = connect(100, 80);
  ASSERT_TRUE(item);
  const uint8_t colour[3] = {200, 100, 50};
  RectList region;
  region.add(RectT<int>(0, 0, 100, 80));
  source->fillRegions(region, colour, source->level(0).pixelFormat());
  region = RectList();
  region.add(RectT<int>(10, 10, 20, 20));
  const uint8_t other[3] = {10, 20, 250};
  source->fillRegions(region, other, source->level(0).pixelFormat());
  fbo = std::make_unique<QOpenGLFramebufferObject>(400, 300, QOpenGLFramebufferObject::CombinedDepthStencil);
  ASSERT_TRUE(fbo->bind());
  int paints = 0, present = 0;
  emit widget->TestPaintGPU(true, &paints, &present);
  ASSERT_EQ(paints, 1);
  emit widget->PaintGPU();
  // The 100 x 80 image is centred: its top-left at view (150, 110).
  auto pixel = [&](int x, int y) {
    uint8_t bgra[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, 300 - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
    return std::vector<int>{bgra[2], bgra[1], bgra[0]};
  };
  EXPECT_EQ(pixel(150 + 50, 110 + 40), (std::vector<int>{200, 100, 50}));
  EXPECT_EQ(pixel(150 + 15, 110 + 15), (std::vector<int>{10, 20, 250}));
  EXPECT_EQ(pixel(150 + 99, 110 + 79), (std::vector<int>{200, 100, 50}));
  // Around the image: the background.
  EXPECT_EQ(pixel(20, 20), (std::vector<int>{136, 136, 136}));
  fbo->release();
}

} // namespace

}  // namespace file_VirtualImageTest
