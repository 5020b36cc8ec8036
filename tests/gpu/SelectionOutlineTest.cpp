// The selection outline: tracing from a mask (holes, channel choice, depth),
// the groups a view builds and where far edges land per zoom, what a
// selection item reports from frame to frame, and dashes on the screen.

#include "GLTestSupport.h"

#include "datastorage/DataPyramid.h"
#include "datastorage/PixelPlane.h"
#include "gpu/FastViewport.h"
#include "gpu/GPUWidget.h"
#include "gpu/SelectionOutline.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QOpenGLFramebufferObject>
#include <QTest>

#include <GL/gl.h>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace file_SelectionOutlineTest {

using namespace Orbel;
using Orbel::DataStorage::DataPyramid;
using Orbel::DataStorage::PixelPlane;
using Orbel::Detail::RectT;
using Orbel::GPU::cMaskOutlineView;
using Orbel::GPU::DRect;
using Orbel::GPU::FastViewport;
using Orbel::GPU::SelectionDI;
namespace Sets = DataStorage::ChannelSets;
namespace Types = DataStorage::ElementTypes;

namespace {

using Rect = RectT<int>;

void fill8(PixelPlane& plane, int id, const Rect& r, uint8_t v = 255)
{
  plane.channel(id)->fill(r, &v);
}

PixelPlane grayMask(int w, int h)
{
  return PixelPlane(Sets::GrayModel, Types::UInt8, QSize(w, h));
}

DAffineTransform scaleBy(double s, double tx = 0, double ty = 0)
{
  DAffineTransform t;
  t.m11 = t.m22 = s;
  t.m31 = tx;
  t.m32 = ty;
  return t;
}

// The bounding box of every view point the groups hold.
DRect viewExtent(const cMaskOutlineView& outline)
{
  float l = 1e9f, t = 1e9f, r = -1e9f, b = -1e9f;
  for (const auto& g : outline.Groups()) {
    for (const auto* list : {&g.strip, &g.segments}) {
      for (const OGL::PointF& p : *list) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
      }
    }
  }
  return DRect(l, t, r, b);
}

TEST(MaskOutlineView, AMaskWithAHoleTracesTwoPolylinesAndItsBounds)
{
  PixelPlane mask = grayMask(32, 24);
  fill8(mask, 1, Rect(2, 3, 20, 15));
  const uint8_t zero = 0;
  mask.channel(1)->fill(Rect(8, 6, 12, 10), &zero);
  cMaskOutlineView outline;
  EXPECT_TRUE(outline.IsDirty());
  EXPECT_TRUE(outline.Bounds().isEmpty());
  ASSERT_TRUE(outline.BuildFromPlane(mask));
  EXPECT_FALSE(outline.IsDirty());
  EXPECT_EQ(outline.PolylineCount(), 2);
  ASSERT_EQ(outline.Polylines().size(), 2u);
  // Points lie on the inside elements: the outer ring covers 2..19 x 3..14.
  EXPECT_EQ(outline.Bounds(), DRect(2, 3, 20, 15));
  // The ring around the hole lies on the mask elements next to it.
  const Rect hole = std::min(outline.Polylines()[0].bounds, outline.Polylines()[1].bounds,
                             [](const Rect& a, const Rect& b) { return a.width() < b.width(); });
  EXPECT_EQ(hole, Rect(7, 5, 13, 11));

  // Traced once: a second build while clean changes nothing.
  EXPECT_TRUE(outline.BuildFromPlane(grayMask(4, 4)));
  EXPECT_EQ(outline.PolylineCount(), 2);
  // An empty mask traces nothing.
  outline.MarkDirty();
  EXPECT_FALSE(outline.BuildFromPlane(grayMask(4, 4)));
  EXPECT_TRUE(outline.Polylines().empty());
}

TEST(MaskOutlineView, TheMaskChannelIsChosenByThePresentChannels)
{
  // Each channel holds a square at its own place; the bounds tell which was traced.
  struct Row
  {
    DataStorage::ChannelSet set;
    int expected;
  };
  for (const Row& row : {Row{Sets::RGBA, 2}, Row{DataStorage::ChannelSet(0x601c), 13},
                         Row{DataStorage::ChannelSet(0x8000), 15}, Row{DataStorage::ChannelSet(0x2002), 1},
                         Row{DataStorage::ChannelSet(0x6000 | 0x1e0), 13}}) {
    PixelPlane plane(row.set, Types::UInt8, QSize(64, 8));
    for (int id = 1; id <= 16; ++id) {
      if (row.set.contains(id))
        fill8(plane, id, Rect(id * 3, 1, id * 3 + 2, 4));
    }
    DataPyramid pyramid(plane);
    cMaskOutlineView outline;
    ASSERT_TRUE(outline.BuildFromSource(pyramid)) << row.set.bits();
    EXPECT_EQ(outline.Bounds(), DRect(row.expected * 3, 1, row.expected * 3 + 2, 4)) << row.set.bits();
    cMaskOutlineView fromPlane;
    ASSERT_TRUE(fromPlane.BuildFromPlane(plane));
    EXPECT_EQ(fromPlane.Bounds(), outline.Bounds()) << row.set.bits();
  }
}

TEST(MaskOutlineView, ASixteenBitMaskIsTracedAtHalfScale)
{
  PixelPlane mask(Sets::GrayModel, Types::UInt16, QSize(32, 8));
  // 127 x 257 stays outside at 8 bits, 128 x 257 is inside.
  const uint16_t below = 127 * 257, above = 128 * 257;
  mask.channel(1)->fill(Rect(1, 1, 5, 5), &below);
  mask.channel(1)->fill(Rect(10, 2, 14, 6), &above);
  cMaskOutlineView outline;
  ASSERT_TRUE(outline.BuildFromPlane(mask));
  EXPECT_EQ(outline.PolylineCount(), 1);
  EXPECT_EQ(outline.Bounds(), DRect(10, 2, 14, 6));
}

TEST(MaskOutlineView, FarEdgesLandOnTheLastViewPixelsInsideTheMask)
{
  // Elements 2..9 in both directions: the far edges were traced at 9.
  PixelPlane mask = grayMask(16, 16);
  fill8(mask, 1, Rect(2, 2, 10, 10));
  struct Row
  {
    double zoom;
    DRect extent;
    bool simplified;
  };
  for (const Row& row : {Row{4, DRect(8, 8, 39, 39), false}, Row{1, DRect(2, 2, 9, 9), false},
                         Row{0.5, DRect(1, 1, 4, 4), false}, Row{0.4, DRect(0.8f, 0.8f, 3, 3), true}}) {
    cMaskOutlineView outline;
    ASSERT_TRUE(outline.BuildFromPlane(mask));
    outline.BuildView(Rect(0, 0, 16, 16), Rect(0, 0, 100, 100), scaleBy(row.zoom));
    ASSERT_EQ(outline.Groups().size(), 1u) << row.zoom;
    EXPECT_EQ(outline.Groups()[0].flags, 1) << row.zoom;
    EXPECT_TRUE(outline.Groups()[0].segments.empty());
    EXPECT_EQ(outline.IsSimplified(), row.simplified) << row.zoom;
    const DRect e = viewExtent(outline);
    EXPECT_NEAR(e.left, row.extent.left, 1e-5) << row.zoom;
    EXPECT_NEAR(e.top, row.extent.top, 1e-5) << row.zoom;
    EXPECT_NEAR(e.right, row.extent.right, 1e-5) << row.zoom;
    EXPECT_NEAR(e.bottom, row.extent.bottom, 1e-5) << row.zoom;
  }
}

TEST(MaskOutlineView, ManyPolylinesShareFiftyGroupsOfSegments)
{
  struct Row
  {
    int columns, rows;
    size_t withGeometry;
    size_t groups;
    bool strips;
  };
  for (const Row& row : {Row{12, 10, 40, 50, false}, Row{7, 7, 49, 49, true}, Row{10, 5, 50, 50, false}}) {
    PixelPlane mask = grayMask(4 * row.columns, 4 * row.rows);
    for (int j = 0; j < row.rows; ++j) {
      for (int i = 0; i < row.columns; ++i)
        fill8(mask, 1, Rect(4 * i + 1, 4 * j + 1, 4 * i + 3, 4 * j + 3));
    }
    cMaskOutlineView outline;
    ASSERT_TRUE(outline.BuildFromPlane(mask));
    ASSERT_EQ(outline.PolylineCount(), row.columns * row.rows);
    outline.BuildView(Rect(0, 0, 4 * row.columns, 4 * row.rows), Rect(0, 0, 400, 400), scaleBy(2));
    ASSERT_EQ(outline.Groups().size(), row.groups);
    size_t with = 0;
    for (const auto& g : outline.Groups()) {
      if (g.flags == 0) {
        EXPECT_TRUE(g.viewRect.isEmpty());
        continue;
      }
      ++with;
      EXPECT_EQ(g.strip.empty(), !row.strips);
      EXPECT_EQ(g.segments.empty(), row.strips);
      EXPECT_EQ(g.segments.size() % 2, 0u);
      EXPECT_FALSE(g.viewRect.isEmpty());
    }
    EXPECT_EQ(with, row.withGeometry);
    // The last group of 120 (K = 3) with geometry covers the last three squares.
    if (row.columns == 12) {
      EXPECT_EQ(outline.Groups()[39].viewRect, Rect(2 * 37, 2 * 37, 2 * 47, 2 * 39));
    }
  }
}

TEST(MaskOutlineView, PolylinesOutsideTheVisibleRectangleAreSkipped)
{
  PixelPlane mask = grayMask(40, 8);
  fill8(mask, 1, Rect(1, 1, 4, 4));
  fill8(mask, 1, Rect(30, 1, 34, 4));
  cMaskOutlineView outline;
  ASSERT_TRUE(outline.BuildFromPlane(mask));
  outline.BuildView(Rect(0, 0, 20, 8), Rect(0, 0, 100, 100), scaleBy(1, 5, 0));
  ASSERT_EQ(outline.Groups().size(), 2u);
  int drawn = 0;
  for (const auto& g : outline.Groups()) {
    if (g.flags) {
      ++drawn;
      // Offset by 5 view pixels.
      EXPECT_EQ(g.viewRect, Rect(6, 1, 9, 4));
    }
  }
  EXPECT_EQ(drawn, 1);
  RectList changed;
  EXPECT_TRUE(outline.CollectDirty(changed, Rect(0, 0, 100, 100)));
  EXPECT_EQ(changed.bounds(), Rect(6, 1, 9, 4));
  // Marked dirty, the groups' rectangles wait to be erased, once.
  outline.MarkDirty();
  EXPECT_TRUE(outline.Groups().empty());
  RectList stale;
  EXPECT_TRUE(outline.TakeStale(stale, Rect(0, 0, 7, 100)));
  EXPECT_EQ(stale.bounds(), Rect(6, 1, 7, 4));
  RectList again;
  EXPECT_FALSE(outline.TakeStale(again, Rect(0, 0, 100, 100)));
}

class SelectionView : public testing::Test
{
protected:
  void SetUp() override
  {
    HALVANE_REQUIRE_GL();
    widget = std::make_unique<GPU::GPUWidget>();
    widget->resize(200, 100);
    widget->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
    view = std::make_unique<FastViewport>();
    view->AttachWidget(widget.get());
    view->show();
    const Rect area(0, 0, 200, 100);
    view->SetViewportRect(&area);
    base = std::make_unique<DataPyramid>(Sets::RGBModel, Types::UInt8, QSize(200, 100));
    view->ConnectDataSource(base.get(), nullptr, 0, 1, nullptr, 1.0f);
    PixelPlane plane = grayMask(200, 100);
    fill8(plane, 1, Rect(20, 10, 60, 50));
    mask = std::make_unique<DataPyramid>(plane);
    ASSERT_TRUE(widget->BeginGPU());
    begun = true;
  }
  void TearDown() override
  {
    if (begun) {
      fbo.reset();
      if (mask && view->IsConnected(mask.get()))
        view->DisconnectDataSource(mask.get());
      view->DisconnectDataSource(base.get());
      widget->EndGPU();
    }
    view.reset();
    widget.reset();
  }
  SelectionDI* connectMask(const DPoint* offset = nullptr)
  {
    view->ConnectDataSource(mask.get(), offset, 8, 1, nullptr, 1.0f);
    return dynamic_cast<SelectionDI*>(view->Item(mask.get()));
  }
  bool prepare(SelectionDI& item, RectList& changed, int32_t& animated)
  {
    return item.Prepare(view.get(), changed, Rect(0, 0, 200, 100), false, animated);
  }

  std::unique_ptr<GPU::GPUWidget> widget;
  std::unique_ptr<FastViewport> view;
  std::unique_ptr<DataPyramid> base;
  std::unique_ptr<DataPyramid> mask;
  std::unique_ptr<QOpenGLFramebufferObject> fbo;
  bool begun = false;
};

TEST_F(SelectionView, EachFrameReportsTheVisibleGroupsAndCountsTheAnimation)
{
  SelectionDI* item = connectMask();
  ASSERT_TRUE(item);
  EXPECT_EQ(item->Kind(), 8);
  EXPECT_TRUE(item->OutlineBounds().isEmpty());
  EXPECT_TRUE(view->SelectionBounds().isEmpty());
  RectList all;
  all.add(Rect(0, 0, 200, 100));
  EXPECT_FALSE(item->Intersects(all));

  for (int frame = 0; frame < 2; ++frame) {
    RectList changed;
    int32_t animated = 0;
    ASSERT_TRUE(prepare(*item, changed, animated));
    EXPECT_EQ(animated, 1);
    EXPECT_EQ(changed.bounds(), Rect(20, 10, 60, 50)) << frame;
    EXPECT_TRUE(item->Intersects(all));
  }
  EXPECT_EQ(item->OutlineBounds(), DRect(20, 10, 60, 50));
  EXPECT_EQ(view->SelectionBounds(), DRect(20, 10, 60, 50));

  // Hidden: nothing new, only what waits to be erased, once.
  item->InvalidateUpdated(1);
  item->SetVisible(false);
  EXPECT_TRUE(view->SelectionBounds().isEmpty());
  RectList changed;
  int32_t animated = 0;
  EXPECT_TRUE(prepare(*item, changed, animated));
  EXPECT_EQ(changed.bounds(), Rect(20, 10, 60, 50));
  EXPECT_EQ(animated, 0);
  RectList next;
  EXPECT_FALSE(prepare(*item, next, animated));
  EXPECT_TRUE(next.isEmpty());
}

TEST_F(SelectionView, SelectionBoundsTakeTheItemOffsetAndStayOnTheImage)
{
  const DPoint offset{170, -5};
  SelectionDI* item = connectMask(&offset);
  ASSERT_TRUE(item);
  RectList changed;
  int32_t animated = 0;
  prepare(*item, changed, animated);
  // 20..60 moved by 170 leaves the 200-pixel image at 200; -5 at 0.
  EXPECT_EQ(view->SelectionBounds(), DRect(190, 5, 200, 45));
}

TEST_F(SelectionView, TheOutlineIsDrawnAsStripesOnTheMaskEdge)
{
  RectList whole;
  whole.add(Rect(0, 0, 200, 100));
  const uint8_t grey[3] = {128, 128, 128};
  base->fillRegions(whole, grey, base->level(0).pixelFormat());
  ASSERT_TRUE(connectMask());
  fbo = std::make_unique<QOpenGLFramebufferObject>(200, 100, QOpenGLFramebufferObject::CombinedDepthStencil);
  ASSERT_TRUE(fbo->bind());
  int paints = 0, present = 0;
  emit widget->TestPaintGPU(true, &paints, &present);
  ASSERT_EQ(paints, 1);
  EXPECT_GT(view->PendingCount(), 0);
  emit widget->PaintGPU();
  auto luminance = [&](int x, int y) {
    uint8_t bgra[4] = {0, 0, 0, 0};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, 100 - 1 - y, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, bgra);
    return int(bgra[1]);
  };
  // Along the top edge the stripes alternate white and black over the grey image.
  int white = 0, black = 0;
  for (int x = 20; x < 60; ++x) {
    for (int y = 9; y <= 10; ++y) {
      const int v = luminance(x, y);
      white += v > 200;
      black += v < 55;
    }
  }
  EXPECT_GT(white, 8);
  EXPECT_GT(black, 8);
  // Away from the edge only the image shows.
  EXPECT_EQ(luminance(40, 30), 128);
  EXPECT_EQ(luminance(10, 5), 128);
}

} // namespace

}  // namespace file_SelectionOutlineTest
