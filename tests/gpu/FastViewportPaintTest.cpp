// Painting of the image view: repaint requests merged on the timer, the
// paint test's decisions and dirty region, a frame drawn through the
// partial-draw mask, and the view following the widget it is attached to.

#include "GLTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "gpu/FastViewport.h"
#include "gpu/GLPrimitives.h"
#include "gpu/GPUWidget.h"
#include "support/WaitFor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLFramebufferObject>
#include <QTest>
#include <QTimerEvent>

#include <GL/gl.h>

#include <memory>
#include <vector>

namespace file_FastViewportPaintTest {

using namespace Orbel;
using Orbel::DataStorage::DataPyramid;
using Orbel::Detail::RectT;
using Orbel::GPU::DrawItemWO;
using Orbel::GPU::FastViewport;
using Orbel::GPU::GPUWidget;
using Orbel::GPU::SourceItem;

namespace {

int64_t g_now = 0;
int64_t fakeNow()
{
  return g_now;
}

// An item that reports the rectangles it is given, counts as pending while
// told to, and fills its area in its colour.
class PaintItem : public SourceItem
{
public:
  using SourceItem::SourceItem;

  bool Prepare(FastViewport*, RectList& changed, const RectT<int>& paintRect, bool, int32_t& animated) override
  {
    for (const auto& r : report)
      changed.add(r.intersected(paintRect));
    animated += pending;
    return true;
  }
  bool Intersects(const RectList& region) override { return region.intersects(area); }
  void Draw(FastViewport* view, const RectList&) override
  {
    const float l = float(area.left), t = float(area.top), r = float(area.right), b = float(area.bottom);
    const OGL::PointF corners[4] = {{l, t}, {r, t}, {r, b}, {l, b}};
    OGL::FillQuad(view->Widget(), corners, colour);
  }

  std::vector<RectT<int>> report;
  int pending = 0;
  RectT<int> area{-1000, -1000, 1000, 1000};
  QColor colour{0, 255, 0};
};

class PaintView : public FastViewport
{
protected:
  std::unique_ptr<DrawItemWO> CreateItem(int kind, DataPyramid* source, const DPoint* offset,
                                         float opacity) override
  {
    return std::make_unique<PaintItem>(source, offset, kind, opacity);
  }
};

std::unique_ptr<DataPyramid> pyramid(int w, int h)
{
  return std::make_unique<DataPyramid>(DataStorage::ChannelSets::RGBA, DataStorage::ElementTypes::UInt8, QSize(w, h));
}

class ViewportPaint : public testing::Test
{
protected:
  void SetUp() override
  {
    HALVANE_REQUIRE_GL();
    FastViewport::SetClockForTests(&fakeNow);
    g_now = 0;
    widget = showWidget();
    ASSERT_TRUE(widget->HasContext());
    QApplication::setActiveWindow(widget.get());
    view = std::make_unique<PaintView>();
    view->AttachWidget(widget.get());
    view->show();
  }
  void TearDown() override
  {
    if (image && view)
      view->DisconnectDataSource(image.get());
    if (fbo && widget && widget->BeginGPU()) {
      fbo.reset();
      widget->EndGPU();
    }
    view.reset();
    widget.reset();
    FastViewport::SetClockForTests(nullptr);
    QApplication::setActiveWindow(nullptr);
  }

  static std::unique_ptr<GPUWidget> showWidget()
  {
    auto w = std::make_unique<GPUWidget>();
    w->resize(160, 120);
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    return w;
  }

  // A base image of the size, centred at zoom 1 in a viewport of the rectangle.
  PaintItem* showImage(int w, int h, RectT<int> viewport)
  {
    view->SetViewportRect(&viewport);
    image = pyramid(w, h);
    view->ConnectDataSource(image.get(), nullptr, 0, 1, nullptr, 1.0f);
    return dynamic_cast<PaintItem*>(view->Items().front().get());
  }

  // One paint test with the widget's context current.
  void testPaint(bool force, int& paints, int& present)
  {
    ASSERT_TRUE(widget->BeginGPU());
    emit widget->TestPaintGPU(force, &paints, &present);
    widget->EndGPU();
  }
  // A paint test and, when it found something, the paint (into the
  // framebuffer object while one is bound).
  void frame(bool force)
  {
    ASSERT_TRUE(widget->BeginGPU());
    if (fbo)
      fbo->bind();
    int paints = 0, present = 0;
    emit widget->TestPaintGPU(force, &paints, &present);
    if (paints)
      emit widget->PaintGPU();
    if (fbo)
      fbo->release();
    widget->EndGPU();
  }
  void tick()
  {
    QTimerEvent event(view->TimerId());
    QCoreApplication::sendEvent(view.get(), &event);
  }
  // Red, green, blue of the widget pixel (x, y) in the bound framebuffer object.
  std::vector<int> pixel(int x, int y)
  {
    uint8_t bgra[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, widget->height() - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
    return {bgra[2], bgra[1], bgra[0]};
  }

  std::unique_ptr<GPUWidget> widget;
  std::unique_ptr<PaintView> view;
  std::unique_ptr<DataPyramid> image;
  std::unique_ptr<QOpenGLFramebufferObject> fbo;
};

TEST(ViewportDeviceMapping, RatioTwoScalesAndFlipsTheBox)
{
  const RectT<int> device = GPU::ViewToDeviceRect(RectT<int>(0, 0, 100, 50), 10, 10, 2);
  EXPECT_EQ(device, RectT<int>(20, 20, 220, 120));
  EXPECT_EQ(GPU::DeviceRectToGLBox(device, 400), QRect(20, 280, 200, 100));
  EXPECT_EQ(GPU::DeviceRectToGLBox(GPU::ViewToDeviceRect(RectT<int>(0, 0, 160, 120), 0, 0, 1), 120),
            QRect(0, 0, 160, 120));
}

TEST_F(ViewportPaint, RequestsMergeOnTheTimer)
{
  showImage(40, 30, RectT<int>(0, 0, 160, 120));
  int frames = 0;
  QObject::connect(widget.get(), &GPUWidget::TestPaintGPU, [&](bool, int*, int*) { ++frames; });
  frame(true);
  ASSERT_EQ(QApplication::activeWindow(), widget.get());

  // Two lazy requests 30 ms apart: one timer, due 100 ms after the first.
  g_now = 1000;
  view->Repaint(100);
  const int first = view->TimerId();
  ASSERT_NE(first, 0);
  EXPECT_EQ(view->TimerDelay(), 100);
  g_now = 1030;
  view->Repaint(100);
  EXPECT_EQ(view->TimerId(), first);
  EXPECT_EQ(view->PendingCount(), 2);
  // A tick before the due time draws nothing and keeps the timer. The
  // view's own record says so: the window system may paint the widget at
  // any time on a busy machine, so paints seen are no measure of that.
  g_now = 1060;
  tick();
  EXPECT_EQ(view->FrameCount(), 0u);
  EXPECT_EQ(view->TimerId(), first);
  EXPECT_EQ(view->PendingCount(), 2);
  frames = 0;
  g_now = 1100;
  tick();
  EXPECT_EQ(view->FrameCount(), 3u);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return frames > 0; }));
  // The frame served everything: no timer is left.
  EXPECT_EQ(view->TimerId(), 0);
  EXPECT_EQ(view->PendingCount(), 0);

  // An urgent request in between takes over; the lazy one after it does
  // not start its timer again.
  g_now = 2000;
  view->Repaint(100);
  g_now = 2030;
  view->Repaint(1);
  EXPECT_EQ(view->TimerDelay(), 1);
  const int urgent = view->TimerId();
  view->Repaint(100);
  EXPECT_EQ(view->TimerId(), urgent);
  EXPECT_EQ(view->TimerDelay(), 1);
  frames = 0;
  tick();
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return frames > 0; }));

  // Repaint(0) runs a zero-interval timer: the frame comes on the next pass.
  frames = 0;
  view->Repaint(0);
  EXPECT_EQ(view->TimerDelay(), 0);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return frames > 0; }));

  // In the background an urgent request asks the widget at once, a lazier
  // one goes through the timer.
  QApplication::setActiveWindow(nullptr);
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  frames = 0;
  view->Repaint(10);
  EXPECT_EQ(view->TimerId(), 0);
  EXPECT_EQ(view->PendingCount(), 0);
  ASSERT_TRUE(HalvaneTest::waitFor([&] { return frames > 0; }));
  view->Repaint(40);
  EXPECT_NE(view->TimerId(), 0);
  EXPECT_EQ(view->TimerDelay(), 40);
}

TEST_F(ViewportPaint, PendingItemsKeepAFrameEvery32ms)
{
  PaintItem* item = showImage(40, 30, RectT<int>(0, 0, 160, 120));
  ASSERT_TRUE(item);
  item->pending = 1;
  frame(true);
  EXPECT_EQ(view->PendingCount(), 1);
  ASSERT_NE(view->TimerId(), 0);
  EXPECT_EQ(view->TimerDelay(), 32);
  // A tick before the frame is due does nothing; at 32 ms one frame passes.
  g_now = 20;
  tick();
  EXPECT_EQ(view->FrameCount(), 0u);
  g_now = 33;
  tick();
  EXPECT_EQ(view->FrameCount(), 1u);

  // Nothing dirty and nothing pending: the timer stops.
  item->pending = 0;
  int paints = 0, present = 0;
  testPaint(false, paints, present);
  EXPECT_EQ(paints, 0);
  EXPECT_EQ(present, 1);
  EXPECT_EQ(view->TimerId(), 0);
}

// A paint test on a 90 x 90 viewport after a first frame, with a base
// image of the row's size (none for 0) centred at zoom 1.
struct DecisionRow
{
  const char* name;
  int imageSide;
  bool navigator;
  bool force;
  bool clear, fullClear, drawItems, smaller;
  bool paints;
};

std::ostream& operator<<(std::ostream& os, const DecisionRow& row)
{
  return os << row.name;
}

class ViewportDecisions : public ViewportPaint, public testing::WithParamInterface<DecisionRow>
{
};

TEST_P(ViewportDecisions, ClearAndDirtyRegion)
{
  const DecisionRow& row = GetParam();
  if (row.navigator)
    view->setObjectName(QStringLiteral("NavigatorViewport"));
  const RectT<int> area(0, 0, 90, 90);
  if (row.imageSide > 0)
    showImage(row.imageSide, row.imageSide, area);
  else
    view->SetViewportRect(&area);
  frame(true);

  int paints = 0, present = 0;
  testPaint(row.force, paints, present);
  EXPECT_EQ(view->ClearsBackground(), row.clear);
  EXPECT_EQ(view->ClearsFully(), row.fullClear);
  EXPECT_EQ(view->DrawsItems(), row.drawItems);
  EXPECT_EQ(view->ImageIsSmaller(), row.smaller);
  EXPECT_EQ(paints, row.paints ? 1 : 0);
  EXPECT_EQ(present, 1);
  if (row.paints)
    EXPECT_EQ(view->Dirty().bounds(), area);
  else
    EXPECT_TRUE(view->Dirty().isEmpty());
  if (row.imageSide == 20) {
    EXPECT_EQ(view->ImageArea(), RectT<int>(35, 35, 55, 55));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ViewportDecisions,
    testing::Values(
        // At most a ninth of the view: the clear stays around the image.
        DecisionRow{"SmallImageFullRepaint", 20, false, true, true, false, true, true, true},
        DecisionRow{"LargerImageFullRepaint", 60, false, true, true, true, true, true, true},
        DecisionRow{"LargerImageQuiet", 60, false, false, true, false, true, true, false},
        DecisionRow{"CoveringImageFullRepaint", 200, false, true, true, true, true, false, true},
        DecisionRow{"CoveringImageQuiet", 200, false, false, false, false, true, false, false},
        // The navigator clears in every frame.
        DecisionRow{"NavigatorCoveringQuiet", 200, true, false, true, true, true, false, true},
        DecisionRow{"NavigatorSmallImageQuiet", 20, true, false, true, false, true, true, false},
        DecisionRow{"NoBaseImage", 0, false, false, true, true, false, false, true}),
    [](const testing::TestParamInfo<DecisionRow>& info) { return std::string(info.param.name); });

TEST_F(ViewportPaint, FrameStaysInItsBoxCutsItemsAtTheImageAndRepaintsOnlyDirtyParts)
{
  // A 100 x 80 viewport at (10, 10); the 20 x 20 image lies at view (40, 30).
  view->SetBackgroundColor(QColor(255, 0, 0));
  PaintItem* item = showImage(20, 20, RectT<int>(10, 10, 110, 90));
  ASSERT_TRUE(widget->BeginGPU());
  fbo = std::make_unique<QOpenGLFramebufferObject>(widget->width(), widget->height(),
                                                   QOpenGLFramebufferObject::CombinedDepthStencil);
  ASSERT_TRUE(fbo->bind());
  glClearColor(0, 0, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  fbo->release();
  widget->EndGPU();
  frame(true);
  ASSERT_EQ(view->ImageArea(), RectT<int>(40, 30, 60, 50));

  ASSERT_TRUE(widget->BeginGPU());
  fbo->bind();
  const std::vector<int> blue{0, 0, 255}, red{255, 0, 0}, green{0, 255, 0}, black{0, 0, 0}, white{255, 255, 255};
  EXPECT_EQ(pixel(5, 5), blue);           // outside the viewport
  EXPECT_EQ(pixel(115, 95), blue);
  EXPECT_EQ(pixel(10 + 20, 10 + 20), red); // background
  EXPECT_EQ(pixel(10 + 45, 10 + 35), green);
  EXPECT_EQ(pixel(10 + 40, 10 + 30), green);
  EXPECT_EQ(pixel(10 + 59, 10 + 49), green);
  // The black frame runs just outside the image; the item stops at its edge.
  EXPECT_EQ(pixel(10 + 39, 10 + 40), black);
  EXPECT_EQ(pixel(10 + 60, 10 + 40), black);
  EXPECT_EQ(pixel(10 + 50, 10 + 29), black);
  EXPECT_EQ(pixel(10 + 50, 10 + 50), black);
  EXPECT_EQ(pixel(10 + 62, 10 + 40), red);
  fbo->release();
  widget->EndGPU();

  // The item changes colour but reports only one rectangle: only that is
  // redrawn.
  item->colour = QColor(255, 255, 255);
  item->report = {RectT<int>(40, 30, 48, 38)};
  frame(false);
  ASSERT_TRUE(widget->BeginGPU());
  fbo->bind();
  EXPECT_EQ(pixel(10 + 44, 10 + 34), white);
  EXPECT_EQ(pixel(10 + 47, 10 + 37), white);
  EXPECT_EQ(pixel(10 + 48, 10 + 38), green);
  EXPECT_EQ(pixel(10 + 55, 10 + 45), green);
  EXPECT_EQ(pixel(10 + 20, 10 + 20), red);
  fbo->release();
  fbo.reset();
  widget->EndGPU();
}

TEST_F(ViewportPaint, AttachingAndVisibility)
{
  showImage(40, 30, RectT<int>(0, 0, 160, 120));
  const auto* item = dynamic_cast<const SourceItem*>(view->Items().front().get());
  EXPECT_EQ(view->ViewState(), 1);
  ASSERT_TRUE(view->MonitorProfile());
  frame(true);
  EXPECT_TRUE(view->PatternReady(1) && view->PatternReady(2) && view->PatternReady(4));
  EXPECT_TRUE(view->TransparencyGridTexture().HasName() || view->TransparencyGridTexture().width > 0);

  // Another widget on the same screen: the old context's objects are
  // released, the profile stays and the items keep their textures' state.
  const int invalidations = item->allInvalidations;
  auto other = showWidget();
  view->AttachWidget(other.get());
  EXPECT_FALSE(view->PatternReady(1) || view->PatternReady(2) || view->PatternReady(4));
  EXPECT_EQ(item->allInvalidations, invalidations);
  view->AttachWidget(widget.get());

  // A hidden widget: the view waits and is applied again when shown.
  view->Repaint(100);
  widget->hide();
  EXPECT_EQ(view->ViewState(), -1);
  EXPECT_EQ(view->TimerId(), 0);
  widget->show();
  EXPECT_EQ(view->ViewState(), 1);
  EXPECT_TRUE(view->FullRepaintPending());

  // A hidden viewport takes no requests and paints nothing.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
  view->hide();
  view->Repaint(100);
  EXPECT_EQ(view->TimerId(), 0);
  int paints = 0, present = 0;
  testPaint(true, paints, present);
  EXPECT_EQ(paints + present, 0);
  // Shown again it asks for a full frame.
  QApplication::setActiveWindow(widget.get());
  view->show();
  EXPECT_TRUE(view->FullRepaintPending());
  EXPECT_NE(view->TimerId(), 0);

  // Detached: nothing is requested any more.
  view->AttachWidget(nullptr);
  EXPECT_EQ(view->Widget(), nullptr);
  const int32_t pending = view->PendingCount();
  view->Repaint(100);
  EXPECT_EQ(view->PendingCount(), pending);
}

} // namespace

}  // namespace file_FastViewportPaintTest
